// The main menu, new game, the in-game menu, the save/load screen and the settings screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/game_screen.h"

namespace zorvanka::play {

// Start-up: read the settings file, abouttoggle 0, register the seven effects (the caller has
// opened the audio), load them, menu music start.wav, load_all_data (a DataFileError stops the
// sequence there and propagates), load the icons, silver text of size 12.
void start_up(ScriptContext& ctx);

// The main menu's text box: the block shown now (desc, or "autor" after a toggle).
std::string main_menu_block(const Game& game);
// Text toggle: click, silver size 12, switch between desc and "autor"; returns the block to draw.
std::string toggle_about(ScriptContext& ctx);

// Quit: click, free the icons, the text blocks and the sounds, close the audio. The caller ends
// the program.
void quit(ScriptContext& ctx);

// New game: click, menu music stops, the preparation, the start room drawn, on_start_game
// when intro is set.
void new_game(ScriptContext& ctx);
// The preparation shared with loading: show the game screen (laid out), reload items, rooms,
// events, characters and dialogs (a DataFileError stops there), the new-game reset.
void new_game_preparation(ScriptContext& ctx);

// Options button of the game screen: click, relayout := 0.
void open_game_menu(ScriptContext& ctx);
// Back to the game: menu click, close; after saved settings lay the game screen out again,
// hide the map and redraw.
void back_to_game(ScriptContext& ctx, const CloseWindow& close = {});
// End the game: menu click, music stopped, close the menu, return_to_menu.
void leave_game(ScriptContext& ctx, const CloseWindow& close = {});

// Opening the save/load screen (main menu's load button, in-game menu's save/load): menu click;
// returns the saves folder's names for the list.
std::vector<std::string> open_save_load(ScriptContext& ctx);
// Back button of the save/load screen: menu click, close.
void close_save_load(ScriptContext& ctx, const CloseWindow& close = {});

// The saves folder's names for the list (first one goes into the name box; none: "*.sav").
std::vector<std::string> saves_list();
std::string initial_save_name(const std::vector<std::string>& saves);

// Save button (or Enter in the name box): menu click, save_game when the name is not empty
// (SaveError propagates and nothing closes), close the windows, show_status.
void save_from_screen(ScriptContext& ctx, std::string_view name, const CloseWindow& close = {});
// Load button (click_sound) or double click (no sound): a name that cannot be loaded is
// refused with SaveError before anything changes; else music stopped, the new-game
// preparation, load_game, close the windows, the game screen shown and the room drawn.
void load_from_screen(ScriptContext& ctx, std::string_view name, bool click_sound = true,
                      const CloseWindow& close = {});

// Opening the settings screen: menu click; the boxes show game.settings.
Settings open_settings(ScriptContext& ctx);
// Save button of the settings screen: menu click, the flags taken over, the file written
// (SaveError propagates: the screen stays open, nothing else happens), close, music stopped
// when sfx is now clear, relayout := 1.
void save_settings(ScriptContext& ctx, const Settings& boxes, const CloseWindow& close = {});
// Close button of the settings screen: menu click, close; nothing changes.
void close_settings(ScriptContext& ctx, const CloseWindow& close = {});

}  // namespace zorvanka::play
