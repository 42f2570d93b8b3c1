// The backpack (inventory): its 24 cells, the selection, and use / examine / drop / throw.
#pragma once

#include <vector>

#include "play/game_screen.h"

namespace zorvanka::play {

// Backpack button: click sound, selection back to cell 1, refresh.
void open_backpack(ScriptContext& ctx);

// The item rows the grid shows: those whose pos is "player", the first 24 in table order.
std::vector<int> backpack_rows(const Game& game);

// Rebuilds game.screen.carried from the items whose pos is "player" (the first 24 in table
// order) and, when something is carried, selitem/selitemidx from the selected cell. A
// selection beyond the carried items goes back to cell 1.
void refresh_backpack(Game& game);

// Mouse release at window pixel (x, y): click sound; a carried item's cell becomes the
// selection and the backpack is refreshed. True when a cell was selected.
bool backpack_select(ScriptContext& ctx, int x, int y);

// Use (only when something is carried): use sound, close, status msg 58, on_use_item; a game
// that ended returns to the menu (true), otherwise the room is redrawn (false).
bool backpack_use(ScriptContext& ctx, const CloseWindow& close = {});

// Examine (only when something is carried; the backpack stays open): examine sound, status
// msg 61 + name, message window with the description, on_examine_item, redraw.
void backpack_examine(ScriptContext& ctx);

// Drop (only when something is carried): click, drop_carried_item of the selected cell,
// selection to cell 1, redraw, refresh.
void backpack_drop(ScriptContext& ctx);

// Throw away (only when something is carried): click, on_throw_item while still carried,
// pos := "none", status msg 53 + name, selection to cell 1, show_status, refresh.
void backpack_throw(ScriptContext& ctx);

// Close: click sound, close.
void backpack_close(ScriptContext& ctx, const CloseWindow& close = {});

// The score line under the grid: msg 73 + ": " + score (signed).
std::string backpack_score_line(const Game& game);
// The name line: the selected item's name, or msg 70 when nothing is carried.
std::string backpack_name_line(const Game& game);

}  // namespace zorvanka::play
