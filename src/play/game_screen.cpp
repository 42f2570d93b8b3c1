// The game screen's actions: the room redraw and its lists, exits, examine, take all, the map
// button, the hover line, and the return to the main menu.
#include "play/game_screen.h"

#include <array>

#include "engine/actions.h"
#include "engine/loading.h"
#include "engine/text_probe.h"
#include "play/action_scope.h"
#include "play/autosave.h"
#include "play/dialog.h"

namespace zorvanka::play {

namespace {

// Message number of each direction's name, indexed by direction 1..6; index 0 is unused. For
// example direction 3 is named by msg 65.
constexpr std::array<int, kDirections + 1> kDirectionMessages{0, 62, 63, 65, 64, 66, 67};

// Appends to the 1-based strip: spotcount is both the number of entries and the index of the last;
// kind 1 is an items row, kind 2 a characters row.
void add_spot(ScreenState& screen, int row, std::uint8_t kind) {
    if (screen.spotcount >= kStripSlots) return;  // the strip has eight slots
    ++screen.spotcount;
    screen.spots[screen.spotcount] = static_cast<std::uint8_t>(row);
    screen.spotkinds[screen.spotcount] = kind;
}

}  // namespace

void ActionScope::finish() {
    // Only a won or lost game leaves the game screen; otherwise the action ends where it is.
    if (inner_.game.over) return_to_menu(inner_);
}

void mark_seen(Game& game, int row) {
    // Row 0, from a room find_room could not find, is ignored, as are rows past kMaxRooms.
    if (row >= 1 && row <= kMaxRooms) game.seen[row] = true;
}

namespace {

// The lists of the current room, whose row `r` the caller has looked up.
void build_lists_of_row(Game& game, int r) {
    ScreenState& screen = game.screen;
    // Everything is cleared before the r == 0 check, so an unknown room never shows the previous
    // room's entries.
    screen.spotcount = 0;
    screen.spots.fill(0);
    screen.spotkinds.fill(0);
    screen.dircount = 0;
    screen.dirlist.fill(0);
    screen.dirshown.fill(false);
    // A current room that names no room row shows as an empty room.
    if (r == 0) return;

    const Library& lib = game.library;
    const TextProbe here(game.state.room.view());
    // Items are added before characters, so when the strip is full it is the characters that are
    // left out.
    for (int i = 1; i <= lib.itemcount; ++i)
        if (here.matches(lib.items[i].pos)) add_spot(screen, i, 1);
    for (int n = 1; n <= lib.npccount; ++n)
        if (here.matches(lib.npcs[n].pos)) add_spot(screen, n, 2);

    // dirlist packs the enabled directions in order while dirshown is indexed by direction; with 2
    // and 5 enabled, dirlist holds 2 then 5, dircount is 2, and dirshown[2] and dirshown[5] are
    // true.
    for (int d = 1; d <= kDirections; ++d) {
        if (!lib.rooms[r].enabled[d]) continue;
        ++screen.dircount;
        screen.dirlist[screen.dircount] = static_cast<std::uint8_t>(d);
        screen.dirshown[d] = true;
    }
}

}  // namespace

void build_room_lists(Game& game) { build_lists_of_row(game, find_room(game, game.state.room.view())); }

namespace {

// The fields of items-strip entry k, from the items table or the characters table.
template <typename Field>
std::string_view strip_entry_field(const Game& game, int k, Field field) {
    // The returned view points into the items or characters table; a slot out of range or of
    // another kind gives an empty view.
    const ScreenState& screen = game.screen;
    if (k < 1 || k > screen.spotcount) return {};
    const int row = screen.spots[k];
    if (screen.spotkinds[k] == 1) return field(game.library.items[row]);
    if (screen.spotkinds[k] == 2) return field(game.library.npcs[row]);
    return {};
}

}  // namespace

std::string_view strip_entry_id(const Game& game, int k) {
    return strip_entry_field(game, k, [](const auto& row) { return row.id.view(); });
}

std::string_view strip_entry_name(const Game& game, int k) {
    return strip_entry_field(game, k, [](const auto& row) { return row.name.view(); });
}

void show_room(ScriptContext& ctx) {
    Game& game = ctx.game;
    // What belongs to a room the player has left can no longer be acted on.
    ScreenState& screen = game.screen;
    // A popup or conversation opened in another room is closed before the redraw, its flag cleared
    // before the front end is told.
    if (screen.popup_open && screen.popup_room != game.state.room) {
        screen.popup_open = false;
        ctx.frontend.close_popup(game);
    }
    if (screen.dialog_open && screen.dialog_room != game.state.room) {
        screen.dialog_open = false;
        ctx.frontend.close_dialog(game);
    }
    const int r = find_room(game, game.state.room.view());
    mark_seen(game, r);
    // Text size follows the window unless notext is set: 1366 pixels wide gives 14, 1280 gives 10.
    if (!game.switches.notext) game.textsize = game.screen.screenwidth > 1300 ? 14 : 10;
    build_lists_of_row(game, r);
    ctx.frontend.show_room(game);
    ctx.frontend.show_status(game);
}

void show_status(ScriptContext& ctx) { ctx.frontend.show_status(ctx.game); }

int exit_direction_at_slot(const Game& game, int slot) {
    const ScreenState& screen = game.screen;
    // With staticicons a slot is a direction and is empty when that exit is closed; otherwise
    // slots index the packed list. With only 2 and 5 open, static slot 5 gives 5 and slot 3 gives
    // 0, while packed slot 2 gives 5.
    if (game.settings.staticicons) {
        return slot >= 1 && slot <= kDirections && screen.dirshown[slot] ? slot : 0;
    }
    return slot >= 1 && slot <= screen.dircount ? screen.dirlist[slot] : 0;
}

int exit_slot_of_direction(const Game& game, int d) {
    for (int slot = 1; slot <= kStripSlots; ++slot)
        if (exit_direction_at_slot(game, slot) == d && d != 0) return slot;
    return 0;
}

bool click_exit(ScriptContext& outer, int slot) {
    const int d = exit_direction_at_slot(outer.game, slot);
    if (d == 0) return false;
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    // The room is copied before the move, so the autosave below runs only when the player actually
    // changed rooms.
    const Text<20> from = game.state.room;

    move_player(ctx, d);
    // A move that ends the game skips the redraw, the entry events and the autosave.
    if (game.over) {
        return_to_menu(ctx);
        return true;
    }
    show_room(ctx);
    game.screen.mapshown = false;
    ctx.sound.play_effect(kEffectWalk);
    raise_event(ctx, "on_enter_room");
    raise_event(ctx, "on_check_item");
    // A game won or lost on arrival ends here, before a conversation could open over it.
    if (game.over) {
        return_to_menu(ctx);
        return true;
    }
    if (game.state.room != from) autosave(ctx);
    // With staticicons no character starts a conversation on entry.
    if (!game.settings.staticicons) {
        const int n = find_autostart_npc(game, game.state.room.view());
        if (n != 0) start_conversation(ctx, n, true);
    }
    // Returns to the menu if anything after the second game-over check ended the game.
    scope.finish();
    return true;
}

void examine_room(ScriptContext& outer) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    ctx.sound.play_effect(kEffectExamine);
    // The status is set before on_examine_room runs, and show_room then draws whatever status the
    // event left.
    ctx.game.state.status = msg(ctx.game, 59);
    raise_event(ctx, "on_examine_room");
    show_room(ctx);
    scope.finish();
}

