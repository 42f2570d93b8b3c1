// The item pictures (64 x 64 on the key colour), one function per item.
#include "kit.h"
#include "subjects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo_assets {

namespace {

// Shared dark 2-pixel edge pen. Items that switch to a coloured pen for details set this one again
// afterwards, so the shapes drawn next get the dark edge back.
const QPen outline(QColor(20, 14, 10), 2);

QImage item_crate() {
    // The crate fills x 6 to 58 and y 14 to 56 of the 64-pixel icon, using crate_shape's default
    // wood colour.
    return finish_icon([](QPainter& p) { crate_shape(p, QRectF(6, 14, 52, 42)); });
}

QImage item_biscuits() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(230, 220, 190));
        p.drawRoundedRect(QRectF(8, 22, 48, 30), 4, 4);
        p.setBrush(QColor(200, 160, 100));
        for (int i = 0; i < 3; ++i) {
            // Each biscuit steps 14 px right, and i % 2 drops the middle one by 4 px, so the tops
            // sit at y 12, 16, 12. At 18 px wide, neighbours overlap by 4 px and later ones cover
            // earlier ones.
            p.drawRoundedRect(QRectF(12 + i * 14, 12 + (i % 2) * 4, 18, 18), 4, 4);
            // The dot pen is set for each biscuit and the outline pen is restored after the dots,
            // because the next biscuit's rounded rect must be edged with the outline.
            p.setPen(QPen(QColor(120, 80, 40), 2));
            // k walks a 2 x 2 grid: k % 2 picks a column offset of 0 or 8 and k / 2 a row offset
            // of 0 or 8. The first biscuit gets dots at (16,17), (24,17), (16,25) and (24,25).
            for (int k = 0; k < 4; ++k) p.drawPoint(QPointF(16 + i * 14 + (k % 2) * 8, 17 + (i % 2) * 4 + (k / 2) * 8));
            p.setPen(outline);
        }
        p.setPen(QPen(QColor(140, 40, 30), 3));
        p.drawLine(QPointF(8, 38), QPointF(56, 38));
    });
}

QImage item_lantern() {
    return finish_icon([](QPainter& p) {
        // The halo goes down first so the frame and glass cover its centre, leaving only the ring
        // around the lantern visible.
        glow(p, QPointF(32, 36), 26, QColor(255, 200, 90), 200);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
        // ellipse, which forms the handle.
        p.drawArc(QRectF(22, 2, 20, 16), 0, 180 * 16);
        p.setBrush(QColor(190, 140, 50));
        p.drawRect(QRectF(20, 12, 24, 8));
        p.setBrush(QColor(255, 230, 150));
        p.drawRect(QRectF(22, 20, 20, 28));
        p.setPen(QPen(QColor(120, 80, 20), 2));
        p.drawLine(QPointF(32, 20), QPointF(32, 48));
        p.setPen(outline);
        p.setBrush(QColor(190, 140, 50));
        p.drawRect(QRectF(18, 48, 28, 8));
        // The flame comes last so it sits over the glass; flame also paints its own, larger glow.
        flame(p, QPointF(32, 44), 12);
    });
}

QImage item_key() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        // One vertical gradient from y 10 to 54 serves the bow, shaft and teeth, so they shade as
        // a single piece of metal.
        QLinearGradient brass(0, 10, 0, 54);
        brass.setColorAt(0.0, QColor(255, 220, 120));
        brass.setColorAt(1.0, QColor(170, 110, 30));
        p.setBrush(brass);
        p.drawEllipse(QRectF(6, 20, 22, 22));
        // A brush with zero alpha fills nothing, so this circle adds only an outline ring inside
        // the bow.
        p.setBrush(QColor(255, 0, 0, 0));
        p.drawEllipse(QRectF(12, 26, 10, 10));
        p.setBrush(brass);
        p.drawRect(QRectF(27, 28, 30, 6));
        p.drawRect(QRectF(44, 34, 5, 9));
        p.drawRect(QRectF(52, 34, 5, 7));
        // Its tag.
        p.setBrush(QColor(230, 220, 190));
        p.drawRect(QRectF(10, 44, 18, 12));
        p.drawLine(QPointF(17, 40), QPointF(19, 44));
    });
}

