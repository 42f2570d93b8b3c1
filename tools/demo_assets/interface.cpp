// The interface pictures: window backgrounds, logos, buttons and exit icons.
#include "kit.h"
#include "subjects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo_assets {

namespace {

// Paints the interface pictures into QImages, and make_interface saves each under an interface/
// name. Window backgrounds start from night_panel, blank or parchment and add shared kit pieces
// such as sea, lighthouse and wood_frame. Every round button goes through button, which paints a
// brass disc through finish_icon, lets a lambda draw the symbol on it and then sets the key colour
// at (1, 1). direction and stairs_icon draw the navigation icons on a blue tile. The Rng seeds are
// fixed numbers, so every run paints the same pixels. night_panel fills a vertical gradient from
// top to bottom and scatters faint star dots over it.
QImage night_panel(int w, int h, unsigned seed, QColor top = QColor(14, 18, 42), QColor bottom = QColor(4, 6, 14)) {
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillRect(0, 0, w, h, g);
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // The star count grows with the area: a 515 x 360 panel gets 185400 / 3000 = 61 stars, with
    // integer division.
    for (int i = 0; i < w * h / 3000; ++i) {
        p.setBrush(QColor(255, 255, 230, rng.integer(30, 140)));
        const double s = rng.uniform(0.5, 1.4);
        p.drawEllipse(QPointF(rng.uniform(0, w), rng.uniform(0, h)), s, s);
    }
    return img;
}

QImage back1() {
    QImage img = night_panel(515, 360, 31);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(32);
    sea(p, QRectF(0, 300, 515, 60), rng, 420);
    lighthouse(p, 440, 300, 150, 34, true);
    // The frame is drawn last so it lies over the sea and the lighthouse at the edges.
    wood_frame(p, QRectF(0, 0, 515, 360), 10);
    return img;
}

QImage back2() {
    QImage img = blank(300, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    parchment(p, QRectF(0, 0, 300, 200), 33);
    // A sunken well for the picture at (20, 20).
    p.setPen(QPen(QColor(120, 90, 50), 1.5));
    p.setBrush(QColor(210, 190, 150));
    // The well spans 14 to 90, six pixels beyond each edge of a picture placed at 20; the rule at
    // y = 46 runs to its right.
    p.drawRoundedRect(QRectF(14, 14, 76, 76), 6, 6);
    p.setPen(QPen(QColor(140, 100, 50), 1.2));
    p.drawLine(QPointF(96, 46), QPointF(284, 46));
    wood_frame(p, QRectF(0, 0, 300, 200), 8);
    return img;
}

QImage back3() {
    QImage img = blank(515, 360);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Leather of the backpack, with a parchment sheet for the grid and the labels.
    QLinearGradient leather(0, 0, 515, 360);
    leather.setColorAt(0.0, QColor(130, 82, 44));
    leather.setColorAt(1.0, QColor(80, 46, 22));
    p.fillRect(0, 0, 515, 360, leather);
    p.setPen(QPen(QColor(230, 200, 150), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 8, 499, 344), 14, 14);
    // The parchment covers x 18 to 422, wide enough for the grid, which ends at 30 + 6 × 64 = 414.
    parchment(p, QRectF(18, 12, 404, 336), 34);
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(18, 12, 404, 336));
    // The 6 x 4 grid of 64-pixel cells at (30, 50). The selection frame is a grey line over a
    // cell's outer two pixels, so the cells are pale and edge to edge, told apart by their shade
    // alone: no line of the grid looks like the frame.
    p.setPen(Qt::NoPen);
    // (row + col) % 2 alternates the two shades as a checkerboard, so neighbouring cells always
    // differ. The cells cover x 30 to 414 and y 50 to 306.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            p.setBrush((row + col) % 2 ? QColor(234, 224, 198) : QColor(248, 242, 226));
            p.drawRect(QRectF(30 + col * 64, 50 + row * 64, 64, 64));
        }
    p.setPen(QPen(QColor(100, 70, 40), 2));
    p.setBrush(Qt::NoBrush);
    // The outline is three pixels outside the grid on every side: 27 to 417 across and 47 to 309
    // down.
    p.drawRect(QRectF(27, 47, 390, 262));
    // Buckle straps behind the buttons on the right.
    for (int k = 0; k < 5; ++k) {
        p.setPen(QPen(QColor(40, 24, 10), 1.5));
        p.setBrush(QColor(60, 36, 18));
        // The straps are 72 pixels tall but spaced 64 apart, so each overlaps the next by 8. The
        // fifth ends at 276 + 72 = 348, inside the dashed border at 352.
        p.drawRoundedRect(QRectF(436, 20 + k * 64, 72, 72), 8, 8);
    }
    return img;
}

