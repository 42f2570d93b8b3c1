// The BMP decoder: each stored form gives the pixels it holds, and each damage is refused with
// what is wrong, before anything large is allocated.
#include "engine/bmp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/bmp_writer.h"

namespace zorvanka {
namespace {

using testing::BmpWriter;

// Passes the string's bytes to decode_bmp as a pointer to unsigned bytes and a length.
Picture decode(const std::string& bytes) {
    return decode_bmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Writes v low byte first into the given number of bytes, dropping any higher bits: le(0x0302, 4)
// gives 02 03 00 00.
std::string le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// A 2 x 2 picture: red, green on the top row; blue, white on the bottom row.
const std::vector<std::uint32_t> kFour = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
// Holds the same colours as kFour, so an indexed picture storing indexes 2 3 in its bottom row and
// 0 1 in its top row decodes to kFour.
const std::vector<std::uint32_t> kPalette = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

struct Form {
    const char* what;
    BmpWriter bmp;
    std::vector<std::uint32_t> expected;  // rows from the top
    bool has_alpha = false;
};

TEST(Bmp, EachStoredFormGivesItsPixels) {
    // A 2-pixel row at 24 bits is 6 bytes; pad2 brings it to 8, a multiple of 4, so each 2 x 2
    // picture carries 16 bytes.
    const std::string pad2 = std::string(2, '\0');
    std::vector<std::uint32_t> whole_palette = kPalette;
    // Fills the palette out to 256 opaque black entries for the core-header case, which stores a
    // whole palette.
    whole_palette.resize(256, 0xFF000000);
    // Worked 5-5-5 case: 0x7C00 sets the five red bits to 31, and 31 x 8 = 248 = 0xF8, giving
    // 0xFFF80000; 0x0021 sets green and blue to 1 each, giving 0x08 in both. In the 5-6-5 case the
    // six green bits of 0x07E0 hold 63, shown as 0xFC.
    const std::vector<Form> forms = {
        {"24 bits, bottom row first, rows padded to 4 bytes",
         BmpWriter::of(2, 2, 24, std::string("\xFF\x00\x00\xFF\xFF\xFF", 6) + pad2 +
                                     std::string("\x00\x00\xFF\x00\xFF\x00", 6) + pad2),
         kFour},
        {"24 bits stored top-down",
         BmpWriter::of(2, -2, 24, std::string("\x00\x00\xFF\x00\xFF\x00", 6) + pad2 +
                                      std::string("\xFF\x00\x00\xFF\xFF\xFF", 6) + pad2),
         kFour},
        {"1 bit, nine pixels across a byte boundary",
         BmpWriter::of(9, 1, 1, std::string("\xA5\x80\0\0", 4)).with_palette({0xFF000000, 0xFFFFFFFF}),
         {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,
          0xFFFFFFFF}},
        {"4 bits", BmpWriter::of(2, 2, 4, le(0x23, 4) + le(0x01, 4)).with_palette(kPalette), kFour},
        {"8 bits with fewer colours than 256",
         BmpWriter::of(2, 2, 8, le(0x0302, 4) + le(0x0100, 4)).with_palette(kPalette), kFour},
        {"8 bits under the OS/2 core header (a whole palette of 3-byte entries)",
         BmpWriter::of(2, 2, 8, le(0x0302, 4) + le(0x0100, 4)).with_palette(whole_palette).with_header(12), kFour},
        {"16 bits 5-5-5, each channel times 8",
         BmpWriter::of(2, 1, 16, le(0x7C00, 2) + le(0x0021, 2)), {0xFFF80000, 0xFF000808}},
        {"16 bits 5-6-5 bit fields",
         BmpWriter::of(2, 1, 16, le(0xF800, 2) + le(0x07E0, 2)).with_masks({0xF800, 0x07E0, 0x001F}),
         {0xFFF80000, 0xFF00FC00}},
        {"32 bits without fields: the fourth byte is no alpha",
         BmpWriter::of(1, 1, 32, le(0x00123456, 4)), {0xFF123456}},
        {"32 bits with an alpha mask whose channel is all zero: opaque",
         BmpWriter::of(2, 1, 32, le(0x00123456, 4) + le(0x00ABCDEF, 4))
             .with_masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000})
             .with_header(108),
         {0xFF123456, 0xFFABCDEF}},
        {"32 bits with a used alpha channel keeps it",
         BmpWriter::of(2, 1, 32, le(0x80123456, 4) + le(0xFFABCDEF, 4))
             .with_masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000})
             .with_header(124),
         {0x80123456, 0xFFABCDEF}, true},
        {"RLE8: a run, an absolute run with its pad byte, a jump; skipped pixels take colour 0",
         BmpWriter::of(4, 3, 8,
                       std::string("\x02\x01", 2)                          // bottom row: 1 1
                           + std::string("\x00\x03\x02\x03\x02\x00", 6)    // then 2 3 2, padded
                           + std::string("\x00\x00\x00\x02\x01\x01", 6)    // row end; jump to x 1, top
                           + std::string("\x01\x03\x00\x01", 4))           // 3 at (1, top); end
             .with_palette(kPalette)
             .with_compression(1),
         {0xFFFF0000, 0xFFFFFFFF, 0xFFFF0000, 0xFFFF0000,    // top: skipped, 3, skipped...
          0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000,    // middle: skipped
          0xFF00FF00, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}},  // bottom: 1 1 2 3 (2 dropped past the row)
        {"RLE4: nibbles alternate in a run and come in pairs in an absolute run",
         BmpWriter::of(5, 1, 4, std::string("\x03\x12\x00\x03\x30\x00\x00\x01", 8))
             .with_palette(kPalette)
             .with_compression(2),
         {0xFF00FF00, 0xFF0000FF, 0xFF00FF00, 0xFFFFFFFF, 0xFFFF0000}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.what);
        Picture p;
        // ASSERT_NO_THROW returns from the test on a throw, so a form that fails to decode hides
        // the checks of every form after it.
        ASSERT_NO_THROW(p = decode(form.bmp.bytes()));
        EXPECT_EQ(p.pixels, form.expected);
        // Only the used-alpha form expects true; an alpha mask whose channel is all zero must
        // still give opaque pixels and false.
        EXPECT_EQ(p.has_alpha, form.has_alpha);
    }
}

