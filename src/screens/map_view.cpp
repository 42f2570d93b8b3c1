// The map view's drawing; which pieces go where is the play layer's arithmetic.
#include "screens/map_view.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include "play/map.h"
#include "screens/icon_set.h"

namespace zorvanka::screens {

namespace {

QRect rect_of(const play::Corners& c) { return QRect(c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1); }

}  // namespace

void draw_map(QImage& canvas, const Game& game) {
    const play::MapDrawing drawing = play::map_rectangles(game, canvas.width(), canvas.height());
    // Both are read before anything is drawn, so a missing picture leaves the room picture whole.
    const QImage background = load_picture(game, drawing.background);
    const QImage full = load_picture(game, drawing.full);

    QPainter painter(&canvas);
    // Scaled like the room picture it stands in for.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect_of(drawing.background_destination), background, rect_of(drawing.background_source));
    for (const play::MapPiece& piece : drawing.pieces)
        painter.drawImage(rect_of(piece.destination), full, rect_of(piece.source));
}

}  // namespace zorvanka::screens
