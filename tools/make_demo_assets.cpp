// Draws every picture and synthesises every sound of the demo game "The Last Light of Gull Rock".
// Usage: make_demo_assets GAME_FOLDER  (writes GAME_FOLDER/graph/... and GAME_FOLDER/sound/...)

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The game folder given on the command line. Every picture and sound path is built under it, so
// main must set it before anything is saved.
QString out_dir;
// Counts files that could not be written. Generation carries on after a failure; main turns a
// nonzero count into exit status 1.
int failures = 0;

// Icons are drawn transparent on one colour; nothing else in them uses it.
const QColor key_colour(255, 0, 255);
// Used for angles in the drawings and for phases in the sound synthesis.
constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Saving

void save_picture(const QImage& image, const QString& name) {
    // name may hold subfolders such as "chars/marta" or "maps/map1bg"; the next line creates any
    // missing directories for them.
    const QString path = out_dir + "/graph/" + name + ".bmp";
    QDir().mkpath(QFileInfo(path).absolutePath());
    // RGB888 makes the writer produce a plain 24-bit bitmap.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        // Reports the path and counts the failure, then returns so the remaining assets are still
        // produced.
        std::fprintf(stderr, "make_demo_assets: cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

// An opaque 32-bit canvas filled with one colour. Rooms start black, and icon sheets start on the
// key colour.
QImage blank(int w, int h, const QColor& fill = Qt::black) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Shared drawing helpers

struct Rng {
    // Each drawing function makes its own Rng with a fixed seed, so a picture comes out the same
    // on every run. Adding draws in one picture does not move the random layout of the others.
    std::mt19937 engine;
    explicit Rng(unsigned seed) : engine(seed) {}
    // A fresh distribution per call, drawing from [lo, hi). The engine's sequence is fixed by the
    // standard, but the distributions' mapping is left to the standard library.
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine); }
    // Both ends are inclusive: integer(110, 255) can return 255.
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
    double normal(double mean, double sd) { return std::normal_distribution<double>(mean, sd)(engine); }
};

// Linear interpolation per channel, with t clamped to 0..1, so out-of-range values give an
// endpoint. Alpha is not carried over, and truncation rounds down: black to white at 0.5 gives
// (127, 127, 127).
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(a.red() + (b.red() - a.red()) * t),
                  static_cast<int>(a.green() + (b.green() - a.green()) * t),
                  static_cast<int>(a.blue() + (b.blue() - a.blue()) * t));
}

// Returns a copy with the given alpha; the argument is taken by value, so the caller's colour is
// untouched.
QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// The size is in pixels, so text matches the image's pixel grid whatever the screen's DPI.
QFont font(int pixels, bool bold = true, const QString& family = "Liberation Serif") {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Radial fade: the alpha is strength at the centre, strength/3 at 40% of the radius and 0 at the
// rim, so strength 180 gives 60 at 0.4. It leaves the painter with no pen and this brush, which
// later drawing such as sun relies on or must override.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int strength = 180) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, alpha(colour, strength));
    g.setColorAt(0.4, alpha(colour, strength / 3));
    g.setColorAt(1.0, alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Fills the sky band from 0 to horizon. Stars are scattered only in its upper 42%.
void dusk_sky(QPainter& p, double width, double horizon, Rng& rng, int stars = 60) {
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0.0, QColor(16, 18, 54));
    g.setColorAt(0.45, QColor(70, 46, 108));
    g.setColorAt(0.78, QColor(192, 92, 112));
    g.setColorAt(1.0, QColor(252, 172, 92));
    p.fillRect(QRectF(0, 0, width, horizon), g);
    p.setPen(Qt::NoPen);
    // Each star takes four random draws, so the stars count shifts every later draw from the same
    // rng.
    for (int i = 0; i < stars; ++i) {
        const double x = rng.uniform(0, width);
        const double y = rng.uniform(0, horizon * 0.42);
        p.setBrush(QColor(255, 255, 230, rng.integer(110, 255)));
        const double s = rng.uniform(0.6, 1.7);
        p.drawEllipse(QPointF(x, y), s, s);
    }
}

// The disc has no outline because glow has just set Qt::NoPen.
void sun(QPainter& p, QPointF centre, double radius) {
    glow(p, centre, radius * 5, QColor(255, 190, 120), 170);
    p.setBrush(QColor(255, 222, 150));
    p.drawEllipse(centre, radius, radius);
}

// Each cloud is five flattened, translucent ellipses spread across a random width of 50–130 px
// around its centre, within ±3 px vertically.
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

// Paints the sea gradient over r, then 320 warm glints around sun_x and 200 cool streaks across
// the whole width. It takes 1040 random draws from rng.
void sea(QPainter& p, const QRectF& r, Rng& rng, double sun_x) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(96, 70, 118));
    g.setColorAt(0.25, QColor(40, 46, 92));
    g.setColorAt(1.0, QColor(8, 20, 44));
    p.fillRect(r, g);
    // The sunset's road of light on the swell: glints thicken and spread towards the viewer.
    for (int i = 0; i < 320; ++i) {
        // Squaring t crowds the glints towards the horizon: t = 0.5 lands only a quarter of the
        // way down.
        const double t = rng.uniform(0, 1);
        const double y = r.top() + t * t * r.height();
        // The horizontal spread's standard deviation grows from 20 px at the horizon to 140 px at
        // the bottom, widening the road of light towards the viewer.
        const double x = rng.normal(sun_x, 20 + 120 * t);
        const double len = 3 + 24 * t;
        // A Gaussian falloff with distance from sun_x: at the horizon, a glint 60 px aside gets
        // e^-1, about 0.37.
        const double fade = std::exp(-std::pow((x - sun_x) / (60 + 160 * t), 2));
        // Alpha runs from 30 to 220 and is highest on the road's centre line at the horizon. Pen
        // width grows from 1 to 2.6 towards the bottom.
        p.setPen(QPen(QColor(255, 196, 130, static_cast<int>(30 + 190 * fade * (1 - 0.5 * t))), 1 + 1.6 * t));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
    // Faint bluish ripples at fixed alpha 60, spread uniformly across the sea, with the same t²
    // crowding towards the horizon.
    for (int i = 0; i < 200; ++i) {
        const double t = rng.uniform(0, 1);
        const double y = r.top() + t * t * r.height();
        const double x = rng.uniform(r.left(), r.right());
        const double len = 5 + 30 * t;
        p.setPen(QPen(QColor(130, 150, 210, 60), 1 + t));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
}

// A lumpy closed outline around an ellipse, for rocks, islands and cave stones.
QPainterPath blob(QRectF r, Rng& rng, int points = 14, double rough = 0.18) {
    QPainterPath path;
    std::vector<QPointF> pts;
    // The points are evenly spaced in angle, and each radius is scaled by a random factor in [1 −
    // rough, 1 + rough].
    for (int i = 0; i < points; ++i) {
        const double a = 2 * pi * i / points;
        const double k = 1 + rng.uniform(-rough, rough);
        pts.emplace_back(r.center().x() + std::cos(a) * r.width() / 2 * k,
                         r.center().y() + std::sin(a) * r.height() / 2 * k);
    }
    // Every quadratic segment uses a sample point as its control and ends at the midpoint to the
    // next. The outline therefore passes through the midpoints and is smooth all round; it starts
    // at the midpoint between the last and first points to close the loop.
    path.moveTo((pts.back() + pts[0]) / 2);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The modulo wraps the last point back to the first.
        const QPointF next = pts[(i + 1) % pts.size()];
        path.quadTo(pts[i], (pts[i] + next) / 2);
    }
    path.closeSubpath();
    return path;
}