QImage item_stove() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(50, 50, 56));
        p.drawRect(QRectF(8, 22, 48, 36));
        p.drawRect(QRectF(36, 2, 10, 20));
        p.setBrush(QColor(255, 150, 50));
        p.drawRect(QRectF(16, 36, 32, 14));
        p.setPen(QPen(QColor(20, 20, 20), 2));
        // Bars at x 20, 28, 36 and 44 cross the fire window from its top edge to its bottom edge.
        for (int k = 0; k < 4; ++k) p.drawLine(QPointF(20 + k * 8, 36), QPointF(20 + k * 8, 50));
        p.setPen(outline);
        p.setBrush(QColor(70, 70, 76));
        p.drawEllipse(QRectF(10, 12, 22, 12));
    });
}

QImage item_matches() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(200, 50, 40));
        p.drawRect(QRectF(8, 26, 48, 26));
        p.setBrush(QColor(240, 220, 160));
        p.drawRect(QRectF(12, 30, 40, 10));
        p.setPen(QPen(QColor(150, 30, 30), 1));
        p.setFont(font(8, true, "Liberation Sans"));
        p.drawText(QRectF(12, 30, 40, 10), Qt::AlignCenter, "MATCHES");
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(220, 190, 130), 3));
            // Each stick leans from its foot on the box top at (18 + 12i, 26) up to its head at
            // (22 + 12i, 8).
            p.drawLine(QPointF(18 + i * 12, 26), QPointF(22 + i * 12, 8));
            // The heads have no edge, so the stick pen has to be set again at the start of every
            // pass.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 20, 20));
            p.drawEllipse(QPointF(22 + i * 12, 8), 3, 3.5);
        }
    });
}

QImage item_flotsam() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(130, 100, 70));
        // save and restore bracket the rotations, so the kelp and ring that follow use plain icon
        // coordinates.
        p.save();
        p.translate(32, 36);
        p.rotate(-20);
        p.drawRect(QRectF(-26, -5, 52, 10));
        // Rotations add up: the first plank lies at -20 degrees and this one at 25 degrees, both
        // turned about (32,36), so the two planks cross.
        p.rotate(45);
        p.drawRect(QRectF(-20, -4, 40, 8));
        p.restore();
        p.setPen(QPen(QColor(60, 110, 50), 4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath kelp;
        kelp.moveTo(8, 50);
        kelp.cubicTo(20, 20, 40, 60, 56, 24);
        // The brush still holds the plank colour; without NoBrush the open kelp curve would be
        // filled as a closed shape.
        p.setBrush(Qt::NoBrush);
        p.drawPath(kelp);
        p.setPen(QPen(QColor(210, 190, 140), 2));
        // A 300-degree arc leaves a 60-degree gap in the ring.
        p.drawArc(QRectF(14, 30, 30, 20), 0, 300 * 16);
        glow(p, QPointF(36, 40), 8, QColor(255, 230, 140), 255);
    });
}

QImage item_sextant() {
    return finish_icon([](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 10), 3));
        p.setBrush(Qt::NoBrush);
        QLinearGradient brass(0, 0, 64, 64);
        brass.setColorAt(0.0, QColor(250, 210, 120));
        brass.setColorAt(1.0, QColor(140, 100, 30));
        p.setPen(QPen(QBrush(brass), 5));
        // The ellipse spans y -30 to 54, mostly off the icon. The span from 225 to 315 degrees is
        // its lower part, a curved arc ending at y 54.
        p.drawArc(QRectF(2, -30, 60, 84), 225 * 16, 90 * 16);
        p.setPen(QPen(QColor(90, 60, 10), 3));
        p.drawLine(QPointF(32, 6), QPointF(10, 48));
        p.drawLine(QPointF(32, 6), QPointF(54, 48));
        p.drawLine(QPointF(32, 6), QPointF(40, 52));
        p.setPen(outline);
        p.setBrush(QColor(160, 200, 220));
        p.drawRect(QRectF(26, 2, 12, 8));
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(40, 20, 16, 8));
    });
}

