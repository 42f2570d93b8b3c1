// The drawing kit every picture of the demo is made with: where files go, seeded randomness,
// colours and fonts, and the pieces that appear in more than one picture (sky, sea, tower...).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>
#include <random>

namespace demo_assets {

// The folder written into, and how many files could not be written (each is reported once).
struct Output {
    QString folder;
    int failures = 0;

    // FOLDER/relative, its folder created.
    QString path(const QString& relative);
    void failed(const QString& path);
};

// graph/NAME.bmp as a plain 24-bit bitmap.
void save_picture(Output& out, const QImage& image, const QString& name);

QImage blank(int w, int h, const QColor& fill = Qt::black);

// Icons are drawn transparent on one colour; nothing else in them uses it.
inline const QColor key_colour(255, 0, 255);
inline constexpr double pi = 3.14159265358979323846;

// Every picture seeds its own generator, so one picture can change without moving the others.
struct Rng {
    std::mt19937 engine;
    explicit Rng(unsigned seed) : engine(seed) {}
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
    double normal(double mean, double sd) { return std::normal_distribution<double>(mean, sd)(engine); }
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor alpha(QColor c, int a);
QFont font(int pixels, bool bold = true, const QString& family = "Liberation Serif");
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int strength = 180);

// Scenery shared by rooms, interface pictures and maps.
void dusk_sky(QPainter& p, double width, double horizon, Rng& rng, int stars = 60);
void sea(QPainter& p, const QRectF& r, Rng& rng, double sun_x);
// A lumpy closed outline around an ellipse, for rocks, islands and cave stones.
QPainterPath blob(QRectF r, Rng& rng, int points = 14, double rough = 0.18);
void rock(QPainter& p, QRectF r, Rng& rng, QColor base = QColor(46, 40, 52), QColor rim = QColor(210, 130, 110));
// A red and white tower standing on (base_x, base_y); lit adds the lamp's beams.
void lighthouse(QPainter& p, double base_x, double base_y, double height, double base_w, bool lit);
void barrel(QPainter& p, QRectF r, QColor wood = QColor(120, 74, 40));
void crate_shape(QPainter& p, QRectF r, QColor wood = QColor(150, 104, 60));
void flame(QPainter& p, QPointF base, double h);
void parchment(QPainter& p, const QRectF& r, unsigned seed, QColor base = QColor(236, 222, 186));
void wood_frame(QPainter& p, const QRectF& r, double thickness);

// A 64 x 64 icon on the key colour from a drawing on a transparent layer (see kit.cpp).
QImage finish_icon(const std::function<void(QPainter&)>& draw);

}  // namespace demo_assets
