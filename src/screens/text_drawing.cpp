// Text blocks drawn the way every window shows them.
#include "screens/text_drawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "screens/data_text.h"

namespace zorvanka::screens {

namespace {
constexpr int kLeftMargin = 20;
constexpr int kTopMargin = 50;
constexpr int kRowPitch = 20;
constexpr int kDotsPerMeterAt96Dpi = 3780;
}  // namespace

QColor colour_from_bgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

void set_desktop_resolution(QImage& canvas) {
    canvas.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    canvas.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

void draw_text_block(QPainter& painter, int x, int y, std::string_view block, const Game& game) {
    QFont font = painter.font();
    font.setPointSize(game.textsize > 0 ? game.textsize : 1);
    font.setBold(true);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(colour_from_bgr(game.textcolor));

    const int index = find_text_block(game, block);
    if (index < 0 || index >= static_cast<int>(game.library.texty.lines.size())) return;
    const auto& lines = game.library.texty.lines[static_cast<std::size_t>(index)];
    const int slot_count = std::min<int>(game.library.texty.max, static_cast<int>(lines.size()));
    // The rectangle only anchors the top-left corner; nothing is clipped or wrapped.
    constexpr int kUnbounded = 1 << 20;
    for (int k = 0; k < slot_count; ++k) {
        const auto& line = lines[static_cast<std::size_t>(k)];
        if (line.empty()) continue;
        painter.drawText(QRect(x + kLeftMargin, y + kTopMargin + kRowPitch * k, kUnbounded, kUnbounded),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, from_data(line));
    }
}

void draw_text_block(QImage& canvas, int x, int y, std::string_view block, const Game& game) {
    set_desktop_resolution(canvas);
    QPainter painter(&canvas);
    painter.setFont(QFont(QStringLiteral("Arial")));  // the face every canvas of ours starts with
    draw_text_block(painter, x, y, block, game);
}

}  // namespace zorvanka::screens
