// The terminal's sound layer: the sound library and its device are opened only once a sound would
// be heard, so that a walk or a game with sound switched off never loads them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/database.h"
#include "engine/modules.h"
#include "engine/sound.h"

namespace zorvanka::cli {

// Remembers what is registered and loaded while no device is open, and hands it all to the real
// layer when the first sound is to be heard (sfx on and an effect or the music started). With sfx
// on from the start it opens at once, as the windows do. The line saying why the device stays
// silent goes to `out` when the device is tried.
class SoundWhenWanted final : public Sound {
public:
    SoundWhenWanted(SoundFactory open, const Settings& settings, std::ostream& out);
    // Lives as long as the terminal session, which ends with the process: the device is closed on
    // a thread of its own, so that the program does not wait for the sound library's two buffers
    // (46 ms) before it ends. What still plays stops with the process, as it would on a close.
    ~SoundWhenWanted() override;
    SoundWhenWanted(const SoundWhenWanted&) = delete;
    SoundWhenWanted& operator=(const SoundWhenWanted&) = delete;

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

    bool device_tried() const { return inner_ != nullptr; }

private:
    // Opens the real layer and replays what was asked of it so far; false after close_audio.
    bool wanted();

    SoundFactory open_;
    const Settings& settings_;
    std::ostream& out_;
    std::unique_ptr<Sound> inner_;  // null until a sound is wanted
    bool closed_ = false;
    std::vector<std::filesystem::path> effects_;
    bool effects_loaded_ = false;
    std::optional<std::filesystem::path> music_;
};

}  // namespace zorvanka::cli
