// The backpack: the carried items in 24 cells, the selection, use / examine / drop / throw.
#include "play/backpack.h"

#include "engine/actions.h"
#include "engine/text_probe.h"
#include "play/action_scope.h"

namespace zorvanka::play {

namespace {

int selected_row(const Game& game) { return game.screen.carried[game.screen.carriedsel]; }

// The selection names item `row`, as a click on its cell or in the popup leaves it.
void select_item(Game& game, int row) {
    game.state.selitem = game.library.items[row].id;
    game.state.selitemidx = static_cast<std::uint8_t>(row);
}

// The frame every button of the backpack runs in: nothing happens while nothing is carried.
// The popup shares the selection fields and stays usable beside the backpack, so the selection
// first names the item the frame is on; then the button's sound, the action, and the return to
// the main menu when the action ended the game. False when nothing is carried.
template <typename Body>
bool on_framed_item(ScriptContext& outer, std::uint8_t effect, Body action) {
    if (outer.game.screen.carriedcount == 0) return false;
    select_item(outer.game, selected_row(outer.game));
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    ctx.sound.play_effect(effect);
    action(ctx, ctx.game);
    scope.finish();
    return true;
}

}  // namespace

namespace {

// Calls f(row) for each carried item the grid shows, in table order.
template <typename F>
void each_shown_row(const Game& game, F&& f) {
    const TextProbe carried("player");
    int shown = 0;
    for (int i = 1; i <= game.library.itemcount; ++i) {
        if (!carried.matches(game.library.items[i].pos)) continue;
        // The grid has 24 cells; further carried items are not shown.
        if (shown >= kBackpackCells) break;
        ++shown;
        f(i);
    }
}

}  // namespace

std::vector<int> backpack_rows(const Game& game) {
    std::vector<int> rows;
    each_shown_row(game, [&](int i) { rows.push_back(i); });
    return rows;
}

void refresh_backpack(Game& game) {
    ScreenState& screen = game.screen;
    screen.carried.fill(0);
    int count = 0;
    each_shown_row(game, [&](int i) { screen.carried[++count] = static_cast<std::uint8_t>(i); });
    screen.carriedcount = static_cast<std::uint8_t>(count);
    if (screen.carriedsel < 1 || screen.carriedsel > screen.carriedcount) screen.carriedsel = 1;
    if (screen.carriedcount > 0) select_item(game, selected_row(game));
}

void open_backpack(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectGameClick);
    ctx.game.screen.carriedsel = 1;
    refresh_backpack(ctx.game);
}

bool backpack_select(ScriptContext& ctx, int x, int y) {
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectGameClick);
    const int k = backpack_cell_at(x, y);
    if (k == 0 || k > game.screen.carriedcount) return false;
    game.screen.carriedsel = static_cast<std::uint8_t>(k);
    select_item(game, game.screen.carried[k]);
    refresh_backpack(game);
    return true;
}

bool backpack_use(ScriptContext& outer, const CloseWindow& close) {
    const bool carried = on_framed_item(outer, kEffectUse, [&](ScriptContext& ctx, Game& game) {
        if (close) close();
        game.state.status = msg(game, 58);
        raise_event(ctx, "on_use_item");
        // A game that ended here goes back to the menu without a redraw.
        if (!game.over) show_room(ctx);
    });
    return carried && !outer.game.screen.game_screen_open;
}

void backpack_examine(ScriptContext& outer) {
    on_framed_item(outer, kEffectExamine, [](ScriptContext& ctx, Game& game) {
        const int row = game.state.selitemidx;
        if (row >= 1 && row <= game.library.itemcount) {
            const Item& item = game.library.items[row];
            game.state.status = std::string(msg(game, 61)) + " " + item.name.str() + ".";
            show_message(ctx, item.desc.view());
            raise_event(ctx, "on_examine_item");
        }
        show_room(ctx);
    });
}

void backpack_drop(ScriptContext& outer) {
    on_framed_item(outer, kEffectGameClick, [](ScriptContext& ctx, Game& game) {
        drop_carried_item(ctx, selected_row(game));
        game.screen.carriedsel = 1;
        show_room(ctx);
        refresh_backpack(game);
    });
}

void backpack_throw(ScriptContext& outer) {
    on_framed_item(outer, kEffectGameClick, [](ScriptContext& ctx, Game& game) {
        const int row = selected_row(game);
        raise_event(ctx, "on_throw_item");
        Item& item = game.library.items[row];
        item.pos = "none";
        game.state.status = std::string(msg(game, 53)) + " " + item.name.str() + ".";
        game.screen.carriedsel = 1;
        show_status(ctx);
        refresh_backpack(game);
    });
}

void backpack_close(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectGameClick);
    if (close) close();
}

std::string backpack_score_line(const Game& game) {
    return std::string(msg(game, 73)) + ": " + std::to_string(game.state.score);
}

std::string backpack_name_line(const Game& game) {
    if (game.screen.carriedcount == 0) return std::string(msg(game, 70));
    return game.library.items[selected_row(game)].name.str();
}

}  // namespace zorvanka::play
