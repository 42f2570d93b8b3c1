// The sound layer on SDL2_mixer. Every call is safe before open_audio and after it failed:
// nothing that needs an open device is asked of the mixer then, and nothing plays.
#include "audio/sdl_sound.h"

#include <SDL.h>

#include <climits>
#include <cstdio>

#include "audio/quiet_stderr.h"
#include "engine/file_bytes.h"
#include "engine/wav.h"

namespace zorvanka::audio {

namespace {

// The file's bytes when its header passes the check and the mixer plays its format in that
// role; the mixer's loaders crash on some damaged headers, so nothing else reaches them.
std::optional<std::vector<std::uint8_t>> playable_bytes(const std::filesystem::path& file, SoundRole role) {
    auto bytes = read_file_bytes(file);
    if (!bytes || bytes->size() > INT_MAX) return std::nullopt;
    try {
        if (!wav_plays_as(read_wav_header(*bytes), role)) return std::nullopt;
    } catch (const WavError&) {
        return std::nullopt;
    }
    return bytes;
}

SDL_RWops* memory_source(const std::vector<std::uint8_t>& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

constexpr int kRate = 44100;
constexpr Uint16 kFormat = AUDIO_S16LSB;
constexpr int kChannels = 2;
// The mixer's buffer is 4,096 bytes: Mix_OpenAudio counts it in sample frames, and a frame of
// 16-bit stereo is 4 bytes, so 1,024 frames (23 ms at 44.1 kHz; a click is heard that much late).
constexpr int kBufferFrames = 1024;

}  // namespace

SdlSound::SdlSound(const Settings& settings) : settings_(settings) {}

SdlSound::~SdlSound() {
    close_audio();
}

bool SdlSound::open_audio() {
    // A second open starts over: samples made for the old device go with it.
    if (open_ || audio_initialised_) close_audio();
    count_ = 0;
    open_error_.clear();
    const QuietStderr quiet;
    // SDL counts subsystem references, so this pairs with exactly one quit in close_audio
    // and leaves alone any other part of the program that uses SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C and kill are the program's to handle
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        open_error_ = SDL_GetError();
        return false;
    }
    audio_initialised_ = true;
    if (Mix_OpenAudio(kRate, kFormat, kChannels, kBufferFrames) == -1) {
        open_error_ = Mix_GetError();
        release_audio_subsystem();
        return false;
    }
    open_ = true;
    return true;
}

void SdlSound::add_effect(const std::filesystem::path& file) {
    if (count_ >= kMaxEffects) return;
    ++count_;
    effectnames_[count_] = file;
    effects_[count_].reset();
}

bool SdlSound::load_effects() {
    if (!open_) return count_ == 0;
    bool all_loaded = true;
    for (std::uint8_t n = 1; n <= count_; ++n) {
        Mix_Chunk* chunk = nullptr;
        if (const auto bytes = playable_bytes(effectnames_[n], SoundRole::effect)) {
            if (SDL_RWops* source = memory_source(*bytes))
                chunk = Mix_LoadWAV_RW(source, 1);  // the mixer closes the source, loaded or not
        }
        effects_[n].reset(chunk);
        if (chunk == nullptr) all_loaded = false;
    }
    return all_loaded;
}

void SdlSound::play_effect(std::uint8_t n) {
    if (!settings_.sfx || !open_ || n < 1 || n > count_ || !effects_[n]) return;
    // With every mixing channel busy the mixer plays nothing; a missed click is not worth a word.
    Mix_PlayChannel(-1, effects_[n].get(), 0);
}

std::uint8_t SdlSound::effect_count() const {
    return count_;
}

bool SdlSound::load_music(const std::filesystem::path& file) {
    free_music();
    if (!open_) return false;
    auto bytes = playable_bytes(file, SoundRole::music);
    if (!bytes) return false;
    // The mixer streams music from its source while it plays, so the bytes stay with it.
    music_bytes_ = std::move(*bytes);
    if (SDL_RWops* source = memory_source(music_bytes_)) music_.reset(Mix_LoadMUS_RW(source, 1));
    if (!music_) music_bytes_.clear();
    return music_ != nullptr;
}

void SdlSound::start_music() {
    if (!settings_.sfx || !open_ || !music_) return;
    Mix_PlayMusic(music_.get(), 1);  // once, never repeated
}

void SdlSound::halt_music() {
    if (open_) Mix_HaltMusic();
}

bool SdlSound::music_playing() const {
    return open_ && Mix_PlayingMusic() != 0;
}

void SdlSound::free_music() {
    music_.reset();
    music_bytes_.clear();
}

void SdlSound::free_sounds() {
    free_effects();
    free_music();
}

void SdlSound::close_audio() {
    // Whatever is still loaded goes first: the mixer must not hold samples of a closed device.
    free_sounds();
    if (open_) {
        Mix_CloseAudio();
        open_ = false;
    }
    release_audio_subsystem();
}

void SdlSound::free_effects() {
    for (auto& effect : effects_) effect.reset();
}

void SdlSound::release_audio_subsystem() {
    if (!audio_initialised_) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_initialised_ = false;
}

}  // namespace zorvanka::audio
