// How late a click is heard: the time from play_effect to the first non-silent sample that the
// mixer writes out, through SDL's disk driver (which writes the mix to a file at the pace of a
// real device, one buffer at a time). Prints the median and range over a number of clicks at varied moments.
//
//   effect_latency [CLICKS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/sdl_sound.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 44100;
constexpr std::uintmax_t kBytesPerFrame = 4;  // 16-bit stereo as the mixer writes it

void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A tenth of a second of a loud 16-bit stereo square wave, no silence at its start.
void write_click(const fs::path& file) {
    const std::uint32_t frames = 4410;
    const std::uint32_t data_size = frames * 4;
    std::string wav = "RIFF";
    put_le(wav, 36 + data_size, 4);
    wav += "WAVEfmt ";
    put_le(wav, 16, 4);
    put_le(wav, 1, 2);
    put_le(wav, 2, 2);
    put_le(wav, kRate, 4);
    put_le(wav, kRate * 4, 4);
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

// The frame at which the output first turns non-silent at or after `from`, or -1.
long first_sound(const fs::path& output, std::uintmax_t from) {
    std::ifstream in(output, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from * kBytesPerFrame));
    std::int16_t sample[2];
    for (long frame = static_cast<long>(from); in.read(reinterpret_cast<char*>(sample), sizeof sample); ++frame)
        if (sample[0] != 0 || sample[1] != 0) return frame;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 15;
    const fs::path folder = fs::temp_directory_path() / ("zorvanka_latency_" + std::to_string(getpid()));
    fs::create_directories(folder);
    write_click(folder / "click.wav");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");  // the pace of a real device

    std::vector<double> late_ms;
    for (int i = 0; i < clicks; ++i) {
        zorvanka::Settings settings;
        settings.sfx = true;
        zorvanka::audio::SdlSound sound(settings);
        if (!sound.open_audio()) {
            std::fprintf(stderr, "effect_latency: no disk audio: %s\n", sound.open_error().c_str());
            return 1;
        }
        sound.add_effect(folder / "click.wav");
        sound.load_effects();
        // Click at a different moment of the device's buffer each time.
        std::this_thread::sleep_for(200ms + std::chrono::milliseconds(7 * i));
        const std::uintmax_t written = fs::file_size(folder / "out.raw") / kBytesPerFrame;
        const auto clicked = std::chrono::steady_clock::now();
        sound.play_effect(1);
        // Watch the file grow until the click is in it; the wait is how late it is heard.
        double waited_ms = -1;
        while (std::chrono::steady_clock::now() - clicked < 1s) {
            if (first_sound(folder / "out.raw", written) >= 0) {
                waited_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();
                break;
            }
            std::this_thread::sleep_for(200us);
        }
        sound.close_audio();
        if (waited_ms < 0) {
            std::fprintf(stderr, "effect_latency: the click was not heard\n");
            return 1;
        }
        late_ms.push_back(waited_ms);
    }
    std::sort(late_ms.begin(), late_ms.end());
    std::printf("play_effect to first non-silent sample over %d clicks: median %.1f ms (range %.1f-%.1f)\n", clicks,
                late_ms[late_ms.size() / 2], late_ms.front(), late_ms.back());
    fs::remove_all(folder);
    return 0;
}