void rock(QPainter& p, QRectF r, Rng& rng, QColor base = QColor(46, 40, 52), QColor rim = QColor(210, 130, 110)) {
    // Twelve points with roughness 0.22 give a coarser outline than blob's defaults.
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
    // The outline is redrawn offset by (2, 3) and clipped to the shape. Only the strip just inside
    // the upper-left edge shows, as a rim of light.
    p.setClipPath(shape);
    p.setPen(QPen(alpha(rim, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape.translated(2, 3));
    // Restores the clip and pen so later drawing is not confined to the rock.
    p.restore();
}

void gull(QPainter& p, QPointF at, double size, const QColor& colour = QColor(240, 236, 230)) {
    QPainterPath path;
    path.moveTo(at.x() - size, at.y());
    path.quadTo(at.x() - size / 2, at.y() - size * 0.6, at.x(), at.y());
    path.quadTo(at.x() + size / 2, at.y() - size * 0.6, at.x() + size, at.y());
    // The pen width scales with size but never drops below 1 px, so small gulls stay visible;
    // round caps soften the wing tips.
    p.setPen(QPen(colour, std::max(1.0, size / 6), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A red and white tower standing on (base_x, base_y); lit adds the lamp's beams.
void lighthouse(QPainter& p, double base_x, double base_y, double height, double base_w, bool lit) {
    // The top is 62% of the base width, giving the tower its taper.
    const double top_w = base_w * 0.62;
    const double top_y = base_y - height;
    QPainterPath body;
    body.moveTo(base_x - base_w / 2, base_y);
    body.lineTo(base_x - top_w / 2, top_y);
    body.lineTo(base_x + top_w / 2, top_y);
    body.lineTo(base_x + base_w / 2, base_y);
    body.closeSubpath();
    // A horizontal gradient over the base width, brightest at 35%, so the tower looks lit from the
    // left.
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
        // The bands' lower edges sit at 18%, 46% and 74% of the height above the base, and each
        // band is 13% tall. They are twice the base width, and the clip trims them.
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
    // The lantern sits directly on the gallery floor, whose top is 3.5% of the height above the
    // tower top.
    const QRectF lantern(base_x - lan_w / 2, top_y - height * 0.035 - lan_h, lan_w, lan_h);
    if (lit) {
        p.setBrush(QColor(255, 236, 160));
    } else {
        QLinearGradient glass(lantern.topLeft(), lantern.bottomRight());
        glass.setColorAt(0.0, QColor(70, 80, 110));
        glass.setColorAt(1.0, QColor(24, 28, 44));
        p.setBrush(glass);
    }
    // The outline still uses the pen set for the gallery.
    p.drawRect(lantern);
    p.drawLine(QPointF(base_x, lantern.top()), QPointF(base_x, lantern.bottom()));
    QPainterPath dome;
    dome.moveTo(lantern.left() - 2, lantern.top());
    // The quadratic's peak reaches half the control point's offset, 0.55 × lan_h above the
    // lantern. The finial below starts exactly at that height.
    dome.quadTo(base_x, lantern.top() - lan_h * 1.1, lantern.right() + 2, lantern.top());
    dome.closeSubpath();
    p.setBrush(QColor(60, 30, 34));
    p.drawPath(dome);
    p.drawLine(QPointF(base_x, lantern.top() - lan_h * 0.55), QPointF(base_x, lantern.top() - lan_h * 0.9));
    if (lit) {
        // The glow leaves no pen set, so the beam that follows has no outline.
        glow(p, lantern.center(), height * 0.5, QColor(255, 230, 150), 220);
        QPainterPath beam;
        beam.moveTo(lantern.center());
        // The beam points left, three tower-heights long. It spreads 0.4 heights above and 0.3
        // below the lamp.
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

void planks(QPainter& p, const QRectF& r, Rng& rng, QColor base, bool vertical) {
    // Planks are a fixed 34 px wide, or 26 px tall when horizontal. Adding 1 covers the remainder:
    // a width of 576 gives 16 + 1 = 17 planks.
    const int count = vertical ? static_cast<int>(r.width() / 34) + 1 : static_cast<int>(r.height() / 26) + 1;
    for (int i = 0; i < count; ++i) {
        QRectF plank = vertical ? QRectF(r.left() + i * 34, r.top(), 34, r.height())
                                : QRectF(r.left(), r.top() + i * 26, r.width(), 26);
        // Trims the last plank to r: for a width of 576 it is 32 px wide instead of 34.
        plank = plank.intersected(r);
        // lighter with a factor from 90 to 115 varies each plank: below 100 it darkens, above 100
        // it brightens.
        const QColor c = base.lighter(90 + rng.integer(0, 25));
        QLinearGradient g(plank.topLeft(), vertical ? plank.topRight() : plank.bottomLeft());
        g.setColorAt(0.0, c.lighter(115));
        g.setColorAt(1.0, c.darker(125));
        p.setPen(QPen(base.darker(260), 1.5));
        p.setBrush(g);
        p.drawRect(plank);
        p.setPen(QPen(alpha(base.darker(180), 90), 1));
        // Three grain lines at random offsets. Scaled by 0.9 or 0.7, the largest offset (27 or 21
        // px) stays inside a 34 px or 26 px plank.
        for (int k = 0; k < 3; ++k) {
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
    // The gaps between stones show this much darker base.
    p.fillRect(r, base.darker(240));
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        const double d = std::hypot(c.x() - light.x(), c.y() - light.y());
        // A Gaussian falloff with distance from the light: e^-1, about 0.37, at one reach, and
        // about 0.02 at two.
        const double lit = std::exp(-std::pow(d / reach, 2));
        const double w = rng.uniform(20, 70), h = rng.uniform(14, 44);
        // Random shading keeps even well-lit stones uneven. Far stones settle near
        // base.darker(320).
        QColor col = mix(base.darker(320), base, lit * rng.uniform(0.5, 1.0));
        QLinearGradient g(c - QPointF(w / 2, h / 2), c + QPointF(w / 2, h / 2));
        g.setColorAt(0.0, col.lighter(130));
        g.setColorAt(1.0, col.darker(170));
        p.setPen(QPen(alpha(QColor(0, 0, 0), 140), 1));
        p.setBrush(g);
        // Nine points with roughness 0.25 give small, irregular stones; each stone takes 13 or
        // more draws from rng.
        p.drawPath(blob(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), rng, 9, 0.25));
    }
}

void water_pool(QPainter& p, const QRectF& r, Rng& rng, QColor tint) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, tint.darker(160));
    g.setColorAt(1.0, tint.darker(400));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(g);
    // A low roughness of 0.08 gives the pool a nearly smooth shore.
    p.drawPath(blob(r, rng, 16, 0.08));
    for (int i = 0; i < 40; ++i) {
        // The ripples keep to the middle 80% of the width and 60% of the height, so they stay
        // inside the shore.
        const double x = rng.uniform(r.left() + r.width() * 0.1, r.right() - r.width() * 0.1);
        const double y = rng.uniform(r.top() + r.height() * 0.2, r.bottom() - r.height() * 0.2);
        p.setPen(QPen(alpha(tint.lighter(170), 90), 1));
        p.drawLine(QPointF(x, y), QPointF(x + rng.uniform(6, 20), y));
    }
}

void barrel(QPainter& p, QRectF r, QColor wood = QColor(120, 74, 40)) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, wood.darker(190));
    g.setColorAt(0.4, wood.lighter(130));
    g.setColorAt(1.0, wood.darker(220));
    QPainterPath body;
    body.moveTo(r.left() + r.width() * 0.1, r.top());
    // The control points lie 6% outside the rectangle, so the staves bulge out at mid-height.
    body.quadTo(r.left() - r.width() * 0.06, r.center().y(), r.left() + r.width() * 0.1, r.bottom());
    body.lineTo(r.right() - r.width() * 0.1, r.bottom());
    body.quadTo(r.right() + r.width() * 0.06, r.center().y(), r.right() - r.width() * 0.1, r.top());
    body.closeSubpath();
    p.setPen(QPen(QColor(20, 12, 8), 1.5));
    p.setBrush(g);
    p.drawPath(body);
    // The hoop thickness scales with the barrel's height, with a 1.5 px minimum for the small map
    // and icon barrels.
    p.setPen(QPen(QColor(60, 60, 66), std::max(1.5, r.height() / 22)));
    for (double t : {0.15, 0.38, 0.62, 0.85})
        p.drawLine(QPointF(r.left() + r.width() * 0.03, r.top() + r.height() * t),
                   QPointF(r.right() - r.width() * 0.03, r.top() + r.height() * t));
    p.setPen(QPen(QColor(20, 12, 8), 1.5));
    p.setBrush(wood.darker(150));
    // The lid ellipse straddles the top edge, rising 6% of the height above it.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.1, r.top() - r.height() * 0.06, r.width() * 0.8, r.height() * 0.12));
}

void crate_shape(QPainter& p, QRectF r, QColor wood = QColor(150, 104, 60)) {
    p.setPen(QPen(QColor(40, 24, 12), 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, wood.lighter(120));
    g.setColorAt(1.0, wood.darker(150));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(wood.darker(200), 1.5));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 4), QPointF(r.right(), r.top() + r.height() * i / 4));
    p.setPen(QPen(wood.darker(170), std::max(2.0, r.width() / 12)));
    // The diagonal brace is inset 3 px at each end so that it stays inside the border.
    p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
}

void flame(QPainter& p, QPointF base, double h) {
    // The glow is centred 40% of the flame height above the base, where the flame is widest.
    glow(p, base - QPointF(0, h * 0.4), h * 4, QColor(255, 150, 60), 200);
    for (int layer = 0; layer < 3; ++layer) {
        // Layer sizes are 1.0, 0.7 and 0.4 of h, drawn outer to inner. Each smaller, paler layer
        // sits on the last, and the tip is at height h × k.
        const double k = 1.0 - layer * 0.3;
        QPainterPath f;
        f.moveTo(base.x() - h * 0.45 * k, base.y());
        f.cubicTo(base.x() - h * 0.5 * k, base.y() - h * 0.6 * k, base.x() - h * 0.1, base.y() - h * 0.7 * k,
                  base.x(), base.y() - h * k);
        f.cubicTo(base.x() + h * 0.15, base.y() - h * 0.6 * k, base.x() + h * 0.5 * k, base.y() - h * 0.5 * k,
                  base.x() + h * 0.45 * k, base.y());
        f.closeSubpath();
        // Red, orange and pale yellow, indexed by layer from the outside in.
        static const QColor colours[] = {QColor(230, 80, 30), QColor(255, 170, 50), QColor(255, 240, 170)};
        p.setPen(Qt::NoPen);
        p.setBrush(colours[layer]);
        p.drawPath(f);
    }
}

void vignette(QPainter& p, int w, int h, int strength = 150) {
    // The radius is the diagonal divided by 1.7, clear up to 55% of it. For 576 × 324 the radius
    // is about 389 px, and the corners, 330 px out, get about two thirds of strength.
    QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::hypot(w, h) / 1.7);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, strength));
    p.fillRect(0, 0, w, h, g);
}

// ---------------------------------------------------------------------------------------------
// Rooms (576 x 324)

constexpr int room_w = 576, room_h = 324;

