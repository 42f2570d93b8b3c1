// Saved games and the client settings file, under the user's documents folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database.h"

namespace zorvanka {

inline constexpr std::size_t kSaveBytes = 66805;

// The game's own rolling save; never a name the player may save under.
inline constexpr std::string_view kAutosaveName = "autosave.sav";

// What Zorvanka writes after the image so that the save list can show what a save holds.
// Other programs read only the image; the layout is written out in saves.cpp (encode_trailer).
struct SaveTrailer {
    bool autosave = false;              // written by the rolling autosave, not by the player
    std::int64_t saved_at = 0;          // UTC, seconds since 1970-01-01
    std::uint32_t play_seconds = 0;
    std::int16_t score = 0;
    std::uint64_t data_hash = 0;        // game_data_hash of the game that wrote it
    std::string title;                  // about.dat's name, bytes as in the data
    std::string room_name;              // the current room's display name
    std::vector<std::uint8_t> thumbnail_png;  // about 192 x 144; empty when the writer had no screen

    bool operator==(const SaveTrailer&) const = default;
};

std::vector<std::uint8_t> encode_trailer(const SaveTrailer& trailer);
// The bytes after the image; nullopt when they are missing, cut short, damaged or not ours.
std::optional<SaveTrailer> decode_trailer(std::span<const std::uint8_t> bytes);

// A hash of the data files that a save depends on (items, rooms, events, NPCs, dialogs, maps),
// read from the game folder now; a missing file counts as a file of its own.
std::uint64_t game_data_hash(const Game& game);

// Seconds played in the current game: what a loaded save brought plus the time since the
// new game or the load.
std::uint32_t play_seconds(const Game& game);

// One saved game as the save list shows it.
struct SaveListing {
    std::string name;
    std::int64_t time = 0;               // the trailer's time, else the file's modification time
    std::optional<SaveTrailer> trailer;  // nullopt for images without a (readable) trailer
};

// ZORVANKA_DOCUMENTS when set, else the platform's documents folder (set by the front end,
// see set_documents_folder); throws SaveError when none is known.
std::filesystem::path documents_folder();
// The Qt front end tells the engine the platform's documents location.
void set_documents_folder(std::filesystem::path folder);
// <documents>/Zorvanka/saves, created when missing.
std::filesystem::path saves_folder();

// Throws SaveError with the reason; a failed save keeps the old file, a refused load changes nothing.
// The image is followed by the trailer, whose thumbnail is `thumbnail_png` (may be empty).
// kAutosaveName is refused: that file belongs to autosave_game.
void save_game(Game& game, std::string_view name, std::span<const std::uint8_t> thumbnail_png = {});
// Reads the first kSaveBytes; a damaged or missing trailer is ignored (no play time then).
void load_game(Game& game, std::string_view name);
// Writes kAutosaveName like a save (temporary file, then rename), leaving the status line
// alone. Returns false, writing nothing, when a file of that name exists that the autosave did
// not write (the player's own). Throws SaveError when the file cannot be written.
bool autosave_game(Game& game, std::span<const std::uint8_t> thumbnail_png = {});
// Checks a name and the file behind it without changing anything (the load screen asks first).
void check_loadable(std::string_view name);
// Names in the saves folder, newest first (the same order as list_save_entries).
std::vector<std::string> list_saves();
// The saves folder's entries with their trailers, newest first; equal times by name.
std::vector<SaveListing> list_save_entries();

// What a save names that the game's data files no longer have. `changed` is set when the
// save's data hash differs from the game's now, or when anything is missing.
struct SaveDifferences {
    bool changed = false;
    std::vector<std::string> rooms;
    std::vector<std::string> items;
    std::vector<std::string> events;
};
// Reads the save (checked as a load checks it) and the data files in game.folder; changes nothing.
SaveDifferences compare_save_with_game(const Game& game, std::string_view name);

// The exact bytes a save writes.
std::vector<std::uint8_t> save_image(const Game& game);

// <documents>/Zorvanka/oxuclient.cfg: read at start (missing or short: defaults), written on save.
void read_settings(Game& game);
void write_settings(const Game& game);  // throws SaveError

}  // namespace zorvanka