// Items and characters in the strip count alike; more than one entry is needed.
bool take_all_offered(const Game& game) { return game.screen.spotcount > 1; }

void take_all_action(ScriptContext& outer) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    take_all(ctx);
    show_room(ctx);
    scope.finish();
}

void toggle_map(ScriptContext& ctx) {
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectGameClick);
    // Hiding the map redraws the room; showing it puts msg 75 on the status line first, so the map
    // appears with that line.
    if (game.screen.mapshown) {
        show_room(ctx);
        game.screen.mapshown = false;
    } else {
        game.state.status = msg(game, 75);
        ctx.frontend.show_map(game);
        game.screen.mapshown = true;
    }
}

std::string direction_name(const Game& game, int d) {
    if (d < 1 || d > kDirections) return {};
    return std::string(msg(game, kDirectionMessages[d]));
}

std::optional<std::string> items_hover(const Game& game, int x) {
    const ScreenState& screen = game.screen;
    const int k = strip_slot(x);
    // nullopt when x falls outside the filled slots, which is distinct from an entry whose name is
    // empty.
    if (k < 1 || k > screen.spotcount) return std::nullopt;
    if (screen.spotkinds[k] != 1 && screen.spotkinds[k] != 2) return std::nullopt;
    return std::string(strip_entry_name(game, k));
}

std::optional<std::string> exits_hover(const Game& game, int x) {
    const int k = strip_slot(x);
    const int d = exit_direction_at_slot(game, k);
    if (d != 0) return direction_name(game, d);
    // Fixed slots clear the line over a closed exit; the packed strip leaves the last name.
    if (game.settings.staticicons) return std::string();
    return std::nullopt;
}

void return_to_menu(ScriptContext& ctx) {
    Game& game = ctx.game;
    // Each window is closed only if open, and its flag is cleared before the front end is told;
    // the game screen closes after the popup and dialog.
    if (game.screen.popup_open) {
        game.screen.popup_open = false;
        ctx.frontend.close_popup(game);
    }
    if (game.screen.dialog_open) {
        game.screen.dialog_open = false;
        ctx.frontend.close_dialog(game);
    }
    if (game.screen.game_screen_open) {
        game.screen.game_screen_open = false;
        ctx.frontend.close_game_screen(game);
    }
    game.screen.mapshown = false;
    // Icons are freed before load_all_data replaces the game's data and loaded again after it, so
    // the menu's icons come from the new data; then the start music plays.
    ctx.frontend.free_icons();
    load_all_data(game);
    ctx.frontend.load_icons(game);
    ctx.sound.load_music(game_path(game, "sound/start.wav"));
    ctx.sound.start_music();
}

}  // namespace zorvanka::play