// Scenery is painted back to front, so later shapes cover earlier ones. Every random draw comes
// from one seeded rng, so reordering the calls would move stars, clouds and glints.
QImage room_jetty() {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(11);
    const double horizon = 150;
    dusk_sky(p, room_w, horizon, rng);
    clouds(p, rng, QRectF(0, 60, room_w, 70), 7, QColor(255, 170, 150));
    // The sun is centred on the horizon, and the sea painted next covers its lower half. The same
    // x, 150, is given to sea so the road of light falls beneath it.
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
    p.drawLine(QPointF(440, 104), QPointF(576, 97));
    // The base sits on the cliff top at y 104. It is unlit, matching the dark tower of the story's
    // start.
    lighthouse(p, 500, 104, 68, 24, false);
    // The jetty in perspective, reaching out from the viewer.
    QPainterPath deck;
    // A trapezoid narrowing from the bottom edge to its far end at y 196 gives the perspective.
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
        // The exponent 1.8 packs plank lines tighter near the far end. For i = 9, t is about
        // 0.287, so y is about 233.
        const double t = std::pow(i / 18.0, 1.8);
        const double y = 196 + t * (room_h - 196);
        // The line's ends follow the deck's two slanted edges, interpolated with the same t.
        const double l = 262 + (150 - 262) * t, r = 318 + (440 - 318) * t;
        p.drawLine(QPointF(l, y), QPointF(r, y));
    }
    // Piles and bollards.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) {
            // i = 0 is the far end (t = 0), with width 4. Later piles grow wider and taller
            // towards the viewer.
            const double t = std::pow(i / 5.0, 1.6);
            const double y = 196 + t * (room_h - 196);
            const double x = side == 0 ? 262 + (150 - 262) * t : 318 + (440 - 318) * t;
            const double w = 4 + 14 * t;
            p.setPen(QPen(QColor(14, 10, 8), 1));
            p.setBrush(QColor(58, 40, 30));
            // Each pile rises 18 × (0.3 + t) above its deck point and reaches 8 + 30t below it.
            p.drawRect(QRectF(x - w / 2, y - 18 * (0.3 + t), w, 18 * (0.3 + t) + 8 + 30 * t));
        }
    // A coil of rope on the planks.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(200, 170, 110), 3));
        // Four concentric ellipses, each 5 px narrower and 1.6 px flatter, make the coil.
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
    sun(p, QPointF(60, horizon), 14);
    // The sun sits at x 60, so the road of light is drawn under it at the left.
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
        const QPointF at(rng.uniform(150, 576), rng.uniform(190, 320));
        // Points off the headland are skipped, so fewer than 160 flowers appear. Each point's two
        // draws are still taken from rng.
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
    p.setPen(QPen(QColor(60, 46, 34), 20, Qt::SolidLine, Qt::RoundCap));
    // The track is stroked twice: a 20 px dark edge, then a 15 px light surface, leaving 2.5 px of
    // border on each side.
    p.drawPath(track);
    p.setPen(QPen(QColor(200, 170, 120), 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(track);
    // The tower stands at the track's end, which stops at (248, 176).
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
    p.drawRect(QRectF(496, 104, 10, 22));
    p.setBrush(QColor(255, 200, 110));
    p.drawRect(QRectF(438, 154, 16, 14));
    // The glow spreads the window's lamplight onto the wall around it.
    glow(p, QPointF(446, 161), 24, QColor(255, 200, 110), 120);
    p.setPen(QPen(QColor(30, 24, 20), 1.5));
    p.setBrush(QColor(80, 50, 36));
    p.drawRect(QRectF(478, 160, 14, 28));
    // Seven puffs rise 10 px apart, growing and fading from alpha 120 down to 36. The sin(k) term
    // sways them sideways.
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
    // Vertical planks make the wall down to y 250, and horizontal ones the floor below it.
    planks(p, QRectF(0, 0, room_w, 250), rng, QColor(120, 78, 46), true);
    planks(p, QRectF(0, 250, room_w, 74), rng, QColor(96, 62, 38), false);
    p.setPen(QPen(QColor(40, 24, 14), 6));
    p.drawLine(QPointF(0, 250), QPointF(room_w, 250));
    // Beams.
    p.setPen(QPen(QColor(30, 18, 10), 1));
    p.setBrush(QColor(70, 44, 26));
    p.drawRect(QRectF(0, 0, room_w, 18));
    // The window: dusk over the sea.
    const QRectF window(60, 60, 130, 110);
    {
        // The window scene uses its own Rng (seed 5). The room's rng sequence is unaffected, and
        // the view stays the same if the room changes.
        p.save();
        p.setClipRect(window);
        // Translating makes dusk_sky and sea, which draw from (0, 0), land inside the window; the
        // clip trims whatever spills over.
        p.translate(window.topLeft());
        Rng sky_rng(5);
        // The horizon at 70 px leaves the remaining 40 px of the 110 px window for sea.
        dusk_sky(p, window.width(), 70, sky_rng, 12);
        sea(p, QRectF(0, 70, window.width(), 40), sky_rng, 40);
        p.restore();
    }
    // The frame is drawn after restore, back in room coordinates and unclipped.
    p.setPen(QPen(QColor(60, 36, 20), 7));
    p.setBrush(Qt::NoBrush);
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
    // Eleven slanted cords and eleven sagging cross-cords, i from 0 to 10, form the net between x
    // 240 and 330.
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
    // The flue pipe is drawn with the stove's gradient brush, which is still set.
    p.drawRect(QRectF(450, 20, 26, 130));
    p.setBrush(QColor(255, 140, 40));
    p.drawRect(QRectF(430, 196, 70, 30));
    glow(p, QPointF(465, 211), 110, QColor(255, 140, 50), 150);
    // The pen is set again because glow has just left the painter with none.
    p.setPen(QPen(QColor(10, 10, 10), 2));
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(436 + k * 14, 196), QPointF(436 + k * 14, 226));
    p.setBrush(QColor(40, 40, 44));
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
    // A broad, faint warm wash over the whole room, before the vignette darkens the edges.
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
    // The sea is only 120 px tall, ending at y 250. The sand drawn next covers its lower part
    // along the curve.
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
    foam.moveTo(0, 220);
    // The foam uses the same curve as the sand's top edge, so it lies exactly on the shore.
    foam.cubicTo(160, 196, 360, 200, 576, 224);
    p.setPen(QPen(QColor(250, 240, 240, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(foam);
    for (int i = 0; i < 300; ++i) {
        const QPointF at(rng.uniform(0, 576), rng.uniform(210, 324));
        // Speckles off the sand are skipped, though their two draws are still taken from rng.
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
    // Diagonal strata lines across the cliff face.
    for (int i = 0; i < 8; ++i) p.drawLine(QPointF(420 + i * 18, 40 + i * 8), QPointF(400 + i * 20, 220));
    for (int i = 0; i < 26; ++i) {
        const double x = 430 + i * 5.5;
        // Twenty-six kelp strands 5.5 px apart, in random greens, hang from about y 160 to the
        // cliff's foot.
        p.setPen(QPen(QColor(50, rng.integer(80, 110), 40), 3));
        p.drawLine(QPointF(x, 160 + rng.uniform(-6, 6)), QPointF(x + rng.uniform(-4, 4), 236));
    }
    // Black rocks with basking seals.
    rock(p, QRectF(-30, 230, 200, 110), rng);
    rock(p, QRectF(150, 254, 120, 60), rng);
    rock(p, QRectF(300, 200, 110, 50), rng);
    // The body is a flat ellipse, and the head is placed at the front end on the side facing_left
    // chooses. s scales the whole seal.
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

// Both door states use seed 15, and every random draw happens before the door branch. The two
// pictures differ only where the door and its swung leaf are drawn.
QImage room_yard(bool door_open) {
    QImage img = blank(room_w, room_h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(15);
    // The sky reaches down to y 230, where the cobbles begin, and has 40 stars.
    dusk_sky(p, room_w, 230, rng, 40);
    clouds(p, rng, QRectF(0, 60, room_w, 100), 8, QColor(255, 160, 170));
    // Cobbles in perspective.
    QLinearGradient gg(0, 230, 0, room_h);
    gg.setColorAt(0.0, QColor(70, 62, 70));
    gg.setColorAt(1.0, QColor(120, 104, 100));
    p.fillRect(QRectF(0, 230, room_w, room_h - 230), gg);
    for (int row = 0; row < 12; ++row) {
        const double t = row / 12.0;
        // Rows crowd towards the tower (t²), and stones grow from 10 × 3 px in row 0 to about 37 ×
        // 12 px in the last row.
        const double y = 232 + t * t * 92;
        const double h = 3 + 10 * t;
        const double w = 10 + 30 * t;
        // A random start offset per row staggers the stones. Each stone is w wide with a 2 px gap.
        for (double x = -rng.uniform(0, w); x < room_w; x += w + 2) {
            p.setPen(QPen(QColor(30, 26, 30), 1));
            p.setBrush(QColor(110 + rng.integer(-20, 30), 100 + rng.integer(-20, 20), 100 + rng.integer(-20, 20)));
            p.drawRoundedRect(QRectF(x, y, w, h), 3, 3);
        }
    }
    // The base of the tower fills the middle.
    QPainterPath tower;
    tower.moveTo(170, 250);
    // The tower's sides run above the image's top edge, so it fills the frame vertically.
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
    // One red band and faint mortar lines, clipped so they follow the tower's slanted sides.
    p.save();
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
        // Seven steps seen through the opening, each 6 px further right and 14 px higher. The clip
        // cuts them to the arch.
        for (int k = 0; k < 7; ++k) {
            p.setPen(QPen(QColor(80, 70, 80), 2));
            p.setBrush(QColor(46, 40, 50));
            p.drawRect(QRectF(256 + k * 6, 236 - k * 14, 60, 6));
        }
        p.restore();
        // The door itself swung back against the wall.
        QPainterPath leaf;
        // The open leaf is drawn outside the arch to the right, slightly taller at the bottom, as
        // if swung back against the wall.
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
        // Horizontal iron straps every 22 px across the closed door.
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
    // The window view is clipped to the arch and uses its own Rng (seed 6), with a horizon at 70
    // px.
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
    // A translucent trapezoid from the window's width down to the floor. Its alpha fades to 0 at
    // the bottom.
    p.drawPath(shaft);
    // The spiral stair, seen from a little above: iron treads wind round a central column.
    // Treads behind the column are drawn first, then the column, then the ones in front.
    const double cx = 288, outer_r = 180, inner_r = 14, flat = 0.3, turn = 0.42, rise = 13, ground = 372;
    // Projects a point given by angle, radius and height onto the image. sin(theta) moves it
    // sideways, height lifts it, and cos(theta) × flat lowers it. Treads with positive cosine are
    // on the near side and appear lower.
    auto at = [&](double theta, double radius, double height) {
        return QPointF(cx + radius * std::sin(theta), ground - height + radius * flat * std::cos(theta));
    };
    struct Tread { double theta, height; };
    std::vector<Tread> treads;
    // 34 treads, each turned 0.42 rad and raised 13 px from the last, starting at −1.2 rad. The
    // top tread stands 429 px up, above the 372 px ground line, so the upper turns leave the
    // picture.
    for (int i = 0; i < 34; ++i) treads.push_back({i * turn - 1.2, i * rise});
    auto draw_tread = [&](const Tread& t) {
        // The cosine of the tread's middle angle gives its depth: 1 is nearest the viewer, −1 is
        // furthest.
        const double depth = std::cos(t.theta + turn / 2);
        QPolygonF top, riser;
        // The top face runs along the outer arc in five points, then back along the inner arc,
        // closing a curved wedge.
        for (int k = 0; k <= 4; ++k) top << at(t.theta + turn * k / 4, outer_r, t.height);
        for (int k = 4; k >= 0; --k) top << at(t.theta + turn * k / 4, inner_r, t.height);
        // The riser hangs one rise below the tread's leading edge.
        riser << at(t.theta, inner_r, t.height) << at(t.theta, outer_r, t.height)
              << at(t.theta, outer_r, t.height - rise) << at(t.theta, inner_r, t.height - rise);
        // Near treads get the lighter stone colour: depth −1 gives the dark end and depth 1 the
        // light end.
        const QColor lit = mix(QColor(36, 34, 42), QColor(150, 144, 150), 0.5 + 0.5 * depth);
        p.setPen(QPen(QColor(12, 10, 14), 1.2));
        p.setBrush(lit.darker(160));
        p.drawPolygon(riser);
        p.setBrush(lit);
        p.drawPolygon(top);
        // A rail post at the outer edge, and the handrail to the next post.
        const QPointF foot = at(t.theta, outer_r - 4, t.height);
        const QPointF head = at(t.theta, outer_r - 4, t.height + 34);
        // The handrail runs to the next post, one turn step round and one rise higher, so the
        // rails join into a spiral.
        const QPointF next = at(t.theta + turn, outer_r - 4, t.height + rise + 34);
        p.setPen(QPen(QColor(20, 18, 22), 2));
        p.drawLine(foot, head);
        p.setPen(QPen(QColor(110, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, next);
    };
    std::vector<Tread> behind, in_front;
    // Treads are split by the sign of their depth. Those behind the column must be drawn before
    // it, and those in front after it.
    for (const Tread& t : treads) (std::cos(t.theta + turn / 2) < 0 ? behind : in_front).push_back(t);
    // Ascending depth draws the furthest treads first, so nearer ones cover them.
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
    // The column spans the full height, covering the inner ends of the treads drawn so far.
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
    // sun_x at 500 puts the road of light at the right, away from the ship.
    sea(p, QRectF(0, 200, room_w, 124), rng, 500);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 20));
    QPainterPath hull;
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
    // Three small, strong glows serve as the ship's lights, at the two ends of the hull and the
    // masthead.
    glow(p, QPointF(80, 216), 10, QColor(255, 60, 40), 230);
    glow(p, QPointF(120, 216), 10, QColor(60, 255, 90), 230);
    glow(p, QPointF(92, 168), 8, QColor(255, 240, 180), 230);
    // Window frames all round.
    p.setPen(QPen(QColor(20, 20, 26), 8));
    // Mullions every 96 px, from 0 to 576 inclusive, give seven uprights.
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
    // Floor seams splay outwards: x maps to 1.2x − 58 at the bottom edge.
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
    for (int k = 1; k < 9; ++k) {
        const double y = hive.top() + hive.height() * k / 9;
        // The half-width of the ellipse at height y, so each prism line ends on the outline; max
        // guards against a slightly negative argument. For k = 1, y is about 88.9 and the
        // half-width about 45.2 px.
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
    // The tube is drawn in a frame turned 14° counter-clockwise about the tripod's head.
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
    // The stones are lit from the crack of daylight drawn below, with a reach of 220 px.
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
    // The beam widens from the crack's lower edge to the floor and fades to nothing by y 300.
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
    // A gradient to near-black over the right third, so the ledge runs into darkness.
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
        // Rings shrink from full size to about 0.16 at ring 11. Larger rings are drawn first, so
        // each smaller, darker ring sits inside the last.
        const double t = ring / 12.0;
        const double s = 1.0 - t * 0.92;
        const QRectF r(vanish.x() - 340 * s, vanish.y() - 220 * s, 680 * s, 420 * s);
        // An exponent of 0.7 darkens the first rings quickly, then more slowly towards the
        // vanishing point.
        const QColor c = mix(QColor(150, 112, 84), QColor(10, 8, 10), std::pow(t, 0.7));
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        p.drawPath(blob(r, rng, 18, 0.07));
    }
    glow(p, vanish, 30, QColor(40, 60, 80), 80);
    // Iron rings set into the walls.
    auto ring = [&](QPointF at, double size) {
        // Each ring is stroked twice: a thick dark ring, then a thin copper line over it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 30, 26), size / 3));
        p.drawEllipse(at, size, size * 1.2);
        p.setPen(QPen(QColor(160, 110, 70), size / 8));
        p.drawEllipse(at, size, size * 1.2);
    };
    // Smaller rings nearer the vanishing point make them look further away.
    ring(QPointF(80, 140), 12);
    ring(QPointF(500, 150), 12);
    ring(QPointF(190, 148), 6);
    ring(QPointF(410, 150), 6);
    // Worn floor.
    QPainterPath floor;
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
    // The glow's centre is below the image's bottom edge (324), so only its upper part lights the
    // floor.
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
    // The stones are lit from the fire's position, with a 260 px reach and 220 stones instead of
    // the default 180.
    cave_stone(p, QRectF(0, 0, room_w, room_h), rng, fire, QColor(170, 100, 60), 260, 220);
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
    barrel(p, QRectF(62, 120, 60, 76));
    crate_shape(p, QRectF(440, 190, 80, 70));
    crate_shape(p, QRectF(470, 130, 64, 60), QColor(130, 90, 50));
    crate_shape(p, QRectF(400, 230, 50, 44), QColor(140, 96, 56));
    // The driftwood fire.
    p.setPen(QPen(QColor(30, 16, 8), 2));
    p.setBrush(QColor(90, 60, 40));
    p.drawRoundedRect(QRectF(260, 272, 80, 10), 4, 4);
    p.save();
    p.translate(300, 276);
    // A second log is crossed over the first at 20°.
    p.rotate(20);
    p.drawRoundedRect(QRectF(-40, -5, 80, 10), 4, 4);
    p.restore();
    // Two flames of different heights, drawn after the logs so they stand in front.
    flame(p, fire + QPointF(-10, 4), 42);
    flame(p, fire + QPointF(12, 6), 30);
    // Sparks.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        p.setBrush(QColor(255, rng.integer(150, 230), 80, rng.integer(120, 240)));
        // Sparks spread sideways with a standard deviation of 18 px and rise 50–150 px above the
        // fire.
        p.drawEllipse(QPointF(fire.x() + rng.normal(0, 18), fire.y() - rng.uniform(50, 150)), 1.4, 1.4);
    }
    vignette(p, room_w, room_h, 170);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Items (64 x 64 on the key colour)

// Antialiasing must not blend edges into the key colour, or a pink fringe shows; each item is
// therefore drawn on a transparent layer and then put on the key colour with hard edges.
QImage finish_icon(const std::function<void(QPainter&)>& draw) {
    // Transparent ARGB32, so the antialiased edges keep their coverage in the alpha channel
    // instead of blending into a colour.
    QImage layer(64, 64, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        // The painter lives only in this block, so it has finished before the pixels are read.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    QImage out = blank(64, 64, key_colour);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QColor c = layer.pixelColor(x, y);
            // Pixels under alpha 110 of 255 stay key colour. A glow's faint outer parts, such as
            // strength 200 falling to 66 at 40% of its radius, are dropped there, which keeps the
            // icon's edge hard.
            if (c.alpha() < 110) continue;
            // Blend semi-opaque edges against a dark outline colour instead of the key.
            out.setPixelColor(x, y, mix(QColor(20, 16, 20), QColor(c.red(), c.green(), c.blue()), c.alphaF()));
        }
    // Keep the bottom-left pixel on the key colour, which is what the player takes as transparent.
    out.setPixelColor(0, 63, key_colour);
    // The result has no alpha channel: every pixel is either the key colour or an opaque colour.
    return out;
}

// A shared dark outline pen for the item icons.
const QPen outline(QColor(20, 14, 10), 2);

QImage item_crate() {
    return finish_icon([](QPainter& p) { crate_shape(p, QRectF(6, 14, 52, 42)); });
}

QImage item_biscuits() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(230, 220, 190));
        p.drawRoundedRect(QRectF(8, 22, 48, 30), 4, 4);
        p.setBrush(QColor(200, 160, 100));
        for (int i = 0; i < 3; ++i) {
            // Three biscuits 14 px apart, the middle one 4 px lower.
            p.drawRoundedRect(QRectF(12 + i * 14, 12 + (i % 2) * 4, 18, 18), 4, 4);
            p.setPen(QPen(QColor(120, 80, 40), 2));
            // Four docking holes per biscuit in a 2 × 2 grid, 8 px apart.
            for (int k = 0; k < 4; ++k) p.drawPoint(QPointF(16 + i * 14 + (k % 2) * 8, 17 + (i % 2) * 4 + (k / 2) * 8));
            // Switches back to the outline pen for the next biscuit's shape.
            p.setPen(outline);
        }
        p.setPen(QPen(QColor(140, 40, 30), 3));
        p.drawLine(QPointF(8, 38), QPointF(56, 38));
    });
}

QImage item_lantern() {
    return finish_icon([](QPainter& p) {
        // The glow is drawn first, so the lantern's body covers its centre.
        glow(p, QPointF(32, 36), 26, QColor(255, 200, 90), 200);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: 180 × 16 is the upper half-circle of the
        // handle.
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
        // The flame is drawn last, over the glass.
        flame(p, QPointF(32, 44), 12);
    });
}

QImage item_key() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        QLinearGradient brass(0, 10, 0, 54);
        brass.setColorAt(0.0, QColor(255, 220, 120));
        brass.setColorAt(1.0, QColor(170, 110, 30));
        p.setBrush(brass);
        p.drawEllipse(QRectF(6, 20, 22, 22));
        // A brush with alpha 0 fills nothing, so only the hole's outline is drawn on the bow.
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
        // An 8 px sans font for the word on the box.
        p.setFont(font(8, true, "Liberation Sans"));
        p.drawText(QRectF(12, 30, 40, 10), Qt::AlignCenter, "MATCHES");
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(220, 190, 130), 3));
            p.drawLine(QPointF(18 + i * 12, 26), QPointF(22 + i * 12, 8));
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
        p.save();
        p.translate(32, 36);
        p.rotate(-20);
        p.drawRect(QRectF(-26, -5, 52, 10));
        // Rotations accumulate: the second plank lies at −20° + 45° = 25°.
        p.rotate(45);
        p.drawRect(QRectF(-20, -4, 40, 8));
        p.restore();
        p.setPen(QPen(QColor(60, 110, 50), 4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath kelp;
        kelp.moveTo(8, 50);
        kelp.cubicTo(20, 20, 40, 60, 56, 24);
        p.setBrush(Qt::NoBrush);
        p.drawPath(kelp);
        p.setPen(QPen(QColor(210, 190, 140), 2));
        // A 300° arc of rope, leaving a gap.
        p.drawArc(QRectF(14, 30, 30, 20), 0, 300 * 16);
        // Strength 255 keeps most of this small glow above finish_icon's alpha threshold, so the
        // glint survives.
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
        // Angles run counter-clockwise from three o'clock, so 225° to 315° is the bottom of a tall
        // ellipse that extends above the icon.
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
        // Straps at y 24, 36 and 48.
        for (int y = 24; y < 60; y += 12) p.drawLine(QPointF(15, y), QPointF(49, y));
        p.setBrush(QColor(220, 180, 70));
        p.drawEllipse(QPointF(43, 40), 3, 3);
    });
}

