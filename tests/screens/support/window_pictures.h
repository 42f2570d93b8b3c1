// The pictures of the companion windows (popup, backpack, dialog, menus, map) for the fixture
// game, each filled with its own colour so that a pixel tells which picture landed there.
#pragma once

#include <QColor>

#include "support/fixture.h"

namespace zorvanka::testing {

namespace window_colours {
inline const QColor menu_back(40, 60, 90);       // back1.bmp
inline const QColor popup_back(210, 190, 150);   // back2.bmp
inline const QColor backpack_back(150, 170, 120); // back3.bmp
inline const QColor dialog_back(30, 30, 70);     // back7.bmp
inline const QColor button(60, 60, 200);         // the square inside each button picture
inline const QColor map_background(20, 90, 20);  // graph/maps/map1bg.bmp
inline const QColor map_full(230, 120, 200);     // graph/maps/map1.bmp
}  // namespace window_colours

// back1, back2, back3, back7; use, drop, throw, exit, talk; map 1's background and full map.
void write_window_pictures(const TempFolder& folder);

}  // namespace zorvanka::testing
