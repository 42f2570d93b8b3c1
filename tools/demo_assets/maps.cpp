// The two maps, each drawn twice: unexplored, and with every place sketched in.
#include "kit.h"
#include "subjects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo_assets {

namespace {

// Turns a one-based grid position into its 100 x 64 cell, starting one pixel in from the picture's
// corner. Column 3, row 4 gives x 201 to 301 and y 193 to 257, and column 5, row 5 still ends at
// 501 and 321, inside the 576 x 324 map.
QRectF cell(int col, int row) { return QRectF(1 + (col - 1) * 100, 1 + (row - 1) * 64, 100, 64); }

// One labelled place on a map: its grid cell, the caption written at the cell's foot, and a
// drawing call. The call is handed the painter and that cell's rectangle, so each sketch is placed
// relative to the cell rather than to the whole map.
struct MapPlace {
    int col, row;
    QString label;
    std::function<void(QPainter&, QRectF)> sketch;
};

// The caption sits centred along the bottom of the cell, kept 2 pixels from the sides and 3 from
// the bottom edge.
void map_label(QPainter& p, QRectF c, const QString& text) {
    p.setFont(font(12));
    p.setPen(QColor(60, 30, 10));
    p.drawText(c.adjusted(2, 0, -2, -3), Qt::AlignHCenter | Qt::AlignBottom, text);
}

// Produces both versions of one map in turn: first the unexplored one, saved as maps/mapNUMBERbg,
// then the full one, saved as maps/mapNUMBER. The land callback is called once for each and told
// which version it is drawing, so it can pick its colours. Places are sketched and labelled only
// in the full version.
void map_pictures(Output& out, const QString& number, bool caves, const std::vector<MapPlace>& places,
                  const std::function<void(QPainter&, bool)>& land) {
    for (bool full : {false, true}) {
        QImage img = blank(576, 324);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The caves get a darker parchment with seed 40; the island uses seed 41 and the default
        // parchment colour.
        if (caves)
            parchment(p, QRectF(0, 0, 576, 324), 40, QColor(170, 150, 130));
        else
            parchment(p, QRectF(0, 0, 576, 324), 41);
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
            for (int x = -324; x < 576; x += 8) p.drawLine(QPointF(x, 324), QPointF(x + 324, 0));
            p.setFont(font(14, false));
            p.setPen(QColor(110, 80, 50, 160));
            p.drawText(QRectF(0, 290, 560, 30), Qt::AlignRight | Qt::AlignVCenter, "unexplored");
        }
        p.setFont(font(18));
        p.setPen(QColor(70, 40, 20));
        p.drawText(QRectF(400, 8, 170, 30), Qt::AlignRight, caves ? "The Caves" : "Gull Rock");
        wood_frame(p, QRectF(0, 0, 576, 324), 4);
        // The painter has to be ended before the image is handed on to be saved.
        p.end();
        save_picture(out, img, "maps/map" + number + (full ? "" : "bg"));
    }
}

}  // namespace

void make_maps(Output& out) {
    // The tower sketch stands 18 pixels above the cell's foot, which leaves room for the caption,
    // and it is drawn unlit.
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
        // Three concentric rings of radius 6, 11 and 16 mark the winding stair.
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
    // Column 3 runs down the island from the lantern room at row 1 to the jetty at row 5. On row 4
    // the cove and the cottage lie either side of the cliff path.
    const std::vector<MapPlace> island = {
        {3, 1, "Lantern room", tower}, {3, 2, "Tower stair", stair}, {3, 3, "Lighthouse yard", yard},
        {2, 4, "Seal Cove", beach},    {3, 4, "Cliff path", path},   {4, 4, "Cottage", cottage},
        {3, 5, "Jetty", jetty},
    };
    // The generator is created inside the callback, so both calls draw the same 140 wave marks and
    // the two versions differ only in the coast's fill.
    map_pictures(out, "1", false, island, [](QPainter& p, bool full) {
        // Sea hatching and the island's coast.
        Rng rng(42);
        p.setPen(QPen(QColor(70, 110, 150, 90), 1));
        for (int i = 0; i < 140; ++i) {
            const double x = rng.uniform(0, 576), y = rng.uniform(0, 324);
            // drawArc takes angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper
            // half of a 14 x 6 ellipse, a small wave crest.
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
        // Explored land is filled green; unexplored land is a pale tan.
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
    // The sea cave and tunnel cells on row 2 and the grotto cell on row 3 lie over the hollow that
    // the land callback below draws.
    const std::vector<MapPlace> caves = {
        {2, 2, "Sea cave", cave}, {3, 2, "Tunnel", tunnel}, {3, 3, "Grotto", grotto}};
    // As on the island map, seeding inside the callback makes both versions draw identical rock.
    map_pictures(out, "2", true, caves, [](QPainter& p, bool full) {
        Rng rng(43);
        // Solid rock everywhere, with the hollows where the caves run.
        for (int i = 0; i < 120; ++i) {
            p.setPen(QPen(QColor(80, 60, 50, 60), 1));
            p.setBrush(QColor(120, 100, 90, 40));
            // blob takes the same generator, so each rough outline uses further numbers from the
            // sequence.
            p.drawPath(blob(QRectF(rng.uniform(-20, 560), rng.uniform(-20, 310), rng.uniform(20, 60),
                                   rng.uniform(14, 36)), rng, 8, 0.25));
        }
        QPainterPath hollow;
        hollow.addRoundedRect(QRectF(110, 70, 280, 56), 24, 24);
        hollow.addRoundedRect(QRectF(210, 80, 90, 120), 24, 24);
        // With winding fill the overlap of the two rounded rectangles stays filled instead of
        // becoming a hole. simplified() merges them into one outline, so no edge is stroked across
        // the overlap.
        hollow.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(50, 30, 20), 2.5));
        p.setBrush(full ? QColor(220, 200, 170) : QColor(160, 140, 120));
        p.drawPath(hollow.simplified());
        p.setFont(font(12, false));
        p.setPen(QColor(50, 30, 20));
        // The caption, with its pointer line at x 150, runs down from the text to y 70, the top
        // edge of the hollow.
        p.drawText(QRectF(110, 20, 200, 20), Qt::AlignLeft, "up to Seal Cove");
        p.drawLine(QPointF(150, 40), QPointF(150, 70));
    });
}

}  // namespace demo_assets
