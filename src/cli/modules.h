// Finding and loading the program's modules: the windows and the sound layer are shared objects
// that the executable opens only when the window command runs or a sound device is wanted.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "engine/database.h"
#include "engine/sound.h"

namespace zorvanka::cli {

// The folders searched for a module, in order: $ZORVANKA_MODULE_DIR when set, the executable's
// own folder, the folder the modules are installed to.
std::vector<std::filesystem::path> module_folders();

// Opens a module and returns the address of its entry point; throws std::runtime_error with one
// line that names the module and why when it is not found or does not load.
void* module_entry(const char* file, const char* entry);

// The sound layer of the audio module with its device open; a silent one, with the reason in
// *why_silent, when the module or the device does not open. Fits Options::open_sound.
std::unique_ptr<Sound> open_sound_module(const Settings& settings, std::string* why_silent);

// The narrator of the speech module; null, with the reason in *why_not, when the module, eSpeak NG
// or the sound device does not open. Fits Options::open_narrator.
std::unique_ptr<Narrator> open_narrator_module(const std::string& voice, std::string* why_not);

// Runs the windows of the screens module; a missing module is one line on stderr and exit 1.
int run_windows(int argc, char** argv, const Options& options);

}  // namespace zorvanka::cli
