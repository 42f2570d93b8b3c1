// BMP decoding from memory. Every size and offset is checked against the bytes present before
// it is used, and the picture's size against a limit before anything is allocated.
#include "engine/bmp.h"

#include <algorithm>
#include <bit>
#include <string>

namespace zorvanka {

namespace {

// Bytes ahead of the info header: the 'BM' mark and, at byte 10, the pixel-data offset. The info
// header starts here, and its first four bytes give its size.
constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries
// The only Windows info header sizes accepted. read_header refuses any other size unless it is the
// 12-byte core header.
constexpr std::uint32_t kWindowsHeaders[] = {40, 52, 56, 64, 108, 124};

// The values of the header's compression field. read_header accepts each one only with certain bit
// depths: RLE8 with 8 bits, RLE4 with 4 bits, and bit fields with 16 or 32 bits.
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

std::string number(std::uint64_t n) { return std::to_string(n); }

// Little-endian readers over the file's bytes. The readers do no bounds checks, so every caller
// first proves its range with has(). has compares count against size - at only after it knows at
// <= size, so the test itself cannot wrap around.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : b_(bytes) {}
    std::size_t size() const { return b_.size(); }
    const std::uint8_t* data() const { return b_.data(); }
    std::uint8_t u8(std::size_t at) const { return b_[at]; }
    // The byte at `at` is the low byte. For example, bytes 0x34 0x12 read as 0x1234.
    std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(b_[at] | b_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
    // The same 32 bits taken as signed. This lets a Windows header's negative height mark a
    // top-down picture.
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    // Whether `count` bytes from `at` are present.
    bool has(std::uint64_t at, std::uint64_t count) const { return at <= b_.size() && count <= b_.size() - at; }

private:
    std::span<const std::uint8_t> b_;
};

// One colour channel given by a bit mask, scaled to 8 bits the way Qt's own reader scales
// 5- and 6-bit channels (a multiple, not a stretch), so pictures look as they always did.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t most = 0;  // the channel's largest value

    // shift counts the zero bits below the mask, and most is the mask moved down to bit 0. For
    // example, mask 0x03E0 gives shift 5 and most 31.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (mask == 0) return;
        shift = std::countr_zero(mask);
        most = mask >> shift;
    }
    // True when most is a single run of ones, because then most + 1 is a power of two. With 31, 31
    // & 32 is 0, so it passes. Mask 0x0500 gives most 5, and 5 & 6 is 4, so it fails.
    bool contiguous() const { return mask != 0 && (most & (most + 1)) == 0; }
    std::uint32_t value(std::uint32_t pixel) const {
        if (mask == 0) return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        // A 5-bit value is multiplied by 256 / 32 = 8, so 31 becomes 248 and never 255. A 6-bit
        // value is multiplied by 4, so 63 becomes 252. An 8-bit value is multiplied by 1 and stays
        // as it is.
        if (most < 256) return v * (256 / (most + 1));
        // A 10-bit channel has most 1023 and bit_width 10, so the value is shifted right by 2.
        return v >> (std::bit_width(most) - 8);  // wider than 8 bits: keep the top 8
    }
};

// The header after checking. palette_at is the byte where the palette starts, past the header and
// past any separate bit masks.
struct Header {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // positive here; `top_down` keeps the sign
    bool top_down = false;
    std::uint16_t bits = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colours_used = 0;
    std::uint32_t offset = 0;
    std::uint32_t masks[4] = {};  // red, green, blue, alpha
    std::size_t palette_at = 0;
};