QImage item_logbook() {
    return finish_icon([](QPainter& p) {
        p.setPen(outline);
        p.setBrush(QColor(110, 40, 30));
        // Back cover, then pages, then the front cover shifted 2 px left and 4 px down, so the
        // pages show at the top and right.
        p.drawRoundedRect(QRectF(8, 12, 48, 40), 3, 3);
        p.setBrush(QColor(240, 230, 200));
        p.drawRect(QRectF(12, 14, 42, 34));
        p.setBrush(QColor(130, 50, 36));
        p.drawRoundedRect(QRectF(6, 16, 46, 40), 3, 3);
        p.setPen(QPen(QColor(230, 190, 90), 2));
        p.drawRect(QRectF(14, 24, 30, 14));
        p.setPen(QPen(QColor(230, 190, 90), 1));
        // No font is set here, so the painter's default font is used.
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
        // No font is set here either; the label uses the painter's default.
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
        // Two barrels side by side, with the third stacked on top and centred.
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
        // The upper half-arc forms the handle above the can.
        p.drawArc(QRectF(26, 4, 22, 22), 0, 180 * 16);
    });
}

// ---------------------------------------------------------------------------------------------
// Characters (192 x 128: portrait 128 x 128, then the 64 x 64 strip icon)

struct Face {
    QColor skin, hair, coat;
    // True draws a beard; false draws spectacles instead.
    bool beard;
    // Draws a coloured shawl across the shoulders.
    bool shawl;
    // Replaces the hair and bun with a cap.
    bool cap;
};