QImage back4() {
    QImage img = blank(560, 408);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    parchment(p, QRectF(0, 0, 560, 408), 35);
    // Dark wooden sill at the bottom, behind the yellow "continue" label.
    QLinearGradient sill(0, 366, 0, 408);
    sill.setColorAt(0.0, QColor(80, 50, 28));
    sill.setColorAt(1.0, QColor(34, 20, 10));
    // The sill fills the last 42 rows, from 366 to the bottom edge at 408.
    p.fillRect(QRectF(0, 366, 560, 42), sill);
    p.setPen(QPen(QColor(160, 110, 60), 1.5));
    p.drawLine(QPointF(0, 366), QPointF(560, 366));
    // A small lighthouse emblem in the top corner.
    p.setPen(QPen(QColor(120, 70, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(20, 34), QPointF(540, 34));
    lighthouse(p, 520, 30, 22, 8, false);
    wood_frame(p, QRectF(0, 0, 560, 408), 8);
    return img;
}

// The room text panel, drawn unscaled from its top-left corner; as wide as the panel in the
// 1024 x 768 window, so its frame shows whole there. The beam and the name band keep the
// slope and fade they had when the picture reached across a full-HD screen.
QImage back5() {
    // reach is wider than the image, so the beam and the name band keep their slope and fade over
    // 1120 pixels, and only the first 592 of them are painted.
    const int w = 592, h = 408, reach = 1120;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(22, 26, 50));
    g.setColorAt(1.0, QColor(8, 10, 22));
    p.fillRect(0, 0, w, h, g);
    // A faint sweep of the lighthouse beam across the panel.
    QPainterPath beam;
    // At the right edge, x = 592 is 0.53 of reach, so the beam there runs from about y = 103 to y
    // = 203.
    beam.moveTo(0, 40);
    beam.lineTo(reach, 160);
    beam.lineTo(reach, 330);
    beam.lineTo(0, 60);
    beam.closeSubpath();
    QLinearGradient bg(0, 0, reach, 0);
    // The alpha fades over reach, not over w, so at the right edge it is still about 22 × (1 − 592
    // / 1120) ≈ 10.
    bg.setColorAt(0.0, QColor(255, 230, 160, 22));
    bg.setColorAt(1.0, QColor(255, 230, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beam);
    // A band behind the room name, and a thin gold rule under it.
    QLinearGradient band(0, 0, 700, 0);
    band.setColorAt(0.0, QColor(60, 40, 70, 200));
    band.setColorAt(1.0, QColor(60, 40, 70, 0));
    // The band fades over 700 pixels, so at the image edge its alpha is still about 200 × (1 − 592
    // / 700) ≈ 31.
    p.fillRect(QRectF(0, 14, 700, 34), band);
    p.setPen(QPen(QColor(200, 160, 80), 1.5));
    p.drawLine(QPointF(12, 48), QPointF(w - 12, 48));
    p.setPen(QPen(QColor(200, 160, 80, 120), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel border is inset 3 pixels and half transparent, so it reads as a faint inner
    // line.
    p.drawRect(QRectF(3, 3, w - 6, h - 6));
    return img;
}

QImage back6() {
    QImage img = blank(962, 80);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    parchment(p, QRectF(0, 0, 962, 80), 36, QColor(232, 220, 190));
    // A compass rose at the left, where no text goes.
    const QPointF c(40, 40);
    // The rose sits in the left 80 pixels of the strip.
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 26, 26);
    // Each of the four points is a triangle from a tip at radius 30, beyond the circle's radius of
    // 26, to a shoulder at radius 6 turned 45 degrees, then to the centre.
    for (int k = 0; k < 4; ++k) {
        QPainterPath star;
        const double a = k * pi / 2;
        star.moveTo(c + QPointF(std::cos(a) * 30, std::sin(a) * 30));
        star.lineTo(c + QPointF(std::cos(a + pi / 4) * 6, std::sin(a + pi / 4) * 6));
        star.lineTo(c);
        star.closeSubpath();
        // Odd k are the vertical points in Qt's y-down coordinates (π/2 points down, 3π/2 up), so
        // north and south are red and east and west brown.
        p.setBrush(k % 2 ? QColor(150, 40, 30) : QColor(60, 40, 20));
        p.drawPath(star);
    }
    wood_frame(p, QRectF(0, 0, 962, 80), 5);
    return img;
}

QImage back7() {
    QImage img = night_panel(770, 405, 37, QColor(22, 16, 34), QColor(6, 4, 12));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Firelight from below the speaker.
    glow(p, QPointF(90, 420), 320, QColor(255, 130, 60), 60);
    // A frame for the portrait at (24, 32).
    p.setPen(QPen(QColor(200, 160, 80), 3));
    p.setBrush(Qt::NoBrush);
    // The 138-pixel frame leaves five pixels around a 128-pixel portrait at (24, 32): 19 to 157
    // across and 27 to 165 down.
    p.drawRect(QRectF(19, 27, 138, 138));
    // The answers' band along the bottom.
    QLinearGradient band(0, 286, 0, 405);
    band.setColorAt(0.0, QColor(40, 26, 20, 0));
    // The band is clear at its top at y = 286 and reaches alpha 200 a fifth of the way down, near
    // y = 310, so it fades in rather than starting at a hard edge.
    band.setColorAt(0.2, QColor(40, 26, 20, 200));
    band.setColorAt(1.0, QColor(20, 12, 8, 230));
    p.fillRect(QRectF(0, 286, 770, 119), band);
    p.setPen(QPen(QColor(200, 160, 80), 1.5));
    p.drawLine(QPointF(40, 290), QPointF(730, 290));
    wood_frame(p, QRectF(0, 0, 770, 405), 8);
    return img;
}

QImage glogo() {
    QImage img = blank(90, 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(38);
    QPainterPath disc;
    disc.addEllipse(QRectF(3, 3, 84, 84));
    // The clip keeps the sky, sea and lighthouse inside the disc; clipping is turned off
    // afterwards so the 3-pixel rim can be stroked over the disc's edge.
    p.setClipPath(disc);
    dusk_sky(p, 90, 62, rng, 10);
    sea(p, QRectF(0, 62, 90, 28), rng, 20);
    lighthouse(p, 56, 66, 50, 13, true);
    p.setClipping(false);
    p.setPen(QPen(QColor(210, 170, 80), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 84, 84));
    return img;
}

QImage hlogo() {
    QImage img = blank(74, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(39);
    dusk_sky(p, 74, 30, rng, 6);
    sea(p, QRectF(0, 30, 74, 12), rng, 10);
    lighthouse(p, 60, 32, 26, 7, true);
    p.setPen(QColor(255, 240, 200));
    p.setFont(font(11));
    // The two words share the left 52 pixels in rows of 16, leaving the lighthouse at x = 60
    // clear.
    p.drawText(QRectF(3, 2, 52, 16), Qt::AlignLeft | Qt::AlignVCenter, "GULL");
    p.drawText(QRectF(3, 16, 52, 16), Qt::AlignLeft | Qt::AlignVCenter, "ROCK");
    p.setPen(QPen(QColor(210, 170, 80), 1.5));
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the 1.5-pixel pen, so the stroke runs exactly from 0 to 74
    // and from 0 to 42.
    p.drawRect(QRectF(0.75, 0.75, 72.5, 40.5));
    return img;
}

// Round brass buttons on the key colour; the screens take their transparent colour from (1, 1).
QImage button(const std::function<void(QPainter&)>& symbol) {
    QImage img = finish_icon([&](QPainter& p) {
        QRadialGradient g(QPointF(26, 22), 36);
        g.setColorAt(0.0, QColor(250, 226, 160));
        g.setColorAt(0.7, QColor(190, 140, 60));
        g.setColorAt(1.0, QColor(110, 70, 24));
        p.setPen(QPen(QColor(50, 30, 10), 2));
        p.setBrush(g);
        p.drawEllipse(QRectF(3, 3, 58, 58));
        p.setPen(QPen(QColor(255, 240, 200, 120), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(7, 7, 50, 50));
        symbol(p);
    });
    // The disc with its 2-pixel pen reaches only to (2, 2), so this pixel lies outside it; setting
    // it here makes sure the screens read the key colour from it.
    img.setPixelColor(1, 1, key_colour);
    return img;
}

// The dark outline colour shared by the button symbols.
const QColor ink(40, 24, 10);

QImage button_options() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(90, 70, 50));
        QPainterPath gear;
        for (int k = 0; k < 16; ++k) {
            const double a = k * pi / 8;
            // Sixteen vertices 22.5 degrees apart alternate between radius 18 and radius 13, which
            // gives eight teeth.
            const double r = k % 2 ? 13 : 18;
            const QPointF pt(32 + std::cos(a) * r, 32 + std::sin(a) * r);
            if (k == 0) gear.moveTo(pt); else gear.lineTo(pt);
        }
        gear.closeSubpath();
        p.drawPath(gear);
        p.setBrush(QColor(230, 200, 140));
        p.drawEllipse(QPointF(32, 32), 6, 6);
    });
}

QImage button_examine() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        // The handle is drawn before the lens so the lens covers the handle's inner end.
        p.drawLine(QPointF(38, 38), QPointF(50, 50));
        p.setPen(QPen(ink, 3));
        p.setBrush(QColor(190, 220, 240));
        p.drawEllipse(QPointF(28, 28), 13, 13);
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.drawArc(QRectF(20, 20, 14, 14), 100 * 16, 70 * 16);
    });
}

