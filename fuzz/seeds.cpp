// fuzz_seeds OUTDIR: writes the seed corpus of each fuzz target into OUTDIR/<target>/ from the
// demo game and the walk fixture (data files, saves) and from small pictures and sound headers
// made here, so that the repository holds no generated binaries.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/saves.h"
#include "fuzz_support.h"
#include "play/menus.h"
#include "solve/player_actions.h"
#include "support/bmp_writer.h"

namespace {

using namespace zorvanka;
namespace fs = std::filesystem;
using testing::BmpWriter;

// Appends the low `bytes` bytes of v, least significant first: put(s, 0x1234, 2) appends 0x34 then
// 0x12, the little-endian order of RIFF and BMP fields.
void put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string le(std::uint32_t v, int bytes) {
    std::string s;
    put(s, v, bytes);
    return s;
}

// ---- data: the selector byte, then one data file of a game ------------------------------------

void data_seeds(const fs::path& out) {
    const fs::path source(ZORVANKA_SOURCE_DIR);
    const std::pair<const char*, fs::path> games[] = {{"demo", source / "games/demo"},
                                                      {"fixture", source / "tests/walk/fixture"}};
    // Seeds are named after their game and file, e.g. demo-items.dat and fixture-items.dat, so the
    // two games never overwrite each other's seeds.
    for (const auto& [called, folder] : games) {
        for (std::size_t i = 0; i < std::size(fuzz::kDataFiles); ++i) {
            const fs::path file = folder / fuzz::kDataFiles[i];
            if (!fs::exists(file)) continue;
            // The first byte is the file's index, which the data target takes modulo the file
            // count: index 3 replaces game/events.dat, and being below the count it divides to 0
            // there, picking stride 5.
            std::string seed(1, static_cast<char>(i));
            seed += fuzz::read_file(file);
            fuzz::write_file(out / (std::string(called) + "-" + file.filename().string()), seed);
        }
    }
}

// ---- save: the demo saved at its start and a few steps in, with and without a trailer ----------

void save_seeds(const fs::path& out) {
    // scratch_folder() has also pointed ZORVANKA_DOCUMENTS into the scratch folder, so
    // saves_folder() below lies there too.
    const fs::path folder = fuzz::scratch_folder() / "seed-game";
    fuzz::copy_demo_data(folder);
    auto game = std::make_unique<Game>();
    game->folder = folder;
    NullFrontend frontend;
    SilentSound sound;
    ScriptContext ctx{*game, frontend, sound};
    play::start_up(ctx);
    play::new_game(ctx);
    const fs::path saves = saves_folder();
    const std::uint8_t thumbnail[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Only start.sav gets the thumbnail; walked.sav is saved without one, so the corpus holds both
    // kinds.
    save_game(*game, "start.sav", thumbnail);
    // The first offered action again and again, then the third: a few rooms, a take, a talk.
    for (int step = 0; step < 12 && game->screen.game_screen_open; ++step) {
        const auto offered = solve::offered_actions(*game);
        if (offered.empty()) break;
        // Even steps take index 0, odd ones index 2, clamped to the last: with only two actions
        // offered, an odd step takes index 1.
        solve::perform(ctx, offered[std::min<std::size_t>(step % 2 == 0 ? 0 : 2, offered.size() - 1)]);
    }
    save_game(*game, "walked.sav");
    // The flag is set before autosave_game; the copy below needs autosave.sav in the saves folder,
    // and copy_file's exception would end main with status 1.
    game->autosave = true;
    autosave_game(*game);
    for (const char* name : {"start.sav", "walked.sav", "autosave.sav"})
        fs::copy_file(saves / name, out / name, fs::copy_options::overwrite_existing);
    // The first kSaveBytes bytes, the save without whatever follows it; substr keeps less if the
    // file is shorter.
    const std::string image = fuzz::read_file(saves / "walked.sav").substr(0, kSaveBytes);
    fuzz::write_file(out / "image-only.sav", image);
}

// ---- wav: headers of every format the mixer knows, with a few samples ---------------------------

struct WavSeed {
    const char* name;
    std::uint16_t format;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
    std::uint16_t block_align;
    std::string fmt_extra;     // after the 16 bytes of `fmt `, cbSize included
    std::string before_data;   // whole chunks between `fmt ` and `data`
    std::uint32_t data_bytes;
};

// Builds RIFF, WAVE, a `fmt ` chunk, any chunks in before_data, then `data`; the byte rate is rate
// times block_align, e.g. 44100 * 4 = 176400 for pcm16-stereo.
std::string wav(const WavSeed& s) {
    std::string fmt;
    put(fmt, s.format, 2), put(fmt, s.channels, 2), put(fmt, s.rate, 4);
    put(fmt, s.rate * s.block_align, 4), put(fmt, s.block_align, 2), put(fmt, s.bits, 2);
    fmt += s.fmt_extra;
    std::string body = "WAVEfmt " + le(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + s.before_data;
    body += "data" + le(s.data_bytes, 4);
    for (std::uint32_t i = 0; i < s.data_bytes; ++i) body.push_back(static_cast<char>(i * 37));
    // RIFF chunks are padded to an even length; the pad byte counts in the RIFF size but not in
    // data_bytes, so alaw's 17 bytes take 18.
    if (s.data_bytes % 2) body.push_back('\0');
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

void wav_seeds(const fs::path& out) {
    // cbSize 22 announces what follows it: 2 bytes of valid bits, 4 of channel mask and a 16-byte
    // subformat (2 + 14 bytes).
    const std::string extensible_pcm = le(22, 2) + le(24, 2) + le(3, 4) + le(1, 2) +
                                       std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    // Size 9 is INFO, Ixyz and one byte; being odd, one pad byte follows, making the whole chunk
    // 18 bytes.
    const std::string list = "LIST" + le(9, 4) + "INFOIxyz\x01" + std::string(1, '\0');
    // For PCM, block_align is channels times bits over 8, e.g. 2 * 24 / 8 = 6 for pcm24-list; the
    // ADPCM rows use 256-byte blocks.
    const WavSeed seeds[] = {
        {"pcm8-mono", 1, 1, 11025, 8, 1, "", "", 32},
        {"pcm16-stereo", 1, 2, 44100, 16, 4, "", "", 64},
        {"pcm24-list", 1, 2, 48000, 24, 6, le(0, 2), list, 48},
        {"float32", 3, 1, 22050, 32, 4, le(0, 2), "", 32},
        {"float64", 3, 2, 96000, 64, 16, le(0, 2), "", 64},
        {"alaw", 6, 1, 8000, 8, 1, le(0, 2), "", 17},
        {"ima-adpcm", 0x11, 1, 22050, 4, 256, le(2, 2) + le(505, 2), "fact" + le(4, 4) + le(505, 4), 256},
        {"ms-adpcm", 2, 1, 22050, 4, 256, le(32, 2) + le(500, 2) + le(7, 2) + std::string(28, '\x01'), "", 256},
        {"extensible-pcm24", 0xFFFE, 2, 44100, 24, 6, extensible_pcm, "", 36},
    };
    for (const WavSeed& s : seeds) fuzz::write_file(out / (std::string(s.name) + ".wav"), wav(s));
}

// ---- picture: the role byte, then a small BMP of each header, depth and compression -------------

// Role bytes as the picture target numbers them.
enum Role : char { room = 0, item = 1, character = 2, map = 3, logo = 4, back1 = 5, back6 = 6, button = 7, icon = 8 };

// Rows of 8-bit indexes, bottom-up, as RLE8 runs of at most 255; `colour(x, y)` from the top.
template <typename Colour>
std::string rle8(int width, int height, Colour colour) {
    // Each run is a count byte then a palette index; a zero count followed by 0 ends a row,
    // followed by 1 the bitmap, as BMP's RLE8 escapes do.
    std::string data;
    for (int r = height - 1; r >= 0; --r) {
        int x = 0;
        while (x < width) {
            const int c = colour(x, r);
            // n stops at 255 because the count is one byte: a 288-wide band of one colour becomes
            // runs of 255 and 33.
            int n = 1;
            while (x + n < width && n < 255 && colour(x + n, r) == c) ++n;
            data.push_back(static_cast<char>(n)), data.push_back(static_cast<char>(c));
            x += n;
        }
        data += std::string("\0\0", 2);
    }
    return data + std::string("\0\1", 2);
}

void picture_seeds(const fs::path& out) {
    // The role byte goes first, as the picture target reads data[0] for the role and decodes the
    // rest.
    const auto seed = [&](const char* name, Role role, const BmpWriter& bmp) {
        fuzz::write_file(out / (std::string(name) + ".bmp"), std::string(1, role) + bmp.bytes());
    };
    const std::vector<std::uint32_t> grey{0x000000, 0x202020, 0x404040, 0x606060, 0x808080, 0xA0A0A0, 0xC0C0C0, 0xFFFFFF};
    // Rows are padded to four bytes: two 24-bit pixels take 6 bytes plus 2 of padding, so each
    // 8-byte string is one row.
    seed("24bit", item, BmpWriter::of(2, 2, 24, std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8) +
                                                     std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8)));
    seed("24bit-top-down", room, BmpWriter::of(2, -2, 24, std::string(16, '\x7F')));
    seed("8bit", map, BmpWriter::of(4, 2, 8, std::string("\x00\x01\x02\x03\x03\x02\x01\x00", 8)).with_palette(grey));
    // Four 4-bit pixels fill 2 bytes, padded to 4 per row; the 1-bit seed below pads its one byte
    // of 8 pixels the same way.
    seed("4bit", button, BmpWriter::of(4, 2, 4, std::string("\x01\x23\x00\x00\x32\x10\x00\x00", 8)).with_palette(grey));
    seed("1bit", icon, BmpWriter::of(8, 2, 1, std::string("\xA5\x00\x00\x00\x5A\x00\x00\x00", 8)).with_palette({0, 0xFFFFFF}));
    seed("16bit-565", logo, BmpWriter::of(2, 1, 16, std::string("\x1F\x00\xE0\x07", 4)).with_masks({0xF800, 0x07E0, 0x001F}));
    // Header size 108 is the BMP V4 header, which carries the alpha mask given here; 124 below is
    // V5 and 12 the OS/2 core header.
    seed("32bit-v4-alpha", back6, BmpWriter::of(1, 2, 32, std::string("\x10\x20\x30\x00\x40\x50\x60\x80", 8))
                                       .with_header(108).with_masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000}));
    seed("32bit-v5", back1, BmpWriter::of(2, 1, 32, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)).with_header(124));
    seed("os2-core", item, BmpWriter::of(2, 2, 1, std::string("\x80\x00\x00\x00\x40\x00\x00\x00", 8)).with_header(12).with_palette({0, 0xFFFFFF}));
    seed("rle4", icon, BmpWriter::of(4, 2, 4, std::string("\x04\x12\x00\x00\x00\x04\x12\x34\x00\x00\x00\x01", 12))
                           .with_compression(2).with_palette(grey));
    seed("rle8-delta", map, BmpWriter::of(4, 3, 8, std::string("\x02\x01\x00\x02\x01\x01\x02\x03\x00\x03\x01\x02\x03\x00\x00\x01", 16))
                                .with_compression(1).with_palette(grey));
    // Pictures of the sizes the roles want, kept small by RLE8.
    const auto bands = [](int x, int y) { return (x < 288 ? 1 : 2) + y / 108; };
    // bands gives 1 or 2 by half plus y / 108, which is 0 to 2 over 324 rows, so indexes 1 to 4 of
    // the eight greys.
    seed("room", room, BmpWriter::of(576, 324, 8, rle8(576, 324, bands)).with_compression(1).with_palette(grey));
    seed("item-keyed", item, BmpWriter::of(64, 64, 8, rle8(64, 64, [](int x, int y) { return x > 8 && x < 56 && y > 8 && y < 56 ? 2 : 0; }))
                                 .with_compression(1).with_palette(grey));
    // x % 128 repeats the shape every 128 columns: index 3 fills columns 17 to 127 and 145 to 191,
    // rows 17 to 111.
    seed("character", character, BmpWriter::of(192, 128, 8, rle8(192, 128, [](int x, int y) {
                                     return (x % 128 > 16 && y > 16 && y < 112) ? 3 : 0; }))
                                     .with_compression(1).with_palette(grey));
    // Only the corner pixel takes index 0; the rest take 1 + y / 22, which is 1 to 3 over 64 rows.
    seed("button", button, BmpWriter::of(64, 64, 8, rle8(64, 64, [](int x, int y) { return x == 0 && y == 0 ? 0 : 1 + y / 22; }))
                               .with_compression(1).with_palette(grey));
}

}  // namespace

// Exits with 2 on a wrong argument count and 1 when any step throws a std::exception, such as a
// filesystem error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTDIR\n");
        return 2;
    }
    try {
        const fs::path out(argv[1]);
        const std::pair<const char*, void (*)(const fs::path&)> targets[] = {
            {"data", data_seeds}, {"save", save_seeds}, {"wav", wav_seeds}, {"picture", picture_seeds}};
        for (const auto& [name, write] : targets) {
            fs::create_directories(out / name);
            write(out / name);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
