// Chooses the program's sound layer: the SDL mixer when a device opens, silence otherwise.
#include "audio/open_sound.h"

#include "audio/sdl_sound.h"

namespace zorvanka::audio {

std::unique_ptr<Sound> open_sound(const Settings& settings, std::string* why_silent) {
    auto sound = std::make_unique<SdlSound>(settings);
    if (sound->open_audio()) return sound;
    if (why_silent != nullptr) {
        std::string reason = sound->open_error();
        if (reason.empty()) reason = "no audio device";
        // The terminal player prints this as one line.
        for (char& c : reason) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        *why_silent = "no sound: " + reason;
    }
    return std::make_unique<SilentSound>();
}

}  // namespace zorvanka::audio
