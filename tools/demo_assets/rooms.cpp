// The eleven room pictures (576 x 324), one function per room, and the scenery only rooms use.
#include "kit.h"
#include "subjects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo_assets {

namespace {

// The glow, five times the disc's radius, is painted first so the disc sits on top of its own
// halo.
void sun(QPainter& p, QPointF centre, double radius) {
    glow(p, centre, radius * 5, QColor(255, 190, 120), 170);
    p.setBrush(QColor(255, 222, 150));
    p.drawEllipse(centre, radius, radius);
}

// Each cloud is five flattened ellipses scattered across a random width of 50 to 130 pixels around
// a point in the band. Each ellipse has its own alpha of 50 to 110 and a half-height of 3 to 8, so
// the overlaps build soft streaks.
void clouds(QPainter& p, Rng& rng, const QRectF& band, int count, const QColor& colour) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double cx = rng.uniform(band.left(), band.right());
        const double cy = rng.uniform(band.top(), band.bottom());
        const double w = rng.uniform(50, 130);
        for (int k = 0; k < 5; ++k) {
            p.setBrush(alpha(colour, rng.integer(50, 110)));
            p.drawEllipse(QPointF(cx + rng.uniform(-w / 2, w / 2), cy + rng.uniform(-3, 3)),
                          rng.uniform(w / 4, w / 2), rng.uniform(3, 8));
        }
    }
}

// Two quadratic curves meeting at the point form the spread wings. The span is twice size and the
// stroke is size / 6 wide with a floor of 1, so size 12 draws 24 across with a 2-pixel line.
void gull(QPainter& p, QPointF at, double size, const QColor& colour = QColor(240, 236, 230)) {
    QPainterPath path;
    path.moveTo(at.x() - size, at.y());
    path.quadTo(at.x() - size / 2, at.y() - size * 0.6, at.x(), at.y());
    path.quadTo(at.x() + size / 2, at.y() - size * 0.6, at.x() + size, at.y());
    p.setPen(QPen(colour, std::max(1.0, size / 6), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void planks(QPainter& p, const QRectF& r, Rng& rng, QColor base, bool vertical) {
    // One plank more than fit whole, so the far edge is always reached. A 576-wide wall of
    // vertical planks gets 576 / 34 = 16 plus 1, 17 planks, and the last one, starting at 544, is
    // cut to 32 by the intersection below. A 74-high floor of horizontal planks gets 3, with the
    // third cut to 22.
    const int count = vertical ? static_cast<int>(r.width() / 34) + 1 : static_cast<int>(r.height() / 26) + 1;
    for (int i = 0; i < count; ++i) {
        QRectF plank = vertical ? QRectF(r.left() + i * 34, r.top(), 34, r.height())
                                : QRectF(r.left(), r.top() + i * 26, r.width(), 26);
        plank = plank.intersected(r);
        // lighter() with a factor under 100 darkens, so each plank's shade falls between 90 and
        // 115 percent of the base.
        const QColor c = base.lighter(90 + rng.integer(0, 25));
        QLinearGradient g(plank.topLeft(), vertical ? plank.topRight() : plank.bottomLeft());
        g.setColorAt(0.0, c.lighter(115));
        g.setColorAt(1.0, c.darker(125));
        p.setPen(QPen(base.darker(260), 1.5));
        p.setBrush(g);
        p.drawRect(plank);
        p.setPen(QPen(alpha(base.darker(180), 90), 1));
        for (int k = 0; k < 3; ++k) {
            // Each plank takes three grain lines. The offset of 4 to 30 is scaled by 0.9 across a
            // 34-wide plank or by 0.7 down a 26-high one, so the grain stays inside the plank.
            const double o = rng.uniform(4, 30);
            if (vertical)
                p.drawLine(QPointF(plank.left() + o * 0.9, plank.top()), QPointF(plank.left() + o * 0.9, plank.bottom()));
            else
                p.drawLine(QPointF(plank.left(), plank.top() + o * 0.7), QPointF(plank.right(), plank.top() + o * 0.7));
        }
    }
}

// Rough stone for caves and tunnels: many dim blobs, lit from `light`.
void cave_stone(QPainter& p, const QRectF& r, Rng& rng, QPointF light, QColor base, double reach, int count = 180) {
    // The background is darker than the base by a factor of 2.4, so the gaps between blobs read as
    // deep cracks.
    p.fillRect(r, base.darker(240));
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        const double d = std::hypot(c.x() - light.x(), c.y() - light.y());
        // Light falls off as a bell curve of distance: 1 at the light, about 0.37 at reach and
        // about 0.02 at twice reach. With reach 220, a blob 220 pixels away gets 0.37 before the
        // random 0.5 to 1.0 factor.
        const double lit = std::exp(-std::pow(d / reach, 2));
        const double w = rng.uniform(20, 70), h = rng.uniform(14, 44);
        // The weight passed to mix, between the base darkened by 3.2 and the base itself, is that
        // falloff times a random factor.
        QColor col = mix(base.darker(320), base, lit * rng.uniform(0.5, 1.0));
        QLinearGradient g(c - QPointF(w / 2, h / 2), c + QPointF(w / 2, h / 2));
        g.setColorAt(0.0, col.lighter(130));
        g.setColorAt(1.0, col.darker(170));
        p.setPen(QPen(alpha(QColor(0, 0, 0), 140), 1));
        p.setBrush(g);
        // Nine points at roughness 0.25 keep each stone a lumpy oval.
        p.drawPath(blob(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), rng, 9, 0.25));
    }
}

void water_pool(QPainter& p, const QRectF& r, Rng& rng, QColor tint) {
    // The water darkens towards the bottom, from the tint divided by 1.6 at the top edge to the
    // tint divided by 4 at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, tint.darker(160));
    g.setColorAt(1.0, tint.darker(400));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(g);
    // The outline is smoother than the stones (roughness 0.08), so the pool's edge reads as a
    // waterline.
    p.drawPath(blob(r, rng, 16, 0.08));
    for (int i = 0; i < 40; ++i) {
        // Ripple strokes start inside the middle 80 % of the width and 60 % of the height, and run
        // 6 to 20 pixels to the right.
        const double x = rng.uniform(r.left() + r.width() * 0.1, r.right() - r.width() * 0.1);
        const double y = rng.uniform(r.top() + r.height() * 0.2, r.bottom() - r.height() * 0.2);
        p.setPen(QPen(alpha(tint.lighter(170), 90), 1));
        p.drawLine(QPointF(x, y), QPointF(x + rng.uniform(6, 20), y));
    }
}

void vignette(QPainter& p, int w, int h, int strength = 150) {
    // The radius is the diagonal divided by 1.7; for 576 x 324 that is about 661 / 1.7, roughly
    // 389. The middle, out to 55 % of that (about 214 pixels), stays clear. The corners, about 330
    // away, lie at 85 % of the radius and so reach only two thirds of strength.
    QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::hypot(w, h) / 1.7);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, strength));
    p.fillRect(0, 0, w, h, g);
}