// All coordinates are in a 128 × 128 portrait space multiplied by s, so s = 0.5 fits the 64 px
// icon. The pen set first outlines every part until the spectacles change it.
void draw_face(QPainter& p, const Face& f, double s) {
    // Shoulders and coat.
    p.setPen(QPen(QColor(14, 10, 10), 2 * s));
    QLinearGradient coat(0, 80 * s, 0, 128 * s);
    coat.setColorAt(0.0, f.coat.lighter(130));
    coat.setColorAt(1.0, f.coat.darker(160));
    p.setBrush(coat);
    // The coat extends 20 units below the bottom edge; callers clip it.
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
    // Starting at 200° and spanning 140°, the arc takes the lower part of the ellipse, a slight
    // smile.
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
    // 192 × 128: the portrait fills x 0–127 and the 64 × 64 icon goes at x 128. The icon's lower
    // half stays key colour.
    QImage img = blank(192, 128, key_colour);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The portrait: a framed painting with a warm backdrop.
        QRadialGradient bg(QPointF(64, 50), 90);
        bg.setColorAt(0.0, backdrop.lighter(140));
        bg.setColorAt(1.0, backdrop.darker(220));
        p.fillRect(QRectF(0, 0, 128, 128), bg);
        // The seed is used only for the faint blots, so each character's backdrop differs.
        Rng rng(seed);
        for (int i = 0; i < 40; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, rng.integer(5, 20)));
            p.drawEllipse(QPointF(rng.uniform(0, 128), rng.uniform(0, 128)), rng.uniform(4, 14), rng.uniform(4, 14));
        }
        p.save();
        // Clipped so the shoulders do not spill past the portrait into the icon's area.
        p.setClipRect(QRectF(0, 0, 128, 128));
        draw_face(p, f, 1.0);
        p.restore();
        // A gold frame with a thin dark inner line.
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
        clip.addEllipse(QRectF(3, 3, 58, 58));
        // Clipping to the medallion keeps the half-size shoulders inside the circle.
        p.setClipPath(clip);
        draw_face(p, f, 0.5);
    });
    {
        QPainter p(&img);
        // Copies the 64 × 64 icon into the top right. Its key-coloured corners stay key.
        p.drawImage(128, 0, icon);
    }
    // One pixel of the key colour in the portrait's corner: the player takes the bottom-left
    // pixel as transparent, so only that pixel disappears.
    img.setPixelColor(0, 127, key_colour);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Interface pictures

void parchment(QPainter& p, const QRectF& r, unsigned seed, QColor base = QColor(236, 222, 186)) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, base.lighter(106));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, base.darker(112));
    p.fillRect(r, g);
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // One blot per 900 square pixels: a 300 × 200 sheet gets 66.
    for (int i = 0; i < static_cast<int>(r.width() * r.height() / 900); ++i) {
        p.setBrush(QColor(120, 90, 50, rng.integer(6, 22)));
        p.drawEllipse(QPointF(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom())),
                      rng.uniform(2, 14), rng.uniform(2, 10));
    }
    // Edges darken from 60% of a radius of diagonal / 1.6, an aged border.
    QRadialGradient edge(r.center(), std::hypot(r.width(), r.height()) / 1.6);
    edge.setColorAt(0.6, QColor(120, 80, 30, 0));
    edge.setColorAt(1.0, QColor(120, 80, 30, 110));
    p.fillRect(r, edge);
}

