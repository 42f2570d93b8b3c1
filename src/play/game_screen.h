// The game screen's own actions: the room redraw and its lists, exits, examine, take all,
// the map button, hover texts, and the return to the main menu when a game has ended.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/script.h"
#include "play/layout.h"

namespace zorvanka::play {

// Every action of play/ that raises events ends by testing the game-over marker: a game that
// was won or lost there returns to the main menu at once (return_to_menu, one path for all).

// Hides the window whose button started an action, at the step where the action closes it.
// Callers without a window (tests, the terminal) may pass nothing.
using CloseWindow = std::function<void()>;

// Sets seen[row] for rows 1..64; row 0 marks nothing.
void mark_seen(Game& game, int row);

// Rebuilds the strip lists of game.screen for the current room without drawing: items first,
// then characters, at most 8 entries; dirlist/dircount/dirshown. A current room that names no
// room row has no things and no exits.
void build_room_lists(Game& game);

// The ID and the display name of items-strip entry k (1..spotcount): an item's or a character's,
// as game.screen.spotkinds says; empty for any other k.
std::string_view strip_entry_id(const Game& game, int k);
std::string_view strip_entry_name(const Game& game, int k);

// The redraw: closes the popup and ends the conversation when they belong to another room than
// the current one, marks the room seen, sets the room text size (unless notext), rebuilds the lists,
// then frontend.show_room and frontend.show_status.
void show_room(ScriptContext& ctx);
// frontend.show_status: the status line moves into the message lines.
void show_status(ScriptContext& ctx);

// Direction behind exits-strip slot k (1..8) for the current layout (fixed slots when
// settings.staticicons, else packed); 0 when the slot shows no open exit.
int exit_direction_at_slot(const Game& game, int slot);
// The slot that shows direction d in the current layout; 0 when d is not shown.
int exit_slot_of_direction(const Game& game, int d);

// Click on exits-strip slot k: nothing (no sound) on an empty slot, else move_player; a game
// that ended returns to the menu; otherwise redraw, map off, walk sound, on_enter_room,
// on_check_item, the menu when those ended the game, else the autosave when the room changed and
// in the packed layout an automatic conversation. True when the click was on an exit.
bool click_exit(ScriptContext& ctx, int slot);

// Examine button: examine sound, status msg 59, on_examine_room, redraw.
void examine_room(ScriptContext& ctx);

// Whether the take-all button is shown (two or more strip entries).
bool take_all_offered(const Game& game);
// Take-all button: take_all (click, items, msg 60) and the redraw.
void take_all_action(ScriptContext& ctx);

// Map button: click; map shown -> redraw and hide it; else status msg 75, frontend.show_map.
void toggle_map(ScriptContext& ctx);

// Hover line over items-strip pixel x: the entry's name, or nullopt when nothing changes.
std::optional<std::string> items_hover(const Game& game, int x);
// Hover line over exits-strip pixel x: the direction name; "" clears the line (fixed slots over
// a closed exit); nullopt when nothing changes (packed layout beyond the last icon).
std::optional<std::string> exits_hover(const Game& game, int x);
// The hover name of direction d (1..6): messages 62, 63, 65, 64, 66, 67.
std::string direction_name(const Game& game, int d);

// The return to the main menu after a game ended or was left: close the popup, the game screen
// (when open) and the dialog, free the icons, load_all_data, load the icons, menu music start.wav.
// A DataFileError of the reload propagates after the screen is closed.
void return_to_menu(ScriptContext& ctx);

}  // namespace zorvanka::play