// Every room picture is this size, and the vignette and the full-width fills use it.
constexpr int room_w = 576, room_h = 324;

QImage room_jetty() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(11);
    const double horizon = 150;
    dusk_sky(p, room_w, horizon, rng);
    clouds(p, rng, QRectF(0, 60, room_w, 70), 7, QColor(255, 170, 150));
    // The sun sits on the horizon at x 150, the same x that is handed to sea on the next line.
    sun(p, QPointF(150, horizon), 18);
    sea(p, QRectF(0, horizon, room_w, room_h - horizon), rng, 150);
    // The island's cliff with the dark lighthouse, on the right.
    QPainterPath cliff;
    cliff.moveTo(360, horizon + 4);
    cliff.cubicTo(390, 120, 420, 104, 470, 102);
    cliff.lineTo(576, 96);
    cliff.lineTo(576, 230);
    cliff.lineTo(360, 230);
    cliff.closeSubpath();
    QLinearGradient cg(0, 96, 0, 230);
    cg.setColorAt(0.0, QColor(60, 52, 70));
    cg.setColorAt(1.0, QColor(18, 16, 26));
    p.setPen(QPen(QColor(10, 8, 14), 1.5));
    p.setBrush(cg);
    p.drawPath(cliff);
    p.setPen(QPen(QColor(90, 120, 70), 3));
    // A strip of grass runs along the cliff top and ends at the right edge.
    p.drawLine(QPointF(440, 104), QPointF(576, 97));
    // The dark, unlit tower stands on the cliff top at x 500, where the grass line starts at y
    // 104.
    lighthouse(p, 500, 104, 68, 24, false);
    // The jetty in perspective, reaching out from the viewer.
    QPainterPath deck;
    // The deck is a trapezoid 290 wide at the bottom edge, narrowing to 56 wide at y 196.
    deck.moveTo(150, room_h);
    deck.lineTo(262, 196);
    deck.lineTo(318, 196);
    deck.lineTo(440, room_h);
    deck.closeSubpath();
    p.setPen(QPen(QColor(26, 16, 10), 2));
    QLinearGradient dg(0, 196, 0, room_h);
    dg.setColorAt(0.0, QColor(96, 70, 56));
    dg.setColorAt(1.0, QColor(150, 104, 70));
    p.setBrush(dg);
    p.drawPath(deck);
    p.setPen(QPen(QColor(50, 32, 22), 1.5));
    for (int i = 1; i < 18; ++i) {
        // Plank seams crowd towards the far end because t grows as (i / 18) to the power 1.8. For
        // i = 9, t ≈ 0.287, giving a seam at y ≈ 233 from x ≈ 230 to x ≈ 353, both ends
        // interpolated along the deck's sides.
        const double t = std::pow(i / 18.0, 1.8);
        const double y = 196 + t * (room_h - 196);
        const double l = 262 + (150 - 262) * t, r = 318 + (440 - 318) * t;
        p.drawLine(QPointF(l, y), QPointF(r, y));
    }
    // Piles and bollards.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) {
            // Five posts per side sit at t = (i / 5) to the power 1.6, from 0 up to about 0.70, so
            // the nearest post stops at y ≈ 286, short of the bottom edge. Width grows from 4 to
            // about 14, and each post reaches 18 × (0.3 + t) above the deck edge and 8 + 30 × t
            // below it.
            const double t = std::pow(i / 5.0, 1.6);
            const double y = 196 + t * (room_h - 196);
            const double x = side == 0 ? 262 + (150 - 262) * t : 318 + (440 - 318) * t;
            const double w = 4 + 14 * t;
            p.setPen(QPen(QColor(14, 10, 8), 1));
            p.setBrush(QColor(58, 40, 30));
            p.drawRect(QRectF(x - w / 2, y - 18 * (0.3 + t), w, 18 * (0.3 + t) + 8 + 30 * t));
        }
    // A coil of rope on the planks.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(200, 170, 110), 3));
        // Four ellipses, each shrinking by 5 across and by 1.6 down, make the coil.
        p.drawEllipse(QPointF(372, 296), 26 - k * 5, 9 - k * 1.6);
    }
    gull(p, QPointF(230, 70), 12);
    gull(p, QPointF(270, 92), 8);
    gull(p, QPointF(420, 60), 10);
    vignette(p, room_w, room_h, 110);
    return img;
}

