// The WAV header check and what the mixer can decode in each role.
#include "engine/wav.h"

#include <algorithm>
#include <cstdio>

namespace zorvanka {

namespace {

// The extensible format tag: the real format is then read from the sub-format field (see
// read_wav_header).
constexpr std::uint16_t kExtensible = 0xFFFE;
// The limits for the header's rate and channel count, as the error messages state them.
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 384000;
constexpr std::uint16_t kMostChannels = 8;

// How check_block tests block_align for each format.
enum class Block { whole_samples, ms_adpcm, ima_adpcm };

// Every format the mixer decodes, with the one sample size it takes; measured on Debian 12
// with SDL 2.26 and SDL2_mixer 2.6 (effects go through SDL_LoadWAV, music through the
// mixer's own WAV reader).
struct WavFormatRule {
    std::uint16_t tag;
    std::uint16_t bits;
    std::string_view name;
    Block block;
    bool effect;
    bool music;
};

// Each row pairs a tag with one sample size, and format_rule needs both to match, so tag 1 with 12
// bits finds no row. The effect and music flags answer wav_plays_as.
constexpr WavFormatRule kFormats[] = {
    {1, 8, "8-bit PCM", Block::whole_samples, true, true},
    {1, 16, "16-bit PCM", Block::whole_samples, true, true},
    {1, 24, "24-bit PCM", Block::whole_samples, true, true},
    {1, 32, "32-bit PCM", Block::whole_samples, true, true},
    {3, 32, "32-bit float", Block::whole_samples, true, true},
    {3, 64, "64-bit float", Block::whole_samples, false, true},
    {6, 8, "A-law", Block::whole_samples, true, true},
    {7, 8, "mu-law", Block::whole_samples, true, true},
    {2, 4, "MS ADPCM", Block::ms_adpcm, true, false},
    {0x11, 4, "IMA ADPCM", Block::ima_adpcm, true, false},
};

const WavFormatRule* format_rule(std::uint16_t tag, std::uint16_t bits) {
    for (const WavFormatRule& rule : kFormats)
        if (rule.tag == tag && rule.bits == bits) return &rule;
    return nullptr;
}

// True when some row has this tag, whatever the bits. read_wav_header uses it to tell a wrong
// sample size from an unknown format.
bool known_tag(std::uint16_t tag) {
    return std::any_of(std::begin(kFormats), std::end(kFormats), [&](const auto& r) { return r.tag == tag; });
}

// Little-endian reads without bounds checks; read_wav_header checks the sizes before it reads.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
    bool is(std::size_t at, std::string_view tag) const {
        return std::equal(tag.begin(), tag.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    }

private:
    std::span<const std::uint8_t> bytes_;
};

std::string number(std::uint64_t n) { return std::to_string(n); }

void check_block(const WavHeader& h, const WavFormatRule& rule) {
    const std::string says = "the block alignment " + number(h.block_align);
    switch (rule.block) {
        case Block::whole_samples:
            // Whole-sample formats need exactly one frame per block: 2 channels of 16 bits give 4,
            // and any other block_align is refused.
            if (h.block_align != h.channels * rule.bits / 8)
                throw WavError(says + " does not fit " + number(h.channels) + " channels of " + number(rule.bits) +
                               " bits");
            break;
        case Block::ms_adpcm:
            if (h.channels > 2) throw WavError("MS ADPCM has at most 2 channels, the header says " + number(h.channels));
            // MS ADPCM needs at least 7 bytes per channel, so stereo needs 14 or more.
            if (h.block_align < 7 * h.channels) throw WavError(says + " is too small for MS ADPCM");
            break;
        case Block::ima_adpcm:
            // IMA ADPCM blocks are whole multiples of 4 bytes per channel: stereo accepts 8, 16 or
            // 1024, but not 12, since 12 % 8 is 4.
            if (h.block_align < 4 * h.channels || h.block_align % (4 * h.channels) != 0)
                throw WavError(says + " does not fit IMA ADPCM with " + number(h.channels) + " channels");
            break;
    }
}

}  // namespace

WavHeader read_wav_header(std::span<const std::uint8_t> bytes) {
    const Reader r(bytes);
    if (bytes.size() < 12 || !r.is(0, "RIFF") || !r.is(8, "WAVE")) throw WavError("not a RIFF/WAVE file");
    WavHeader h;
    bool have_format = false;
    std::size_t at = 12;
    // The walk goes chunk by chunk while a whole 8-byte chunk header (tag, size) fits; unknown
    // chunks are skipped by their size.
    while (at + 8 <= bytes.size()) {
        const std::size_t size = r.u32(at + 4);
        const std::size_t body = at + 8;
        if (r.is(at, "fmt ")) {
            if (size < 16) throw WavError("the fmt chunk is too short");
            // Comparing size with the bytes left after the header keeps the sum body + size from
            // overflowing; body is within the file because the loop condition held.
            if (size > bytes.size() - body) throw WavError("the fmt chunk runs past the end of the file");
            h.format = r.u16(body);
            h.channels = r.u16(body + 2);
            h.rate = r.u32(body + 4);
            h.block_align = r.u16(body + 12);
            h.bits = r.u16(body + 14);
            // An extensible fmt chunk needs 40 bytes with at least 22 extension bytes, and the
            // first two bytes of its sub-format at body+24 are taken as the real tag.
            if (h.format == kExtensible) {
                if (size < 40 || r.u16(body + 16) < 22) throw WavError("the extensible fmt chunk is too short");
                h.format = r.u16(body + 24);
            }
            // A second fmt chunk before data overwrites the first.
            have_format = true;
        } else if (r.is(at, "data")) {
            if (!have_format) throw WavError("the data chunk comes before the fmt chunk");
            if (size > bytes.size() - body)
                throw WavError("the data chunk runs past the end of the file (" + number(size) + " bytes declared, " +
                               number(bytes.size() - body) + " present)");
            h.data_offset = body;
            h.data_size = size;
            // The walk stops at the data chunk, so chunks after it are never read.
            break;
        }
        // An odd size gets one pad byte: a 7-byte chunk at 12 puts the next chunk at 12 + 8 + 7 +
        // 1 = 28.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!have_format) throw WavError("there is no fmt chunk");
    if (h.channels < 1 || h.channels > kMostChannels)
        throw WavError("the header says " + number(h.channels) + " channels (1 to 8 can be played)");
    if (h.rate < kLowestRate || h.rate > kHighestRate)
        throw WavError("the header says " + number(h.rate) + " Hz (1000 to 384000 Hz can be played)");
    if (h.block_align == 0) throw WavError("the block alignment is 0");
    // Tags that are not in kFormats pass without a block check, and wav_plays_as answers false for
    // them later. A known tag with a sample size it lacks is refused.
    if (const WavFormatRule* rule = format_rule(h.format, h.bits)) {
        check_block(h, *rule);
    } else if (known_tag(h.format)) {
        throw WavError(number(h.bits) + " bits per sample do not fit " + wav_format_name(h));
    }
    if (h.data_offset == 0) throw WavError("there is no data chunk");
    // The data must hold at least one block: a stereo 16-bit file needs 4 or more data bytes.
    if (h.data_size < h.block_align) throw WavError("the data chunk holds no whole sample");
    return h;
}

bool wav_plays_as(const WavHeader& header, SoundRole role) {
    const WavFormatRule* rule = format_rule(header.format, header.bits);
    // Unknown formats play in neither role; 64-bit float plays only as music, and the ADPCM
    // formats only as effects.
    return rule != nullptr && (role == SoundRole::effect ? rule->effect : rule->music);
}

std::string wav_format_name(const WavHeader& header) {
    if (const WavFormatRule* rule = format_rule(header.format, header.bits)) return std::string(rule->name);
    for (const WavFormatRule& rule : kFormats) {
        // A known format with a sample size it does not have: name the format alone.
        if (rule.tag == header.format) {
            std::string_view name = rule.name;
            // For tags 1 and 3 the size prefix is cut: "16-bit PCM" becomes "PCM" and "32-bit
            // float" becomes "float". Other names are kept whole.
            if (const auto space = name.find(' '); rule.tag == 1 || rule.tag == 3) name.remove_prefix(space + 1);
            return std::string(name);
        }
    }
    // An unknown tag prints as four hex digits: tag 85 gives "format 0x0055".
    char tag[8];
    std::snprintf(tag, sizeof tag, "0x%04X", static_cast<unsigned>(header.format));
    return std::string("format ") + tag;
}

}  // namespace zorvanka
