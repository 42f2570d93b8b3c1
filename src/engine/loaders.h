// One loader per data file, each reading its keys in the order its format lists them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "database.h"
#include "errors.h"

namespace zorvanka {

// Lets `zorvanka check` watch a load: where each value came from, what was ignored, and
// which errors to go on after. Play never passes one.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    // Line `line` of `file` with key `key` set something in `row` (0: no row; text blocks
    // count from 0) and, for act/txt/opt/path lines, in its part `part` (act number, direction...).
    virtual void applied(const std::string& file, std::size_t line, std::string_view key, int row,
                         int part) = 0;
    // A line that was ignored (a table over its capacity and the like).
    virtual void ignored(const std::string& file, std::size_t line, const std::string& message) = 0;
    // A line that loads, but likely not as its author meant (a misspelled key, a cut UTF-8 text).
    virtual void warned(const std::string& /*file*/, std::size_t /*line*/, const std::string& /*message*/) {}
    // A value that cannot be used: true skips that line and goes on, false stops the load.
    virtual bool go_on_after(const DataFileError& error) = 0;
};

// Each reads game/<file> of game.folder, clears game.over, and throws DataFileError on failure.
// Lines that are ignored are noted in game.load_notes as "FILE:LINE: message"; each load first
// drops the notes of its own file from an earlier load.
void load_about(Game& game, LoadObserver* observer = nullptr);     // about.dat
void load_items(Game& game, LoadObserver* observer = nullptr);     // items.dat
void load_rooms(Game& game, LoadObserver* observer = nullptr);     // rooms.dat
void load_events(Game& game, LoadObserver* observer = nullptr);    // events.dat
void load_texts(Game& game, LoadObserver* observer = nullptr);     // texts.dat
void load_npcs(Game& game, LoadObserver* observer = nullptr);      // NPCs.dat
void load_dialogs(Game& game, LoadObserver* observer = nullptr);   // dialogs.dat
void load_maps(Game& game, LoadObserver* observer = nullptr);      // maps.dat
void load_messages(Game& game, LoadObserver* observer = nullptr);  // msg.txt in the game folder itself

// The name errors and notes give each file: "game/items.dat", "msg.txt".
inline std::string data_file_name(std::string_view file) {
    return "game/" + std::string(file);
}

}  // namespace zorvanka
