// Judging pictures and sounds by their roles.
#include "engine/media_check.h"

#include "engine/bmp.h"

namespace zorvanka {

namespace {

// Decides what check reports about a picture or a sound file. picture_problem decodes the bytes
// with decode_bmp and returns the first problem it finds. It checks decoding first, then the size
// against the role's Fit, then transparency by the role's Key. Fit::any passes the size checks.
// Interface pictures get their roles from kInterfacePictures by file name, and the other roles are
// the constants in the header. sound_problem reads the WAV header and asks wav_plays_as about the
// requested role. When that role fails, it also tries the other role to add a hint.
struct InterfacePicture {
    std::string_view name;
    PictureRole role;
};

// The sizes the windows draw them at; a background may be larger (it is cut at the window's
// edge) and the text panel's and the bottom bar's widths follow the screen.
constexpr InterfacePicture kInterfacePictures[] = {
    {"glogo", {"the main menu's logo", 1, 1, Fit::at_least, Key::none}},
    {"hlogo", {"the game screen's logo", 1, 1, Fit::at_least, Key::none}},
    {"back1", {"the game menu's background", 515, 360, Fit::at_least, Key::none}},
    {"back2", {"the item window's background", 300, 200, Fit::at_least, Key::none}},
    {"back3", {"the backpack's background", 515, 360, Fit::at_least, Key::none}},
    {"back4", {"the message window's background", 560, 408, Fit::at_least, Key::none}},
    {"back5", {"the text panel's background at 1024 x 768", 592, 408, Fit::at_least, Key::none}},
    {"back6", {"the bottom bar's background", 1, 80, Fit::at_least, Key::none}},
    {"back7", {"the dialog window's background", 770, 405, Fit::at_least, Key::none}},
    {"options", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"examine", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"batoh", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"mapa", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"pickup", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"talk", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"exit", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"use", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"drop", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"throw", {"button pictures", 64, 64, Fit::exact, Key::pixel_1_1}},
    {"n", {"direction icons", 64, 64, Fit::exact, Key::bottom_left}},
    {"s", {"direction icons", 64, 64, Fit::exact, Key::bottom_left}},
    {"w", {"direction icons", 64, 64, Fit::exact, Key::bottom_left}},
    {"e", {"direction icons", 64, 64, Fit::exact, Key::bottom_left}},
    {"hore", {"direction icons", 64, 64, Fit::exact, Key::bottom_left}},
    {"dole", {"direction icons", 64, 64, Fit::exact, Key::bottom_left}},
};

// Formats a size such as "576 x 324".
std::string size_of(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Whether every pixel of the area has the colour at the key pixel (alpha aside), which the
// windows make transparent.
bool all_key(const Picture& p, int left, int top, int width, int height, int key_x, int key_y) {
    // ORing 0xFF000000 into both sides sets the top byte, so pixels that differ only there compare
    // equal. For example, 0x00112233 matches 0xFF112233.
    const std::uint32_t key = p.at(key_x, key_y) | 0xFF000000u;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if ((p.at(x, y) | 0xFF000000u) != key) return false;
    return true;
}

std::optional<std::string> transparency_problem(const Picture& p, Key key) {
    const std::string whole = "is fully transparent: every pixel has its key colour";
    switch (key) {
        case Key::none:
            return std::nullopt;
        case Key::bottom_left:
            // The key is the pixel at (0, height - 1), the bottom-left when row 0 is the top.
            if (all_key(p, 0, 0, p.width, p.height, 0, p.height - 1)) return whole;
            return std::nullopt;
        case Key::pixel_1_1:
            // Reading pixel (1, 1) needs a picture of at least 2 x 2. Smaller ones skip the check.
            if (p.width > 1 && p.height > 1 && all_key(p, 0, 0, p.width, p.height, 1, 1)) return whole;
            return std::nullopt;
        case Key::character_pieces:
            // Each piece is keyed on its own bottom-left pixel: (0, 127) for the portrait and
            // (128, 63) for the icon. The size check in picture_problem runs first, so for
            // kCharacterPicture these areas lie inside the picture. When the portrait fails, the
            // icon is not checked.
            if (all_key(p, 0, 0, 128, 128, 0, 127)) return "has a fully transparent portrait (its left 128 x 128)";
            if (all_key(p, 128, 0, 64, 64, 128, 63)) return "has a fully transparent icon (128 to 191 x 0 to 63)";
            return std::nullopt;
    }
    // Reached only by a Key value outside the listed enumerators.
    return std::nullopt;
}

}  // namespace

// Linear search by exact name. The pointer refers to the constant table, so it stays valid for the
// whole run.
const PictureRole* interface_picture_role(std::string_view name) {
    for (const InterfacePicture& p : kInterfacePictures)
        if (p.name == name) return &p.role;
    return nullptr;
}

std::optional<std::string> picture_problem(std::span<const std::uint8_t> bytes, const PictureRole& role) {
    Picture picture;
    try {
        picture = decode_bmp(bytes);
    } catch (const PictureError& error) {
        return std::string("cannot be shown: ") + error.what();
    }
    const std::string size = size_of(picture.width, picture.height);
    // For an 8 x 8 item picture this gives "is 8 x 8; item pictures are 64 x 64".
    if (role.fit == Fit::exact && (picture.width != role.width || picture.height != role.height))
        return "is " + size + "; " + std::string(role.called) + " are " + size_of(role.width, role.height);
    if (role.fit == Fit::at_least && (picture.width < role.width || picture.height < role.height)) {
        // A width of 1 marks roles whose width follows the screen, so only the height is named.
        // back6 at 800 x 60 gives "is 800 x 60; the bottom bar's background is at least 80 high".
        if (role.width == 1)
            return "is " + size + "; " + std::string(role.called) + " is at least " + std::to_string(role.height) +
                   " high";
        // back2 at 200 x 200 gives "is 200 x 200, smaller than 300 x 200".
        return "is " + size + ", smaller than " + size_of(role.width, role.height);
    }
    return transparency_problem(picture, role.key);
}

std::optional<std::string> sound_problem(std::span<const std::uint8_t> bytes, SoundRole role) {
    WavHeader header;
    try {
        header = read_wav_header(bytes);
    } catch (const WavError& error) {
        return std::string("cannot be played: ") + error.what();
    }
    if (wav_plays_as(header, role)) return std::nullopt;
    // Checking the other role lets the message say where the file would still work. Music that
    // only the effect path accepts ends in " (only as an effect)".
    const bool other = wav_plays_as(header, role == SoundRole::music ? SoundRole::effect : SoundRole::music);
    const std::string as = role == SoundRole::music ? "music" : "an effect";
    return "is " + wav_format_name(header) + ", which the mixer cannot play as " + as +
           (other ? std::string(" (only as ") + (role == SoundRole::music ? "an effect" : "music") + ")" : "");
}

}  // namespace zorvanka
