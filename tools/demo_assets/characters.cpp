// The character pictures: a 128 x 128 portrait and the 64 x 64 strip icon side by side.
#include "kit.h"
#include "subjects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo_assets {

namespace {

// Builds each character picture as one 192 x 128 image: a framed 128 x 128 portrait on the left
// and a 64 x 64 medallion icon at x = 128. draw_face paints one Face in 128-unit coordinates
// multiplied by a scale s, so the portrait draws it at 1.0 and the icon at 0.5 and both show the
// same figure. character lays down the backdrop, seeded speckles, face and frame, then pastes the
// icon beside them. make_characters saves two fixed faces. The three flags pick the variants:
// shawl or none, cap or hair with a bun, beard or spectacles.
struct Face {
    QColor skin, hair, coat;
    bool beard;
    bool shawl;
    bool cap;
};

// Layers are painted back to front: coat, shawl, neck, head, hair or cap, eyes, nose and mouth,
// then beard or spectacles last, so the beard covers the chin and mouth. The opening pen outlines
// every shape until the spectacles replace it. Every coordinate is multiplied by s; at s = 0.5 the
// coat rectangle (14, 88, 100, 60) becomes (7, 44, 50, 30). At s = 1 it reaches y = 148, past the
// portrait's bottom edge.
void draw_face(QPainter& p, const Face& f, double s) {
    // Shoulders and coat.
    p.setPen(QPen(QColor(14, 10, 10), 2 * s));
    QLinearGradient coat(0, 80 * s, 0, 128 * s);
    coat.setColorAt(0.0, f.coat.lighter(130));
    coat.setColorAt(1.0, f.coat.darker(160));
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(14 * s, 88 * s, 100 * s, 60 * s), 30 * s, 30 * s);
    if (f.shawl) {
        p.setBrush(QColor(150, 60, 70));
        QPainterPath shawl;
        shawl.moveTo(20 * s, 100 * s);
        shawl.quadTo(64 * s, 140 * s, 108 * s, 100 * s);
        shawl.lineTo(100 * s, 92 * s);
        shawl.quadTo(64 * s, 118 * s, 28 * s, 92 * s);
        shawl.closeSubpath();
        p.drawPath(shawl);
    }
    // Neck and head.
    p.setBrush(f.skin.darker(115));
    p.drawRect(QRectF(54 * s, 76 * s, 20 * s, 16 * s));
    QRadialGradient skin(QPointF(56 * s, 48 * s), 40 * s);
    skin.setColorAt(0.0, f.skin.lighter(115));
    skin.setColorAt(1.0, f.skin.darker(130));
    p.setBrush(skin);
    p.drawEllipse(QRectF(38 * s, 22 * s, 52 * s, 62 * s));
    // Hair.
    p.setBrush(f.hair);
    if (f.cap) {
        p.setBrush(QColor(40, 50, 80));
        QPainterPath cap;
        cap.moveTo(34 * s, 36 * s);
        cap.quadTo(64 * s, 4 * s, 94 * s, 36 * s);
        cap.lineTo(98 * s, 40 * s);
        cap.lineTo(30 * s, 40 * s);
        cap.closeSubpath();
        p.drawPath(cap);
    } else {
        QPainterPath hair;
        hair.moveTo(38 * s, 52 * s);
        hair.quadTo(36 * s, 18 * s, 64 * s, 18 * s);
        hair.quadTo(92 * s, 18 * s, 90 * s, 52 * s);
        hair.quadTo(80 * s, 30 * s, 64 * s, 30 * s);
        hair.quadTo(48 * s, 30 * s, 38 * s, 52 * s);
        p.drawPath(hair);
        p.drawEllipse(QRectF(52 * s, 6 * s, 24 * s, 18 * s));  // the bun
    }
    // Eyes, nose, mouth.
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QRectF(50 * s, 46 * s, 10 * s, 6 * s));
    p.drawEllipse(QRectF(68 * s, 46 * s, 10 * s, 6 * s));
    p.setBrush(QColor(40, 60, 90));
    p.drawEllipse(QPointF(55 * s, 49 * s), 2.2 * s, 2.2 * s);
    p.drawEllipse(QPointF(73 * s, 49 * s), 2.2 * s, 2.2 * s);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(64 * s, 52 * s), QPointF(62 * s, 62 * s));
    // Qt arc angles are in sixteenths of a degree, so this arc starts at 200 degrees and spans
    // 140, running along the lower half of its rectangle from 200 to 340 degrees.
    p.drawArc(QRectF(56 * s, 62 * s, 16 * s, 8 * s), 200 * 16, 140 * 16);
    if (f.beard) {
        p.setBrush(f.hair);
        QPainterPath beard;
        beard.moveTo(40 * s, 58 * s);
        beard.quadTo(44 * s, 96 * s, 64 * s, 98 * s);
        beard.quadTo(84 * s, 96 * s, 88 * s, 58 * s);
        beard.quadTo(76 * s, 74 * s, 64 * s, 72 * s);
        beard.quadTo(52 * s, 74 * s, 40 * s, 58 * s);
        p.drawPath(beard);
    } else {
        // Spectacles.
        p.setPen(QPen(QColor(120, 100, 60), 1.5 * s));
        p.drawEllipse(QRectF(48 * s, 43 * s, 14 * s, 12 * s));
        p.drawEllipse(QRectF(66 * s, 43 * s, 14 * s, 12 * s));
        p.drawLine(QPointF(62 * s, 48 * s), QPointF(66 * s, 48 * s));
    }
}