struct Damage {
    const char* what;
    std::string bytes;
    // A fragment the error message must contain, not the whole message.
    const char* says;
};

TEST(Bmp, EachDamageIsRefusedWithWhatIsWrong) {
    // A valid 2 x 2 24-bit picture with two 8-byte rows, the base for the cut cases; palette_good
    // is a valid 8-bit one for the palette cut.
    const std::string good = BmpWriter::of(2, 2, 24, std::string(16, '\x10')).bytes();
    const std::string palette_good = BmpWriter::of(2, 1, 8, le(0x0100, 4)).with_palette(kPalette).bytes();
    // Worked sizes: dropping 8 of good's 16 pixel bytes leaves 8; 2,000,000 pixels at 3 bytes need
    // 6,000,000, already a multiple of 4, against 1,024 present; a height of -100000 marks a
    // top-down picture and is reported as 100000. le(0x0400, 4) stores index 0 then 4, so pixel
    // (1, 0) is past the 4-colour palette. The mask 0xF00F is refused because its set bits are not
    // one unbroken run.
    const std::vector<Damage> damages = {
        {"no BMP at all", "GIF89a", "not a BMP picture"},
        {"cut inside the header", good.substr(0, 30), "the header is cut short"},
        {"unknown header size", BmpWriter::of(2, 2, 24, std::string(16, '\0')).with_header(20).bytes(),
         "unknown BMP header of 20 bytes"},
        {"cut to half its length", good.substr(0, good.size() - 8),
         "the pixel data is cut short (16 bytes needed, 8 present)"},
        {"2,000,000 x 1 with 1 KB of data", BmpWriter::of(2000000, 1, 24, std::string(1024, '\0')).bytes(),
         "the pixel data is cut short (6000000 bytes needed, 1024 present)"},
        {"a size beyond any picture", BmpWriter::of(100000, -100000, 24, "").bytes(),
         "100000 x 100000 is larger than a picture may be"},
        {"a width of 0", BmpWriter::of(0, 2, 24, "").bytes(), "the header says 0 x 2 pixels"},
        {"3 bits per pixel", BmpWriter::of(2, 2, 3, std::string(8, '\0')).bytes(), "3 bits per pixel is no BMP format"},
        {"RLE8 on 24 bits", BmpWriter::of(2, 2, 24, std::string(16, '\0')).with_compression(1).bytes(),
         "compression 1 with 24 bits is not supported"},
        {"pixel data offset beyond the file",
         BmpWriter::of(2, 2, 24, std::string(16, '\0')).with_offset(5000).bytes(),
         "the pixel data offset 5000 is beyond the end of the file"},
        {"pixel data offset inside the header", BmpWriter::of(2, 2, 24, std::string(16, '\0')).with_offset(20).bytes(),
         "the pixel data offset 20 points into the header"},
        {"palette cut short", palette_good.substr(0, 60), "the palette is cut short"},
        {"a palette of 300 colours", BmpWriter::of(2, 1, 8, le(0, 4)).with_palette(kPalette).with_colours_used(300).bytes(),
         "the palette has 300 colours (at most 256)"},
        {"an index past the palette", BmpWriter::of(2, 1, 8, le(0x0400, 4)).with_palette(kPalette).bytes(),
         "pixel (1, 0) uses colour 4 of a palette of 4"},
        {"all-zero bit masks", BmpWriter::of(1, 1, 16, le(0, 4)).with_masks({0, 0, 0}).bytes(),
         "the bit masks are all zero"},
        {"a mask with a hole", BmpWriter::of(1, 1, 16, le(0, 4)).with_masks({0xF00F, 0x00F0, 0x0F00}).bytes(),
         "the bit mask 0x0000F00F is no colour channel"},
        {"run-length data without its end mark",
         BmpWriter::of(2, 2, 8, std::string("\x02\x01", 2)).with_palette(kPalette).with_compression(1).bytes(),
         "the run-length data is cut short before its end mark"},
        {"a run-length jump out of the picture",
         BmpWriter::of(2, 2, 8, std::string("\x00\x02\x05\x00\x00\x01", 6)).with_palette(kPalette).with_compression(1).bytes(),
         "a run-length jump leaves the picture"},
        {"an absolute run past the data's end",
         BmpWriter::of(2, 2, 8, std::string("\x00\x09\x01", 3)).with_palette(kPalette).with_compression(1).bytes(),
         "the run-length data is cut short"},
        {"a top-down run-length picture",
         BmpWriter::of(2, -2, 8, std::string("\x00\x01", 2)).with_palette(kPalette).with_compression(1).bytes(),
         "a top-down picture cannot be run-length encoded"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Any decode that returns is recorded as a failure and the loop goes on; only PictureError
        // is caught here.
        try {
            decode(d.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const PictureError& e) {
            EXPECT_NE(std::string(e.what()).find(d.says), std::string::npos) << e.what();
        }
    }
}

TEST(Bmp, EveryCutOfAPictureIsRefusedOrDecodedWithinItsBytes) {
    // Under the sanitizers this also shows that no cut reads past the end.
    const std::string whole = BmpWriter::of(3, 3, 8, std::string(12, '\x01')).with_palette(kPalette).bytes();
    // Every prefix, from the empty one to one byte short, must be refused; the loop stops before
    // the full size, which must decode below.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const std::string cut = whole.substr(0, n);
        EXPECT_THROW(decode(cut), PictureError) << n << " bytes";
    }
    EXPECT_NO_THROW(decode(whole));
}

}  // namespace
}  // namespace zorvanka
