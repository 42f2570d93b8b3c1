// The game screen's arrangement for a screen size and the fixed geometry of the other windows.
#include "play/layout.h"

#include <cmath>

namespace zorvanka::play {

namespace {

// Nearest integer, a half going to the even neighbour (the default floating-point rounding).
int nearest_even(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr int kBackpackLeft = 30;
constexpr int kBackpackTop = 50;
constexpr int kBackpackColumns = 6;
constexpr int kBackpackRows = 4;

}  // namespace

// Worked example at 1024 x 768: (1024 - 50) / 2.42 is about 402.48, which rounds to 402. 402 / 16
// * 9 gives 225. The text panel is 1024 - 402 - 30 = 592 wide and the picture's left edge is 1024
// - 402 - 10 = 612.
GameScreenLayout arrange_game_screen(int screenwidth, int screenheight, bool fullscreen, int logo_width) {
    GameScreenLayout l;
    l.screenwidth = screenwidth;
    l.screenheight = screenheight;

    l.bottom_bar = {16, screenheight - 100, screenwidth - 40, 80};

    // The height divides before it multiplies, so it truncates to a multiple of 9: 402 gives 25 *
    // 9 = 225, not 402 * 9 / 16 = 226.
    int width = nearest_even((screenwidth - 50) / 2.42);
    int height = width / 16 * 9;
    // Large screens keep the pictures' own size rather than shrinking them.
    if (screenwidth > 1024 && width < kRoomPictureWidth) {
        width = kRoomPictureWidth;
        height = kRoomPictureHeight;
    }
    l.text_panel = {16, 72, screenwidth - width - 30, 408};
    l.room_picture = {screenwidth - width - 10, 72, width, height};

    l.hover_line_top = screenheight - 95;
    l.status_line_top = screenheight - 70;
    l.older_status_top = screenheight - 45;
    // In a window the logo is centred on 512, the middle of the 1024-wide screen; in full screen
    // it is centred on the screen's middle. The design logo width of 74 gives 512 - 37 = 475.
    l.logo_left = (fullscreen ? screenwidth / 2 : 512) - logo_width / 2;
    l.room_name_width = l.text_panel.width;
    return l;
}

Point game_screen_size(bool fullscreen, int desktop_width, int desktop_height) {
    if (fullscreen) return {desktop_width, desktop_height};
    return {1024, 768};
}

// There is no bounds check: x 0..63 gives 1 and 448..511 gives 8. Past 511 it gives 9 and up, and
// -63..-1 also give 1 because integer division truncates toward zero.
int strip_slot(int x) { return x / kSlotSize + 1; }

Point popup_offset(bool fullscreen) { return {25, fullscreen ? 280 : 310}; }

// The bounds are strict, so x = 30 or 414 and y = 50 or 306 all give 0. Example: (100, 120) gives
// 70 / 64 = 1 row times 6, plus 70 / 64 = 1 column, plus 1, which is cell 8.
int backpack_cell_at(int x, int y) {
    const int right = kBackpackLeft + kBackpackColumns * kSlotSize;
    const int bottom = kBackpackTop + kBackpackRows * kSlotSize;
    if (!(kBackpackLeft < x && x < right && kBackpackTop < y && y < bottom)) return 0;
    return (y - kBackpackTop) / kSlotSize * kBackpackColumns + (x - kBackpackLeft) / kSlotSize + 1;
}

// The inverse of backpack_cell_at, row by row: k = 8 gives (30 + 64, 50 + 64) = (94, 114). k is
// not checked against 1..24.
Point backpack_cell_origin(int k) {
    return {kBackpackLeft + kSlotSize * ((k - 1) % kBackpackColumns),
            kBackpackTop + kSlotSize * ((k - 1) / kBackpackColumns)};
}

// With height 405, label 1 is at 405 - 30 - 20 * 4 = 295 and label 5 is at 375.
Rect dialog_answer_label(int label, int window_width, int window_height) {
    return {5, window_height - 30 - 20 * (5 - label), window_width - 10, 23};
}

// Both halves truncate, so an odd size difference leaves the window one pixel toward the top left.
Point centred_on(const Rect& opener, int width, int height) {
    return {opener.left + opener.width / 2 - width / 2, opener.top + opener.height / 2 - height / 2};
}

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Touching the outer edge still counts as inside.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

Point dialog_window_place(const Rect& desktop, const Rect& strips, int width, int height) {
    constexpr int kGap = 8;
    const Point centred = centred_on(desktop, width, height);
    const int centre_x = centred.x;
    const int centre_y = centred.y;
    // The order of these five places is the order of preference: centred, above the strips, below,
    // right, left. The first that lies wholly on the desktop and clear of the strips wins.
    const Point candidates[] = {
        centred,
        {centre_x, strips.top - kGap - height},
        {centre_x, strips.top + strips.height + kGap},
        {strips.left + strips.width + kGap, centre_y},
        {strips.left - kGap - width, centre_y},
    };
    for (const Point& at : candidates) {
        const Rect window{at.x, at.y, width, height};
        if (inside(window, desktop) && !overlap(window, strips)) return at;
    }
    // When no candidate fits, the window goes to the centre even if it covers the strips or leaves
    // the desktop.
    return centred;
}

}  // namespace zorvanka::play
