// Drawing a named text block of the game onto a picture: bold, transparent background,
// one row per line slot, 20 pixels apart.
#pragma once

#include <string_view>

#include <QColor>

#include "engine/database.h"

class QImage;
class QPainter;

namespace zorvanka::screens {

// $00BBGGRR, the colour form of the data and of game.textcolor.
QColor colour_from_bgr(std::uint32_t bgr);

// Draws the last block called `block`: slot k at top-left (x + 20, y + 50 + 20 k), in
// game.textsize points and game.textcolor. The painter keeps its font face; its font size,
// weight and pen are set even when no block has that name.
void draw_text_block(QPainter& painter, int x, int y, std::string_view block, const Game& game);
// On a picture the face is Arial, the face every canvas of the windows starts with.
void draw_text_block(QImage& canvas, int x, int y, std::string_view block, const Game& game);

// Pictures drawn on get this resolution, so that a point is as large as on the desktop the
// games were made for (96 dots per inch).
void set_desktop_resolution(QImage& canvas);

}  // namespace zorvanka::screens