QImage room_path() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(12);
    const double horizon = 140;
    dusk_sky(p, room_w, horizon, rng);
    clouds(p, rng, QRectF(0, 40, room_w, 80), 8, QColor(255, 160, 160));
    // The low sun at x 60 again uses the same x that is passed to sea.
    sun(p, QPointF(60, horizon), 14);
    sea(p, QRectF(0, horizon, room_w, room_h - horizon), rng, 60);
    // The grassy headland.
    QPainterPath land;
    land.moveTo(120, room_h);
    land.cubicTo(150, 220, 200, 190, 260, 180);
    land.cubicTo(360, 170, 460, 160, 576, 168);
    land.lineTo(576, room_h);
    land.closeSubpath();
    QLinearGradient lg(0, 160, 0, room_h);
    lg.setColorAt(0.0, QColor(86, 110, 70));
    lg.setColorAt(1.0, QColor(30, 46, 30));
    p.setPen(QPen(QColor(16, 24, 14), 1.5));
    p.setBrush(lg);
    p.drawPath(land);
    // Sea thrift on the slope.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        // Points are tried across the lower right, and any outside the headland are skipped, so
        // fewer than 160 flowers appear. Skipped points draw no colour numbers, which shifts the
        // numbers used afterwards.
        const QPointF at(rng.uniform(150, 576), rng.uniform(190, 320));
        if (!land.contains(at)) continue;
        p.setBrush(QColor(230, rng.integer(120, 170), rng.integer(170, 200), 200));
        p.drawEllipse(at, 1.6, 1.6);
    }
    // The path winding up to the tower.
    QPainterPath track;
    track.moveTo(300, room_h);
    track.cubicTo(250, 270, 380, 240, 300, 205);
    track.cubicTo(270, 192, 250, 186, 248, 176);
    p.setBrush(Qt::NoBrush);
    // The track is stroked twice, first 20 wide in dark brown and then 15 wide in sand on top,
    // which leaves a 2.5-pixel dark edge on each side.
    p.setPen(QPen(QColor(60, 46, 34), 20, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(track);
    p.setPen(QPen(QColor(200, 170, 120), 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(track);
    // The track ends at (248, 176), just above the tower's base at (248, 180), so the path runs
    // right up to its foot.
    lighthouse(p, 248, 180, 124, 38, false);
    // The cottage on the right with smoke from its chimney.
    const QRectF walls(420, 140, 100, 48);
    p.setPen(QPen(QColor(30, 24, 20), 1.5));
    p.setBrush(QColor(220, 210, 190));
    p.drawRect(walls);
    QPainterPath roof;
    roof.moveTo(410, 142);
    roof.lineTo(470, 104);
    roof.lineTo(530, 142);
    roof.closeSubpath();
    p.setBrush(QColor(70, 50, 56));
    p.drawPath(roof);
    p.setBrush(QColor(90, 80, 80));
    // The chimney is 496 to 506 across, and the smoke below rises from it.
    p.drawRect(QRectF(496, 104, 10, 22));
    p.setBrush(QColor(255, 200, 110));
    p.drawRect(QRectF(438, 154, 16, 14));
    // The glow is centred on the lit window, (446, 161).
    glow(p, QPointF(446, 161), 24, QColor(255, 200, 110), 120);
    p.setPen(QPen(QColor(30, 24, 20), 1.5));
    p.setBrush(QColor(80, 50, 36));
    p.drawRect(QRectF(478, 160, 14, 28));
    // Smoke puffs start above the chimney at (501, 96). Each step drifts 7 left and 10 up with a
    // small sine wobble, growing as it fades: alpha goes from 120 down to 36 at k = 6.
    for (int k = 0; k < 7; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 190, 200, 120 - k * 14));
        p.drawEllipse(QPointF(501 - k * 7 + std::sin(k) * 4, 96 - k * 10), 6 + k * 2.2, 5 + k * 1.6);
    }
    gull(p, QPointF(330, 60), 9);
    gull(p, QPointF(180, 84), 7);
    vignette(p, room_w, room_h, 110);
    return img;
}

QImage room_cottage() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(13);
    // Vertical planks form the back wall above y 250 and horizontal ones form the floor below.
    // Both share one generator, so each plank's shade follows on from the last in turn.
    planks(p, QRectF(0, 0, room_w, 250), rng, QColor(120, 78, 46), true);
    planks(p, QRectF(0, 250, room_w, 74), rng, QColor(96, 62, 38), false);
    p.setPen(QPen(QColor(40, 24, 14), 6));
    // A thick dark line covers the join between wall and floor.
    p.drawLine(QPointF(0, 250), QPointF(room_w, 250));
    // Beams.
    p.setPen(QPen(QColor(30, 18, 10), 1));
    p.setBrush(QColor(70, 44, 26));
    p.drawRect(QRectF(0, 0, room_w, 18));
    // The window: dusk over the sea.
    const QRectF window(60, 60, 130, 110);
    {
        // The window's view is drawn in its own coordinates. The clip keeps it inside the frame
        // and the translation makes (0, 0) the window's corner, so dusk_sky and sea can be called
        // as for a full room. A separate generator seeded 5 leaves the room's own sequence
        // untouched, and restore() undoes clip and translation before the frame is drawn.
        p.save();
        p.setClipRect(window);
        p.translate(window.topLeft());
        Rng sky_rng(5);
        // The horizon sits at 70 of the window's 110 pixels, with 12 stars, and the sea fills the
        // remaining 40.
        dusk_sky(p, window.width(), 70, sky_rng, 12);
        sea(p, QRectF(0, 70, window.width(), 40), sky_rng, 40);
        p.restore();
    }
    p.setPen(QPen(QColor(60, 36, 20), 7));
    p.setBrush(Qt::NoBrush);
    // The frame and its cross bars are drawn after the view so they cover its edges.
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
    // A chair by the window.
    p.setPen(QPen(QColor(30, 18, 10), 2));
    p.setBrush(QColor(110, 60, 34));
    p.drawRect(QRectF(90, 200, 70, 12));
    p.drawRect(QRectF(92, 150, 10, 100));
    p.drawRect(QRectF(150, 210, 8, 40));
    p.drawRect(QRectF(92, 210, 8, 40));
    // Nets hanging from the beam.
    p.setPen(QPen(QColor(200, 190, 150, 170), 1));
    // Eleven strands run each way. The hanging ones fan from 9-pixel steps at the beam to 7-pixel
    // steps at y 120, and the cross strands, every 10 pixels, sag by up to 3 following a sine of
    // their index.
    for (int i = 0; i <= 10; ++i) {
        p.drawLine(QPointF(240 + i * 9, 18), QPointF(250 + i * 7, 120));
        p.drawLine(QPointF(240, 18 + i * 10), QPointF(330, 18 + i * 10 + std::sin(i) * 3));
    }
    // Oilskins on pegs.
    p.setPen(QPen(QColor(40, 30, 0), 1.5));
    p.setBrush(QColor(220, 180, 40));
    QPainterPath coat;
    coat.moveTo(360, 40);
    coat.lineTo(340, 150);
    coat.lineTo(390, 150);
    coat.lineTo(374, 40);
    coat.closeSubpath();
    p.drawPath(coat);
    // The iron stove with its glowing grate and kettle.
    const QRectF stove(410, 150, 110, 100);
    p.setPen(QPen(QColor(10, 10, 10), 2));
    QLinearGradient sg(stove.topLeft(), stove.topRight());
    sg.setColorAt(0.0, QColor(60, 60, 66));
    sg.setColorAt(0.5, QColor(30, 30, 34));
    sg.setColorAt(1.0, QColor(14, 14, 16));
    p.setBrush(sg);
    p.drawRect(stove);
    // The stovepipe runs from the beam down to the stove's top at y 150.
    p.drawRect(QRectF(450, 20, 26, 130));
    p.setBrush(QColor(255, 140, 40));
    p.drawRect(QRectF(430, 196, 70, 30));
    // The grate's glow has radius 110, so its light spreads across the nearby wall and floor.
    glow(p, QPointF(465, 211), 110, QColor(255, 140, 50), 150);
    p.setPen(QPen(QColor(10, 10, 10), 2));
    // Five bars, 14 apart, are drawn across the grate.
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(436 + k * 14, 196), QPointF(436 + k * 14, 226));
    p.setBrush(QColor(40, 40, 44));
    // The kettle sits on the stove top, with a spout line and then four steam puffs rising and
    // fading to the upper right.
    p.drawEllipse(QRectF(424, 122, 44, 30));
    p.drawLine(QPointF(466, 130), QPointF(482, 118));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        p.setBrush(QColor(240, 240, 240, 90 - k * 18));
        p.drawEllipse(QPointF(486 + k * 5, 110 - k * 9), 4 + k * 2, 3 + k);
    }
    // The brass key on its nail.
    p.setPen(QPen(QColor(70, 50, 10), 1.5));
    p.setBrush(QColor(230, 190, 70));
    p.drawEllipse(QRectF(488, 58, 12, 12));
    p.drawRect(QRectF(493, 70, 3, 20));
    // A broad, faint warm glow covers the middle of the room before the vignette darkens its
    // edges.
    glow(p, QPointF(300, 150), 260, QColor(255, 170, 90), 60);
    vignette(p, room_w, room_h, 150);
    return img;
}

