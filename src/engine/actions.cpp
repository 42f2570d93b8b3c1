// The player's actions on the game database: walking through exits, taking and dropping items.
#include "engine/actions.h"

#include <algorithm>
#include <array>
#include <string>

namespace zorvanka {

namespace {

constexpr std::string_view kCarried = "player";

struct Way {
    std::string_view trigger;  // raised before the player leaves
    int message;               // the direction's word for the status line
};

constexpr std::array<Way, kDirections + 1> kWays{{
    {},
    {"on_go_north", 41},
    {"on_go_south", 42},
    {"on_go_west", 43},
    {"on_go_east", 44},
    {"on_go_up", 45},
    {"on_go_down", 46},
}};

bool is_item_row(const Game& game, int row) {
    return row >= 1 && row <= std::min<int>(game.library.itemcount, kMaxItems);
}

bool is_room_row(const Game& game, int row) {
    return row >= 1 && row <= std::min<int>(game.library.roomcount, kMaxRooms);
}

std::string message(const Game& game, int n) { return std::string(msg(game, n)); }

}  // namespace

void move_player(ScriptContext& ctx, int d) {
    Game& game = ctx.game;
    State& state = game.state;
    // No current room, a closed exit, or an open exit into a room that does not exist: no way out.
    const int here = state.roomidx;
    const bool enabled = d >= kNorth && d <= kDown && is_room_row(game, here) && game.library.rooms[here].enabled[d];
    const int to = enabled ? find_room(game, game.library.rooms[here].exits[d].view()) : 0;
    if (to == 0) {
        state.status = message(game, 47);
        return;
    }
    raise_event(ctx, kWays[d].trigger);
    // Checked once, before the event: a row that closes this exit closes it behind the player.
    // No command renames a room or moves an exit, so the row found before the event still holds.
    state.room = game.library.rooms[here].exits[d];
    state.roomidx = static_cast<std::uint8_t>(to);
    state.status = message(game, 40) + " " + message(game, kWays[d].message);
}

bool take_item(ScriptContext& ctx) {
    Game& game = ctx.game;
    State& state = game.state;
    const int i = state.selitemidx;
    if (!is_item_row(game, i)) {
        state.status = message(game, 52) + state.selitem.str() + "!";
        return false;
    }
    Item& item = game.library.items[i];
    if (item.pos != state.room) {
        state.status = message(game, 51) + " " + state.selitem.str() + "...";
        return false;
    }
    if (!item.mov) {
        state.status = message(game, 50);
        return false;
    }
    // The item still lies in the room while its rows run; a row that moves it is overruled.
    raise_event(ctx, "on_take_item");
    item.pos = kCarried;
    state.status = message(game, 48) + " " + item.name.str() + ".";
    return true;
}

void take_all(ScriptContext& ctx) {
    Game& game = ctx.game;
    State& state = game.state;
    ctx.sound.play_effect(kEffectGameClick);
    const ScreenState& screen = game.screen;
    const int count = std::min<int>(screen.spotcount, static_cast<int>(screen.spots.size()) - 1);
    for (int k = 1; k <= count; ++k) {
        if (screen.spotkinds[k] != 1) continue;  // characters are passed over
        const int a = screen.spots[k];
        if (!is_item_row(game, a)) continue;
        Item& item = game.library.items[a];
        if (item.mov) item.pos = kCarried;
        // Raised for fixed items too, and after the move, so a row's own move stands.
        state.selitemidx = static_cast<std::uint8_t>(a);
        state.selitem = item.id;
        raise_event(ctx, "on_take_item");
    }
    state.status = message(game, 60);
}

void drop_carried_item(ScriptContext& ctx, int row) {
    Game& game = ctx.game;
    if (!is_item_row(game, row)) return;
    Item& item = game.library.items[row];
    item.pos = game.state.room;
    raise_event(ctx, "on_drop_item");
    game.state.status = message(game, 68) + " " + item.name.str() + ".";
}

}  // namespace zorvanka
