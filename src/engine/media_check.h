// What `check` says about a picture or a sound file: decoded with the player's own decoder and
// judged for the role the game uses it in, at the sizes the windows draw it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/wav.h"

namespace zorvanka {

enum class Fit { exact, at_least, any };
// Where the windows take a picture's transparent colour from.
enum class Key { none, bottom_left, pixel_1_1, character_pieces };

struct PictureRole {
    std::string_view called;  // "item pictures"
    int width;
    int height;
    Fit fit;
    Key key;
};

inline constexpr PictureRole kRoomPicture{"room pictures", 576, 324, Fit::exact, Key::none};
inline constexpr PictureRole kItemPicture{"item pictures", 64, 64, Fit::exact, Key::bottom_left};
// A 128 x 128 portrait and a 64 x 64 icon beside it, each transparent on its bottom-left pixel.
inline constexpr PictureRole kCharacterPicture{"character pictures", 192, 128, Fit::at_least, Key::character_pieces};
inline constexpr PictureRole kMapPicture{"map pictures", 576, 324, Fit::exact, Key::none};

// The role of graph/interface/NAME.bmp; nullptr for a name the interface does not use.
const PictureRole* interface_picture_role(std::string_view name);

// The first thing that would keep the picture from showing as intended, as a sentence part
// that follows the file's name ("is 8 x 8; item pictures are 64 x 64"); nothing when it shows.
std::optional<std::string> picture_problem(std::span<const std::uint8_t> bytes, const PictureRole& role);

// Likewise for a sound: a header that the player refuses, or a format that the mixer does not
// play in that role.
std::optional<std::string> sound_problem(std::span<const std::uint8_t> bytes, SoundRole role);

}  // namespace zorvanka
