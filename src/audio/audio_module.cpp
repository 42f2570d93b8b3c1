// The sound layer as a loadable module: its one C entry point, found by the executable with dlsym.
#include "audio/open_sound.h"
#include "engine/modules.h"

extern "C" __attribute__((visibility("default"))) zorvanka::Sound* zorvanka_audio_open(
    const zorvanka::Settings* settings, std::string* why_silent) {
    return zorvanka::audio::open_sound(*settings, why_silent).release();
}

// The type above must stay the one the loader calls through.
static_assert(std::is_same_v<decltype(&zorvanka_audio_open), zorvanka::AudioEntry>);