QImage button_backpack() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(120, 70, 34));
        p.drawRoundedRect(QRectF(18, 18, 28, 32), 6, 6);
        p.setBrush(QColor(150, 90, 44));
        p.drawRoundedRect(QRectF(18, 18, 28, 14), 6, 6);
        p.setBrush(Qt::NoBrush);
        // The arc covers 0 to 180 degrees, the top half of its rectangle, as a handle above the
        // flap.
        p.drawArc(QRectF(24, 10, 16, 14), 0, 180 * 16);
        p.setBrush(QColor(220, 190, 90));
        p.drawRect(QRectF(29, 28, 6, 6));
    });
}

QImage button_map() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(240, 228, 190));
        QPainterPath sheet;
        // The outline zigzags between y 14 and 18 on top and 46 and 50 below, which makes three
        // folded panels; the two lines drawn next mark the folds.
        sheet.moveTo(14, 18);
        sheet.lineTo(26, 14);
        sheet.lineTo(38, 18);
        sheet.lineTo(50, 14);
        sheet.lineTo(50, 46);
        sheet.lineTo(38, 50);
        sheet.lineTo(26, 46);
        sheet.lineTo(14, 50);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.drawLine(QPointF(26, 14), QPointF(26, 46));
        p.drawLine(QPointF(38, 18), QPointF(38, 50));
        p.setPen(QPen(QColor(170, 30, 20), 2));
        p.drawLine(QPointF(30, 28), QPointF(36, 34));
        p.drawLine(QPointF(36, 28), QPointF(30, 34));
    });
}

