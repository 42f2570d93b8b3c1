// The player's preferences that the five-byte settings file has no room for, kept apart from it
// so that file stays byte-exact: $XDG_CONFIG_HOME/zorvanka/zorvanka.conf, an INI file.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace zorvanka::screens {

// Keys of the file, one place for every window that reads or writes one.
namespace user_key {
inline constexpr char kAutosave[] = "autosave";      // bool, default true
inline constexpr char kNarration[] = "narration";    // bool, default false
inline constexpr char kVoice[] = "voice";            // eSpeak NG voice name, default empty
inline constexpr char kLargeText[] = "large_text";   // bool, default false
inline constexpr char kLastGame[] = "last_game";     // the game folder played last
}  // namespace user_key

QString user_config_path();

// Opened anew by each caller: QSettings is cheap and writes back when it goes out of scope.
std::unique_ptr<QSettings> user_config();

// The large-text preference, read and written.
bool large_text_on();
void set_large_text(bool on);

}  // namespace zorvanka::screens
