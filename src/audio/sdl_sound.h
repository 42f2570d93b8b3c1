// The sound layer on SDL2 and SDL2_mixer: up to eight numbered effects and one music track.
// Playing is gated by the sfx setting, read at each call; loading, stopping and freeing are not.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/database.h"
#include "engine/sound.h"

namespace zorvanka::audio {

class SdlSound : public Sound {
public:
    static constexpr std::uint8_t kMaxEffects = 8;

    // The settings are read, never copied, so a saved change of sfx counts from the next play.
    explicit SdlSound(const Settings& settings);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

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

    bool is_open() const { return open_; }
    // Why the last open_audio failed, as SDL said it; empty after a successful open.
    const std::string& open_error() const { return open_error_; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    void free_effects();
    void release_audio_subsystem();

    const Settings& settings_;
    bool open_ = false;               // the mixer's device is open through this object
    bool audio_initialised_ = false;  // this object holds one reference on SDL's audio subsystem
    std::uint8_t count_ = 0;
    std::array<std::filesystem::path, kMaxEffects + 1> effectnames_;              // [1..count_]
    std::array<std::unique_ptr<Mix_Chunk, ChunkFree>, kMaxEffects + 1> effects_;  // [1..count_]
    std::vector<std::uint8_t> music_bytes_;  // the music's source: declared first, freed after it
    std::unique_ptr<Mix_Music, MusicFree> music_;
    std::string open_error_;
};

}  // namespace zorvanka::audio
