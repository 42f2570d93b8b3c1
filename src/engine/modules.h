// The plain C entry points of the program's loadable modules (the windows and the sound layer),
// shared by the modules that define them and the executable that finds them with dlopen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/database.h"
#include "engine/narrator.h"
#include "engine/sound.h"

namespace zorvanka {

// Opens the sound device for the settings (read at every play); returns a silent layer and one
// line in *why_silent when no device opens.
using SoundFactory = std::function<std::unique_ptr<Sound>(const Settings&, std::string* why_silent)>;

// Opens the narrator with an eSpeak NG voice (empty: the default one) on the sound device; null
// and one line in *why_not when it cannot read aloud.
using NarratorFactory = std::function<std::unique_ptr<Narrator>(const std::string& voice, std::string* why_not)>;

// The module files, without folder; they sit beside each other and the executable.
inline constexpr const char* kScreensModuleFile = "zorvanka-screens.so";
inline constexpr const char* kAudioModuleFile = "zorvanka-audio.so";
inline constexpr const char* kSpeechModuleFile = "zorvanka-speech.so";

// Returns, from any thread, once the system's font configuration has been read: the executable
// starts reading it on a second thread before it loads the windows, and Qt must not read it again
// at the same time.
using FontsRead = std::function<void()>;

// The screens module: runs the windows until the main menu closes and returns the exit code.
// An empty `transcript` writes none; an empty `record` records no walkthrough.
inline constexpr const char* kScreensEntry = "zorvanka_screens_run";
using ScreensEntry = int (*)(int argc, char** argv, const std::filesystem::path* game_folder,
                             const SoundFactory* open_sound, const std::filesystem::path* transcript,
                             const NarratorFactory* open_narrator,
                             const std::filesystem::path* record, const FontsRead* fonts_read);

// The audio module: a Sound whose device is already open, or a silent one and the reason in
// *why_silent. The caller owns the result (delete through Sound's virtual destructor).
inline constexpr const char* kAudioEntry = "zorvanka_audio_open";
using AudioEntry = Sound* (*)(const Settings* settings, std::string* why_silent);

// The speech module, loaded only when narration is on: a Narrator with its own hold on the sound
// device, or null and the reason in *why_not. The caller owns the result.
inline constexpr const char* kSpeechEntry = "zorvanka_speech_open";
using SpeechEntry = Narrator* (*)(const std::string* voice, std::string* why_not);

}  // namespace zorvanka
