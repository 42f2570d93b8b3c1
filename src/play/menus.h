// The main menu, new game, the in-game menu, the save/load screen and the settings screen.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loaders.h"
#include "play/game_screen.h"

namespace zorvanka::play {

// Start-up: read the settings file, abouttoggle 0, register the seven effects (the caller has
// opened the audio), load them, menu music start.wav, load_all_data (a DataFileError stops the
// sequence there and propagates), load the icons, silver text of size 12. `observer`, when
// given, hears the data files' lines as they load.
void start_up(ScriptContext& ctx, LoadObserver* observer = nullptr);

// The main menu's text box: the block shown now (desc, or "autor" after a toggle).
std::string main_menu_block(const Game& game);
// Text toggle: click, silver size 12, switch between desc and "autor"; returns the block to draw.
std::string toggle_about(ScriptContext& ctx);

// Quit: click, free the icons, the text blocks and the sounds, close the audio. The caller ends
// the program (and runs end_of_run).
void quit(ScriptContext& ctx);
// However the program ends (the quit button, the window manager, a signal): a game still on
// is autosaved first.
void end_of_run(ScriptContext& ctx);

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
// End the game: menu click, the autosave, music stopped, close the menu, return_to_menu. Also
// what closing the game screen through the window manager does.
void leave_game(ScriptContext& ctx, const CloseWindow& close = {});

// One row of the save/load screen's list.
struct SaveRow {
    std::string name;            // the file's name, as in the folder
    std::string time;            // "today 14:05", "yesterday 09:30", "3 Dec 2026"
    std::string room;            // the room's display name as stored; empty without a trailer
    std::optional<int> score;    // none without a trailer
    std::vector<std::uint8_t> thumbnail_png;
};

// Opening the save/load screen (main menu's load button, in-game menu's save/load): menu click;
// returns the saves folder's entries, newest first.
std::vector<SaveRow> open_save_load(ScriptContext& ctx);
// The saves folder's rows, newest first, their times told relative to `now` (local time).
std::vector<SaveRow> save_rows(std::time_t now);
// A save's time as the list shows it: the clock on the same day, "yesterday" and the clock on
// the day before, else day, month and year.
std::string save_time_text(const std::tm& saved, const std::tm& now);
// Back button of the save/load screen: menu click, close.
void close_save_load(ScriptContext& ctx, const CloseWindow& close = {});

// The name box's first text: the newest save the player named, so that Enter offers to save
// over the latest one; "*.sav" when there is none (the autosave is not offered for saving).
std::string initial_save_name(const std::vector<SaveRow>& rows);
// Whether saving under `name` would replace a file (the windows ask first).
bool save_exists(std::string_view name);

// What the player is told before loading a save that another version of the game's data
// wrote ("rooms missing in this version: cave2; items missing: rope"); empty when it fits.
// A DataFileError of the current data propagates, as the load itself would raise it.
std::string changed_game_report(const Game& game, std::string_view name);

// Save button (or Enter in the name box): menu click, save_game with the game screen's
// thumbnail when the name is not empty (SaveError propagates and nothing closes), close the
// windows, show_status.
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
