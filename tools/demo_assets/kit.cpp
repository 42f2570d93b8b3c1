// The shared drawing kit: saving, colours, fonts and the scenery several pictures use.
#include "kit.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace demo_assets {

// Joins folder and name with a slash and creates every missing parent directory. The mkpath result
// is not checked, so a directory that cannot be made shows up only as a failed write.
QString Output::path(const QString& relative) {
    const QString full = folder + "/" + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    return full;
}

// Reports the path on stderr and adds to the count; callers go on with the next file.
void Output::failed(const QString& where) {
    std::fprintf(stderr, "make_demo_assets: cannot write %s\n", qPrintable(where));
    ++failures;
}

void save_picture(Output& out, const QImage& image, const QString& name) {
    // Every picture goes under graph/ with a .bmp suffix; for example, "crate" becomes
    // graph/crate.bmp.
    const QString path = out.path("graph/" + name + ".bmp");
    // RGB888 makes the writer produce a plain 24-bit bitmap.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) out.failed(path);
}

QImage blank(int w, int h, const QColor& fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Blends each channel linearly, with t clamped to 0..1 and the result truncated; the result is
    // opaque. For example, a = (20,16,20), b = (220,100,60) and t = 0.5 give (120,58,40).
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(a.red() + (b.red() - a.red()) * t),
                  static_cast<int>(a.green() + (b.green() - a.green()) * t),
                  static_cast<int>(a.blue() + (b.blue() - a.blue()) * t));
}

QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

QFont font(int pixels, bool bold, const QString& family) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int strength) {
    // Full strength at the centre, a third at 40 % of the radius and none at the edge; strength
    // 200 gives 66 at the middle stop.
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, alpha(colour, strength));
    g.setColorAt(0.4, alpha(colour, strength / 3));
    g.setColorAt(1.0, alpha(colour, 0));
    // The pen is left off and the gradient brush left set, so callers must set their own pen and
    // brush afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void dusk_sky(QPainter& p, double width, double horizon, Rng& rng, int stars) {
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0.0, QColor(16, 18, 54));
    g.setColorAt(0.45, QColor(70, 46, 108));
    g.setColorAt(0.78, QColor(192, 92, 112));
    g.setColorAt(1.0, QColor(252, 172, 92));
    p.fillRect(QRectF(0, 0, width, horizon), g);
    p.setPen(Qt::NoPen);
    // Stars fall only in the top 42 % of the sky. Each star takes four draws from rng, in the
    // order x, y, alpha, size, so a given seed gives the same sky, and any change here shifts
    // every later draw from the same rng.
    for (int i = 0; i < stars; ++i) {
        const double x = rng.uniform(0, width);
        const double y = rng.uniform(0, horizon * 0.42);
        p.setBrush(QColor(255, 255, 230, rng.integer(110, 255)));
        const double s = rng.uniform(0.6, 1.7);
        p.drawEllipse(QPointF(x, y), s, s);
    }
}

void sea(QPainter& p, const QRectF& r, Rng& rng, double sun_x) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(96, 70, 118));
    g.setColorAt(0.25, QColor(40, 46, 92));
    g.setColorAt(1.0, QColor(8, 20, 44));
    p.fillRect(r, g);
    // The sunset's road of light on the swell: glints thicken and spread towards the viewer.
    for (int i = 0; i < 320; ++i) {
        // Squaring t bunches the strokes toward the horizon: t = 0.5 lands a quarter of the way
        // down. Spread, length and pen width all grow with t.
        const double t = rng.uniform(0, 1);
        const double y = r.top() + t * t * r.height();
        const double x = rng.normal(sun_x, 20 + 120 * t);
        const double len = 3 + 24 * t;
        // A Gaussian fall-off from sun_x whose width grows from 60 to 220 px with t. At x = sun_x
        // and t = 0 the alpha is 30 + 190 = 220; far from the sun it drops toward 30.
        const double fade = std::exp(-std::pow((x - sun_x) / (60 + 160 * t), 2));
        p.setPen(QPen(QColor(255, 196, 130, static_cast<int>(30 + 190 * fade * (1 - 0.5 * t))), 1 + 1.6 * t));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
    for (int i = 0; i < 200; ++i) {
        const double t = rng.uniform(0, 1);
        const double y = r.top() + t * t * r.height();
        const double x = rng.uniform(r.left(), r.right());
        const double len = 5 + 30 * t;
        p.setPen(QPen(QColor(130, 150, 210, 60), 1 + t));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
}

QPainterPath blob(QRectF r, Rng& rng, int points, double rough) {
    // Places the points around the ellipse of r, each at a random radius factor within 1 ± rough.
    // It then joins the midpoints with quadratic curves that use each point as control, giving a
    // smooth closed outline that may reach past r.
    QPainterPath path;
    std::vector<QPointF> pts;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * pi * i / points;
        const double k = 1 + rng.uniform(-rough, rough);
        pts.emplace_back(r.center().x() + std::cos(a) * r.width() / 2 * k,
                         r.center().y() + std::sin(a) * r.height() / 2 * k);
    }
    // Starting at the midpoint between the last and first points closes the curve without a
    // corner. points must be at least one, because the last point is read.
    path.moveTo((pts.back() + pts[0]) / 2);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const QPointF next = pts[(i + 1) % pts.size()];
        path.quadTo(pts[i], (pts[i] + next) / 2);
    }
    path.closeSubpath();
    return path;
}