QImage button_pickup() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(240, 200, 160));
        QPainterPath hand;
        hand.moveTo(20, 48);
        hand.lineTo(20, 30);
        hand.quadTo(20, 26, 24, 26);
        hand.lineTo(24, 18);
        hand.quadTo(27, 14, 30, 18);
        hand.lineTo(30, 26);
        hand.lineTo(30, 16);
        hand.quadTo(33, 12, 36, 16);
        hand.lineTo(36, 26);
        hand.lineTo(36, 18);
        hand.quadTo(39, 14, 42, 18);
        hand.lineTo(42, 34);
        hand.lineTo(46, 28);
        hand.quadTo(50, 28, 48, 34);
        hand.lineTo(40, 48);
        hand.closeSubpath();
        p.drawPath(hand);
    });
}

QImage button_talk() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(250, 246, 230));
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(12, 16, 40, 26), 10, 10);
        QPainterPath tail;
        tail.moveTo(22, 40);
        tail.lineTo(18, 52);
        tail.lineTo(32, 41);
        // The bubble and tail are merged into one path so the outline has no seam where they meet.
        p.drawPath(bubble.united(tail));
        p.setBrush(ink);
        for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(22 + k * 10, 29), 2.5, 2.5);
    });
}

QImage button_exit() {
    return button([](QPainter& p) {
        p.setPen(QPen(QColor(150, 30, 20), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 22), QPointF(42, 42));
        p.drawLine(QPointF(42, 22), QPointF(22, 42));
    });
}