QImage room_beach() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(14);
    const double horizon = 130;
    dusk_sky(p, room_w, horizon, rng);
    clouds(p, rng, QRectF(0, 50, room_w, 60), 6, QColor(255, 150, 150));
    sun(p, QPointF(240, horizon), 16);
    // The sea is only 120 tall and ends at y 250; the sand drawn next covers it below its curved
    // top edge.
    sea(p, QRectF(0, horizon, room_w, 120), rng, 240);
    // The sand, curving round the cove, with a line of foam.
    QPainterPath sand;
    sand.moveTo(0, 220);
    sand.cubicTo(160, 196, 360, 200, 576, 224);
    sand.lineTo(576, room_h);
    sand.lineTo(0, room_h);
    sand.closeSubpath();
    QLinearGradient sg(0, 196, 0, room_h);
    sg.setColorAt(0.0, QColor(214, 170, 140));
    sg.setColorAt(1.0, QColor(150, 110, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawPath(sand);
    QPainterPath foam;
    // The foam is the sand's top edge drawn again as an open curve, so it sits exactly on the
    // waterline.
    foam.moveTo(0, 220);
    foam.cubicTo(160, 196, 360, 200, 576, 224);
    p.setPen(QPen(QColor(250, 240, 240, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(foam);
    // Of 300 random points, only those inside the sand are dotted as grains.
    for (int i = 0; i < 300; ++i) {
        const QPointF at(rng.uniform(0, 576), rng.uniform(210, 324));
        if (!sand.contains(at)) continue;
        p.setPen(QPen(QColor(120, 90, 80, 90), 1));
        p.drawPoint(at);
    }
    // The cliff at the back right, with kelp hanging over its foot.
    QPainterPath cliff;
    cliff.moveTo(380, 226);
    cliff.cubicTo(396, 150, 420, 60, 470, 20);
    cliff.lineTo(576, 0);
    cliff.lineTo(576, 240);
    cliff.closeSubpath();
    QLinearGradient cg(380, 0, 576, 0);
    cg.setColorAt(0.0, QColor(90, 70, 84));
    cg.setColorAt(1.0, QColor(26, 20, 30));
    p.setPen(QPen(QColor(10, 8, 12), 2));
    p.setBrush(cg);
    p.drawPath(cliff);
    p.setPen(QPen(QColor(40, 30, 44), 2));
    // Eight slanting strata lines are drawn on the cliff face.
    for (int i = 0; i < 8; ++i) p.drawLine(QPointF(420 + i * 18, 40 + i * 8), QPointF(400 + i * 20, 220));
    // The 26 kelp strands are 5.5 apart from x 430, each with a random green and random ends, so
    // no two hang alike.
    for (int i = 0; i < 26; ++i) {
        const double x = 430 + i * 5.5;
        p.setPen(QPen(QColor(50, rng.integer(80, 110), 40), 3));
        p.drawLine(QPointF(x, 160 + rng.uniform(-6, 6)), QPointF(x + rng.uniform(-4, 4), 236));
    }
    // Black rocks with basking seals.
    rock(p, QRectF(-30, 230, 200, 110), rng);
    rock(p, QRectF(150, 254, 120, 60), rng);
    rock(p, QRectF(300, 200, 110, 50), rng);
    // A seal is a body ellipse 30s by 10s, a head 28s to the chosen side and 10s up, and an eye 4s
    // further forward. With s = 0.8 facing left, the body is 24 by 8 and the head sits 22.4 to the
    // left.
    auto seal = [&](QPointF at, double s, bool facing_left) {
        p.setPen(QPen(QColor(20, 20, 24), 1.2));
        QLinearGradient g(at - QPointF(0, 10 * s), at + QPointF(0, 10 * s));
        g.setColorAt(0.0, QColor(170, 160, 160));
        g.setColorAt(1.0, QColor(70, 64, 70));
        p.setBrush(g);
        p.drawEllipse(at, 30 * s, 10 * s);
        const QPointF head = at + QPointF(facing_left ? -28 * s : 28 * s, -10 * s);
        p.drawEllipse(head, 9 * s, 8 * s);
        p.setBrush(Qt::black);
        p.drawEllipse(head + QPointF(facing_left ? -4 * s : 4 * s, -2 * s), 1.6 * s, 1.6 * s);
    };
    seal(QPointF(70, 240), 1.0, false);
    seal(QPointF(340, 206), 0.8, true);
    seal(QPointF(210, 262), 0.7, false);
    gull(p, QPointF(300, 60), 10);
    vignette(p, room_w, room_h, 110);
    return img;
}

// Both the shut and the open picture use seed 15, and every random draw happens before the door,
// which takes no random numbers. So yard and yard2 match everywhere except the doorway.
QImage room_yard(bool door_open) {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(15);
    dusk_sky(p, room_w, 230, rng, 40);
    clouds(p, rng, QRectF(0, 60, room_w, 100), 8, QColor(255, 160, 170));
    // Cobbles in perspective.
    QLinearGradient gg(0, 230, 0, room_h);
    gg.setColorAt(0.0, QColor(70, 62, 70));
    gg.setColorAt(1.0, QColor(120, 104, 100));
    p.fillRect(QRectF(0, 230, room_w, room_h - 230), gg);
    for (int row = 0; row < 12; ++row) {
        const double t = row / 12.0;
        // Rows get lower, taller and wider as t grows. Row 6 has t = 0.5 and sits at y 255 with
        // cobbles 25 wide and 8 high; row 11 sits at about 309 with cobbles 37.5 wide and 12 high,
        // still above the bottom edge.
        const double y = 232 + t * t * 92;
        const double h = 3 + 10 * t;
        const double w = 10 + 30 * t;
        // Each row starts at a random negative x so its joints don't line up with the next row's;
        // cobbles sit 2 pixels apart.
        for (double x = -rng.uniform(0, w); x < room_w; x += w + 2) {
            p.setPen(QPen(QColor(30, 26, 30), 1));
            p.setBrush(QColor(110 + rng.integer(-20, 30), 100 + rng.integer(-20, 20), 100 + rng.integer(-20, 20)));
            p.drawRoundedRect(QRectF(x, y, w, h), 3, 3);
        }
    }
    // The base of the tower fills the middle.
    QPainterPath tower;
    tower.moveTo(170, 250);
    // The tower's sides run past the top of the picture to y -10, so only its lower part shows.
    tower.lineTo(206, -10);
    tower.lineTo(370, -10);
    tower.lineTo(406, 250);
    tower.closeSubpath();
    QLinearGradient tg(170, 0, 406, 0);
    tg.setColorAt(0.0, QColor(140, 120, 150));
    tg.setColorAt(0.4, QColor(246, 232, 226));
    tg.setColorAt(1.0, QColor(110, 90, 120));
    p.setPen(QPen(QColor(30, 24, 34), 2));
    p.setBrush(tg);
    p.drawPath(tower);
    p.save();
    // Clipping to the tower keeps the red band and the course lines on the tower's tapering shape;
    // restore() removes the clip again.
    p.setClipPath(tower);
    QLinearGradient red(170, 0, 406, 0);
    red.setColorAt(0.0, QColor(100, 20, 30));
    red.setColorAt(0.4, QColor(210, 54, 52));
    red.setColorAt(1.0, QColor(80, 16, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(0, 20, room_w, 60));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    for (int y = 0; y < 250; y += 16) p.drawLine(QPointF(0, y), QPointF(room_w, y));
    p.restore();
    // The door: an arch of iron, shut or open on the dark stair.
    QPainterPath arch;
    arch.moveTo(250, 250);
    arch.lineTo(250, 150);
    arch.quadTo(288, 104, 326, 150);
    arch.lineTo(326, 250);
    arch.closeSubpath();
    p.setPen(QPen(QColor(20, 16, 20), 3));
    if (door_open) {
        p.setBrush(QColor(14, 10, 16));
        p.drawPath(arch);
        p.save();
        p.setClipPath(arch);
        // Seven steps climb to the right, 6 across and 14 up each, clipped to the doorway so they
        // show only through it.
        for (int k = 0; k < 7; ++k) {
            p.setPen(QPen(QColor(80, 70, 80), 2));
            p.setBrush(QColor(46, 40, 50));
            p.drawRect(QRectF(256 + k * 6, 236 - k * 14, 60, 6));
        }
        p.restore();
        // The door itself swung back against the wall.
        QPainterPath leaf;
        // The open leaf hinges on the arch's right side and reaches out to x 352.
        leaf.moveTo(326, 250);
        leaf.lineTo(326, 150);
        leaf.quadTo(338, 118, 352, 140);
        leaf.lineTo(352, 262);
        leaf.closeSubpath();
        p.setPen(QPen(QColor(10, 10, 12), 2));
        p.setBrush(QColor(70, 76, 84));
        p.drawPath(leaf);
    } else {
        QLinearGradient dg(250, 0, 326, 0);
        dg.setColorAt(0.0, QColor(50, 56, 64));
        dg.setColorAt(0.5, QColor(110, 118, 126));
        dg.setColorAt(1.0, QColor(40, 44, 52));
        p.setBrush(dg);
        p.drawPath(arch);
        p.setPen(QPen(QColor(30, 30, 34), 2));
        // The closed door gets boards every 22 pixels, then a round handle with a keyhole below
        // it.
        for (int y = 160; y < 250; y += 22) p.drawLine(QPointF(252, y), QPointF(324, y));
        p.setBrush(QColor(200, 170, 70));
        p.drawEllipse(QPointF(314, 204), 5, 5);
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(312, 212, 4, 8));
    }
    // The bell post on the right.
    p.setPen(QPen(QColor(20, 14, 10), 2));
    p.setBrush(QColor(80, 54, 36));
    p.drawRect(QRectF(470, 120, 10, 150));
    p.drawRect(QRectF(440, 120, 44, 8));
    QPainterPath bell;
    bell.moveTo(446, 166);
    bell.quadTo(446, 130, 458, 130);
    bell.quadTo(470, 130, 470, 166);
    bell.closeSubpath();
    p.setBrush(QColor(190, 140, 60));
    p.drawPath(bell);
    p.drawLine(QPointF(458, 128), QPointF(458, 124));
    gull(p, QPointF(90, 70), 10);
    gull(p, QPointF(500, 50), 8);
    vignette(p, room_w, room_h, 120);
    return img;
}

QImage room_stair() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(16);
    // The curved wall of the tower, lit from the little windows.
    QLinearGradient wall(0, 0, room_w, 0);
    wall.setColorAt(0.0, QColor(30, 26, 40));
    wall.setColorAt(0.45, QColor(150, 136, 150));
    wall.setColorAt(1.0, QColor(24, 20, 32));
    p.fillRect(0, 0, room_w, room_h, wall);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1));
    // Brick courses are 18 high and 40 long. Every other course starts 20 in, half a brick, so the
    // joints stagger.
    for (int y = 0; y < room_h; y += 18)
        for (int x = (y / 18) % 2 * 20; x < room_w; x += 40) p.drawRect(QRectF(x, y, 40, 18));
    // A small arched window with the sunset in it.
    const QRectF win(240, 30, 60, 90);
    QPainterPath arch;
    arch.moveTo(win.left(), win.bottom());
    arch.lineTo(win.left(), win.top() + 30);
    arch.quadTo(win.center().x(), win.top() - 10, win.right(), win.top() + 30);
    arch.lineTo(win.right(), win.bottom());
    arch.closeSubpath();
    // As in the cottage, the window view is drawn clipped and translated with its own generator
    // (seed 6), then restored before its frame is stroked.
    p.save();
    p.setClipPath(arch);
    p.translate(win.topLeft());
    Rng sky_rng(6);
    dusk_sky(p, win.width(), 70, sky_rng, 8);
    sea(p, QRectF(0, 70, win.width(), 30), sky_rng, 30);
    p.restore();
    p.setPen(QPen(QColor(40, 34, 40), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    // A shaft of evening light.
    QPainterPath shaft;
    shaft.moveTo(win.left(), win.top() + 20);
    shaft.lineTo(win.right(), win.top() + 20);
    shaft.lineTo(420, room_h);
    shaft.lineTo(200, room_h);
    shaft.closeSubpath();
    QLinearGradient lg(0, win.top(), 0, room_h);
    lg.setColorAt(0.0, QColor(255, 190, 140, 70));
    lg.setColorAt(1.0, QColor(255, 190, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawPath(shaft);
    // The spiral stair, seen from a little above: iron treads wind round a central column.
    // Treads behind the column are drawn first, then the column, then the ones in front.
    const double cx = 288, outer_r = 180, inner_r = 14, flat = 0.3, turn = 0.42, rise = 13, ground = 372;
    // Maps an angle, radius and height to the picture. sin gives the sideways offset, cos pushes
    // the point down by up to radius × flat so cos near 1 is the side nearest the viewer, and
    // height lifts it. At theta 0, radius 180 and height 0 the point lands at (288, 426).
    auto at = [&](double theta, double radius, double height) {
        return QPointF(cx + radius * std::sin(theta), ground - height + radius * flat * std::cos(theta));
    };
    struct Tread { double theta, height; };
    std::vector<Tread> treads;
    // There are 34 treads, each 0.42 radians further round and 13 higher, starting at -1.2. That
    // is about 13.9 radians in all, a little over two turns, rising 429, so the top treads run
    // past the picture's top edge.
    for (int i = 0; i < 34; ++i) treads.push_back({i * turn - 1.2, i * rise});
    auto draw_tread = [&](const Tread& t) {
        // depth is the cosine at the tread's middle angle: 1 nearest the viewer and -1 farthest.
        // The mix weight 0.5 + 0.5 × depth therefore runs from 0 at the back to 1 at the front.
        const double depth = std::cos(t.theta + turn / 2);
        QPolygonF top, riser;
        // The top is a wedge: five points along the outer arc, then five back along the inner arc.
        for (int k = 0; k <= 4; ++k) top << at(t.theta + turn * k / 4, outer_r, t.height);
        for (int k = 4; k >= 0; --k) top << at(t.theta + turn * k / 4, inner_r, t.height);
        // The riser hangs from the tread's leading angle, one rise down to the height of the tread
        // below.
        riser << at(t.theta, inner_r, t.height) << at(t.theta, outer_r, t.height)
              << at(t.theta, outer_r, t.height - rise) << at(t.theta, inner_r, t.height - rise);
        const QColor lit = mix(QColor(36, 34, 42), QColor(150, 144, 150), 0.5 + 0.5 * depth);
        p.setPen(QPen(QColor(12, 10, 14), 1.2));
        p.setBrush(lit.darker(160));
        p.drawPolygon(riser);
        p.setBrush(lit);
        p.drawPolygon(top);
        // A rail post at the outer edge, and the handrail to the next post.
        const QPointF foot = at(t.theta, outer_r - 4, t.height);
        const QPointF head = at(t.theta, outer_r - 4, t.height + 34);
        const QPointF next = at(t.theta + turn, outer_r - 4, t.height + rise + 34);
        p.setPen(QPen(QColor(20, 18, 22), 2));
        p.drawLine(foot, head);
        p.setPen(QPen(QColor(110, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, next);
    };
    std::vector<Tread> behind, in_front;
    // Treads with negative depth lie behind the column. Each group is sorted by depth so the
    // farthest is drawn first and nearer treads cover it.
    for (const Tread& t : treads) (std::cos(t.theta + turn / 2) < 0 ? behind : in_front).push_back(t);
    auto by_depth = [turn](const Tread& a, const Tread& b) { return std::cos(a.theta + turn / 2) < std::cos(b.theta + turn / 2); };
    std::sort(behind.begin(), behind.end(), by_depth);
    std::sort(in_front.begin(), in_front.end(), by_depth);
    for (const Tread& t : behind) draw_tread(t);
    QLinearGradient post(cx - inner_r, 0, cx + inner_r, 0);
    post.setColorAt(0.0, QColor(30, 30, 34));
    post.setColorAt(0.5, QColor(130, 126, 136));
    post.setColorAt(1.0, QColor(20, 20, 24));
    p.setPen(QPen(QColor(10, 10, 12), 1.5));
    p.setBrush(post);
    // The column spans the full picture height. It is drawn between the two groups, so it hides
    // the back treads and is hidden by the front ones.
    p.drawRect(QRectF(cx - inner_r, 0, inner_r * 2, room_h));
    for (const Tread& t : in_front) draw_tread(t);
    vignette(p, room_w, room_h, 170);
    return img;
}

QImage room_lamp() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(17);
    // Through the glass: the sky is nearly night, the ship's lights close.
    dusk_sky(p, room_w, 200, rng, 90);
    sea(p, QRectF(0, 200, room_w, 124), rng, 500);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 20));
    QPainterPath hull;
    // A small ship sits near the horizon: a hull, two masts, a sail between them and three lights.
    hull.moveTo(70, 214);
    hull.lineTo(130, 214);
    hull.lineTo(122, 222);
    hull.lineTo(78, 222);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setPen(QPen(QColor(30, 22, 20), 1.5));
    p.drawLine(QPointF(92, 214), QPointF(92, 170));
    p.drawLine(QPointF(110, 214), QPointF(110, 178));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 210, 200, 160));
    p.drawPolygon(QPolygonF({QPointF(93, 172), QPointF(93, 210), QPointF(108, 210)}));
    glow(p, QPointF(80, 216), 10, QColor(255, 60, 40), 230);
    glow(p, QPointF(120, 216), 10, QColor(60, 255, 90), 230);
    glow(p, QPointF(92, 168), 8, QColor(255, 240, 180), 230);
    // Window frames all round.
    p.setPen(QPen(QColor(20, 20, 26), 8));
    // Uprights stand every 96 pixels from 0 to 576 inclusive, seven in all, with two horizontal
    // bars at 60 and 160.
    for (int x = 0; x <= room_w; x += 96) p.drawLine(QPointF(x, 0), QPointF(x, 250));
    p.drawLine(QPointF(0, 60), QPointF(room_w, 60));
    p.drawLine(QPointF(0, 160), QPointF(room_w, 160));
    // Iron floor and parapet.
    QLinearGradient floor(0, 250, 0, room_h);
    floor.setColorAt(0.0, QColor(50, 50, 58));
    floor.setColorAt(1.0, QColor(20, 20, 26));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 248, room_w, room_h - 248), floor);
    p.setPen(QPen(QColor(80, 80, 90), 1));
    // Floor seams fan out from x 290, where x × 1.2 - 58 equals x. A seam starting at 0 ends at
    // -58, and one starting at 552 ends at about 604.
    for (int x = 0; x < room_w; x += 24) p.drawLine(QPointF(x, 250), QPointF(x * 1.2 - 58, room_h));
    // The great lamp: a pedestal and a beehive of glass prisms, dark.
    p.setPen(QPen(QColor(14, 14, 18), 2));
    p.setBrush(QColor(60, 46, 30));
    p.drawRect(QRectF(262, 230, 52, 60));
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(246, 282, 84, 16));
    const QRectF hive(216, 70, 144, 170);
    QLinearGradient glass(hive.topLeft(), hive.topRight());
    glass.setColorAt(0.0, QColor(40, 60, 80, 230));
    glass.setColorAt(0.45, QColor(160, 190, 220, 230));
    glass.setColorAt(1.0, QColor(30, 40, 60, 230));
    p.setBrush(glass);
    p.drawEllipse(hive);
    p.setPen(QPen(QColor(200, 220, 240, 160), 1.5));
    // There are eight prism rings, each as wide as the ellipse at its height: half = sqrt(1 - ((y
    // - centre) / half-height)²) × half-width. Ring 1, at y ≈ 88.9, is 66.1 above the centre at
    // 155, which is 0.778 of 85, so half ≈ 0.628 × 72 ≈ 45. max(0, ...) keeps rounding from taking
    // the root of a negative.
    for (int k = 1; k < 9; ++k) {
        const double y = hive.top() + hive.height() * k / 9;
        const double half = std::sqrt(std::max(0.0, 1 - std::pow((y - hive.center().y()) / (hive.height() / 2), 2))) * hive.width() / 2;
        p.drawLine(QPointF(hive.center().x() - half, y), QPointF(hive.center().x() + half, y));
    }
    p.setPen(QPen(QColor(180, 150, 80), 2));
    p.drawLine(QPointF(hive.center().x(), hive.top()), QPointF(hive.center().x(), hive.bottom()));
    p.setBrush(QColor(30, 28, 26));
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.drawRect(QRectF(280, 150, 16, 30));
    // The telescope on its stand, at the right.
    p.setPen(QPen(QColor(40, 30, 10), 3));
    p.drawLine(QPointF(470, 200), QPointF(440, 300));
    p.drawLine(QPointF(470, 200), QPointF(500, 300));
    p.drawLine(QPointF(470, 200), QPointF(472, 300));
    p.save();
    // The telescope is drawn in its own frame. The origin moves to the stand's top and the frame
    // rotates by -14 degrees, which with Qt's downward y tilts the +x end upwards; restore()
    // returns to room coordinates.
    p.translate(470, 196);
    p.rotate(-14);
    QLinearGradient brass(0, -10, 0, 10);
    brass.setColorAt(0.0, QColor(250, 210, 120));
    brass.setColorAt(1.0, QColor(120, 80, 20));
    p.setPen(QPen(QColor(60, 40, 10), 1.5));
    p.setBrush(brass);
    p.drawRect(QRectF(-50, -9, 100, 18));
    p.drawRect(QRectF(50, -7, 30, 14));
    p.drawRect(QRectF(-70, -11, 20, 22));
    p.restore();
    vignette(p, room_w, room_h, 150);
    return img;
}

