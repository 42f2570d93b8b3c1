// The player's actions on the game database: moving, taking, dropping.
#pragma once

#include "script.h"

namespace zorvanka {

// Moves through the exit in direction d (1..6) when it is open; writes the status line.
void move_player(ScriptContext& ctx, int d);
// Takes the selected item (state.selitemidx); true when it went into the backpack.
bool take_item(ScriptContext& ctx);
// Takes every movable item of the items strip (game.screen lists); the caller redraws.
void take_all(ScriptContext& ctx);
// Puts carried item row `row` down in the current room.
void drop_carried_item(ScriptContext& ctx, int row);

}  // namespace zorvanka