QImage button_use() {
    return button([](QPainter& p) {
        // A hand turning a key.
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(230, 190, 80));
        p.drawEllipse(QRectF(14, 22, 16, 16));
        p.drawRect(QRectF(29, 27, 20, 6));
        p.drawRect(QRectF(42, 33, 4, 7));
        p.setPen(QPen(QColor(30, 90, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc spans 30 to 150 degrees over the upper half of its circle, with the short line
        // at its left end.
        p.drawArc(QRectF(12, 10, 40, 40), 30 * 16, 120 * 16);
        p.drawLine(QPointF(18, 17), QPointF(14, 12));
    });
}

QImage button_drop() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(40, 90, 40));
        // A downward arrow, drawn first, that ends just above the ground line at y = 50.
        QPainterPath arrow;
        arrow.moveTo(27, 12);
        arrow.lineTo(37, 12);
        arrow.lineTo(37, 30);
        arrow.lineTo(45, 30);
        arrow.lineTo(32, 44);
        arrow.lineTo(19, 30);
        arrow.lineTo(27, 30);
        arrow.closeSubpath();
        p.drawPath(arrow);
        p.setPen(QPen(ink, 3));
        p.drawLine(QPointF(16, 50), QPointF(48, 50));
    });
}

QImage button_throw() {
    return button([](QPainter& p) {
        p.setPen(QPen(QColor(150, 40, 20), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(14, 48);
        arc.quadTo(24, 12, 46, 22);
        p.drawPath(arc);
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(150, 40, 20));
        // The filled triangle at the arc's end forms its arrowhead; the two short blue lines below
        // are drawn afterwards.
        p.drawPolygon(QPolygonF({QPointF(50, 24), QPointF(38, 14), QPointF(40, 30)}));
        p.setPen(QPen(QColor(40, 90, 140), 2));
        p.drawLine(QPointF(36, 50), QPointF(52, 50));
        p.drawLine(QPointF(40, 54), QPointF(50, 54));
    });
}

// Direction icons: a signpost arrow; up and down are a stair with an arrow.
QImage direction(double angle_degrees) {
    return finish_icon([&](QPainter& p) {
        QRadialGradient g(QPointF(26, 22), 36);
        g.setColorAt(0.0, QColor(120, 170, 200));
        g.setColorAt(1.0, QColor(20, 50, 80));
        p.setPen(QPen(QColor(10, 20, 30), 2));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
        // Translating to the centre first makes the rotation turn the arrow around (32, 32) rather
        // than around the corner.
        p.translate(32, 32);
        p.rotate(angle_degrees);
        QPainterPath arrow;
        // At angle 0 the arrow points up, with its tip at (0, −22). In y-down coordinates rotate
        // turns it clockwise, so 90 points right and 180 points down.
        arrow.moveTo(0, -22);
        arrow.lineTo(16, -2);
        arrow.lineTo(6, -2);
        arrow.lineTo(6, 20);
        arrow.lineTo(-6, 20);
        arrow.lineTo(-6, -2);
        arrow.lineTo(-16, -2);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(40, 24, 10), 2));
        p.setBrush(QColor(250, 220, 140));
        p.drawPath(arrow);
    });
}