QImage room_cavemouth() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(18);
    // The light point lies inside the crack of daylight drawn below, so the stones nearest the
    // crack come out brightest.
    const QPointF light(170, 40);
    cave_stone(p, QRectF(0, 0, room_w, room_h), rng, light, QColor(110, 90, 110), 220);
    // The crack of daylight above.
    QPainterPath crack;
    crack.moveTo(120, 0);
    crack.lineTo(220, 0);
    crack.lineTo(196, 40);
    crack.lineTo(150, 46);
    crack.closeSubpath();
    QLinearGradient cg(0, 0, 0, 46);
    cg.setColorAt(0.0, QColor(250, 170, 110));
    cg.setColorAt(1.0, QColor(150, 90, 120));
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(cg);
    p.drawPath(crack);
    QPainterPath beam;
    // The beam starts at the crack's lower edge and widens to 200 across at y 300, fading out as
    // it goes down.
    beam.moveTo(150, 46);
    beam.lineTo(196, 40);
    beam.lineTo(320, 300);
    beam.lineTo(120, 300);
    beam.closeSubpath();
    QLinearGradient bg(0, 40, 0, 300);
    bg.setColorAt(0.0, QColor(255, 190, 140, 90));
    bg.setColorAt(1.0, QColor(255, 190, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beam);
    // The pool and the ledge running off into black on the right.
    water_pool(p, QRectF(140, 240, 360, 80), rng, QColor(40, 110, 120));
    QPainterPath ledge;
    ledge.moveTo(340, 220);
    ledge.lineTo(576, 160);
    ledge.lineTo(576, 176);
    ledge.lineTo(350, 236);
    ledge.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(QColor(70, 60, 70));
    p.drawPath(ledge);
    // The right side fades almost to black (alpha 250) over its last 196 pixels, swallowing the
    // far end of the ledge.
    QLinearGradient dark(380, 0, 576, 0);
    dark.setColorAt(0.0, QColor(0, 0, 0, 0));
    dark.setColorAt(1.0, QColor(0, 0, 0, 250));
    p.fillRect(QRectF(380, 0, 196, room_h), dark);
    // Rocks underfoot where the light falls.
    rock(p, QRectF(40, 250, 140, 90), rng, QColor(70, 60, 70), QColor(255, 180, 130));
    rock(p, QRectF(-20, 180, 90, 120), rng, QColor(60, 52, 60), QColor(255, 180, 130));
    // Drips catching the light.
    for (int i = 0; i < 12; ++i) {
        const QPointF at(rng.uniform(120, 330), rng.uniform(60, 230));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 230, 255, 160));
        p.drawEllipse(at, 1.3, 2.2);
    }
    vignette(p, room_w, room_h, 200);
    return img;
}