void wood_frame(QPainter& p, const QRectF& r, double thickness) {
    // A miter join keeps the frame's corners square.
    QPen pen(QColor(70, 44, 24), thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Insetting by half the thickness keeps the thick stroke wholly inside r. A light line follows
    // on its inner edge and a dark line on the outside.
    p.drawRect(r.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2));
    p.setPen(QPen(QColor(160, 110, 60), 1.5));
    p.drawRect(r.adjusted(thickness, thickness, -thickness, -thickness));
    p.setPen(QPen(QColor(30, 18, 10), 1.5));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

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
    // One star per 3000 square pixels: 515 × 360 gives 61.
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
    // A lit lighthouse at the right, whose beam points left across the panel.
    lighthouse(p, 440, 300, 150, 34, true);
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
    // A 6 px recessed margin round a 64 px picture at (20, 20).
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
    parchment(p, QRectF(18, 12, 404, 336), 34);
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(18, 12, 404, 336));
    // The 6 x 4 grid of 64-pixel cells at (30, 50).
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            // Cells of 64 px from (30, 50), inset 2 px. The six by four grid spans 384 × 256, the
            // outline drawn after the loop.
            const QRectF cell(30 + col * 64, 50 + row * 64, 64, 64);
            p.setPen(QPen(QColor(150, 120, 80), 1));
            p.setBrush(QColor(226, 208, 168));
            p.drawRect(cell.adjusted(2, 2, -2, -2));
        }
    p.setPen(QPen(QColor(100, 70, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(30, 50, 384, 256));
    // Buckle straps behind the buttons on the right.
    for (int k = 0; k < 5; ++k) {
        p.setPen(QPen(QColor(40, 24, 10), 1.5));
        p.setBrush(QColor(60, 36, 18));
        // Five straps 64 px apart down the right column.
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
    // The sill fills the bottom 42 px of the panel.
    p.fillRect(QRectF(0, 366, 560, 42), sill);
    p.setPen(QPen(QColor(160, 110, 60), 1.5));
    p.drawLine(QPointF(0, 366), QPointF(560, 366));
    // A small lighthouse emblem in the top corner.
    p.setPen(QPen(QColor(120, 70, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(20, 34), QPointF(540, 34));
    // A tiny unlit tower at the right end of the rule.
    lighthouse(p, 520, 30, 22, 8, false);
    wood_frame(p, QRectF(0, 0, 560, 408), 8);
    return img;
}

QImage back5() {
    const int w = 1120, h = 408;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(22, 26, 50));
    g.setColorAt(1.0, QColor(8, 10, 22));
    p.fillRect(0, 0, w, h, g);
    // A faint sweep of the lighthouse beam across the panel.
    QPainterPath beam;
    beam.moveTo(0, 40);
    beam.lineTo(w, 160);
    beam.lineTo(w, 330);
    beam.lineTo(0, 60);
    beam.closeSubpath();
    QLinearGradient bg(0, 0, w, 0);
    bg.setColorAt(0.0, QColor(255, 230, 160, 22));
    bg.setColorAt(1.0, QColor(255, 230, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beam);
    // A band behind the room name, and a thin gold rule under it.
    QLinearGradient band(0, 0, 700, 0);
    band.setColorAt(0.0, QColor(60, 40, 70, 200));
    band.setColorAt(1.0, QColor(60, 40, 70, 0));
    p.fillRect(QRectF(0, 14, 700, 34), band);
    p.setPen(QPen(QColor(200, 160, 80), 1.5));
    p.drawLine(QPointF(12, 48), QPointF(560, 48));
    p.setPen(QPen(QColor(200, 160, 80, 120), 2));
    p.setBrush(Qt::NoBrush);
    // The rectangle is 20 px wider than the image, so its right side falls outside and only the
    // top, left and bottom edges show.
    p.drawRect(QRectF(3, 3, w + 20, h - 6));
    return img;
}

QImage back6() {
    QImage img = blank(962, 80);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    parchment(p, QRectF(0, 0, 962, 80), 36, QColor(232, 220, 190));
    // A compass rose at the left, where no text goes.
    const QPointF c(40, 40);
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 26, 26);
    for (int k = 0; k < 4; ++k) {
        QPainterPath star;
        const double a = k * pi / 2;
        // Each point is a dark or red triangle from its 30 px tip to 6 px out at 45°. Colours
        // alternate round the rose.
        star.moveTo(c + QPointF(std::cos(a) * 30, std::sin(a) * 30));
        star.lineTo(c + QPointF(std::cos(a + pi / 4) * 6, std::sin(a + pi / 4) * 6));
        star.lineTo(c);
        star.closeSubpath();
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
    // A 3 px border 5 px around a 128 px portrait placed at (24, 32).
    p.drawRect(QRectF(19, 27, 138, 138));
    // The answers' band along the bottom.
    QLinearGradient band(0, 286, 0, 405);
    band.setColorAt(0.0, QColor(40, 26, 20, 0));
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
    // Sky, sea and tower are clipped to the disc; clipping is then turned off so the ring can be
    // drawn over the edge.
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
    // Two lines of 11 px text fill the left of the badge; the tower stands at the right.
    p.drawText(QRectF(3, 2, 52, 16), Qt::AlignLeft | Qt::AlignVCenter, "GULL");
    p.drawText(QRectF(3, 16, 52, 16), Qt::AlignLeft | Qt::AlignVCenter, "ROCK");
    p.setPen(QPen(QColor(210, 170, 80), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.75, 0.75, 72.5, 40.5));
    return img;
}

// Round brass buttons on the key colour; the screens take their transparent colour from (1, 1).
QImage button(const std::function<void(QPainter&)>& symbol) {
    // The brass disc spans 3 to 61, so the corners, including (1, 1), stay key colour after
    // finish_icon.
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
    // Sets the pixel the screens read as transparent explicitly, so it stays key colour even if
    // the disc is resized.
    img.setPixelColor(1, 1, key_colour);
    return img;
}

// A dark brown shared by the button symbols.
const QColor ink(40, 24, 10);

QImage button_options() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(90, 70, 50));
        QPainterPath gear;
        // Sixteen vertices every 22.5°, alternating radius 18 and 13, make eight teeth.
        for (int k = 0; k < 16; ++k) {
            const double a = k * pi / 8;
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
        p.drawLine(QPointF(38, 38), QPointF(50, 50));
        p.setPen(QPen(ink, 3));
        p.setBrush(QColor(190, 220, 240));
        p.drawEllipse(QPointF(28, 28), 13, 13);
        p.setPen(QPen(QColor(255, 255, 255), 2));
        // A short white highlight arc on the lens.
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
        // The strap is the upper half of an ellipse above the flap.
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
        // Two fold lines divide the sheet into three panels.
        p.drawLine(QPointF(26, 14), QPointF(26, 46));
        p.drawLine(QPointF(38, 18), QPointF(38, 50));
        p.setPen(QPen(QColor(170, 30, 20), 2));
        // A red cross marks the middle panel.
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
        // united merges the bubble and the tail into one outline, with no seam where they meet.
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
        // A green arc with a tick suggests turning.
        p.drawArc(QRectF(12, 10, 40, 40), 30 * 16, 120 * 16);
        p.drawLine(QPointF(18, 17), QPointF(14, 12));
    });
}

QImage button_drop() {
    return button([](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(40, 90, 40));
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
        // The arrowhead at the arc's end.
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
        p.translate(32, 32);
        // The arrow points up, and Qt's positive rotation is clockwise on screen: 90° points east,
        // 180° south and 270° west, as used in make_pictures.
        p.rotate(angle_degrees);
        QPainterPath arrow;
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
        // Four steps, each 10 px deep and 9 px high, climbing to the right.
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
        // The arrow points up-right for up and down-right for down; the two head strokes meet at
        // its tip.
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

// ---------------------------------------------------------------------------------------------
// Maps (576 x 324; places are cells of 100 x 64 starting at (1, 1))

QRectF cell(int col, int row) { return QRectF(1 + (col - 1) * 100, 1 + (row - 1) * 64, 100, 64); }

struct MapPlace {
    // One-based grid position, turned into a 100 × 64 cell by cell(): (3, 1) covers x 201–300 and
    // y 1–64.
    int col, row;
    QString label;
    // Draws the place's small picture inside the cell it is given.
    std::function<void(QPainter&, QRectF)> sketch;
};

void map_label(QPainter& p, QRectF c, const QString& text) {
    p.setFont(font(12));
    p.setPen(QColor(60, 30, 10));
    // The label sits at the cell's bottom centre, inset 2 px at the sides and 3 px from the
    // bottom.
    p.drawText(c.adjusted(2, 0, -2, -3), Qt::AlignHCenter | Qt::AlignBottom, text);
}

void map_pictures(const QString& number, bool caves, const std::vector<MapPlace>& places,
                  const std::function<void(QPainter&, bool)>& land) {
    // Two images per map: first the unexplored background, then the full map with every place
    // sketched and labelled.
    for (bool full : {false, true}) {
        QImage img = blank(576, 324);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (caves)
            parchment(p, QRectF(0, 0, 576, 324), 40, QColor(170, 150, 130));
        else
            parchment(p, QRectF(0, 0, 576, 324), 41);
        // land receives full, so the coast or hollow can be coloured differently in the two
        // versions.
        land(p, full);
        if (full) {
            for (const MapPlace& place : places) {
                const QRectF c = cell(place.col, place.row);
                place.sketch(p, c);
                map_label(p, c, place.label);
            }
        } else {
            // Unexplored: a mist of hatching over everything.
            p.setPen(QPen(QColor(120, 100, 70, 60), 1));
            // Lines start at x −324 so that the 45° hatching reaches every part of the image.
            for (int x = -324; x < 576; x += 8) p.drawLine(QPointF(x, 324), QPointF(x + 324, 0));
            p.setFont(font(14, false));
            p.setPen(QColor(110, 80, 50, 160));
            p.drawText(QRectF(0, 290, 560, 30), Qt::AlignRight | Qt::AlignVCenter, "unexplored");
        }
        p.setFont(font(18));
        p.setPen(QColor(70, 40, 20));
        p.drawText(QRectF(400, 8, 170, 30), Qt::AlignRight, caves ? "The Caves" : "Gull Rock");
        wood_frame(p, QRectF(0, 0, 576, 324), 4);
        // Painting ends here, so the image is complete before save_picture converts and writes it.
        p.end();
        // The full map is saved as maps/mapN and the unexplored one as maps/mapNbg.
        save_picture(img, "maps/map" + number + (full ? "" : "bg"));
    }
}

void make_maps() {
    // The lighthouse base sits 18 px above the cell's bottom, leaving room for the label.
    auto tower = [](QPainter& p, QRectF c) { lighthouse(p, c.center().x(), c.bottom() - 18, 36, 12, false); };
    auto cottage = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(60, 30, 10), 1.5));
        p.setBrush(QColor(230, 220, 200));
        p.drawRect(QRectF(c.center().x() - 14, c.top() + 18, 28, 18));
        p.setBrush(QColor(120, 60, 50));
        p.drawPolygon(QPolygonF({QPointF(c.center().x() - 18, c.top() + 19), QPointF(c.center().x(), c.top() + 6),
                                 QPointF(c.center().x() + 18, c.top() + 19)}));
    };
    auto stair = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(60, 30, 10), 2));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(c.center().x(), c.top() + 24), 6 + k * 5, 6 + k * 5);
    };
    auto yard = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(60, 30, 10), 1.5));
        p.setBrush(QColor(180, 170, 160));
        p.drawRect(QRectF(c.center().x() - 24, c.top() + 10, 48, 28));
        p.setBrush(QColor(80, 80, 90));
        p.drawRect(QRectF(c.center().x() - 5, c.top() + 10, 10, 14));
    };
    auto path = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(140, 100, 60), 3, Qt::DashLine));
        p.drawLine(QPointF(c.center().x(), c.top()), QPointF(c.center().x(), c.bottom()));
        p.drawLine(QPointF(c.left(), c.top() + 26), QPointF(c.right(), c.top() + 26));
    };
    auto beach = [](QPainter& p, QRectF c) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 200, 140));
        p.drawEllipse(QRectF(c.left() + 14, c.top() + 12, 70, 28));
        p.setBrush(QColor(100, 90, 90));
        p.drawEllipse(QPointF(c.left() + 36, c.top() + 24), 8, 4);
        p.drawEllipse(QPointF(c.left() + 60, c.top() + 28), 7, 3);
    };
    auto jetty = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(60, 30, 10), 1.5));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(c.center().x() - 6, c.top(), 12, 40));
    };
    const std::vector<MapPlace> island = {
        {3, 1, "Lantern room", tower}, {3, 2, "Tower stair", stair}, {3, 3, "Lighthouse yard", yard},
        {2, 4, "Seal Cove", beach},    {3, 4, "Cliff path", path},   {4, 4, "Cottage", cottage},
        {3, 5, "Jetty", jetty},
    };
    // The land lambda is called once per pass. It seeds its own Rng each time, so both versions
    // get identical hatching.
    map_pictures("1", false, island, [](QPainter& p, bool full) {
        // Sea hatching and the island's coast.
        Rng rng(42);
        p.setPen(QPen(QColor(70, 110, 150, 90), 1));
        for (int i = 0; i < 140; ++i) {
            const double x = rng.uniform(0, 576), y = rng.uniform(0, 324);
            p.drawArc(QRectF(x, y, 14, 6), 0, 180 * 16);
        }
        QPainterPath coast;
        coast.moveTo(120, 300);
        coast.cubicTo(90, 200, 150, 160, 190, 120);
        coast.cubicTo(200, 40, 230, 0, 280, 4);
        coast.cubicTo(340, 10, 330, 120, 360, 170);
        coast.cubicTo(440, 180, 480, 230, 430, 270);
        coast.cubicTo(380, 300, 320, 280, 300, 324);
        coast.lineTo(240, 324);
        coast.cubicTo(230, 300, 170, 320, 120, 300);
        coast.closeSubpath();
        p.setPen(QPen(QColor(90, 60, 30), 2.5));
        // The island is greenish once explored and pale otherwise.
        p.setBrush(full ? QColor(190, 200, 140) : QColor(220, 205, 170));
        p.drawPath(coast);
    });
    auto cave = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(40, 20, 10), 1.5));
        p.setBrush(QColor(60, 110, 120));
        p.drawEllipse(QRectF(c.left() + 20, c.top() + 16, 40, 20));
        p.setBrush(QColor(250, 200, 120));
        p.drawPolygon(QPolygonF({QPointF(c.left() + 10, c.top() + 4), QPointF(c.left() + 24, c.top() + 4),
                                 QPointF(c.left() + 18, c.top() + 14)}));
    };
    auto tunnel = [](QPainter& p, QRectF c) {
        p.setPen(QPen(QColor(40, 20, 10), 2, Qt::DashLine));
        p.drawLine(QPointF(c.left(), c.top() + 26), QPointF(c.center().x(), c.top() + 26));
        p.drawLine(QPointF(c.center().x(), c.top() + 26), QPointF(c.center().x(), c.bottom()));
    };
    auto grotto = [](QPainter& p, QRectF c) {
        barrel(p, QRectF(c.left() + 14, c.top() + 10, 16, 20));
        barrel(p, QRectF(c.left() + 30, c.top() + 12, 16, 20));
        flame(p, QPointF(c.left() + 68, c.top() + 34), 14);
    };
    const std::vector<MapPlace> caves = {
        {2, 2, "Sea cave", cave}, {3, 2, "Tunnel", tunnel}, {3, 3, "Grotto", grotto}};
    map_pictures("2", true, caves, [](QPainter& p, bool full) {
        Rng rng(43);
        // Solid rock everywhere, with the hollows where the caves run.
        for (int i = 0; i < 120; ++i) {
            p.setPen(QPen(QColor(80, 60, 50, 60), 1));
            p.setBrush(QColor(120, 100, 90, 40));
            // Rock texture: 120 small blobs scattered over the whole map, some slightly off its
            // edges.
            p.drawPath(blob(QRectF(rng.uniform(-20, 560), rng.uniform(-20, 310), rng.uniform(20, 60),
                                   rng.uniform(14, 36)), rng, 8, 0.25));
        }
        QPainterPath hollow;
        hollow.addRoundedRect(QRectF(110, 70, 280, 56), 24, 24);
        hollow.addRoundedRect(QRectF(210, 80, 90, 120), 24, 24);
        // The two rounded rectangles are merged with the winding fill rule. simplified() then
        // turns them into one outline without the seam where they overlap.
        hollow.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(50, 30, 20), 2.5));
        p.setBrush(full ? QColor(220, 200, 170) : QColor(160, 140, 120));
        p.drawPath(hollow.simplified());
        p.setFont(font(12, false));
        p.setPen(QColor(50, 30, 20));
        p.drawText(QRectF(110, 20, 200, 20), Qt::AlignLeft, "up to Seal Cove");
        // A line from the label down to the hollow's upper edge at y 70.
        p.drawLine(QPointF(150, 40), QPointF(150, 70));
    });
}

