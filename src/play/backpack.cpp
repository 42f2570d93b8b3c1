// The backpack: the carried items in 24 cells, the selection, use / examine / drop / throw.
#include "play/backpack.h"

#include "engine/actions.h"
#include "play/action_scope.h"

namespace zorvanka::play {

namespace {

int selected_row(const Game& game) { return game.screen.carried[game.screen.carriedsel]; }

// The popup shares the selection fields and stays usable beside the backpack, so each backpack
// action first makes the selection name the item its frame is on.
void select_framed_item(Game& game) {
    const int row = selected_row(game);
    game.state.selitem = game.library.items[row].id;
    game.state.selitemidx = static_cast<std::uint8_t>(row);
}

}  // namespace

std::vector<int> backpack_rows(const Game& game) {
    std::vector<int> rows;
    for (int i = 1; i <= game.library.itemcount; ++i) {
        if (game.library.items[i].pos != "player") continue;
        // The grid has 24 cells; further carried items are not shown.
        if (static_cast<int>(rows.size()) >= kBackpackCells) break;
        rows.push_back(i);
    }
    return rows;
}

void refresh_backpack(Game& game) {
    ScreenState& screen = game.screen;
    screen.carried.fill(0);
    const std::vector<int> rows = backpack_rows(game);
    screen.carriedcount = static_cast<std::uint8_t>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) screen.carried[k + 1] = static_cast<std::uint8_t>(rows[k]);
    if (screen.carriedsel < 1 || screen.carriedsel > screen.carriedcount) screen.carriedsel = 1;
    if (screen.carriedcount > 0) {
        const int row = selected_row(game);
        game.state.selitem = game.library.items[row].id;
        game.state.selitemidx = static_cast<std::uint8_t>(row);
    }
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
    const int row = game.screen.carried[k];
    game.screen.carriedsel = static_cast<std::uint8_t>(k);
    game.state.selitem = game.library.items[row].id;
    game.state.selitemidx = static_cast<std::uint8_t>(row);
    refresh_backpack(game);
    return true;
}

bool backpack_use(ScriptContext& outer, const CloseWindow& close) {
    if (outer.game.screen.carriedcount == 0) return false;
    select_framed_item(outer.game);
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectUse);
    if (close) close();
    game.state.status = msg(game, 58);
    raise_event(ctx, "on_use_item");
    if (game.over) {
        return_to_menu(ctx);
        return true;
    }
    show_room(ctx);
    scope.finish();
    return !game.screen.game_screen_open;
}

void backpack_examine(ScriptContext& outer) {
    if (outer.game.screen.carriedcount == 0) return;
    select_framed_item(outer.game);
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectExamine);
    const int row = game.state.selitemidx;
    if (row >= 1 && row <= game.library.itemcount) {
        const Item& item = game.library.items[row];
        game.state.status = std::string(msg(game, 61)) + " " + item.name.str() + ".";
        show_message(ctx, item.desc.view());
        raise_event(ctx, "on_examine_item");
    }
    show_room(ctx);
    scope.finish();
}

void backpack_drop(ScriptContext& outer) {
    if (outer.game.screen.carriedcount == 0) return;
    select_framed_item(outer.game);
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectGameClick);
    drop_carried_item(ctx, selected_row(game));
    game.screen.carriedsel = 1;
    show_room(ctx);
    refresh_backpack(game);
    scope.finish();
}

void backpack_throw(ScriptContext& outer) {
    if (outer.game.screen.carriedcount == 0) return;
    select_framed_item(outer.game);
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectGameClick);
    const int r = selected_row(game);
    raise_event(ctx, "on_throw_item");
    Item& item = game.library.items[r];
    item.pos = "none";
    game.state.status = std::string(msg(game, 53)) + " " + item.name.str() + ".";
    game.screen.carriedsel = 1;
    show_status(ctx);
    refresh_backpack(game);
    scope.finish();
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
