// The WAV header check: what the mixer may be given, and in which role it can play it.
#include "engine/wav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvanka {
namespace {

// Appends v in little-endian order, low byte first, keeping only its low `bytes` bytes: put(s,
// 0x1234, 2) appends 0x34 then 0x12.
void put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The defaults are mono 16-bit PCM at 22050 Hz, where one frame is 1 × 2 bytes, so the block
// alignment of 2 matches and wav({}) serves as the well-formed base for the refusal cases.
struct Fmt {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t align = 2;
    std::uint16_t bits = 16;
};

// The size field counts only the body. An odd body gets one zero pad byte after it, so "LIST" with
// "odd" takes 4 + 4 + 3 + 1 = 12 bytes and the next chunk starts on an even offset.
std::string chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    put(c, static_cast<std::uint32_t>(body.size()), 4);
    c += body;
    if (body.size() % 2) c.push_back('\0');
    return c;
}

// Builds the plain 16-byte fmt body with no extension size field. The byte rate is derived as rate
// × align, so the caller never states it.
std::string fmt_body(const Fmt& f) {
    std::string b;
    put(b, f.tag, 2), put(b, f.channels, 2), put(b, f.rate, 4), put(b, f.rate * f.align, 4);
    put(b, f.align, 2), put(b, f.bits, 2);
    return b;
}