QImage item_door() {
    return finish_icon([](QPainter& p) {
        QPainterPath arch;
        // The arch has straight sides at x 14 and 50. The quadratic top with control point (32,0)
        // peaks at y 11, halfway between the control point and the shoulders at y 22.
        arch.moveTo(14, 60);
        arch.lineTo(14, 22);
        arch.quadTo(32, 0, 50, 22);
        arch.lineTo(50, 60);
        arch.closeSubpath();
        QLinearGradient g(14, 0, 50, 0);
        g.setColorAt(0.0, QColor(60, 66, 74));
        g.setColorAt(0.5, QColor(130, 138, 146));
        g.setColorAt(1.0, QColor(50, 54, 60));
        p.setPen(outline);
        p.setBrush(g);
        p.drawPath(arch);
        for (int y = 24; y < 60; y += 12) p.drawLine(QPointF(15, y), QPointF(49, y));
        p.setBrush(QColor(220, 180, 70));
        p.drawEllipse(QPointF(43, 40), 3, 3);
    });
}

QImage item_logbook() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(110, 40, 30));
        // The order is back cover, pages, then front cover 2 px left and 4 px lower. This leaves
        // the pages showing along the top (y 14 to 16) and the right edge (x 52 to 54).
        p.drawRoundedRect(QRectF(8, 12, 48, 40), 3, 3);
        p.setBrush(QColor(240, 230, 200));
        p.drawRect(QRectF(12, 14, 42, 34));
        p.setBrush(QColor(130, 50, 36));
        p.drawRoundedRect(QRectF(6, 16, 46, 40), 3, 3);
        p.setPen(QPen(QColor(230, 190, 90), 2));
        p.drawRect(QRectF(14, 24, 30, 14));
        p.setPen(QPen(QColor(230, 190, 90), 1));
        // No font is set in this function, so the word uses whatever font the painter already
        // holds.
        p.drawText(QRectF(14, 24, 30, 14), Qt::AlignCenter, "LOG");
    });
}

QImage item_rum() {
    return finish_icon([](QPainter& p) {
        QPainterPath bottle;
        bottle.moveTo(22, 60);
        bottle.lineTo(22, 30);
        bottle.quadTo(22, 22, 28, 20);
        bottle.lineTo(28, 6);
        bottle.lineTo(36, 6);
        bottle.lineTo(36, 20);
        bottle.quadTo(42, 22, 42, 30);
        bottle.lineTo(42, 60);
        bottle.closeSubpath();
        QLinearGradient g(22, 0, 42, 0);
        g.setColorAt(0.0, QColor(60, 30, 10));
        g.setColorAt(0.4, QColor(160, 90, 30));
        g.setColorAt(1.0, QColor(40, 20, 8));
        p.setPen(outline);
        p.setBrush(g);
        p.drawPath(bottle);
        p.setBrush(QColor(230, 210, 160));
        p.drawRect(QRectF(24, 36, 16, 14));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(27, 2, 10, 6));
        p.setPen(QPen(QColor(120, 30, 20), 1));
        p.drawText(QRectF(24, 36, 16, 14), Qt::AlignCenter, "R");
    });
}

