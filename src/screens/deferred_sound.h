// The windows' sound layer until the main menu is on screen: the sound library stays out of the
// process while the menu is built, and what the start-up asked of it is handed over afterwards.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/database.h"
#include "engine/modules.h"
#include "engine/sound.h"

namespace zorvanka::screens {

// Registering, loading, starting and stopping are kept, in order, until open_now; a call that
// needs the device's answer or plays an effect opens it first, so a click is never silent. Kept
// loads answer true: nobody at start-up reads the answer, and the device's own is known later.
class DeferredSound final : public Sound {
public:
    DeferredSound(SoundFactory open, const Settings& settings);

    // Opens the real layer and replays what was kept; the line saying why the device stays silent
    // goes to stderr. Later calls go straight through. Runs once.
    void open_now();
    bool opened() const { return inner_ != nullptr; }

    bool open_audio() override;
    void add_effect(const std::filesystem::path& file) override;
    bool load_effects() override;
    void play_effect(std::uint8_t n) override;
    std::uint8_t effect_count() const override;
    bool load_music(const std::filesystem::path& file) override;
    void start_music() override;
    void halt_music() override;
    bool music_playing() const override;
    void free_music() override;
    void free_sounds() override;
    void close_audio() override;

private:
    // False, keeping the call, while the device waits; true when the call should go through now.
    bool through(std::function<void(Sound&)> call);
    Sound& device() const;

    SoundFactory open_;
    const Settings& settings_;
    mutable std::unique_ptr<Sound> inner_;  // null until opened
    mutable std::vector<std::function<void(Sound&)>> kept_;
};

}  // namespace zorvanka::screens
