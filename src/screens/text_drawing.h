// Drawing a named text block of the game onto a picture: bold, transparent background,
// one row per line slot, 20 pixels apart.
#pragma once

#include <string_view>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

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

// Large text: a block's lines 1.5 times the size, each wrapped at spaces (or, for a word wider
// than the width, between letters) into rows of at most `width` pixels, 1.5 times the pitch apart.
inline constexpr double kLargeTextScale = 1.5;
inline constexpr int kTextLeftMargin = 20;  // where draw_text_block starts a row
inline constexpr int kTextTopMargin = 50;
struct TextLayout {
    struct Row {
        int top;  // from the top of the first row
        QString text;
    };
    QFont font;
    std::vector<Row> rows;
    int row_height = 0;
    int widest = 0;  // the widest row, in pixels
    int height() const { return rows.empty() ? 0 : rows.back().top + row_height; }
};
TextLayout lay_out_large_text(const Game& game, std::string_view block, int width);
// Draws the rows from (x, y) in game.textcolor; rows above `clip_top` or below `clip_bottom`
// (canvas pixels) are left out, so scrolled text never runs over what is above or below it.
void draw_text_layout(QImage& canvas, int x, int y, const TextLayout& layout, const Game& game, int clip_top,
                      int clip_bottom);

// Pictures drawn on get this resolution, so that a point is as large as on the desktop the
// games were made for (96 dots per inch).
void set_desktop_resolution(QImage& canvas);

}  // namespace zorvanka::screens