QImage item_biglamp() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(70, 50, 30));
        p.drawRect(QRectF(22, 48, 20, 12));
        QLinearGradient glass(10, 0, 54, 0);
        glass.setColorAt(0.0, QColor(50, 70, 90));
        glass.setColorAt(0.45, QColor(190, 210, 235));
        glass.setColorAt(1.0, QColor(40, 50, 70));
        p.setBrush(glass);
        p.drawEllipse(QRectF(10, 4, 44, 46));
        p.setPen(QPen(QColor(220, 235, 250), 1));
        // k runs 1 to 5, giving lines at y 11.5, 19, 26.5, 34 and 41.5 across the lens.
        for (int k = 1; k < 6; ++k) p.drawLine(QPointF(14, 4 + k * 7.5), QPointF(50, 4 + k * 7.5));
        p.setPen(QPen(QColor(180, 150, 80), 2));
        p.drawLine(QPointF(32, 4), QPointF(32, 50));
    });
}

QImage item_telescope() {
    return finish_icon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 40, 14), 3));
        p.drawLine(QPointF(32, 34), QPointF(16, 62));
        p.drawLine(QPointF(32, 34), QPointF(48, 62));
        p.save();
        p.translate(32, 30);
        // In this frame x runs along the tube, tipped 24 degrees. The gradient uses local y, so
        // the shading follows the tube.
        p.rotate(-24);
        QLinearGradient brass(0, -8, 0, 8);
        brass.setColorAt(0.0, QColor(255, 220, 130));
        brass.setColorAt(1.0, QColor(130, 90, 20));
        p.setPen(outline);
        p.setBrush(brass);
        p.drawRect(QRectF(-22, -6, 36, 12));
        p.drawRect(QRectF(14, -5, 14, 10));
        p.drawRect(QRectF(-30, -8, 8, 16));
        p.restore();
    });
}

QImage item_barrels() {
    return finish_icon([](QPainter& p) {
        // Two barrels stand on the ground and one rests between them. The top one is drawn last
        // and overlaps the lower pair by 4 px.
        barrel(p, QRectF(4, 30, 28, 32));
        barrel(p, QRectF(32, 30, 28, 32));
        barrel(p, QRectF(18, 4, 28, 30));
    });
}

QImage item_oilcan() {
    return finish_icon([](QPainter& p) {
        QLinearGradient tin(10, 0, 54, 0);
        tin.setColorAt(0.0, QColor(90, 100, 80));
        tin.setColorAt(0.4, QColor(190, 200, 170));
        tin.setColorAt(1.0, QColor(70, 76, 60));
        p.setPen(outline);
        p.setBrush(tin);
        p.drawRoundedRect(QRectF(10, 18, 40, 42), 4, 4);
        p.setBrush(QColor(170, 40, 30));
        p.drawRect(QRectF(10, 30, 40, 16));
        p.setPen(QPen(QColor(250, 230, 200), 1));
        p.drawText(QRectF(10, 30, 40, 16), Qt::AlignCenter, "OIL");
        p.setPen(outline);
        p.setBrush(QColor(120, 120, 110));
        p.drawRect(QRectF(16, 10, 10, 8));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 36), 3));
        p.drawArc(QRectF(26, 4, 22, 22), 0, 180 * 16);
    });
}

}  // namespace

// Each item is drawn and saved in turn as graph/<name>.bmp in the output folder. A failed save is
// counted by Output, and the remaining items are still made.
void make_items(Output& out) {
    save_picture(out, item_crate(), "crate");
    save_picture(out, item_biscuits(), "biscuits");
    save_picture(out, item_lantern(), "lantern");
    save_picture(out, item_key(), "key");
    save_picture(out, item_stove(), "stove");
    save_picture(out, item_matches(), "matches");
    save_picture(out, item_flotsam(), "flotsam");
    save_picture(out, item_sextant(), "sextant");
    save_picture(out, item_door(), "door");
    save_picture(out, item_logbook(), "logbook");
    save_picture(out, item_rum(), "rum");
    save_picture(out, item_biglamp(), "biglamp");
    save_picture(out, item_telescope(), "telescope");
    save_picture(out, item_barrels(), "barrels");
    save_picture(out, item_oilcan(), "oilcan");
}

}  // namespace demo_assets
