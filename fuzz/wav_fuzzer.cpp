// Fuzz target: the WAV header check that stands between a game's sound files and the mixer,
// and what `check` says about the file in each role.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/media_check.h"
#include "engine/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvanka;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const WavHeader header = read_wav_header(bytes);
        // What the header promises must lie inside the file the mixer is given.
        if (header.data_offset > size || header.data_size > size - header.data_offset) __builtin_trap();
        if (header.channels < 1 || header.channels > 8) __builtin_trap();
        (void)wav_plays_as(header, SoundRole::effect);
        (void)wav_plays_as(header, SoundRole::music);
        (void)wav_format_name(header).size();
    } catch (const WavError&) {
    }
    (void)sound_problem(bytes, SoundRole::effect);
    (void)sound_problem(bytes, SoundRole::music);
    return 0;
}
