// The plain C entry points of the program's loadable modules (the windows and the sound layer),
// shared by the modules that define them and the executable that finds them with dlopen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/database.h"
#include "engine/sound.h"

namespace zorvanka {

// Opens the sound device for the settings (read at every play); returns a silent layer and one
// line in *why_silent when no device opens.
using SoundFactory = std::function<std::unique_ptr<Sound>(const Settings&, std::string* why_silent)>;

// The module files, without folder; they sit beside each other and the executable.
inline constexpr const char* kScreensModuleFile = "zorvanka-screens.so";
inline constexpr const char* kAudioModuleFile = "zorvanka-audio.so";

// The screens module: runs the windows until the main menu closes and returns the exit code.
// An empty `transcript` writes none.
inline constexpr const char* kScreensEntry = "zorvanka_screens_run";
using ScreensEntry = int (*)(int argc, char** argv, const std::filesystem::path* game_folder,
                             const SoundFactory* open_sound, const std::filesystem::path* transcript);

// The audio module: a Sound whose device is already open, or a silent one and the reason in
// *why_silent. The caller owns the result (delete through Sound's virtual destructor).
inline constexpr const char* kAudioEntry = "zorvanka_audio_open";
using AudioEntry = Sound* (*)(const Settings* settings, std::string* why_silent);

}  // namespace zorvanka