// ---------------------------------------------------------------------------------------------
// Sounds: 16-bit mono PCM

constexpr int rate = 22050;

// Writes a mono 16-bit PCM WAVE file under out_dir/sound, with a 44-byte header and then
// little-endian samples. Mixes peaking above 0.95 are scaled down to that level.
void save_sound(const std::vector<double>& samples, const std::string& name) {
    const std::string path = out_dir.toStdString() + "/sound/" + name + ".wav";
    // Creates the sound folder first, since the stream cannot make missing directories.
    QDir().mkpath(out_dir + "/sound");
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
    // Two bytes per sample: 0.08 s is 1764 samples and 3528 data bytes.
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 counts "WAVE", the 24-byte fmt chunk and the data chunk's 8-byte header, all written
    // after this field.
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second for one 16-bit channel: 44100.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    double peak = 1e-9;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    // A peak of 1.2 gives a gain of about 0.79, bringing it to 0.95. Sounds already below 0.95 are
    // left as they are.
    const double gain = peak > 0.95 ? 0.95 / peak : 1.0;
    // The values stay within ±0.95 of full scale, so the rounded result fits int16. The casts pass
    // its two's-complement bits to u16.
    for (double s : samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * gain * 32767))));
    // Checked after the last write, so any failed open or write counts once as a failure for this
    // file.
    if (!out) {
        std::fprintf(stderr, "make_demo_assets: cannot write %s\n", path.c_str());
        ++failures;
    }
}

std::vector<double> silence(double seconds) { return std::vector<double>(static_cast<std::size_t>(seconds * rate), 0.0); }

double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A plucked or bell-like note added into `out` from `start` seconds.
void note(std::vector<double>& out, double start, double length, double freq, double volume, double decay,
          double brightness = 0.3) {
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    // Stops at the end of the buffer, so a long note near the end is trimmed.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The 10 ms attack ramps from 0 to 1, removing the click an instant start would make.
        const double attack = std::min(1.0, t / 0.01);
        // With decay 2.5 the level falls to e^-1 after 0.4 s; with decay 90 it falls in about 11
        // ms.
        const double env = attack * std::exp(-t * decay);
        const double w = 2 * pi * freq * t;
        // The harmonic weights scale with brightness: 0.6 adds a strong second harmonic for the
        // metallic clink.
        out[first + i] += volume * env * (std::sin(w) + brightness * std::sin(2 * w) + brightness * 0.4 * std::sin(3 * w));
    }
}

// A slowly swelling chord for the music's ground.
void pad(std::vector<double>& out, double start, double length, std::vector<int> chord, double volume) {
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Zero at the start and end of the pad and full halfway, so overlapping pads cross-fade.
        const double env = std::sin(pi * t / length);
        double v = 0;
        for (int m : chord) {
            const double f = frequency(m);
            // A slightly detuned copy at 30% level makes each chord tone shimmer with slow
            // beating.
            v += std::sin(2 * pi * f * t) + 0.3 * std::sin(2 * pi * f * 1.003 * t);
        }
        // Divided by the chord's size: four notes each contribute a quarter.
        out[first + i] += volume * env * v / static_cast<double>(chord.size());
    }
}

// Filtered noise, like surf: the level rises and falls with a slow swell.
void surf(std::vector<double>& out, double volume, double swell_period, unsigned seed) {
    // A fixed seed makes the surf identical on every run.
    Rng rng(seed);
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Low-pass filtering of the uniform noise with coefficient 0.06 keeps a soft roar; its
        // level is about a tenth of the input's, hence the ×3 gain below.
        low += 0.06 * (rng.uniform(-1, 1) - low);
        // Between 0.1 and 1.0 of volume, cycling once per swell_period.
        const double swell = 0.55 + 0.45 * std::sin(2 * pi * t / swell_period);
        out[i] += volume * swell * low * 3;
    }
}

void fade(std::vector<double>& out, double in_seconds, double out_seconds) {
    const auto n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Samples still to come, including this one: the last sample has 1 / rate seconds of rest
        // left.
        const double rest = static_cast<double>(n - i) / rate;
        // The smaller ramp wins: with a 1.0 s fade-out, a sample 0.5 s from the end is halved.
        out[i] *= std::min({1.0, t / in_seconds, rest / out_seconds});
    }
}

