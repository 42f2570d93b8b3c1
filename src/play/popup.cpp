// The room-item popup: opened on an items-strip slot; examine, take or talk, close.
#include "play/popup.h"

#include "engine/actions.h"
#include "play/action_scope.h"
#include "play/dialog.h"

namespace zorvanka::play {

// strip_slot turns the strip x into a slot number, and slots run from 1 to spotcount. Any other
// slot returns a closed PopupContent, so only the click sound plays and no selection or popup
// state changes.
PopupContent open_popup(ScriptContext& ctx, int x, int y, int strip_left, int strip_top) {
    Game& game = ctx.game;
    State& state = game.state;
    ctx.sound.play_effect(kEffectGameClick);
    PopupContent content;
    const int k = strip_slot(x);
    if (k < 1 || k > game.screen.spotcount) return content;

    // The popup's anchor is the strip origin plus the click point, cast to 16 bits. For example, a
    // strip at (20, 300) clicked at (45, 10) gives popupx 65 and popupy 310.
    state.popupx = static_cast<std::uint16_t>(strip_left + x);
    state.popupy = static_cast<std::uint16_t>(strip_top + y);
    const int row = game.screen.spots[k];
    // Only spot kind 1 counts as an item, and every other kind is handled as a character.
    const bool item = game.screen.spotkinds[k] == 1;
    // An item is selected as selitem, a character as selnpc; selkind says which one counts.
    (item ? state.selitemidx : state.selnpcidx) = static_cast<std::uint8_t>(row);
    (item ? state.selitem : state.selnpc) = strip_entry_id(game, k);
    state.selkind = game.screen.spotkinds[k];
    game.screen.popup_open = true;
    game.screen.popup_room = state.room;
    content.open = true;
    content.row = row;
    content.kind = item ? PopupKind::Item : PopupKind::Character;
    content.name = std::string(strip_entry_name(game, k));
    // This is a msg number: 17 for an item and 74 for a character.
    content.second_button_hint = item ? 17 : 74;  // take or talk
    return content;
}

// The popup is marked closed and its window closed before the message window opens. The rest runs
// inside an ActionScope that finish() ends once the room is redrawn.
void popup_examine(ScriptContext& outer, const CloseWindow& close) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    State& state = game.state;
    ctx.sound.play_effect(kEffectExamine);
    game.screen.popup_open = false;
    if (close) close();
    if (state.selkind == 1) {
        // An item index outside 1..itemcount shows no message and only redraws the room.
        if (state.selitemidx < 1 || state.selitemidx > game.library.itemcount) {
            show_room(ctx);
            return;
        }
        const Item& item = game.library.items[state.selitemidx];
        state.status = std::string(msg(game, 61)) + " " + item.name.str() + ".";
        show_message(ctx, item.desc.view());
        // The event is raised after show_message returns, so scripts run once the description
        // window is gone.
        raise_event(ctx, "on_examine_item");
    } else if (state.selnpcidx >= 1 && state.selnpcidx <= game.library.npccount) {
        const Npc& npc = game.library.npcs[state.selnpcidx];
        state.status = std::string(msg(game, 77)) + " " + npc.name.str() + ".";
        show_message(ctx, npc.desc.view());
    }
    show_room(ctx);
    scope.finish();
}

void popup_take_or_talk(ScriptContext& outer, const CloseWindow& close) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    game.screen.popup_open = false;
    if (game.state.selkind == 1) {
        // The take sound plays only when take_item reports success, but the popup closes either
        // way.
        if (take_item(ctx)) ctx.sound.play_effect(kEffectTake);
        if (close) close();
        show_room(ctx);
    } else {
        ctx.sound.play_effect(kEffectGameClick);
        game.state.status = msg(game, 76);
        if (close) close();
        // The whole conversation runs here, before the room is redrawn.
        start_conversation(ctx, game.state.selnpcidx, false);
        show_room(ctx);
        // Shown by the redraw that ends the conversation.
        game.state.status = msg(game, 75);
    }
    scope.finish();
}

// Closing needs no ActionScope and no redraw, since no game state changes.
void popup_close(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectGameClick);
    ctx.game.screen.popup_open = false;
    if (close) close();
}

}  // namespace zorvanka::play