QImage character(const Face& f, const QColor& backdrop, unsigned seed) {
    // 192 = 128 for the portrait plus 64 for the icon beside it.
    QImage img = blank(192, 128, key_colour);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The portrait: a framed painting with a warm backdrop.
        QRadialGradient bg(QPointF(64, 50), 90);
        bg.setColorAt(0.0, backdrop.lighter(140));
        bg.setColorAt(1.0, backdrop.darker(220));
        p.fillRect(QRectF(0, 0, 128, 128), bg);
        Rng rng(seed);
        // Forty soft spots, each with an alpha of only 5 to 20, texture the backdrop; the fixed
        // seed gives the same spots on every run.
        for (int i = 0; i < 40; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, rng.integer(5, 20)));
            p.drawEllipse(QPointF(rng.uniform(0, 128), rng.uniform(0, 128)), rng.uniform(4, 14), rng.uniform(4, 14));
        }
        // The clip keeps the face inside the portrait square. restore drops that clip and returns
        // the pen and brush to how they were before draw_face changed them.
        p.save();
        p.setClipRect(QRectF(0, 0, 128, 128));
        draw_face(p, f, 1.0);
        p.restore();
        p.setPen(QPen(QColor(200, 160, 80), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 124, 124));
        p.setPen(QPen(QColor(90, 60, 20), 1.5));
        p.drawRect(QRectF(4.5, 4.5, 119, 119));
    }
    // The icon: the same face on the key colour, with a round medallion behind it.
    QImage icon = finish_icon([&](QPainter& p) {
        QRadialGradient bg(QPointF(32, 28), 34);
        bg.setColorAt(0.0, backdrop.lighter(150));
        bg.setColorAt(1.0, backdrop.darker(180));
        p.setPen(QPen(QColor(200, 160, 80), 2.5));
        p.setBrush(bg);
        p.drawEllipse(QRectF(2, 2, 60, 60));
        QPainterPath clip;
        // The clip circle is one pixel inside the 60-pixel medallion, so the face never paints
        // over the rim.
        clip.addEllipse(QRectF(3, 3, 58, 58));
        p.setClipPath(clip);
        draw_face(p, f, 0.5);
    });
    {
        QPainter p(&img);
        // The icon goes to the right of the portrait, filling x 128 to 191 and y 0 to 63.
        p.drawImage(128, 0, icon);
    }
    // One pixel of the key colour in the portrait's corner: the player takes the bottom-left
    // pixel as transparent, so only that pixel disappears.
    img.setPixelColor(0, 127, key_colour);
    return img;
}

}  // namespace

void make_characters(Output& out) {
    // Different seeds (60 and 61) give each portrait its own speckles. The first face wears a
    // shawl, its hair in a bun and spectacles; the second has a beard and a cap.
    save_picture(out, character({QColor(236, 196, 170), QColor(214, 214, 220), QColor(70, 80, 110), false, true, false},
                           QColor(150, 90, 50), 60),
                 "chars/marta");
    save_picture(out, character({QColor(200, 150, 120), QColor(200, 196, 190), QColor(150, 130, 90), true, false, true},
                           QColor(140, 70, 30), 61),
                 "chars/silas");
}

}  // namespace demo_assets