void rock(QPainter& p, QRectF r, Rng& rng, QColor base, QColor rim) {
    // Twelve points with roughness 0.22 make the radius vary between 78 % and 122 % of the
    // half-size.
    const QPainterPath shape = blob(r, rng, 12, 0.22);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, base.darker(200));
    p.setPen(QPen(QColor(12, 10, 16), 1.5));
    p.setBrush(g);
    p.drawPath(shape);
    // Evening light on the upper edge.
    p.save();
    // A copy of the outline shifted by (2,3) is stroked inside a clip to the shape. Only the part
    // inside the shape shows: a light line just inside the upper and left edges.
    p.setClipPath(shape);
    p.setPen(QPen(alpha(rim, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape.translated(2, 3));
    p.restore();
}

void lighthouse(QPainter& p, double base_x, double base_y, double height, double base_w, bool lit) {
    // The tower is drawn upward from base_y as a trapezoid, base_w wide at the bottom and tapering
    // to 62 % of that at top_y.
    const double top_w = base_w * 0.62;
    const double top_y = base_y - height;
    QPainterPath body;
    body.moveTo(base_x - base_w / 2, base_y);
    body.lineTo(base_x - top_w / 2, top_y);
    body.lineTo(base_x + top_w / 2, top_y);
    body.lineTo(base_x + base_w / 2, base_y);
    body.closeSubpath();
    QLinearGradient shade(base_x - base_w / 2, 0, base_x + base_w / 2, 0);
    shade.setColorAt(0.0, QColor(150, 140, 170));
    shade.setColorAt(0.35, QColor(250, 238, 230));
    shade.setColorAt(1.0, QColor(120, 100, 140));
    p.setPen(QPen(QColor(30, 24, 40), 1.5));
    p.setBrush(shade);
    p.drawPath(body);
    // Red bands, clipped to the tower.
    p.save();
    p.setClipPath(body);
    QLinearGradient red(base_x - base_w / 2, 0, base_x + base_w / 2, 0);
    red.setColorAt(0.0, QColor(110, 20, 30));
    red.setColorAt(0.35, QColor(210, 50, 50));
    red.setColorAt(1.0, QColor(90, 16, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    for (int band = 0; band < 3; ++band) {
        // For height 100, the three bands sit 18 to 31, 46 to 59 and 74 to 87 px above the base.
        // Each rect is twice base_w wide, and the clip trims it to the tower.
        const double y0 = base_y - height * (0.18 + band * 0.28);
        p.drawRect(QRectF(base_x - base_w, y0 - height * 0.13, base_w * 2, height * 0.13));
    }
    p.restore();
    // Gallery, lantern and dome.
    const double gal_w = top_w * 1.35;
    p.setPen(QPen(QColor(20, 16, 26), 1.2));
    p.setBrush(QColor(40, 36, 48));
    p.drawRect(QRectF(base_x - gal_w / 2, top_y - height * 0.035, gal_w, height * 0.035));
    for (int i = 0; i <= 6; ++i) {
        const double x = base_x - gal_w / 2 + gal_w * i / 6;
        p.drawLine(QPointF(x, top_y - height * 0.035), QPointF(x, top_y - height * 0.09));
    }
    p.drawLine(QPointF(base_x - gal_w / 2, top_y - height * 0.09), QPointF(base_x + gal_w / 2, top_y - height * 0.09));
    const double lan_w = top_w * 0.8, lan_h = height * 0.13;
    const QRectF lantern(base_x - lan_w / 2, top_y - height * 0.035 - lan_h, lan_w, lan_h);
    if (lit) {
        p.setBrush(QColor(255, 236, 160));
    } else {
        QLinearGradient glass(lantern.topLeft(), lantern.bottomRight());
        glass.setColorAt(0.0, QColor(70, 80, 110));
        glass.setColorAt(1.0, QColor(24, 28, 44));
        p.setBrush(glass);
    }
    p.drawRect(lantern);
    p.drawLine(QPointF(base_x, lantern.top()), QPointF(base_x, lantern.bottom()));
    QPainterPath dome;
    dome.moveTo(lantern.left() - 2, lantern.top());
    // A control point 1.1 lan_h above the lantern puts the dome's peak at 0.55 lan_h. The finial
    // line below starts there and runs up to 0.9 lan_h.
    dome.quadTo(base_x, lantern.top() - lan_h * 1.1, lantern.right() + 2, lantern.top());
    dome.closeSubpath();
    p.setBrush(QColor(60, 30, 34));
    p.drawPath(dome);
    p.drawLine(QPointF(base_x, lantern.top() - lan_h * 0.55), QPointF(base_x, lantern.top() - lan_h * 0.9));
    if (lit) {
        // The halo's radius is half the tower height. The beam always points left, runs three
        // tower heights, fans from 0.4 height above to 0.3 below the lantern, and fades to
        // nothing.
        glow(p, lantern.center(), height * 0.5, QColor(255, 230, 150), 220);
        QPainterPath beam;
        beam.moveTo(lantern.center());
        beam.lineTo(lantern.center().x() - height * 3, lantern.center().y() - height * 0.4);
        beam.lineTo(lantern.center().x() - height * 3, lantern.center().y() + height * 0.3);
        beam.closeSubpath();
        QLinearGradient bg(lantern.center(), lantern.center() - QPointF(height * 3, 0));
        bg.setColorAt(0.0, QColor(255, 240, 180, 160));
        bg.setColorAt(1.0, QColor(255, 240, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawPath(beam);
    }
}

void barrel(QPainter& p, QRectF r, QColor wood) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, wood.darker(190));
    g.setColorAt(0.4, wood.lighter(130));
    g.setColorAt(1.0, wood.darker(220));
    QPainterPath body;
    body.moveTo(r.left() + r.width() * 0.1, r.top());
    // The sides bow outward: the ends are 10 % in from the box edge and the control point 6 %
    // outside it, so the widest point is 2 % inside at mid-height.
    body.quadTo(r.left() - r.width() * 0.06, r.center().y(), r.left() + r.width() * 0.1, r.bottom());
    body.lineTo(r.right() - r.width() * 0.1, r.bottom());
    body.quadTo(r.right() + r.width() * 0.06, r.center().y(), r.right() - r.width() * 0.1, r.top());
    body.closeSubpath();
    p.setPen(QPen(QColor(20, 12, 8), 1.5));
    p.setBrush(g);
    p.drawPath(body);
    // Hoop width scales with the height but never drops below 1.5 px. The four hoops sit at 15,
    // 38, 62 and 85 % of the height.
    p.setPen(QPen(QColor(60, 60, 66), std::max(1.5, r.height() / 22)));
    for (double t : {0.15, 0.38, 0.62, 0.85})
        p.drawLine(QPointF(r.left() + r.width() * 0.03, r.top() + r.height() * t),
                   QPointF(r.right() - r.width() * 0.03, r.top() + r.height() * t));
    p.setPen(QPen(QColor(20, 12, 8), 1.5));
    p.setBrush(wood.darker(150));
    // The lid ellipse is 12 % of the height tall and centred on the top edge, so it reaches 6 %
    // above r.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.1, r.top() - r.height() * 0.06, r.width() * 0.8, r.height() * 0.12));
}

void crate_shape(QPainter& p, QRectF r, QColor wood) {
    p.setPen(QPen(QColor(40, 24, 12), 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, wood.lighter(120));
    g.setColorAt(1.0, wood.darker(150));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(wood.darker(200), 1.5));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 4), QPointF(r.right(), r.top() + r.height() * i / 4));
    // The brace pen is a twelfth of the width and at least 2 px, about 4.3 px for the 52-px crate
    // item. The brace runs corner to corner, 3 px in.
    p.setPen(QPen(wood.darker(170), std::max(2.0, r.width() / 12)));
    p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
}

void flame(QPainter& p, QPointF base, double h) {
    glow(p, base - QPointF(0, h * 0.4), h * 4, QColor(255, 150, 60), 200);
    for (int layer = 0; layer < 3; ++layer) {
        // The layers shrink with k = 1, 0.7 and 0.4, so the tips sit at h, 0.7 h and 0.4 h, and
        // each smaller layer is drawn over the last. Some control offsets do not scale with k, so
        // the inner layers are not symmetric.
        const double k = 1.0 - layer * 0.3;
        QPainterPath f;
        f.moveTo(base.x() - h * 0.45 * k, base.y());
        f.cubicTo(base.x() - h * 0.5 * k, base.y() - h * 0.6 * k, base.x() - h * 0.1, base.y() - h * 0.7 * k,
                  base.x(), base.y() - h * k);
        f.cubicTo(base.x() + h * 0.15, base.y() - h * 0.6 * k, base.x() + h * 0.5 * k, base.y() - h * 0.5 * k,
                  base.x() + h * 0.45 * k, base.y());
        f.closeSubpath();
        static const QColor colours[] = {QColor(230, 80, 30), QColor(255, 170, 50), QColor(255, 240, 170)};
        p.setPen(Qt::NoPen);
        p.setBrush(colours[layer]);
        p.drawPath(f);
    }
}

// Antialiasing must not blend edges into the key colour, or a pink fringe shows; each item is
// therefore drawn on a transparent layer and then put on the key colour with hard edges.
QImage finish_icon(const std::function<void(QPainter&)>& draw) {
    QImage layer(64, 64, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        // The painter lives in its own block so painting ends before the loop below reads the
        // layer's pixels.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    QImage out = blank(64, 64, key_colour);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QColor c = layer.pixelColor(x, y);
            // Pixels under alpha 110 stay on the key colour. Other pixels are darkened in
            // proportion to their transparency: alpha 255 keeps the colour, and alpha 128 lands
            // about halfway toward (20,16,20). As a result, the faint outer part of every glow
            // disappears.
            if (c.alpha() < 110) continue;
            // Blend semi-opaque edges against a dark outline colour instead of the key.
            out.setPixelColor(x, y, mix(QColor(20, 16, 20), QColor(c.red(), c.green(), c.blue()), c.alphaF()));
        }
    // Keep the bottom-left pixel on the key colour, which is what the player takes as transparent.
    out.setPixelColor(0, 63, key_colour);
    return out;
}

void parchment(QPainter& p, const QRectF& r, unsigned seed, QColor base) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, base.lighter(106));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, base.darker(112));
    p.fillRect(r, g);
    // A local generator built from seed, so the stains depend only on seed and not on draws made
    // elsewhere.
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // One stain per 900 square px: a 300 x 200 area gets 66 stains, each with alpha 6 to 22.
    for (int i = 0; i < static_cast<int>(r.width() * r.height() / 900); ++i) {
        p.setBrush(QColor(120, 90, 50, rng.integer(6, 22)));
        p.drawEllipse(QPointF(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom())),
                      rng.uniform(2, 14), rng.uniform(2, 10));
    }
    // The radius is the diagonal divided by 1.6, and the gradient stays transparent up to 60 % of
    // it. A corner, at half the diagonal (80 % of the radius), gets alpha 55 of the 110 at the
    // rim.
    QRadialGradient edge(r.center(), std::hypot(r.width(), r.height()) / 1.6);
    edge.setColorAt(0.6, QColor(120, 80, 30, 0));
    edge.setColorAt(1.0, QColor(120, 80, 30, 110));
    p.fillRect(r, edge);
}

void wood_frame(QPainter& p, const QRectF& r, double thickness) {
    QPen pen(QColor(70, 44, 24), thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The thick stroke is centred half its thickness in, so it lies entirely inside r; miter joins
    // keep the corners square.
    p.drawRect(r.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2));
    p.setPen(QPen(QColor(160, 110, 60), 1.5));
    p.drawRect(r.adjusted(thickness, thickness, -thickness, -thickness));
    p.setPen(QPen(QColor(30, 18, 10), 1.5));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

}  // namespace demo_assets
