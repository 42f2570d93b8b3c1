// The windows' sound layer kept closed until the main menu is on screen; see deferred_sound.h.
#include "screens/deferred_sound.h"

#include <cstdio>
#include <string>
#include <utility>

namespace zorvanka::screens {

DeferredSound::DeferredSound(SoundFactory open, const Settings& settings)
    : open_(std::move(open)), settings_(settings) {}

void DeferredSound::open_now() { device(); }

// Const because effect_count and music_playing may open the device, hence the mutable members. A
// null factory or null result falls back to SilentSound, so a device always exists afterwards;
// kept calls are replayed in their order, and exchange leaves kept_ empty.
Sound& DeferredSound::device() const {
    if (inner_) return *inner_;
    std::string why_silent;
    std::unique_ptr<Sound> sound = open_ ? open_(settings_, &why_silent) : nullptr;
    if (!why_silent.empty()) std::fprintf(stderr, "zorvanka: %s\n", why_silent.c_str());
    inner_ = sound ? std::move(sound) : std::make_unique<SilentSound>();
    for (auto& call : std::exchange(kept_, {})) call(*inner_);
    return *inner_;
}

// Once inner_ is set, the call object is dropped and the caller forwards the call itself.
bool DeferredSound::through(std::function<void(Sound&)> call) {
    if (inner_) return true;
    kept_.push_back(std::move(call));
    return false;
}

// Opens the device first, so any kept calls are replayed on it before its own open_audio runs.
bool DeferredSound::open_audio() { return device().open_audio(); }

void DeferredSound::add_effect(const std::filesystem::path& file) {
    if (through([file](Sound& s) { s.add_effect(file); })) inner_->add_effect(file);
}

bool DeferredSound::load_effects() {
    // While the device waits this answers true without loading; afterwards it returns the device's
    // answer.
    return !through([](Sound& s) { s.load_effects(); }) || inner_->load_effects();
}

void DeferredSound::play_effect(std::uint8_t n) { device().play_effect(n); }

std::uint8_t DeferredSound::effect_count() const { return device().effect_count(); }

bool DeferredSound::load_music(const std::filesystem::path& file) {
    return !through([file](Sound& s) { s.load_music(file); }) || inner_->load_music(file);
}

void DeferredSound::start_music() {
    if (through([](Sound& s) { s.start_music(); })) inner_->start_music();
}

void DeferredSound::halt_music() {
    if (through([](Sound& s) { s.halt_music(); })) inner_->halt_music();
}

bool DeferredSound::music_playing() const { return device().music_playing(); }

void DeferredSound::free_music() {
    if (through([](Sound& s) { s.free_music(); })) inner_->free_music();
}

void DeferredSound::free_sounds() {
    if (through([](Sound& s) { s.free_sounds(); })) inner_->free_sounds();
}

void DeferredSound::close_audio() {
    if (through([](Sound& s) { s.close_audio(); })) inner_->close_audio();
}

}  // namespace zorvanka::screens
