// Loads the windows and the sound layer with dlopen, so that commands without a window never map
// Qt or SDL. A module stays loaded until the process ends: its threads may outlive its last call.
#include "cli/modules.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <system_error>

#include "engine/modules.h"

#ifndef ZORVANKA_MODULE_DIR
#define ZORVANKA_MODULE_DIR "/usr/local/lib/zorvanka"
#endif

namespace zorvanka::cli {
namespace fs = std::filesystem;

std::vector<fs::path> module_folders() {
    std::vector<fs::path> folders;
    if (const char* chosen = std::getenv("ZORVANKA_MODULE_DIR"); chosen != nullptr && *chosen != '\0')
        folders.emplace_back(chosen);
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(self.parent_path());
    folders.emplace_back(ZORVANKA_MODULE_DIR);
    return folders;
}

void* module_entry(const char* file, const char* entry) {
    const std::vector<fs::path> folders = module_folders();
    for (const fs::path& folder : folders) {
        const fs::path path = folder / file;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) continue;
        // The first module found is the one meant; a broken one is reported, not passed over.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) throw std::runtime_error(std::string("cannot load ") + dlerror());
        void* address = dlsym(handle, entry);
        if (address == nullptr) throw std::runtime_error(path.string() + " has no entry point " + entry);
        return address;
    }
    std::string searched;
    for (const fs::path& folder : folders) searched += (searched.empty() ? "" : ", ") + folder.string();
    throw std::runtime_error(std::string(file) + " is not in " + searched);
}

std::unique_ptr<Sound> open_sound_module(const Settings& settings, std::string* why_silent) {
    try {
        const auto open = reinterpret_cast<AudioEntry>(module_entry(kAudioModuleFile, kAudioEntry));
        return std::unique_ptr<Sound>(open(&settings, why_silent));
    } catch (const std::runtime_error& e) {
        if (why_silent != nullptr) *why_silent = std::string("no sound: ") + e.what();
        return std::make_unique<SilentSound>();
    }
}

std::unique_ptr<Narrator> open_narrator_module(const std::string& voice, std::string* why_not) {
    try {
        const auto open = reinterpret_cast<SpeechEntry>(module_entry(kSpeechModuleFile, kSpeechEntry));
        return std::unique_ptr<Narrator>(open(&voice, why_not));
    } catch (const std::runtime_error& e) {
        if (why_not != nullptr) *why_not = std::string("no narration: ") + e.what();
        return nullptr;
    }
}

namespace {

// Reading the system's font configuration is the largest single step before the main menu's
// first paint, and needs nothing of ours: a second core does it while the windows module and Qt
// load and Qt starts, and Qt, which would read it on first drawing text, finds it read. Same
// library, so the same configuration as Qt's own reading.
std::shared_future<void> read_font_configuration() {
    return std::async(std::launch::async, [] {
               void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
               if (fontconfig == nullptr) return;
               if (auto init = reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit"))) init();
           })
        .share();
}

}  // namespace

int run_windows(int argc, char** argv, const Options& options) {
    const std::shared_future<void> fonts = read_font_configuration();
    ScreensEntry run = nullptr;
    try {
        run = reinterpret_cast<ScreensEntry>(module_entry(kScreensModuleFile, kScreensEntry));
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "zorvanka: no windows: %s; try `zorvanka play` to play in the terminal\n", e.what());
        return 1;
    }
    const FontsRead fonts_read = [fonts] { fonts.wait(); };
    return run(argc, argv, &options.game_folder, &options.open_sound, &options.transcript, &options.open_narrator,
               &options.record, &fonts_read);
}

}  // namespace zorvanka::cli
