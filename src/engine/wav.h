// The WAV header check that runs before the mixer sees a file: the mixer's own loaders divide
// by the channel count and resample any rate, so a damaged header must never reach them.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvanka {

// A WAV file that must not be played; what() is the reason ("the header says 0 channels").
class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WavHeader {
    std::uint16_t format = 0;  // the format tag; for WAVE_FORMAT_EXTENSIBLE, its sub-format's
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits = 0;
    std::size_t data_offset = 0;
    std::size_t data_size = 0;
};

// Reads and validates the header of a whole WAV file: RIFF/WAVE, a `fmt ` chunk, 1 to 8
// channels, 1,000 to 384,000 Hz, bits and block alignment that fit the format, and a `data`
// chunk inside the file. Throws WavError with the reason.
WavHeader read_wav_header(std::span<const std::uint8_t> bytes);

// How the game uses a sound: the mixer loads effects and music through different decoders.
enum class SoundRole { effect, music };

// Whether the mixer decodes this format in that role (SDL2_mixer 2.6: ADPCM plays only as an
// effect, 64-bit float only as music).
bool wav_plays_as(const WavHeader& header, SoundRole role);
// "16-bit PCM", "IMA ADPCM", "format 0x0031".
std::string wav_format_name(const WavHeader& header);

}  // namespace zorvanka
