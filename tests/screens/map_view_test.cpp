// The map view: the map button draws the current room's map over the room picture, seen rooms
// uncovered from the full map; pressing it again shows the room.
#include <QLabel>
#include <QToolButton>

#include "engine/errors.h"
#include "screens/game_screen.h"
#include "screens/map_view.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"
#include "support/window_pictures.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

QColor room_picture_at(ScreenGame& g, int x, int y) {
    return g.program->game_screen().room_picture()->canvas().pixelColor(x, y);
}

void press_map(ScreenGame& g) { QTest::mouseClick(g.program->game_screen().map_button(), Qt::LeftButton); }

}  // namespace

class MapViewTest : public QObject {
    Q_OBJECT
private slots:
    void the_map_button_uncovers_seen_rooms_only() {
        // The hall is the cell at column 1, row 1, the cellar the one below it.
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.room_picture()->size(), QSize(402, 225));

        press_map(g);
        QVERIFY(g.game().screen.mapshown);
        // Scale 402/576 by 225/324: the hall's cell (1,1)-(101,65) lands on (1,1)-(70,45).
        QVERIFY(near(room_picture_at(g, 35, 23), window_colours::map_full, 0));
        QVERIFY(near(room_picture_at(g, 1, 1), window_colours::map_full, 0));
        QVERIFY(near(room_picture_at(g, 69, 44), window_colours::map_full, 0));
        QVERIFY(near(room_picture_at(g, 70, 23), window_colours::map_background, 0));
        QVERIFY(near(room_picture_at(g, 0, 0), window_colours::map_background, 0));
        // The cellar is not seen yet, the background's whole area is stretched over the picture.
        QVERIFY(near(room_picture_at(g, 35, 67), window_colours::map_background, 0));
        QVERIFY(near(room_picture_at(g, 401, 224), window_colours::map_background, 0));

        // Pressed again: the room picture is back, and msg 75 reaches the message lines.
        press_map(g);
        QVERIFY(!g.game().screen.mapshown);
        QVERIFY(near(room_picture_at(g, 35, 67), colours::room_area));
        QCOMPARE(screen.status_line()->text(), QStringLiteral("M75"));
    }

    void a_room_entered_is_uncovered_at_the_next_showing() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(10, 10));  // north, the cellar
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        press_map(g);
        QVERIFY(near(room_picture_at(g, 35, 67), window_colours::map_full, 0));
        QVERIFY(near(room_picture_at(g, 35, 23), window_colours::map_full, 0));
    }

    void pieces_are_scaled_with_the_canvas() {
        // On a canvas twice the map's size each piece is doubled: (1,1)-(101,65) -> (2,2)-(202,130).
        ScreenGame g;
        g.start_new_game();
        QImage canvas(1152, 648, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        screens::draw_map(canvas, g.game());
        QVERIFY(near(canvas.pixelColor(1, 1), window_colours::map_background, 0));
        QVERIFY(near(canvas.pixelColor(2, 2), window_colours::map_full, 0));
        QVERIFY(near(canvas.pixelColor(201, 129), window_colours::map_full, 0));
        QVERIFY(near(canvas.pixelColor(202, 129), window_colours::map_background, 0));
        QVERIFY(near(canvas.pixelColor(201, 130), window_colours::map_background, 0));
        QVERIFY(near(canvas.pixelColor(1151, 647), window_colours::map_background, 0));
    }

    void a_missing_map_picture_leaves_the_picture_and_says_which() {
        // The garden has no map location: map 0, whose pictures do not exist.
        ScreenGame g;
        g.start_new_game();
        g.game().state.room = "garden";
        QImage canvas(402, 225, QImage::Format_RGB32);
        canvas.fill(Qt::darkCyan);
        const QImage before = canvas;
        try {
            screens::draw_map(canvas, g.game());
            QFAIL("a missing map picture was not reported");
        } catch (const DataFileError& e) {
            QVERIFY(std::string(e.what()).find("graph/maps/map0bg.bmp") != std::string::npos);
        }
        QCOMPARE(canvas, before);
    }
};

ZORVANKA_SCREENS_TEST_MAIN(MapViewTest)
#include "map_view_test.moc"
