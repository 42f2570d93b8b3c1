// The one BMP decoder of the player: the windows draw what it decodes and `check` judges it,
// so a picture that `check` passes is the picture the player sees.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace zorvanka {

// A picture that cannot be decoded; what() says why ("the pixel data is cut short").
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Picture {
    int width = 0;
    int height = 0;
    // Rows from the top, each pixel 0xAARRGGBB (Qt's QRgb).
    std::vector<std::uint32_t> pixels;
    // False when every pixel's alpha is 0xFF: alpha is kept only from bit masks that name an
    // alpha channel and only when some pixel's alpha is not zero.
    bool has_alpha = false;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The largest picture decoded, in pixels; a header asking for more is refused before anything
// is allocated.
inline constexpr std::uint64_t kMostPicturePixels = 16u * 1024 * 1024;

// Decodes a whole BMP file: Windows headers (40, 52, 56, 64, 108, 124 bytes) and the OS/2 core
// header (12), 1/4/8/16/24/32 bits, uncompressed, bit fields, RLE4/RLE8, top-down. Refuses
// anything cut short or inconsistent, naming what.
Picture decode_bmp(std::span<const std::uint8_t> bytes);

}  // namespace zorvanka
