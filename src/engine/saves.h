// Saved games and the client settings file, under the user's documents folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database.h"

namespace zorvanka {

inline constexpr std::size_t kSaveBytes = 66805;

// ZORVANKA_DOCUMENTS when set, else the platform's documents folder (set by the front end,
// see set_documents_folder); throws SaveError when none is known.
std::filesystem::path documents_folder();
// The Qt front end tells the engine the platform's documents location.
void set_documents_folder(std::filesystem::path folder);
// <documents>/Zorvanka/saves, created when missing.
std::filesystem::path saves_folder();

// Throws SaveError with the reason; a failed save keeps the old file, a refused load changes nothing.
void save_game(Game& game, std::string_view name);
void load_game(Game& game, std::string_view name);
// Checks a name and the file behind it without changing anything (the load screen asks first).
void check_loadable(std::string_view name);
// Names in the saves folder, in the order the file system gives them.
std::vector<std::string> list_saves();

// The exact bytes a save writes.
std::vector<std::uint8_t> save_image(const Game& game);

// <documents>/Zorvanka/oxuclient.cfg: read at start (missing or short: defaults), written on save.
void read_settings(Game& game);
void write_settings(const Game& game);  // throws SaveError

}  // namespace zorvanka
