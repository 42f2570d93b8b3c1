// The program's icon: the demo's lighthouse, lit, on its rock at dusk, at each size the desktop asks for.
#include "kit.h"
#include "subjects.h"

#include <QPainterPath>

namespace demo_assets {

namespace {

// Drawn on a 256-unit square and scaled, so every size shows the same picture; the smallest
// leave out the stars, which would only be noise there.
QImage icon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.setClipPath(tile);
    Rng rng(70);
    dusk_sky(p, 256, 178, rng, size >= 48 ? 24 : 0);
    sea(p, QRectF(0, 178, 256, 78), rng, 190);
    rock(p, QRectF(92, 172, 128, 56), rng);
    lighthouse(p, 156, 192, 152, 46, true);
    p.setClipping(false);
    p.setPen(QPen(QColor(24, 18, 36), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    return img;
}

}  // namespace

void make_icons(Output& out) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = out.path(QString("hicolor/%1x%1/apps/zorvanka.png").arg(size));
        if (!icon(size).save(path, "PNG")) out.failed(path);
    }
}

}  // namespace demo_assets