// Checks run in this order: the mark, the 18 bytes holding the offset and the header size, then
// the whole header. Only after that are any fields read, so every later read lies inside bytes
// already proven present.
Header read_header(const Bytes& b) {
    if (b.size() < 2 || b.u8(0) != 'B' || b.u8(1) != 'M') throw PictureError("not a BMP picture");
    // 18 bytes: the file header plus the header-size field at byte 14.
    if (!b.has(0, kFileHeader + 4)) throw PictureError("the header is cut short");
    Header h;
    h.offset = b.u32(10);
    h.size = b.u32(14);
    const bool core = h.size == kCoreHeader;
    if (!core && std::find(std::begin(kWindowsHeaders), std::end(kWindowsHeaders), h.size) == std::end(kWindowsHeaders))
        throw PictureError("unknown BMP header of " + number(h.size) + " bytes");
    if (!b.has(kFileHeader, h.size)) throw PictureError("the header is cut short");
    std::uint16_t planes = 0;
    if (core) {
        // The core header stores width and height as unsigned 16-bit values, so they are never
        // negative. Compression stays kRgb and colours_used stays 0.
        h.width = b.u16(18);
        h.height = b.u16(20);
        planes = b.u16(22);
        h.bits = b.u16(24);
    } else {
        h.width = b.i32(18);
        h.height = b.i32(22);
        planes = b.u16(26);
        h.bits = b.u16(28);
        h.compression = b.u32(30);
        h.colours_used = b.u32(46);
    }
    // A header with any plane count other than 1 is refused.
    if (planes != 1) throw PictureError("the header says " + number(planes) + " planes");
    const std::uint16_t bits = h.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw PictureError(number(bits) + " bits per pixel is no BMP format");
    // Any compression is refused unless it matches the bit depth it belongs to. Uncompressed data
    // is accepted at every depth.
    const bool fits = h.compression == kRgb || (h.compression == kRle8 && bits == 8) ||
                      (h.compression == kRle4 && bits == 4) ||
                      (h.compression == kBitfields && (bits == 16 || bits == 32));
    if (!fits) throw PictureError("compression " + number(h.compression) + " with " + number(bits) + " bits is not supported");
    // height is 64-bit, so negating -2147483648 cannot overflow.
    if (h.height < 0) {
        h.top_down = true;
        h.height = -h.height;
    }
    if (h.width <= 0 || h.height <= 0)
        throw PictureError("the header says " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels");
    // The multiplication is done in 64 bits, before any allocation. For example, 5000 x 4000 is
    // 20,000,000 pixels, which is more than 16,777,216, so it is refused.
    if (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height) > kMostPicturePixels)
        throw PictureError(std::to_string(h.width) + " x " + std::to_string(h.height) + " is larger than a picture may be");
    if (h.top_down && (h.compression == kRle4 || h.compression == kRle8))
        throw PictureError("a top-down picture cannot be run-length encoded");

    // Masks follow a 40-byte header when it asks for bit fields, and are part of longer ones.
    h.palette_at = kFileHeader + h.size;
    // A 40-byte header with bit fields has three masks stored right after it, so the palette and
    // pixel data move 12 bytes later. Headers of 52 bytes or more hold the masks at the same place
    // inside themselves. Only headers of 56 bytes or more also hold an alpha mask.
    if (h.compression == kBitfields || h.size >= 52) {
        const std::size_t at = kFileHeader + 40;
        if (h.size == 40) h.palette_at += 12;
        if (!b.has(at, 12)) throw PictureError("the bit masks are cut short");
        for (int i = 0; i < 3; ++i) h.masks[i] = b.u32(at + 4 * static_cast<std::size_t>(i));
        if (h.size >= 56) h.masks[3] = b.u32(at + 12);
    }
    return h;
}

// A single-use decoder. The constructor parses the header and throws on a bad one. run() then
// reads the palette, decodes into picture_ and moves the result out.
class Decoder {
public:
    // h_ is built from b_, so b_ must stay declared before h_.
    Decoder(std::span<const std::uint8_t> bytes) : b_(bytes), h_(read_header(b_)) {}

    Picture run() {
        read_palette();
        // Palette entries are 3 bytes with the core header and 4 bytes otherwise. For an 8-bit
        // picture with a 40-byte header and 256 colours this gives 54 + 1024 = 1078.
        const std::size_t data_start = h_.palette_at + palette_.size() * (h_.size == kCoreHeader ? 3 : 4);
        if (h_.offset >= b_.size())
            throw PictureError("the pixel data offset " + number(h_.offset) + " is beyond the end of the file (" +
                               number(b_.size()) + " bytes)");
        if (h_.offset < data_start)
            throw PictureError("the pixel data offset " + number(h_.offset) + " points into the header");
        picture_.width = static_cast<int>(h_.width);
        picture_.height = static_cast<int>(h_.height);
        if (h_.compression == kRle4 || h_.compression == kRle8) {
            decode_rle();
        } else {
            // Each stored row is padded to a multiple of 4 bytes. For example, width 3 at 24 bits
            // is 72 bits; (72 + 31) / 32 * 4 gives 12 bytes.
            const std::uint64_t stride = (static_cast<std::uint64_t>(h_.width) * h_.bits + 31) / 32 * 4;
            const std::uint64_t needed = stride * static_cast<std::uint64_t>(h_.height);
            // The whole pixel area is checked once here, so the row decoders below read without
            // any further checks.
            if (!b_.has(h_.offset, needed))
                throw PictureError("the pixel data is cut short (" + number(needed) + " bytes needed, " +
                                   number(b_.size() - h_.offset) + " present)");
            picture_.pixels.resize(pixel_count());
            if (h_.bits <= 8)
                decode_indexed(stride);
            else
                decode_direct(stride);
        }
        return std::move(picture_);
    }

private:
    // This cannot overflow, because read_header capped width * height at kMostPicturePixels.
    std::size_t pixel_count() const { return static_cast<std::size_t>(h_.width) * static_cast<std::size_t>(h_.height); }
    std::size_t width() const { return static_cast<std::size_t>(h_.width); }
    // The output row of the r-th row stored in the file.
    std::size_t row_of(std::size_t r) const {
        // Rows are stored bottom-up unless the picture is top-down, so stored row 0 becomes output
        // row height - 1.
        return h_.top_down ? r : static_cast<std::size_t>(h_.height) - 1 - r;
    }

