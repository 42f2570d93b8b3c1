// Fuzz target: the BMP decoder that the windows draw with, and `check`'s judgement of a picture
// in the role the input's first byte picks (room, item, character, map or an interface picture).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/bmp.h"
#include "engine/media_check.h"

namespace {

using namespace zorvanka;

// Every kind of role: fixed sizes with a key colour, at-least sizes, character pieces, and
// interface pictures (named as the game's files are).
const PictureRole& role_of(std::uint8_t choice) {
    static const PictureRole* const kRoles[] = {
        &kRoomPicture,  &kItemPicture, &kCharacterPicture, &kMapPicture,
        interface_picture_role("glogo"), interface_picture_role("back1"), interface_picture_role("back6"),
        interface_picture_role("options"), interface_picture_role("n")};
    return *kRoles[choice % std::size(kRoles)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    try {
        const Picture picture = decode_bmp(bytes);
        // The windows index pixels by width and height: the decoder must have made them all.
        if (picture.width <= 0 || picture.height <= 0 ||
            picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
            __builtin_trap();
    } catch (const PictureError&) {
    }
    (void)picture_problem(bytes, role_of(data[0]));
    return 0;
}
