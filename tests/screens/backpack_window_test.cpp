// The backpack through the real windows: the grid, the frame, selecting cells at the grid's
// edges, use (also one that wins the game), examine, drop and throw.
#include <QLabel>
#include <QWindow>
#include <QToolButton>

#include "screens/backpack_window.h"
#include "screens/game_screen.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"
#include "support/window_pictures.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// framed() compares against this colour with zero tolerance, so any other shade of frame fails
// every frame check.
const QColor kFrameGrey(0x80, 0x80, 0x80);

// `carried` items thing1..thingN in the backpack, then the lamp and the statue in the hall.
std::pair<std::string, std::string> items_carried(int carried) {
    // Odd-numbered things get the key picture and even ones the lamp, so neighbouring cells differ
    // in colour: thing1 is a key and thing2 a lamp. Every one of them starts with pos player.
    std::string items;
    for (int n = 1; n <= carried; ++n) {
        const std::string id = "thing" + std::to_string(n);
        items += "item " + id + "\nname Thing " + std::to_string(n) + "\ndesc lamp_text\ngraph " +
                 (n % 2 ? "key" : "lamp") + "\npos player\nmov yes\n";
    }
    // The two hall items come after the carried ones. The statue has mov no, so it cannot be
    // carried.
    items += "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n";
    items += "item statue\nname Statue\ndesc statue_text\ngraph statue\npos hall\nmov no\n";
    return {"game/items.dat", items};
}

// Dereferences the session's window without a check, so it is called only once the session holds a
// backpack window.
screens::BackpackWindow& backpack(ScreenGame& g) { return *g.session().backpack; }

// QVERIFY in this void helper records the failure and returns from the helper only, so the calling
// test goes on from there.
void open_backpack(ScreenGame& g) {
    g.start_new_game();
    QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
    QTest::mouseClick(g.program->game_screen().backpack_button(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&backpack(g)));
}

// Reads the colour from the picture's own canvas, not from the screen.
QColor canvas_at(ScreenGame& g, int x, int y) { return backpack(g).picture()->canvas().pixelColor(x, y); }

// The frame's corners lie on the cell's own square.
bool framed(ScreenGame& g, int k) {
    // Cells are 64-pixel squares in a six-column grid whose top-left corner is (30, 50): cell k
    // sits in column (k - 1) % 6 and row (k - 1) / 6, so cell 7 starts at (30, 114) and cell 15 at
    // (158, 178).
    const int x = 30 + 64 * ((k - 1) % 6);
    const int y = 50 + 64 * ((k - 1) / 6);
    // All three points must be exactly the frame grey: the top-left corner, the bottom-right
    // corner at offset 63, and a point one pixel inside the left edge. A frame on the next cell
    // starts at offset 64, so it cannot turn these points grey.
    return near(canvas_at(g, x, y), kFrameGrey, 0) && near(canvas_at(g, x + 63, y + 63), kFrameGrey, 0) &&
           near(canvas_at(g, x + 1, y + 40), kFrameGrey, 0);
}

void release_at(ScreenGame& g, int x, int y) {
    // Sends a press and release at widget coordinates with no modifier keys.
    QTest::mouseClick(backpack(g).picture(), Qt::LeftButton, {}, QPoint(x, y));
}

}  // namespace

class BackpackWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opens_centred_with_grid_frame_and_labels() {
        ScreenGame g({items_carried(7)});
        open_backpack(g);
        auto& window = backpack(g);
        // The window has a fixed 515 x 360 size. It is centred on the game screen's frame with
        // integer halves of 257 and 180.
        QCOMPARE(window.size(), QSize(515, 360));
        const QRect screen = g.program->game_screen().frameGeometry();
        QCOMPARE(window.pos(), QPoint(screen.left() + screen.width() / 2 - 515 / 2,
                                      screen.top() + screen.height() / 2 - 360 / 2));
        // Above the game screen only, so that a window opened after it comes in front.
        QCOMPARE(window.windowHandle()->transientParent(), g.program->game_screen().windowHandle());
        // The window must not be modal, so the game screen behind it takes input while it is open.
        QVERIFY(!window.isModal());
        QCOMPARE(window.title_label()->text(), QStringLiteral("M69"));
        QCOMPARE(window.title_label()->geometry(), QRect(144, 16, 240, 23));
        QCOMPARE(window.name_label()->text(), QStringLiteral("Thing 1"));
        QCOMPARE(window.name_label()->pos(), QPoint(192, 320));
        QCOMPARE(window.score_label()->text(), QStringLiteral("M73: 0"));
        QCOMPARE(window.score_label()->pos(), QPoint(32, 320));
        // Seven items: the top row full, the seventh at the start of the second row.
        QVERIFY(near(canvas_at(g, 30 + 32, 50 + 32), colours::key_item));
        QVERIFY(near(canvas_at(g, 30 + 64 + 32, 50 + 32), colours::lamp));
        QVERIFY(near(canvas_at(g, 30 + 32, 114 + 32), colours::key_item));
        QVERIFY(near(canvas_at(g, 30 + 64 + 32, 114 + 32), window_colours::backpack_back));
        // The selection starts on cell 1, which matches the name label "Thing 1".
        QVERIFY(framed(g, 1));
        QVERIFY(!framed(g, 2));
        // The five buttons stand in one column at x 440, each 64 pixels below the one before, from
        // y 24 to 280.
        const std::pair<QToolButton*, std::pair<QRect, QString>> buttons[] = {
            {window.use_button(), {{440, 24, 64, 64}, "M14"}},
            {window.examine_button(), {{440, 88, 64, 64}, "M13"}},
            {window.drop_button(), {{440, 152, 64, 64}, "M15"}},
            {window.throw_button(), {{440, 216, 64, 64}, "M16"}},
            {window.close_button(), {{440, 280, 64, 64}, "M12"}},
        };
        for (const auto& [button, expected] : buttons) {
            QCOMPARE(button->geometry(), expected.first);
            QCOMPARE(button->toolTip(), expected.second);
        }
        QTest::mouseClick(window.close_button(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // Twenty-four items fill four full rows, so the grid spans x 30..414 and y 50..306. A click on
    // any of the four edge lines selects nothing. For example, (200, 200) gives column 170 / 64 =
    // 2 and row 150 / 64 = 2, which is cell 2 * 6 + 2 + 1 = 15.
    void cells_are_selected_inside_exclusive_bounds() {
        ScreenGame g({items_carried(24)});
        open_backpack(g);
        struct Click {
            QPoint at;
            int selected;  // the framed cell afterwards
        };
        const Click clicks[] = {
            {{94, 50}, 1},    // on the grid's top edge: nothing
            {{94, 51}, 2},    // just inside: cell 2
            {{413, 305}, 24}, // the last pixel inside: cell 24
            {{414, 305}, 24}, // on the right edge: nothing
            {{30, 200}, 24},  // on the left edge: nothing
            {{31, 306}, 24},  // on the bottom edge: nothing
            {{200, 200}, 15},
        };
        for (const Click& click : clicks) {
            // The journal is cleared for each click, so its front is that click's first effect.
            // Every click plays effect 3, even one on an edge that leaves the earlier selection in
            // place.
            g.journal.clear();
            release_at(g, click.at.x(), click.at.y());
            QCOMPARE(g.journal.front(), std::string("effect 3"));
            QCOMPARE(int(g.game().screen.carriedsel), click.selected);
            QVERIFY(framed(g, click.selected));
            const std::string name = "Thing " + std::to_string(click.selected);
            QCOMPARE(backpack(g).name_label()->text(), QString::fromStdString(name));
            // The game state's selected item follows the framed cell by id.
            QCOMPARE(g.game().state.selitem.str(), "thing" + std::to_string(click.selected));
        }
    }

    void an_empty_cell_selects_nothing() {
        ScreenGame g({items_carried(3)});
        open_backpack(g);
        // x = 168 falls in column 2 of row 0, which is cell 3.
        release_at(g, 30 + 64 * 2 + 10, 60);  // cell 3
        release_at(g, 30 + 64 * 4 + 10, 60);  // cell 5, empty
        QCOMPARE(int(g.game().screen.carriedsel), 3);
        QVERIFY(framed(g, 3));
    }

    void nothing_carried_shows_the_empty_line_and_the_score() {
        ScreenGame g({items_carried(0)});
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        // The score is set before the window opens, so the label shows it, negative values
        // included.
        g.game().state.score = -5;
        QTest::mouseClick(g.program->game_screen().backpack_button(), Qt::LeftButton);
        auto& window = backpack(g);
        QCOMPARE(window.name_label()->text(), QStringLiteral("M70"));
        QCOMPARE(window.score_label()->text(), QStringLiteral("M73: -5"));
        // With nothing carried, cell 1 shows only the background.
        QVERIFY(near(canvas_at(g, 30, 50), window_colours::backpack_back));
        // With nothing to act on the four actions do nothing at all, not even a sound.
        g.journal.clear();
        for (QToolButton* button : {window.use_button(), window.examine_button(), window.drop_button(), window.throw_button()})
            QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(g.journal.empty());
        QVERIFY(window.isVisible());
    }

    // The event fires on using thing2. The click at x 104 selects cell 2, and ModalCloser is made
    // first so that it closes the end-of-game summary.
    void using_an_item_that_wins_returns_to_the_main_menu() {
        ScreenGame g({items_carried(2),
                      {"game/events.dat", "event victory\nenabled yes\nswitch on_use_item\nroom any\nitem thing2\nact win_game won\n"}});
        open_backpack(g);
        release_at(g, 30 + 64 + 10, 60);
        ModalCloser closer;
        g.journal.clear();
        QTest::mouseClick(backpack(g).use_button(), Qt::LeftButton);
        QCOMPARE(g.journal.front(), std::string("effect 7"));
        QVERIFY(!backpack(g).isVisible());
        QCOMPARE(closer.seen.size(), std::size_t(1));  // the end-of-game summary
        QVERIFY(!g.program->game_screen().isVisible());
        QVERIFY(!g.game().screen.game_screen_open);
        QVERIFY(g.journal_has("load_music start.wav"));
        // The music calls come last: start.wav is loaded and then started once the game screen has
        // closed.
        QCOMPARE(g.journal.back(), std::string("start_music"));
    }

    // With no click in the grid, cell 1 (thing1) is used. It has no event, so the backpack closes
    // and the game screen shows status M58.
    void using_an_item_without_an_event_redraws_the_room() {
        ScreenGame g({items_carried(2)});
        open_backpack(g);
        QTest::mouseClick(backpack(g).use_button(), Qt::LeftButton);
        QVERIFY(!backpack(g).isVisible());
        QVERIFY(g.program->game_screen().isVisible());
        QCOMPARE(g.program->game_screen().status_line()->text(), QStringLiteral("M58"));
    }

    void examine_keeps_the_backpack_open() {
        ScreenGame g({items_carried(2)});
        open_backpack(g);
        release_at(g, 30 + 64 + 10, 60);
        ModalCloser closer;
        // Examine opens one modal window, and the backpack stays open behind it.
        QTest::mouseClick(backpack(g).examine_button(), Qt::LeftButton);
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QVERIFY(backpack(g).isVisible());
        QCOMPARE(g.program->game_screen().status_line()->text(), QStringLiteral("M61 Thing 2."));
    }

    void drop_and_throw_put_the_frame_back_on_cell_one() {
        ScreenGame g({items_carried(4)});
        open_backpack(g);
        // Looks each item up by id in the game library each time it is called, so it returns the
        // item's current position.
        auto item = [&](const char* id) -> const Item& { return g.game().library.items[find_item(g.game(), id)]; };

        release_at(g, 30 + 64 * 2 + 10, 60);  // cell 3
        QVERIFY(framed(g, 3));
        QTest::mouseClick(backpack(g).drop_button(), Qt::LeftButton);
        QCOMPARE(item("thing3").pos.str(), std::string("hall"));
        // After the drop, carried goes from 4 to 3 and the selection falls back to cell 1.
        QCOMPARE(int(g.game().screen.carriedcount), 3);
        QCOMPARE(int(g.game().screen.carriedsel), 1);
        QVERIFY(framed(g, 1));
        QVERIFY(!framed(g, 3));
        QCOMPARE(backpack(g).name_label()->text(), QStringLiteral("Thing 1"));
        // Dropped into the room: the game screen shows it in the items strip.
        QCOMPARE(int(g.game().screen.spotcount), 3);

        release_at(g, 30 + 64 + 10, 60);  // cell 2
        QTest::mouseClick(backpack(g).throw_button(), Qt::LeftButton);
        // A thrown item gets pos none, so it lands in no room.
        QCOMPARE(item("thing2").pos.str(), std::string("none"));
        QCOMPARE(int(g.game().screen.carriedcount), 2);
        QVERIFY(framed(g, 1));
        // Only thing1 and thing4 remain carried, in cells 1 and 2, so cell 3's centre at (190, 82)
        // shows the background.
        QVERIFY(near(canvas_at(g, 30 + 64 * 2 + 32, 50 + 32), window_colours::backpack_back));
        QCOMPARE(g.program->game_screen().status_line()->text(), QStringLiteral("M53 Thing 2."));
        QVERIFY(backpack(g).isVisible());
    }
};

// Builds the test's main function, and the moc include compiles the Q_OBJECT class defined in this
// file.
ZORVANKA_SCREENS_TEST_MAIN(BackpackWindowTest)
#include "backpack_window_test.moc"