QImage stairs_icon(bool up) {
    return finish_icon([&](QPainter& p) {
        QRadialGradient g(QPointF(26, 22), 36);
        g.setColorAt(0.0, QColor(120, 170, 200));
        g.setColorAt(1.0, QColor(20, 50, 80));
        p.setPen(QPen(QColor(10, 20, 30), 2));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
        QPainterPath steps;
        steps.moveTo(10, 52);
        // Four steps, each 10 wide and 9 high, rise from left to right; the top tread is at y = 52
        // − 36 = 16.
        for (int k = 0; k < 4; ++k) {
            steps.lineTo(10 + k * 10, 52 - (k + 1) * 9);
            steps.lineTo(20 + k * 10, 52 - (k + 1) * 9);
        }
        steps.lineTo(50, 52);
        steps.closeSubpath();
        p.setPen(QPen(QColor(40, 24, 10), 2));
        p.setBrush(QColor(200, 190, 170));
        p.drawPath(steps);
        p.setPen(QPen(QColor(250, 220, 140), 4, Qt::SolidLine, Qt::RoundCap));
        // The arrow sits in the empty top-left corner above the steps: its head is at (30, 14)
        // when up and at (30, 30) when down.
        if (up) {
            p.drawLine(QPointF(14, 30), QPointF(30, 14));
            p.drawLine(QPointF(30, 14), QPointF(20, 14));
            p.drawLine(QPointF(30, 14), QPointF(30, 24));
        } else {
            p.drawLine(QPointF(14, 14), QPointF(30, 30));
            p.drawLine(QPointF(30, 30), QPointF(20, 30));
            p.drawLine(QPointF(30, 30), QPointF(30, 20));
        }
    });
}

}  // namespace

void make_interface(Output& out) {
    save_picture(out, back1(), "interface/back1");
    save_picture(out, back2(), "interface/back2");
    save_picture(out, back3(), "interface/back3");
    save_picture(out, back4(), "interface/back4");
    save_picture(out, back5(), "interface/back5");
    save_picture(out, back6(), "interface/back6");
    save_picture(out, back7(), "interface/back7");
    save_picture(out, glogo(), "interface/glogo");
    save_picture(out, hlogo(), "interface/hlogo");
    save_picture(out, button_options(), "interface/options");
    save_picture(out, button_examine(), "interface/examine");
    save_picture(out, button_backpack(), "interface/batoh");
    save_picture(out, button_map(), "interface/mapa");
    save_picture(out, button_pickup(), "interface/pickup");
    save_picture(out, button_talk(), "interface/talk");
    save_picture(out, button_exit(), "interface/exit");
    save_picture(out, button_use(), "interface/use");
    save_picture(out, button_drop(), "interface/drop");
    save_picture(out, button_throw(), "interface/throw");
    // These angles follow the clockwise rotation in direction: 0 up for n, 90 right for e, 180
    // down for s and 270 left for w.
    save_picture(out, direction(0), "interface/n");
    save_picture(out, direction(180), "interface/s");
    save_picture(out, direction(270), "interface/w");
    save_picture(out, direction(90), "interface/e");
    save_picture(out, stairs_icon(true), "interface/hore");
    save_picture(out, stairs_icon(false), "interface/dole");
}

}  // namespace demo_assets
