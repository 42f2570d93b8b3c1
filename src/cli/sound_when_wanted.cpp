// The terminal's sound layer, opened at the first sound that would be heard.
#include "cli/sound_when_wanted.h"

#include <string>
#include <thread>
#include <utility>

namespace zorvanka::cli {

namespace {
// Only the first eight effects registered before the device opens are kept. Until then,
// effect_count reports at most 8.
constexpr std::size_t kMaxEffects = 8;
}

SoundWhenWanted::SoundWhenWanted(SoundFactory open, const Settings& settings, std::ostream& out)
    : open_(std::move(open)), settings_(settings), out_(out) {
    // With sfx on, the device is opened at construction instead of at the first sound.
    if (settings_.sfx) wanted();
}

SoundWhenWanted::~SoundWhenWanted() {
    // The layer is moved into a detached thread, so the destructor returns without waiting for the
    // close.
    if (inner_) std::thread([inner = std::move(inner_)]() mutable { inner.reset(); }).detach();
}

// Replays in this order: registered effects, then load_effects if it was asked for, then the
// music. A factory that returns null is replaced by a SilentSound, so inner_ is never null after
// this.
bool SoundWhenWanted::wanted() {
    if (inner_) return true;
    if (closed_ || !open_) return false;
    std::string why;
    inner_ = open_(settings_, &why);
    if (!why.empty()) out_ << '(' << why << ")\n";
    if (!inner_) inner_ = std::make_unique<SilentSound>();
    for (const auto& file : effects_) inner_->add_effect(file);
    if (effects_loaded_) inner_->load_effects();
    if (music_) inner_->load_music(*music_);
    return true;
}

bool SoundWhenWanted::open_audio() {
    if (inner_) return inner_->open_audio();
    // Starting over: nothing registered before counts, and the device opens when wanted.
    closed_ = false;
    effects_.clear();
    effects_loaded_ = false;
    music_.reset();
    // With sfx off, this returns false and opens nothing.
    return settings_.sfx && wanted();
}

void SoundWhenWanted::add_effect(const std::filesystem::path& file) {
    if (inner_) return inner_->add_effect(file);
    if (effects_.size() < kMaxEffects) effects_.push_back(file);
}

bool SoundWhenWanted::load_effects() {
    if (inner_) return inner_->load_effects();
    effects_loaded_ = true;
    return false;
}

void SoundWhenWanted::play_effect(std::uint8_t n) {
    if (settings_.sfx && wanted()) inner_->play_effect(n);
}

std::uint8_t SoundWhenWanted::effect_count() const {
    return inner_ ? inner_->effect_count() : static_cast<std::uint8_t>(effects_.size());
}

bool SoundWhenWanted::load_music(const std::filesystem::path& file) {
    if (inner_) return inner_->load_music(file);
    music_ = file;
    return false;
}

void SoundWhenWanted::start_music() {
    // Starting music opens the device only if music was registered or the device is already open.
    if (settings_.sfx && (inner_ || music_) && wanted()) inner_->start_music();
}

void SoundWhenWanted::halt_music() {
    if (inner_) inner_->halt_music();
}

bool SoundWhenWanted::music_playing() const {
    return inner_ && inner_->music_playing();
}

void SoundWhenWanted::free_music() {
    if (inner_) return inner_->free_music();
    music_.reset();
}

void SoundWhenWanted::free_sounds() {
    if (inner_) return inner_->free_sounds();
    effects_loaded_ = false;
    music_.reset();
}

void SoundWhenWanted::close_audio() {
    if (inner_) return inner_->close_audio();
    free_sounds();
    // closed_ makes wanted refuse to open until open_audio clears it.
    closed_ = true;
}

}  // namespace zorvanka::cli
