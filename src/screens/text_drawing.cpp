// Text blocks drawn the way every window shows them.
#include "screens/text_drawing.h"

#include <QFont>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>

#include "screens/data_text.h"

namespace zorvanka::screens {

namespace {
// The margins are the header's constants, so the large-text callers and draw_text_block place rows
// from the same corner.
constexpr int kLeftMargin = kTextLeftMargin;
constexpr int kTopMargin = kTextTopMargin;
// Slot k of a block sits 20 k pixels below slot 0; large text multiplies this pitch by
// kLargeTextScale, giving 30.
constexpr int kRowPitch = 20;
// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, rounded to 3780.
constexpr int kDotsPerMeterAt96Dpi = 3780;
}  // namespace

// The low byte is red, the next green, the third blue, and the top byte is ignored: 0x00336699
// gives red 0x99, green 0x66, blue 0x33.
QColor colour_from_bgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

void set_desktop_resolution(QImage& canvas) {
    canvas.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    canvas.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

// Font, background mode and pen are set before the block is looked up, so the painter changes even
// when nothing is drawn; a text size of zero or less becomes 1 point.
void draw_text_block(QPainter& painter, int x, int y, std::string_view block, const Game& game) {
    QFont font = painter.font();
    font.setPointSize(game.textsize > 0 ? game.textsize : 1);
    font.setBold(true);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(colour_from_bgr(game.textcolor));

    const int index = find_text_block(game, block);
    // A negative index (no such block) and an index past the stored lines both leave without
    // drawing.
    if (index < 0 || index >= static_cast<int>(game.library.texty.lines.size())) return;
    const auto& lines = game.library.texty.lines[static_cast<std::size_t>(index)];
    // Only slots that exist and lie under texty.max are drawn: with max 8 and 10 stored lines, 8
    // slots.
    const int slot_count = std::min<int>(game.library.texty.max, static_cast<int>(lines.size()));
    // The rectangle only anchors the top-left corner; nothing is clipped or wrapped.
    constexpr int kUnbounded = 1 << 20;
    for (int k = 0; k < slot_count; ++k) {
        const auto& line = lines[static_cast<std::size_t>(k)];
        // An empty slot still keeps its row, so later slots stay at their 20 k offset and blank
        // slots leave gaps.
        if (line.empty()) continue;
        // With x = 0 and y = 0, slot 2 is drawn with its top-left at (20, 90).
        painter.drawText(QRect(x + kLeftMargin, y + kTopMargin + kRowPitch * k, kUnbounded, kUnbounded),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, from_data(line));
    }
}

namespace {

// Greedy wrapping: as many words as fit, a word wider than the row split between letters.
std::vector<QString> wrapped(const QString& line, const QFontMetrics& metrics, int width) {
    // Splitting on single spaces turns two spaces in a row into an empty word, which keeps its
    // extra space when joined to the row.
    std::vector<QString> rows;
    QString row;
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    for (QString word : line.split(QLatin1Char(' '))) {
        const QString joined = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
        if (fits(joined)) {
            row = joined;
            continue;
        }
        // The row that the word overflows is finished, and the word starts the next one.
        if (!row.isEmpty()) rows.push_back(row);
        row.clear();
        // A word still too wide alone is cut at the longest prefix that fits, searching down from
        // one letter short of the whole word, and the rest is tried again.
        while (!fits(word)) {
            qsizetype n = word.size() - 1;
            while (n > 1 && !fits(word.left(n))) --n;
            rows.push_back(word.left(n));
            word = word.mid(n);
        }
        // The remainder that fits begins a new row, which later words may extend.
        row = word;
    }
    // The last row is kept even when empty, so an empty line gives one empty row.
    rows.push_back(row);
    return rows;
}

}  // namespace

TextLayout lay_out_large_text(const Game& game, std::string_view block, int width) {
    TextLayout layout;
    layout.font = QFont(QStringLiteral("Arial"));
    // With textsize 10 the font is 15 points; zero or less counts as 1 point, as in
    // draw_text_block.
    layout.font.setPointSizeF((game.textsize > 0 ? game.textsize : 1) * kLargeTextScale);
    layout.font.setBold(true);
    layout.row_height = static_cast<int>(kRowPitch * kLargeTextScale);
    // Measured as on the pictures the windows draw on, at their resolution.
    QImage probe(1, 1, QImage::Format_RGB32);
    // Points become pixels by the device's resolution, so measuring on a 96 dpi probe gives the
    // widths draw_text_layout gets on a canvas set the same way.
    set_desktop_resolution(probe);
    const QFontMetrics metrics(layout.font, &probe);
    layout.row_height = std::max(layout.row_height, metrics.height());

    const int index = find_text_block(game, block);
    // Without the block the layout has its font and row height but no rows, so height() is 0 and
    // widest 0.
    if (index < 0 || index >= static_cast<int>(game.library.texty.lines.size())) return layout;
    const auto& lines = game.library.texty.lines[static_cast<std::size_t>(index)];
    const int slot_count = std::min<int>(game.library.texty.max, static_cast<int>(lines.size()));
    std::vector<QString> texts;
    for (int k = 0; k < slot_count; ++k) {
        const auto& line = lines[static_cast<std::size_t>(k)];
        // Empty slots are dropped here, unlike in draw_text_block, so there are no gaps; a slot of
        // only spaces becomes an empty string and stays unless it is at the end.
        if (!line.empty()) texts.push_back(from_data(line).trimmed());
    }
    while (!texts.empty() && texts.back().isEmpty()) texts.pop_back();  // no blank rows to scroll to
    // Tops run on across all wrapped rows of all lines, so the n-th row overall starts at n times
    // row_height.
    int top = 0;
    for (const QString& text : texts) {
        for (const QString& row : wrapped(text, metrics, width)) {
            layout.rows.push_back({top, row});
            layout.widest = std::max(layout.widest, metrics.horizontalAdvance(row));
            top += layout.row_height;
        }
    }
    return layout;
}

void draw_text_layout(QImage& canvas, int x, int y, const TextLayout& layout, const Game& game, int clip_top,
                      int clip_bottom) {
    // The resolution is set before the painter opens, so the font's points resolve to the pixel
    // sizes lay_out_large_text measured.
    set_desktop_resolution(canvas);
    QPainter painter(&canvas);
    painter.setFont(layout.font);
    painter.setPen(colour_from_bgr(game.textcolor));
    // The clip spans the whole width between the two bounds, so a row straddling a bound is drawn
    // cut off, not skipped.
    painter.setClipRect(QRect(0, clip_top, canvas.width(), clip_bottom - clip_top));
    for (const TextLayout::Row& row : layout.rows) {
        const int top = y + row.top;
        // Rows wholly outside are skipped: with clip 100 to 200 and row height 30, a row topped at
        // 70 ends at 100 and is left out, one at 199 is drawn and clipped.
        if (top + layout.row_height <= clip_top || top >= clip_bottom) continue;
        painter.drawText(QRect(x, top, canvas.width() - x, layout.row_height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         row.text);
    }
}

// The resolution and the Arial face are set here; size, weight and pen come from the painter
// overload.
void draw_text_block(QImage& canvas, int x, int y, std::string_view block, const Game& game) {
    set_desktop_resolution(canvas);
    QPainter painter(&canvas);
    painter.setFont(QFont(QStringLiteral("Arial")));  // the face every canvas of ours starts with
    draw_text_block(painter, x, y, block, game);
}

}  // namespace zorvanka::screens