QImage room_tunnel() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(19);
    const QPointF vanish(300, 150);
    p.fillRect(0, 0, room_w, room_h, QColor(8, 6, 10));
    // Rings of rough stone getting smaller and darker towards the vanishing point.
    for (int ring = 0; ring < 12; ++ring) {
        // Ring 0 has scale 1, a 680 by 420 blob larger than the picture, so it fills the edges.
        // Each later ring is smaller and drawn on top, down to ring 11 at scale about 0.157,
        // roughly 107 by 66 around the vanishing point. The colour weight t to the power 0.7
        // changes fastest over the first rings.
        const double t = ring / 12.0;
        const double s = 1.0 - t * 0.92;
        const QRectF r(vanish.x() - 340 * s, vanish.y() - 220 * s, 680 * s, 420 * s);
        const QColor c = mix(QColor(150, 112, 84), QColor(10, 8, 10), std::pow(t, 0.7));
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        p.drawPath(blob(r, rng, 18, 0.07));
    }
    glow(p, vanish, 30, QColor(40, 60, 80), 80);
    // Iron rings set into the walls.
    auto ring = [&](QPointF at, double size) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 30, 26), size / 3));
        p.drawEllipse(at, size, size * 1.2);
        p.setPen(QPen(QColor(160, 110, 70), size / 8));
        p.drawEllipse(at, size, size * 1.2);
    };
    // Larger rings near the sides and smaller ones near the middle follow the tunnel's
    // perspective.
    ring(QPointF(80, 140), 12);
    ring(QPointF(500, 150), 12);
    ring(QPointF(190, 148), 6);
    ring(QPointF(410, 150), 6);
    // Worn floor.
    QPainterPath floor;
    // The floor narrows to 40 across at y 180, just below the vanishing point.
    floor.moveTo(60, room_h);
    floor.lineTo(280, 180);
    floor.lineTo(320, 180);
    floor.lineTo(540, room_h);
    floor.closeSubpath();
    QLinearGradient fg(0, 180, 0, room_h);
    fg.setColorAt(0.0, QColor(30, 24, 22));
    fg.setColorAt(1.0, QColor(120, 96, 76));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(floor);
    // The glow is centred 36 below the bottom edge with radius 300, so only its upper part falls
    // on the picture.
    glow(p, QPointF(300, 360), 300, QColor(255, 170, 90), 90);
    vignette(p, room_w, room_h, 170);
    return img;
}

