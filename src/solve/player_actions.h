// The player's actions as the windows offer them, each run through play/ exactly as the windows
// and `zorvanka walk` run it, and each written as a walkthrough command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/script.h"

namespace zorvanka::solve {

enum class ActionKind : std::uint8_t {
    go,       // number: direction 1..6
    examine,  // the room
    takeall,
    look,     // number: items-strip slot 1..8
    take,     // number: items-strip slot
    talk,     // number: items-strip slot
    answer,   // number: answer 1..5
    use,      // number: backpack cell 1..24
    inspect,
    drop,
    throw_,
};

struct PlayerAction {
    ActionKind kind = ActionKind::examine;
    std::uint8_t number = 0;
    friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};

// Everything the game screen, the popup, the backpack and an open conversation offer now that
// can change the game (not the map, hover lines or the text toggle).
std::vector<PlayerAction> offered_actions(const Game& game);

// Runs the action through play/ as the windows do it.
void perform(ScriptContext& ctx, PlayerAction action);

// The walkthrough command for the action in the state before it ("go n", "take key").
std::string command_text(const Game& game, PlayerAction action);

// The command for a click on exit-strip slot `slot`, on the popup's buttons (look, take or
// talk, by what the popup selected) or on the backpack's (use, inspect, drop, throw, on the
// framed item), named as walk names them; empty when the click acts on nothing.
std::string exit_command(const Game& game, int slot);
std::string popup_command(const Game& game, bool examine);
std::string backpack_command(const Game& game, ActionKind kind);

// How walk names a direction.
std::string_view direction_word(int d);

}  // namespace zorvanka::solve
