// Where the dialog window opens: off the game screen's strips wherever the desktop has room.
#include <gtest/gtest.h>

#include "play/layout.h"

namespace zorvanka::play {
namespace {

Rect strips_of_game_screen_at(int left, int top) {
    return {left + kStripsArea.left, top + kStripsArea.top, kStripsArea.width, kStripsArea.height};
}

TEST(DialogWindowPlace, LeavesTheStripsFreeWhereTheDesktopHasRoom) {
    const struct {
        const char* what;
        Rect desktop;
        Rect strips;
        Point expected;
    } cases[] = {
        // 1920 x 1080 with the 1024 x 768 game screen centred: centred would cover the strips.
        {"windowed on a large desktop", {0, 0, 1920, 1080}, strips_of_game_screen_at(448, 156), {575, 239}},
        {"full screen 1920 x 1080", {0, 0, 1920, 1080}, strips_of_game_screen_at(0, 0), {575, 83}},
        {"full screen 1024 x 768", {0, 0, 1024, 768}, strips_of_game_screen_at(0, 0), {127, 83}},
        // The game screen low on a tall desktop: centred already misses the strips.
        {"centred misses them", {0, 0, 1280, 2000}, strips_of_game_screen_at(0, 1200), {255, 798}},
        // No room above: below them.
        {"below", {0, 0, 1024, 900}, {16, 196, 608, 136}, {127, 340}},
        // Neither above nor below, but beside.
        {"beside", {0, 0, 1800, 500}, {100, 50, 608, 400}, {716, 48}},
        // Nowhere free: centred, as the window always opened.
        {"no room", {0, 0, 800, 600}, {0, 100, 800, 400}, {15, 98}},
    };
    for (const auto& c : cases) EXPECT_EQ(dialog_window_place(c.desktop, c.strips, 770, 405), c.expected) << c.what;
}

}  // namespace
}  // namespace zorvanka::play