QImage room_grotto() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(20);
    const QPointF fire(300, 270);
    // The fire is the light for the stones here, with a wider reach of 260 and 220 blobs.
    cave_stone(p, QRectF(0, 0, room_w, room_h), rng, fire, QColor(170, 100, 60), 260, 220);
    // An extra warm glow is centred 40 above the fire.
    glow(p, fire - QPointF(0, 40), 330, QColor(255, 140, 60), 120);
    // Sandy floor.
    QPainterPath floor;
    floor.moveTo(0, 250);
    floor.cubicTo(200, 226, 400, 230, 576, 256);
    floor.lineTo(576, room_h);
    floor.lineTo(0, room_h);
    floor.closeSubpath();
    QLinearGradient fg(0, 230, 0, room_h);
    fg.setColorAt(0.0, QColor(130, 84, 50));
    fg.setColorAt(1.0, QColor(70, 40, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(floor);
    // Barrels stacked on the left, crates on the right.
    barrel(p, QRectF(30, 190, 60, 80));
    barrel(p, QRectF(94, 196, 60, 78));
    // The third barrel rests on the two below; its bottom, at 196, meets their tops.
    barrel(p, QRectF(62, 120, 60, 76));
    crate_shape(p, QRectF(440, 190, 80, 70));
    crate_shape(p, QRectF(470, 130, 64, 60), QColor(130, 90, 50));
    crate_shape(p, QRectF(400, 230, 50, 44), QColor(140, 96, 56));
    // The driftwood fire.
    p.setPen(QPen(QColor(30, 16, 8), 2));
    p.setBrush(QColor(90, 60, 40));
    p.drawRoundedRect(QRectF(260, 272, 80, 10), 4, 4);
    p.save();
    // The second log is the same shape rotated 20 degrees about a point near the first log's
    // middle, so the two cross.
    p.translate(300, 276);
    p.rotate(20);
    p.drawRoundedRect(QRectF(-40, -5, 80, 10), 4, 4);
    p.restore();
    flame(p, fire + QPointF(-10, 4), 42);
    flame(p, fire + QPointF(12, 6), 30);
    // Sparks.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        p.setBrush(QColor(255, rng.integer(150, 230), 80, rng.integer(120, 240)));
        // Sparks scatter sideways with a normal spread of 18 around the fire and rise 50 to 150
        // above it, each with a random colour and alpha.
        p.drawEllipse(QPointF(fire.x() + rng.normal(0, 18), fire.y() - rng.uniform(50, 150)), 1.4, 1.4);
    }
    vignette(p, room_w, room_h, 170);
    return img;
}

}  // namespace

// Saves the eleven rooms under their names; yard and yard2 are the same yard with the tower door
// shut and open.
void make_rooms(Output& out) {
    save_picture(out, room_jetty(), "jetty");
    save_picture(out, room_path(), "path");
    save_picture(out, room_cottage(), "cottage");
    save_picture(out, room_beach(), "beach");
    save_picture(out, room_yard(false), "yard");
    save_picture(out, room_yard(true), "yard2");
    save_picture(out, room_stair(), "stair");
    save_picture(out, room_lamp(), "lamp");
    save_picture(out, room_cavemouth(), "cavemouth");
    save_picture(out, room_tunnel(), "tunnel");
    save_picture(out, room_grotto(), "grotto");
}

}  // namespace demo_assets
