// What the game asks of the sound layer; src/audio/ implements it on SDL2_mixer.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zorvanka {

// Sound effect numbers as registered at start.
enum Effect : std::uint8_t {
    kEffectMenuClick = 2,
    kEffectGameClick = 3,
    kEffectTake = 4,
    kEffectWalk = 5,
    kEffectExamine = 6,
    kEffectUse = 7,
};

// Everything that plays is gated by the client setting sfx; loading, stopping and freeing are not.
class Sound {
public:
    virtual ~Sound() = default;
    virtual bool open_audio() = 0;
    virtual void add_effect(const std::filesystem::path& file) = 0;  // at most 8
    virtual bool load_effects() = 0;
    virtual void play_effect(std::uint8_t n) = 0;
    virtual std::uint8_t effect_count() const = 0;
    virtual bool load_music(const std::filesystem::path& file) = 0;
    virtual void start_music() = 0;  // plays once
    virtual void halt_music() = 0;
    virtual bool music_playing() const = 0;
    virtual void free_music() = 0;
    virtual void free_sounds() = 0;
    virtual void close_audio() = 0;
};

// Plays nothing; used when no audio device opens and where sound is not wanted.
class SilentSound : public Sound {
public:
    bool open_audio() override { count_ = 0; return false; }
    void add_effect(const std::filesystem::path&) override { if (count_ < 8) ++count_; }
    bool load_effects() override { return false; }
    void play_effect(std::uint8_t) override {}
    std::uint8_t effect_count() const override { return count_; }
    bool load_music(const std::filesystem::path&) override { return false; }
    void start_music() override {}
    void halt_music() override {}
    bool music_playing() const override { return false; }
    void free_music() override {}
    void free_sounds() override {}
    void close_audio() override {}

private:
    std::uint8_t count_ = 0;
};

}  // namespace zorvanka
