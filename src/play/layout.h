// Where the game screen's controls go for a screen size, and the fixed geometry of the
// companion windows: plain numbers that the widgets apply.
#pragma once

#include <cstdint>

namespace zorvanka::play {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The game screen arranged for one size. Controls not listed keep their design places
// (the strips, their headings, the five buttons, the room name's left and top).
struct GameScreenLayout {
    int screenwidth = 1024;
    int screenheight = 768;
    Rect room_picture;    // also the map's drawing surface
    Rect text_panel;
    Rect bottom_bar;
    int hover_line_top = 0;   // the three bottom lines, captions cleared on every arrangement
    int status_line_top = 0;
    int older_status_top = 0;
    int logo_left = 0;
    int room_name_width = 0;  // the room name is as wide as the text panel
};

inline constexpr int kDesignLogoWidth = 74;
// The part of a room picture that is shown (16:9), drawn unscaled when the picture control
// has exactly this width.
inline constexpr int kRoomPictureWidth = 576;
inline constexpr int kRoomPictureHeight = 324;

// Sizes and places the controls for a screen of that size. At 1024 x 768 the room picture is
// 402 x 225 at left 612 and the text panel 592 wide; halves round to the even neighbour.
GameScreenLayout arrange_game_screen(int screenwidth, int screenheight, bool fullscreen,
                                     int logo_width = kDesignLogoWidth);

// The size the game screen is prepared for: the desktop's in full screen, else 1024 x 768.
Point game_screen_size(bool fullscreen, int desktop_width, int desktop_height);

// Design places of the two strips on the game screen (eight 64 x 64 slots each).
inline constexpr Rect kItemsStrip{112, 496, 512, 64};
inline constexpr Rect kExitsStrip{112, 568, 512, 64};
inline constexpr int kSlotSize = 64;
inline constexpr int kStripSlots = 8;

// Slot under strip pixel x: x / 64 + 1 (1..8 over a strip).
int strip_slot(int x);

// The room-item popup's place relative to the game screen's top-left corner.
Point popup_offset(bool fullscreen);

// The backpack grid: 6 x 4 cells of 64 pixels, corner (30, 50).
inline constexpr int kBackpackCells = 24;
// Cell under (x, y) of the backpack window, 1..24; 0 outside 30 < x < 414, 50 < y < 306.
int backpack_cell_at(int x, int y);
// Top-left corner of cell k (1..24).
Point backpack_cell_origin(int k);

// Answer label n (1..5) of the dialog window: left 5, window width - 10 wide, 23 high; label 5
// at window height - 30 and each lower-numbered label 20 pixels higher (405: 375 ... 295).
Rect dialog_answer_label(int label, int window_width = 770, int window_height = 405);

// A window of size w x h centred on an opener at (left, top, width, height).
Point centred_on(const Rect& opener, int width, int height);

// Both strips with their headings, on the game screen: what the dialog window must leave free.
inline constexpr Rect kStripsArea{16, 496, 608, 136};

// Where the dialog window (width x height) opens on the desktop: centred when that leaves the
// strips (`strips`, in desktop coordinates) free; else above them, below them, right or left of
// them, the first that fits on the desktop, centred along the other axis; else centred after all.
Point dialog_window_place(const Rect& desktop, const Rect& strips, int width, int height);

}  // namespace zorvanka::play
