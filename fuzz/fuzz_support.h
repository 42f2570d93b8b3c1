// What the fuzz targets share: a scratch game folder made once per process, a view that shows
// nothing, and the demo's files to start from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/null_frontend.h"

namespace zorvanka::fuzz {

// The data files a game folder holds, in load order, as the loaders name them.
inline constexpr std::string_view kDataFiles[] = {"game/about.dat",  "game/items.dat", "game/rooms.dat",
                                                  "game/events.dat", "game/texts.dat", "game/NPCs.dat",
                                                  "game/dialogs.dat", "game/maps.dat", "msg.txt"};

// A fresh folder under the temporary folder, removed when the process ends; ZORVANKA_DOCUMENTS
// points into it, so saves and settings never touch the user's own.
const std::filesystem::path& scratch_folder();

// Copies the demo's data files and msg.txt (no pictures or sounds: the picture and sound
// targets judge those) into `game`, which is created.
void copy_demo_data(const std::filesystem::path& game);

std::string read_file(const std::filesystem::path& path);
// Replaces the file's bytes (no temporary file, no sync: the folder is scratch).
void write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void write_file(const std::filesystem::path& path, std::string_view bytes);


}  // namespace zorvanka::fuzz
