// How long play_effect keeps the interface thread: the call only hands the sample to the mixer,
// whose own thread plays it. Runs on SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/sdl_sound.h"

namespace fs = std::filesystem;

namespace {

void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A tenth of a second of a 16-bit stereo square wave, the size of a menu click.
void write_click(const fs::path& file) {
    const std::uint32_t frames = 4410;
    const std::uint32_t data_size = frames * 4;
    std::string wav = "RIFF";
    put_le(wav, 36 + data_size, 4);
    wav += "WAVEfmt ";
    put_le(wav, 16, 4);
    put_le(wav, 1, 2);  // PCM
    put_le(wav, 2, 2);
    put_le(wav, 44100, 4);
    put_le(wav, 44100 * 4, 4);
    put_le(wav, 4, 2);
    put_le(wav, 16, 2);
    wav += "data";
    put_le(wav, data_size, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<std::uint16_t>((frame / 50) % 2 == 0 ? 12000 : -12000);
        put_le(wav, sample, 2);
        put_le(wav, sample, 2);
    }
    std::ofstream(file, std::ios::binary) << wav;
}

void play_effect(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path folder = fs::temp_directory_path() / ("zorvanka_audio_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    write_click(folder / "bmenu.wav");

    zorvanka::Settings settings;
    settings.sfx = true;
    {
        zorvanka::audio::SdlSound sound(settings);
        if (!sound.open_audio()) {
            state.SkipWithError(("no audio device: " + sound.open_error()).c_str());
        } else {
            sound.add_effect(folder / "bmenu.wav");
            if (!sound.load_effects()) state.SkipWithError("the click did not load");
            for (auto _ : state) {
                const auto start = std::chrono::steady_clock::now();
                sound.play_effect(1);
                const auto end = std::chrono::steady_clock::now();
                state.SetIterationTime(std::chrono::duration<double>(end - start).count());
                // Free the channels again, so every click finds one as it would in play.
                Mix_HaltChannel(-1);
            }
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(play_effect)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
