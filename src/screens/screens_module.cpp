// The windows as a loadable module: its one C entry point, found by the executable with dlsym.
#include "engine/modules.h"
#include "screens/app.h"

extern "C" __attribute__((visibility("default"))) int zorvanka_screens_run(
    int argc, char** argv, const std::filesystem::path* game_folder, const zorvanka::SoundFactory* open_sound,
    const std::filesystem::path* transcript, const zorvanka::NarratorFactory* open_narrator,
    const std::filesystem::path* record, const zorvanka::FontsRead* fonts_read) {
    return zorvanka::screens::run_app(argc, argv, *game_folder, *open_sound, *transcript, *open_narrator, *record,
                                      *fonts_read);
}

// The type above must stay the one the loader calls through.
static_assert(std::is_same_v<decltype(&zorvanka_screens_run), zorvanka::ScreensEntry>);