    // Only pictures of 8 bits or fewer have a palette. For deeper ones palette_ stays empty, and
    // data_start equals palette_at.
    void read_palette() {
        if (h_.bits > 8) return;
        // A colours_used of 0 means a full palette of 2^bits entries. The core header always takes
        // this path.
        const std::uint64_t count = h_.colours_used != 0 ? h_.colours_used : 1u << h_.bits;
        if (count > 256) throw PictureError("the palette has " + number(count) + " colours (at most 256)");
        const std::size_t entry = h_.size == kCoreHeader ? 3 : 4;
        if (!b_.has(h_.palette_at, count * entry)) throw PictureError("the palette is cut short");
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = h_.palette_at + i * entry;
            // Entries are stored blue, green, red. Each entry is made fully opaque.
            palette_.push_back(0xFF000000u | static_cast<std::uint32_t>(b_.u8(at + 2)) << 16 |
                               static_cast<std::uint32_t>(b_.u8(at + 1)) << 8 | b_.u8(at));
        }
    }

    // A palette can be shorter than 2^bits, so each index is checked here. The error names the
    // pixel by its output coordinates.
    std::uint32_t colour(std::size_t index, std::size_t x, std::size_t y) const {
        if (index >= palette_.size())
            throw PictureError("pixel (" + number(x) + ", " + number(y) + ") uses colour " + number(index) +
                               " of a palette of " + number(palette_.size()));
        return palette_[index];
    }

    // Pixels are packed from the high bits of each byte down. At 4 bits, per_byte is 2: even x
    // uses shift 4 and odd x uses shift 0. At 1 bit, x % 8 == 0 uses shift 7.
    void decode_indexed(std::uint64_t stride) {
        const unsigned bits = h_.bits;
        const unsigned per_byte = 8 / bits;
        const unsigned lowest = (1u << bits) - 1;
        for (std::size_t r = 0; r < static_cast<std::size_t>(h_.height); ++r) {
            const std::size_t row = h_.offset + r * stride;
            const std::size_t y = row_of(r);
            std::uint32_t* out = &picture_.pixels[y * width()];
            for (std::size_t x = 0; x < width(); ++x) {
                const std::uint8_t byte = b_.u8(row + x / per_byte);
                const unsigned shift = 8 - bits * (static_cast<unsigned>(x % per_byte) + 1);
                out[x] = colour((byte >> shift) & lowest, x, y);
            }
        }
    }

    // 24 bits, uncompressed: what nearly every game picture is; the bytes are the colour as it is.
    void decode_rgb24(std::uint64_t stride) {
        // Bytes come in blue, green, red order. Alpha is always set to 0xFF.
        for (std::size_t r = 0; r < static_cast<std::size_t>(h_.height); ++r) {
            const std::uint8_t* in = b_.data() + h_.offset + r * stride;
            std::uint32_t* out = &picture_.pixels[row_of(r) * width()];
            for (std::size_t x = 0; x < width(); ++x, in += 3)
                out[x] = 0xFF000000u | static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[1]) << 8 | in[0];
        }
    }

    void decode_direct(std::uint64_t stride) {
        if (h_.bits == 24 && h_.compression == kRgb) return decode_rgb24(stride);
        // These are the defaults without bit fields. 32 bits use 8 bits per channel with no alpha
        // mask. 16 bits use 5-5-5, set on the next line.
        std::uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
        if (h_.bits == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        if (h_.compression == kBitfields) {
            std::copy(std::begin(h_.masks), std::end(h_.masks), masks);
            // A mask is refused if it is not one run of ones or if it has bits outside the pixel's
            // width. An alpha mask that is too wide is dropped instead of being refused.
            const std::uint64_t all = h_.bits == 16 ? 0xFFFFu : 0xFFFFFFFFu;
            for (int i = 0; i < 3; ++i)
                if (!Channel(masks[i]).contiguous() || masks[i] > all)
                    throw PictureError(masks[0] == 0 && masks[1] == 0 && masks[2] == 0
                                           ? std::string("the bit masks are all zero")
                                           : "the bit mask " + hex(masks[i]) + " is no colour channel");
            if (masks[3] > all) masks[3] = 0;
        }
        const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
        const std::size_t bytes = h_.bits / 8u;
        bool any_alpha = false, all_opaque = true;
        for (std::size_t r = 0; r < static_cast<std::size_t>(h_.height); ++r) {
            const std::size_t row = h_.offset + r * stride;
            std::uint32_t* out = &picture_.pixels[row_of(r) * width()];
            for (std::size_t x = 0; x < width(); ++x) {
                const std::size_t at = row + x * bytes;
                std::uint32_t px = bytes == 2 ? b_.u16(at)
                                   : bytes == 3 ? (b_.u16(at) | static_cast<std::uint32_t>(b_.u8(at + 2)) << 16)
                                                : b_.u32(at);
                // Without an alpha mask, every pixel counts as opaque.
                const std::uint32_t a = alpha.mask != 0 ? alpha.value(px) : 0xFF;
                any_alpha = any_alpha || a != 0;
                all_opaque = all_opaque && a == 0xFF;
                out[x] = a << 24 | red.value(px) << 16 | green.value(px) << 8 | blue.value(px);
            }
        }
        // Alpha is kept only when some pixel's alpha is nonzero and some pixel's alpha is not
        // 0xFF. A picture whose alpha channel reads 0 everywhere is made opaque.
        picture_.has_alpha = any_alpha && !all_opaque;
        // Alpha is no part of these games' pictures: a channel left all zero means opaque.
        if (!picture_.has_alpha)
            for (std::uint32_t& px : picture_.pixels) px |= 0xFF000000u;
    }

    // Always eight digits. For example, 0x7C00 prints as 0x00007C00.
    static std::string hex(std::uint32_t v) {
        static const char digits[] = "0123456789ABCDEF";
        std::string s = "0x";
        for (int i = 28; i >= 0; i -= 4) s += digits[(v >> i) & 0xF];
        return s;
    }

    // Run-length data, bottom row first; pixels that no run sets keep colour 0. Encoders may
    // run on into a row's padding: those pixels are dropped, as every reader does.
    void decode_rle() {
        const bool four = h_.compression == kRle4;
        // The decoder collects palette indexes first and looks them up only after all runs are
        // done. Pixels that no run touches keep index 0.
        std::vector<std::uint8_t> indexes(pixel_count(), 0);
        std::size_t at = h_.offset, x = 0, y = 0;  // y counts rows from the bottom
        const std::size_t w = width(), h = static_cast<std::size_t>(h_.height);
        // Each call moves one column right, even past the width. This lets a run spill into
        // padding without landing in the next row.
        auto put = [&](std::uint8_t index) {
            if (y >= h) throw PictureError("the run-length data runs past the last row");
            if (x < w) indexes[(h - 1 - y) * w + x] = index;
            ++x;
        };
        auto need = [&](std::size_t count) {
            if (!b_.has(at, count)) throw PictureError("the run-length data is cut short before its end mark");
        };
        for (;;) {
            need(2);
            // A nonzero count repeats value. A zero count is an escape: value 0 ends the line, 1
            // ends the picture, 2 jumps, and any other value starts an absolute run of that many
            // pixels.
            const std::uint8_t count = b_.u8(at), value = b_.u8(at + 1);
            at += 2;
            if (count > 0) {
                // RLE4 takes the high nibble and then the low nibble, in turn. For example, count
                // 3 with value 0x12 gives 1, 2, 1.
                for (unsigned i = 0; i < count; ++i)
                    put(four ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0xF) : value);
            } else if (value == 0) {
                x = 0, ++y;
                if (y == h) break;  // the end of the last row ends the picture
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                need(2);
                // A jump moves right and up. x may reach exactly w and y exactly h; after that, a
                // following put throws.
                x += b_.u8(at), y += b_.u8(at + 1);
                at += 2;
                if (x > w || y > h) throw PictureError("a run-length jump leaves the picture");
            } else {
                // An RLE4 absolute run stores two pixels per byte. For example, 5 pixels take 3
                // bytes, padded to 4. An RLE8 run of 3 takes 3 bytes, also padded to 4.
                const std::size_t stored = four ? (value + 1u) / 2 : value;
                need(stored + (stored & 1));  // absolute runs are padded to 16 bits
                for (unsigned i = 0; i < value; ++i) {
                    const std::uint8_t byte = b_.u8(at + (four ? i / 2 : i));
                    put(four ? static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
                }
                at += stored + (stored & 1);
            }
        }
        picture_.pixels.resize(pixel_count());
        // Palette lookups happen here. An index beyond the palette throws, naming the pixel with
        // x, y counted from the top.
        for (std::size_t i = 0; i < indexes.size(); ++i) picture_.pixels[i] = colour(indexes[i], i % w, i / w);
    }

    Bytes b_;
    Header h_;
    std::vector<std::uint32_t> palette_;
    Picture picture_;
};

}  // namespace

// Throws PictureError on any refused input. Otherwise it returns the whole picture with rows
// ordered from the top.
Picture decode_bmp(std::span<const std::uint8_t> bytes) {
    return Decoder(bytes).run();
}

}  // namespace zorvanka