// The RIFF size counts everything after its own 8-byte header: the 4 bytes of "WAVE" plus the
// chunks.
std::string riff(const std::string& chunks) {
    std::string w = "RIFF";
    put(w, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return w + "WAVE" + chunks;
}

// Places fmt before data. With the default 64 data bytes the file is 12 + (8 + 16) + (8 + 64) =
// 108 bytes, which the truncation cases below count on.
std::string wav(const Fmt& f, std::size_t data = 64) {
    return riff(chunk("fmt ", fmt_body(f)) + chunk("data", std::string(data, '\0')));
}

// Hands the string's bytes to the reader as a pointer and size, unsigned.
WavHeader read(const std::string& bytes) {
    return read_wav_header({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(Wav, AGoodHeaderIsReadPastOtherChunks) {
    // The odd-sized LIST chunk comes first, so the reader has to skip an unknown chunk and its pad
    // byte before it finds fmt.
    const std::string bytes = riff(chunk("LIST", "odd") + chunk("fmt ", fmt_body({1, 2, 44100, 4, 16})) +
                                   chunk("data", std::string(40, '\0')));
    const WavHeader h = read(bytes);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.rate, 44100u);
    EXPECT_EQ(h.data_size, 40u);
    // data is the last chunk and its 40 bytes are even, so no pad follows: the body starts exactly
    // 40 bytes before the end.
    EXPECT_EQ(h.data_offset, bytes.size() - 40);
}

TEST(Wav, AnExtensibleHeaderIsJudgedByItsSubFormat) {
    // Tag 0xFFFE with 1 channel, 4 bits and a block of 1 byte. The extension follows: size 22, 4
    // valid bits, channel mask 0, then a 16-byte sub-format whose first two bytes are 0x11 and
    // whose remaining 14 are zero. That makes a 40-byte body.
    std::string body = fmt_body({0xFFFE, 1, 22050, 1, 4});
    put(body, 22, 2), put(body, 4, 2), put(body, 0, 4);
    put(body, 0x11, 2);  // IMA ADPCM
    body += std::string(14, '\0');
    // A block of one byte does not fit IMA ADPCM: the sub-format's rules apply.
    EXPECT_THROW(read(riff(chunk("fmt ", body) + chunk("data", std::string(8, '\0')))), WavError);
}

TEST(Wav, EachBadHeaderIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // 108 bytes. Cutting it at 30 leaves 12 + 8 header bytes and only 10 of the 16 declared fmt
    // bytes. Cutting 10 off the end leaves 54 of the 64 data bytes.
    const std::string good = wav({});
    const std::vector<Case> cases = {
        {"no RIFF", "RIFX" + good.substr(4), "not a RIFF/WAVE file"},
        {"only the word RIFF", "RIFF", "not a RIFF/WAVE file"},
        {"0 channels", wav({1, 0, 22050, 2, 16}), "the header says 0 channels (1 to 8 can be played)"},
        {"9 channels", wav({1, 9, 22050, 18, 16}), "the header says 9 channels"},
        {"1 Hz", wav({1, 1, 1, 2, 16}), "the header says 1 Hz (1000 to 384000 Hz can be played)"},
        {"999 Hz", wav({1, 1, 999, 2, 16}), "the header says 999 Hz"},
        {"384001 Hz", wav({1, 1, 384001, 2, 16}), "the header says 384001 Hz"},
        {"0 bits of PCM", wav({1, 1, 22050, 2, 0}), "0 bits per sample do not fit PCM"},
        {"a block that is not one frame", wav({1, 2, 22050, 2, 16}),
         "the block alignment 2 does not fit 2 channels of 16 bits"},
        {"a block of 0", wav({0x31, 1, 22050, 0, 0}), "the block alignment is 0"},
        {"MS ADPCM with 3 channels", wav({2, 3, 22050, 256, 4}), "MS ADPCM has at most 2 channels"},
        {"no fmt chunk", riff(chunk("data", std::string(8, '\0'))), "the data chunk comes before the fmt chunk"},
        {"nothing but the fmt chunk", riff(chunk("fmt ", fmt_body({}))), "there is no data chunk"},
        {"a short fmt chunk", riff(chunk("fmt ", fmt_body({}).substr(0, 14))), "the fmt chunk is too short"},
        {"a fmt chunk past the end", good.substr(0, 30), "the fmt chunk runs past the end of the file"},
        {"data past the end", good.substr(0, good.size() - 10),
         "the data chunk runs past the end of the file (64 bytes declared, 54 present)"},
        {"data smaller than one frame", wav({1, 2, 22050, 4, 16}, 2), "the data chunk holds no whole sample"},
    };
    // Each case has to throw a WavError whose message contains `says`. If read returns, the case
    // fails as "accepted". Any other exception type escapes and fails the whole test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const WavError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// What SDL2_mixer 2.6 decodes, measured with files of each format: effects through SDL's WAV
// loader, music through the mixer's own.
TEST(Wav, EachFormatPlaysInTheRolesTheMixerDecodesItIn) {
    struct Case {
        Fmt fmt;
        const char* name;
        bool effect;
        bool music;
    };
    // The 64-bit float case has a block of 8 and the 0x31 case a block of 65. The largest block is
    // 256, so the 256 data bytes below hold at least one block for every row.
    const Case cases[] = {
        {{1, 1, 22050, 1, 8}, "8-bit PCM", true, true},     {{1, 2, 22050, 4, 16}, "16-bit PCM", true, true},
        {{1, 1, 22050, 3, 24}, "24-bit PCM", true, true},   {{3, 1, 22050, 4, 32}, "32-bit float", true, true},
        {{3, 1, 22050, 8, 64}, "64-bit float", false, true}, {{6, 1, 8000, 1, 8}, "A-law", true, true},
        {{7, 1, 8000, 1, 8}, "mu-law", true, true},          {{2, 1, 22050, 256, 4}, "MS ADPCM", true, false},
        {{0x11, 1, 22050, 256, 4}, "IMA ADPCM", true, false}, {{0x31, 1, 8000, 65, 0}, "format 0x0031", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The header has to pass read_wav_header first. Only then are the name and the two roles
        // judged from it.
        const WavHeader h = read(wav(c.fmt, 256));
        EXPECT_EQ(wav_format_name(h), c.name);
        EXPECT_EQ(wav_plays_as(h, SoundRole::effect), c.effect);
        EXPECT_EQ(wav_plays_as(h, SoundRole::music), c.music);
    }
}

}  // namespace
}  // namespace zorvanka
