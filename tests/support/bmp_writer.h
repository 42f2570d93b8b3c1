// Writes BMP files of every header, depth and compression, field by field, for decoder tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvanka::testing {

// A builder that sets fields one by one through chained with_ calls, after which bytes() assembles
// file header, info header, masks, palette and pixels into one string; nothing is checked, so
// tests can make malformed files on purpose.
class BmpWriter {
public:
    // Pixel data stored as given (rows already padded); a negative height is top-down.
    static BmpWriter of(std::int32_t width, std::int32_t height, std::uint16_t bits, std::string pixels) {
        BmpWriter w;
        w.width_ = width, w.height_ = height, w.bits_ = bits, w.pixels_ = std::move(pixels);
        return w;
    }
    // A size of 12 selects the short core layout with 16-bit width and height; any other size
    // takes the long layout.
    BmpWriter& with_header(std::uint32_t size) { return header_ = size, *this; }
    BmpWriter& with_palette(std::vector<std::uint32_t> colours) { return palette_ = std::move(colours), *this; }
    BmpWriter& with_compression(std::uint32_t c) { return compression_ = c, *this; }
    // Red, green, blue (and alpha): after a 40-byte header they ask for bit fields.
    BmpWriter& with_masks(std::vector<std::uint32_t> masks) {
        masks_ = std::move(masks);
        // This tests header_ at the time of the call, so with_header must come first when it
        // changes the size. With the default 40 it sets compression 3, and the masks are written
        // after the header.
        if (header_ == 40) compression_ = 3;
        return *this;
    }
    BmpWriter& with_offset(std::uint32_t offset) { return offset_ = offset, *this; }
    BmpWriter& with_colours_used(std::uint32_t n) { return colours_used_ = n, *this; }

    std::string bytes() const {
        std::string info;
        if (header_ == 12) {
            // A negative height survives as its low 16 bits, so -2 is written as 0xFFFE.
            put(info, 12, 4), put(info, static_cast<std::uint32_t>(width_), 2), put(info, static_cast<std::uint32_t>(height_), 2);
            put(info, 1, 2), put(info, bits_, 2);
        } else {
            put(info, header_, 4), put(info, static_cast<std::uint32_t>(width_), 4);
            put(info, static_cast<std::uint32_t>(height_), 4), put(info, 1, 2), put(info, bits_, 2);
            const bool fields = !masks_.empty();
            put(info, fields && header_ > 40 ? 3 : compression_, 4);
            // 2835 pixels per metre is about 72 dpi, for both axes.
            put(info, static_cast<std::uint32_t>(pixels_.size()), 4), put(info, 2835, 4), put(info, 2835, 4);
            put(info, colours_used_ ? colours_used_ : static_cast<std::uint32_t>(palette_.size()), 4), put(info, 0, 4);
            // Headers over 40 bytes hold four mask slots at a fixed place, and unset masks are
            // written as zero.
            if (header_ > 40)
                for (std::size_t i = 0; i < 4; ++i) put(info, i < masks_.size() ? masks_[i] : 0, 4);
            // Padding up to the declared size fills the rest of a larger header with zeros; for
            // example, 108 gets 40 plus 16 mask bytes plus 52 zeros.
            info.resize(header_ >= 40 ? header_ : info.size(), '\0');
            if (header_ == 40)
                for (std::uint32_t m : masks_) put(info, m, 4);
        }
        for (std::uint32_t c : palette_) {
            // The low three bytes go out least significant first, so 0x00RRGGBB is written as
            // blue, green, red. Core palettes use 3-byte entries, and the others add a zero fourth
            // byte.
            put(info, c & 0xFFFFFF, 3);
            if (header_ != 12) info.push_back('\0');
        }
        std::string file = "BM";
        const std::uint32_t offset = offset_.value_or(static_cast<std::uint32_t>(14 + info.size()));
        // The two reserved 16-bit fields are written together as one 32-bit zero.
        put(file, static_cast<std::uint32_t>(14 + info.size() + pixels_.size()), 4), put(file, 0, 4), put(file, offset, 4);
        return file + info + pixels_;
    }

private:
    // Writes little-endian and keeps only the low `bytes` bytes of v.
    static void put(std::string& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::int32_t width_ = 0, height_ = 0;
    std::uint16_t bits_ = 24;
    std::uint32_t header_ = 40, compression_ = 0, colours_used_ = 0;
    std::vector<std::uint32_t> palette_, masks_;
    std::string pixels_;
    std::optional<std::uint32_t> offset_;
};

}  // namespace zorvanka::testing