// Each block mixes one sound into a silent buffer and saves it. Where fade is used it is applied
// last, so it shapes the complete mix.
void make_sounds() {
    {  // Menu click: two soft wooden knocks.
        auto s = silence(0.12);
        note(s, 0.0, 0.06, 880, 0.5, 70, 0.1);
        note(s, 0.03, 0.08, 660, 0.4, 60, 0.1);
        save_sound(s, "bmenu");
    }
    {  // Game click: one short tick.
        auto s = silence(0.08);
        note(s, 0.0, 0.08, 1200, 0.5, 90, 0.2);
        save_sound(s, "bgame");
    }
    {  // Take: a rising pair of plucked notes.
        auto s = silence(0.35);
        note(s, 0.0, 0.2, frequency(72), 0.5, 14);
        note(s, 0.1, 0.25, frequency(79), 0.5, 12);
        save_sound(s, "take");
    }
    {  // Walk: two footsteps on gravel.
        auto s = silence(0.45);
        Rng rng(50);
        for (double start : {0.02, 0.24}) {
            double low = 0;
            // Each footstep lasts 0.12 s, 2646 samples. Starting at 0.24 s it ends at sample 7937,
            // inside the 9922-sample buffer, which matters because s is indexed directly.
            for (std::size_t i = 0; i < static_cast<std::size_t>(0.12 * rate); ++i) {
                const double t = static_cast<double>(i) / rate;
                // A coefficient of 0.3 passes much more high frequency than the surf's 0.06,
                // giving a crunchy gravel texture.
                low += 0.3 * (rng.uniform(-1, 1) - low);
                // Decays by e^-1 every 1/35 s, about 29 ms.
                s[static_cast<std::size_t>(start * rate) + i] += 0.9 * low * std::exp(-t * 35);
            }
        }
        save_sound(s, "walk");
    }
    {  // Examine: a soft glassy shimmer.
        auto s = silence(0.4);
        note(s, 0.0, 0.4, frequency(84), 0.3, 9, 0.05);
        note(s, 0.05, 0.35, frequency(88), 0.25, 10, 0.05);
        note(s, 0.1, 0.3, frequency(91), 0.2, 12, 0.05);
        save_sound(s, "examine");
    }
    {  // Use: a metallic clink.
        auto s = silence(0.3);
        note(s, 0.0, 0.3, 1568, 0.4, 18, 0.6);
        note(s, 0.0, 0.3, 2350, 0.25, 22, 0.2);
        note(s, 0.02, 0.25, 523, 0.3, 25, 0.4);
        save_sound(s, "use");
    }
    {  // Main-menu music: surf under a slow melody in D minor, 6 seconds.
        auto s = silence(6.0);
        surf(s, 0.15, 3.0, 51);
        pad(s, 0.0, 3.2, {50, 57, 62, 65}, 0.18);
        // Starts before the first pad ends at 3.2 s, so the two chords overlap and cross-fade.
        pad(s, 2.9, 3.1, {46, 53, 58, 62}, 0.18);
        const int melody[] = {74, 72, 69, 67, 69, 65, 67, 62};
        // Eight notes 0.66 s apart from 0.3 s. The last would run to 6.12 s and is trimmed at 6.0
        // s.
        for (int k = 0; k < 8; ++k) note(s, 0.3 + k * 0.66, 1.2, frequency(melody[k]), 0.3, 2.5);
        fade(s, 0.5, 1.0);
        save_sound(s, "start");
    }
    {  // Dusk: the intro's music, gulls over the swell, 5 seconds.
        auto s = silence(5.0);
        surf(s, 0.25, 2.5, 52);
        pad(s, 0.0, 5.0, {45, 52, 57, 60}, 0.14);
        // The three cries start at 1.0 s, 1.4 s and 3.6 s and each lasts 0.35 s; the last ends at
        // about 3.95 s, inside the buffer.
        for (double start : {1.0, 1.4, 3.6}) {  // gull cries: falling squeals
            const auto first = static_cast<std::size_t>(start * rate);
            double phase = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(0.35 * rate); ++i) {
                const double t = static_cast<double>(i) / rate;
                // The phase is summed from the sliding frequency, 1900 Hz falling to about 1270
                // Hz, so the pitch glides without jumps.
                phase += 2 * pi * (1900 - 1800 * t) / rate;
                // Half a sine over 0.35 s: each cry swells and dies away.
                s[first + i] += 0.18 * std::sin(pi * t / 0.35) * std::sin(phase);
            }
        }
        const int melody[] = {69, 72, 76, 74, 72, 69};
        // Six notes 0.7 s apart from 0.4 s; the last ends at 5.1 s and is trimmed at 5.0 s.
        for (int k = 0; k < 6; ++k) note(s, 0.4 + k * 0.7, 1.2, frequency(melody[k]), 0.22, 2.2);
        fade(s, 0.6, 1.2);
        save_sound(s, "dusk");
    }
    {  // Victory: a bright rising fanfare in C major, 5 seconds.
        auto s = silence(5.0);
        const int rise[] = {60, 64, 67, 72, 76, 79};
        // Six notes 0.18 s apart climb 19 semitones, each ringing for 1.5 s.
        for (int k = 0; k < 6; ++k) note(s, k * 0.18, 1.5, frequency(rise[k]), 0.35, 2.8, 0.5);
        pad(s, 1.1, 3.8, {48, 55, 60, 64, 67}, 0.3);
        // A long high note over the pad, with slow decay 1.2, carries the fanfare's end.
        note(s, 1.2, 3.5, frequency(84), 0.35, 1.2, 0.4);
        // A very short fade-in only removes a click at the start.
        fade(s, 0.01, 1.0);
        save_sound(s, "win");
    }
    {  // Defeat: a slow falling line over a dark chord, 5 seconds.
        auto s = silence(5.0);
        surf(s, 0.12, 2.5, 53);
        pad(s, 0.0, 5.0, {40, 47, 52, 55}, 0.25);
        const int fall[] = {67, 63, 62, 58, 55};
        // Five falling notes 0.8 s apart from 0.2 s; the last ends at 5.0 s.
        for (int k = 0; k < 5; ++k) note(s, 0.2 + k * 0.8, 1.6, frequency(fall[k]), 0.3, 1.8, 0.2);
        fade(s, 0.05, 1.2);
        save_sound(s, "loose");
    }
}

// ---------------------------------------------------------------------------------------------

void make_pictures() {
    // Each picture is written as soon as it is drawn, so one failed file does not stop the rest.
    save_picture(room_jetty(), "jetty");
    save_picture(room_path(), "path");
    save_picture(room_cottage(), "cottage");
    save_picture(room_beach(), "beach");
    save_picture(room_yard(false), "yard");
    save_picture(room_yard(true), "yard2");
    save_picture(room_stair(), "stair");
    save_picture(room_lamp(), "lamp");
    save_picture(room_cavemouth(), "cavemouth");
    save_picture(room_tunnel(), "tunnel");
    save_picture(room_grotto(), "grotto");

    save_picture(item_crate(), "crate");
    save_picture(item_biscuits(), "biscuits");
    save_picture(item_lantern(), "lantern");
    save_picture(item_key(), "key");
    save_picture(item_stove(), "stove");
    save_picture(item_matches(), "matches");
    save_picture(item_flotsam(), "flotsam");
    save_picture(item_sextant(), "sextant");
    save_picture(item_door(), "door");
    save_picture(item_logbook(), "logbook");
    save_picture(item_rum(), "rum");
    save_picture(item_biglamp(), "biglamp");
    save_picture(item_telescope(), "telescope");
    save_picture(item_barrels(), "barrels");
    save_picture(item_oilcan(), "oilcan");

    // Face fields in order: skin, hair, coat, beard, shawl, cap. With no beard, this face gets
    // spectacles and a bun.
    save_picture(character({QColor(236, 196, 170), QColor(214, 214, 220), QColor(70, 80, 110), false, true, false},
                           QColor(150, 90, 50), 60),
                 "chars/marta");
    // With a beard and a cap, this face has no spectacles, hair or bun.
    save_picture(character({QColor(200, 150, 120), QColor(200, 196, 190), QColor(150, 130, 90), true, false, true},
                           QColor(140, 70, 30), 61),
                 "chars/silas");

    save_picture(back1(), "interface/back1");
    save_picture(back2(), "interface/back2");
    save_picture(back3(), "interface/back3");
    save_picture(back4(), "interface/back4");
    save_picture(back5(), "interface/back5");
    save_picture(back6(), "interface/back6");
    save_picture(back7(), "interface/back7");
    save_picture(glogo(), "interface/glogo");
    save_picture(hlogo(), "interface/hlogo");
    save_picture(button_options(), "interface/options");
    save_picture(button_examine(), "interface/examine");
    save_picture(button_backpack(), "interface/batoh");
    save_picture(button_map(), "interface/mapa");
    save_picture(button_pickup(), "interface/pickup");
    save_picture(button_talk(), "interface/talk");
    save_picture(button_exit(), "interface/exit");
    save_picture(button_use(), "interface/use");
    save_picture(button_drop(), "interface/drop");
    save_picture(button_throw(), "interface/throw");
    // Angles as direction() rotates the up-pointing arrow clockwise: 0 north, 90 east, 180 south,
    // 270 west.
    save_picture(direction(0), "interface/n");
    save_picture(direction(180), "interface/s");
    save_picture(direction(270), "interface/w");
    save_picture(direction(90), "interface/e");
    save_picture(stairs_icon(true), "interface/hore");
    save_picture(stairs_icon(false), "interface/dole");

    // The maps are drawn and saved last; map_pictures writes each one itself.
    make_maps();
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the game folder. Any other count prints usage and returns 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_assets GAME_FOLDER\n");
        return 2;
    }
    // Text is drawn into some pictures; fonts need an application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Decoded with the local 8-bit encoding, so folder names in the system's locale convert
    // correctly.
    out_dir = QString::fromLocal8Bit(argv[1]);
    // Pictures first, then sounds. Both continue past failures and only add to the failure count.
    make_pictures();
    make_sounds();
    // 0 when every file was written, 1 if any could not be.
    return failures == 0 ? 0 : 1;
}
