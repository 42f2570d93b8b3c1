// Narration as a loadable module: its one C entry point, found by the executable with dlsym.
#include "engine/modules.h"
#include "speech/espeak_narrator.h"

extern "C" __attribute__((visibility("default"))) zorvanka::Narrator* zorvanka_speech_open(const std::string* voice,
                                                                                          std::string* why_not) {
    return zorvanka::speech::EspeakNarrator::open(*voice, why_not).release();
}

// The type above must stay the one the loader calls through.
static_assert(std::is_same_v<decltype(&zorvanka_speech_open), zorvanka::SpeechEntry>);
