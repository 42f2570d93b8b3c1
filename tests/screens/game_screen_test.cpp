// The game screen through its real widgets: a new game, both window modes, the strips in both
// layouts, hover names, exit clicks, examine and take-all.
#include <filesystem>

#include <QLabel>
#include <QToolButton>

#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

QColor canvas_at(screens::PictureBox* box, int x, int y) { return box->canvas().pixelColor(x, y); }

// The colour in the middle of strip slot k (1..8).
QColor slot_colour(screens::PictureBox* strip, int k) { return canvas_at(strip, (k - 1) * 64 + 32, 32); }

void hover(screens::PictureBox* strip, int x) { QTest::mouseMove(strip, QPoint(x, 32)); }

}  // namespace

class GameScreenTest : public QObject {
    Q_OBJECT
private slots:
    void new_game_draws_the_start_room() {
        ScreenGame g;
        g.game().state.status = "left over";
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.size(), QSize(1024, 768));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Test Game"));
        QCOMPARE(g.game().state.room.str(), std::string("hall"));
        QCOMPARE(screen.room_name()->text(), QStringLiteral("Great Hall"));
        QVERIFY(g.journal_has("halt_music"));
        // Items first, in table order: the lamp in slot 1, the statue in slot 2.
        QVERIFY(near(slot_colour(screen.items_strip(), 1), colours::lamp));
        QVERIFY(near(slot_colour(screen.items_strip(), 2), colours::statue));
        QVERIFY(near(slot_colour(screen.items_strip(), 3), Qt::black));
        QVERIFY(screen.take_all_button()->isVisible());
        // Packed exits: north, then down.
        QVERIFY(near(slot_colour(screen.exits_strip(), 1), colours::direction(1)));
        QVERIFY(near(slot_colour(screen.exits_strip(), 2), colours::direction(6)));
        QVERIFY(near(slot_colour(screen.exits_strip(), 3), Qt::black));
        // The text panel: its background and the room's text over it.
        auto* text = screen.text_panel();
        QVERIFY(near(canvas_at(text, 5, 5), colours::text_panel));
        bool text_drawn = false;
        for (int x = 20; x < 200 && !text_drawn; ++x)
            for (int y = 50; y < 66 && !text_drawn; ++y) text_drawn = qGray(text->canvas().pixel(x, y)) > 120;
        QVERIFY(text_drawn);
        QCOMPARE(int(g.game().textsize), 10);
        // The status lines start empty, whatever an earlier game left.
        QVERIFY(screen.status_line()->text().isEmpty());
        QVERIFY(g.game().seen[find_room(g.game(), "hall")]);
    }

    void room_picture_is_placed_and_scaled_for_the_screen() {
        struct Case {
            bool fullscreen;
            QSize window;
            QRect picture;
            int corner_inside;   // still inside the scaled 32-pixel corner square
            int corner_outside;  // already past it
            int textsize;
        };
        // 1920: width nearest(1870 / 2.42) = 773, height 773 / 16 * 9 = 432.
        const Case cases[] = {
            {false, {1024, 768}, {612, 72, 402, 225}, 18, 28, 10},
            {true, {1920, 1080}, {1137, 72, 773, 432}, 38, 50, 14},
        };
        for (const Case& c : cases) {
            ScreenGame g({}, ClientSettings::with_fullscreen(c.fullscreen));
            g.start_new_game();
            auto& screen = g.program->game_screen();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            QCOMPARE(screen.size(), c.window);
            QCOMPARE(screen.room_picture()->geometry(), c.picture);
            QCOMPARE(screen.room_picture()->canvas().size(), c.picture.size());
            auto* room = screen.room_picture();
            QVERIFY(near(canvas_at(room, 0, 0), colours::room_corner));
            QVERIFY(near(canvas_at(room, c.corner_inside, c.corner_inside), colours::room_corner, 30));
            QVERIFY(near(canvas_at(room, c.corner_outside, c.corner_outside), colours::room_area, 30));
            // Only the (0,0)-(576,324) area is scaled: the picture's blue margin never shows.
            QVERIFY(near(canvas_at(room, c.picture.width() - 1, c.picture.height() - 1), colours::room_area, 30));
            // And the widget shows its canvas where the layout put it.
            QVERIFY(near(pixel(screen, c.picture.topLeft()), colours::room_corner));
            QCOMPARE(int(g.game().textsize), c.textsize);
            QCOMPARE(screen.text_panel()->width(), c.window.width() - c.picture.width() - 30);
        }
    }

    // At 1280 the picture is 576 x 324 and drawn unscaled: the corner square keeps 32 pixels.
    void room_picture_of_576_is_drawn_unscaled() {
        ScreenGame g;
        g.game().screen.screenwidth = 1280;
        g.game().screen.screenheight = 1024;
        g.game().settings.fullscreen = true;
        g.program->game_screen().arrange();
        g.game().state.room = "hall";
        g.program->game_screen().draw_room();
        auto* room = g.program->game_screen().room_picture();
        QCOMPARE(room->canvas().size(), QSize(576, 324));
        QVERIFY(near(canvas_at(room, 31, 31), colours::room_corner));
        QVERIFY(near(canvas_at(room, 33, 33), colours::room_area));
        QVERIFY(near(canvas_at(room, 575, 323), colours::room_area));
    }

    void fixed_layout_keeps_each_direction_in_its_slot() {
        ClientSettings settings;
        settings.staticicons = true;
        ScreenGame g({}, settings);
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto* exits = screen.exits_strip();
        QVERIFY(near(slot_colour(exits, 1), colours::direction(1)));
        for (int k = 2; k <= 5; ++k) {
            const QImage slot = exits->canvas().copy((k - 1) * 64, 0, 64, 64);
            for (int y = 0; y < 64; y += 3)
                for (int x = 0; x < 64; x += 3) QCOMPARE(slot.pixelColor(x, y), QColor(Qt::black));
        }
        QVERIFY(near(slot_colour(exits, 6), colours::direction(6)));
        // The icon's key colour is left out: the strip's black shows around the square.
        QVERIFY(near(canvas_at(exits, 5 * 64 + 2, 62), Qt::black));

        // Hover: an open exit names it, a closed one clears the line.
        hover(exits, 5 * 64 + 10);
        QCOMPARE(screen.hover_line()->text(), QStringLiteral("M67"));
        hover(exits, 2 * 64 + 10);
        QVERIFY(screen.hover_line()->text().isEmpty());

        // A click on a closed exit's slot does nothing at all; slot 6 goes down.
        g.journal.clear();
        QTest::mouseClick(exits, Qt::LeftButton, {}, QPoint(3 * 64 + 5, 20));
        QVERIFY(g.journal.empty());
        QCOMPARE(g.game().state.room.str(), std::string("hall"));
        QTest::mouseClick(exits, Qt::LeftButton, {}, QPoint(5 * 64 + 5, 20));
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
    }

    void hover_names_items_characters_and_packed_exits() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        hover(screen.items_strip(), 64 + 10);
        QCOMPARE(screen.hover_line()->text(), QStringLiteral("Statue"));
        hover(screen.items_strip(), 4 * 64);  // beyond the last entry: unchanged
        QCOMPARE(screen.hover_line()->text(), QStringLiteral("Statue"));
        hover(screen.exits_strip(), 64 + 10);
        QCOMPARE(screen.hover_line()->text(), QStringLiteral("M67"));
        hover(screen.exits_strip(), 5 * 64);  // packed: beyond the last icon, the name stays
        QCOMPARE(screen.hover_line()->text(), QStringLiteral("M67"));
        QTest::mouseMove(&screen, QPoint(700, 30));  // the form's own background clears it
        QVERIFY(screen.hover_line()->text().isEmpty());
    }

    void exit_click_moves_and_redraws() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        g.journal.clear();
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(10, 10));  // north
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        QCOMPARE(screen.room_name()->text(), QStringLiteral("Cellar"));
        QVERIFY(near(canvas_at(screen.room_picture(), 200, 100), colours::cellar));
        // The key, then the guard's 64 x 64 icon cut from his picture.
        QVERIFY(near(slot_colour(screen.items_strip(), 1), colours::key_item));
        QVERIFY(near(slot_colour(screen.items_strip(), 2), colours::guard_icon));
        QVERIFY(screen.take_all_button()->isVisible());
        // South and east, packed.
        QVERIFY(near(slot_colour(screen.exits_strip(), 1), colours::direction(2)));
        QVERIFY(near(slot_colour(screen.exits_strip(), 2), colours::direction(4)));
        QVERIFY(g.journal_has("effect 5"));
        QVERIFY(!screen.status_line()->text().isEmpty());
        QVERIFY(g.game().seen[find_room(g.game(), "cellar")]);
    }

    void take_all_takes_the_movable_items_and_redraws() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.take_all_button(), Qt::LeftButton);
        QCOMPARE(g.game().library.items[find_item(g.game(), "lamp")].pos.str(), std::string("player"));
        QCOMPARE(g.game().library.items[find_item(g.game(), "statue")].pos.str(), std::string("hall"));
        QVERIFY(near(slot_colour(screen.items_strip(), 1), colours::statue));
        QVERIFY(near(slot_colour(screen.items_strip(), 2), Qt::black));
        QVERIFY(!screen.take_all_button()->isVisible());
        QCOMPARE(screen.status_line()->text(), QStringLiteral("M60"));
    }

    // Examining the hall runs a show_msg: the modal window opens over the game screen, and
    // after it is closed the action goes on to its redraw.
    void examine_shows_the_message_and_goes_on() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ModalCloser closer;
        QString status_while_open = "unset";
        closer.while_open = [&](QWidget&) { status_while_open = screen.status_line()->text(); };
        QTest::mouseClick(screen.examine_button(), Qt::LeftButton);
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(closer.seen[0].kind, QStringLiteral("message"));
        QVERIFY(status_while_open.isEmpty());  // the redraw comes after the window closed
        QCOMPARE(screen.status_line()->text(), QStringLiteral("M59"));
        QVERIFY(g.journal_has("effect 6"));
        QVERIFY(screen.isVisible());
    }

    // A room picture that is missing: the redraw stops there, the error box names the file,
    // and the game goes on from the state reached.
    void a_missing_room_picture_is_reported_and_the_game_goes_on() {
        ScreenGame g({{"game/rooms.dat",
                       "room hall\nname Great Hall\ntext hall_text\ngraph gone\npath n e cellar\n"
                       "room cellar\nname Cellar\ntext cellar_text\ngraph cellar\npath s e hall\n"}});
        ModalCloser closer;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(closer.seen[0].kind, QStringLiteral("error"));
        QCOMPARE(closer.seen[0].text, QStringLiteral("graph/gone.bmp: cannot read this picture"));
        QVERIFY(screen.isVisible());
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        QCOMPARE(screen.room_name()->text(), QStringLiteral("Cellar"));
        QCOMPARE(closer.seen.size(), std::size_t(1));
    }

    // The buttons' pictures are read when the game screen first opens: a missing one is not
    // an error of the start-up; it is reported once, when the screen opens, and the game goes on.
    void a_missing_button_picture_is_reported_when_the_screen_first_opens() {
        ModalCloser closer;
        ScreenGame g;
        QCOMPARE(closer.seen.size(), std::size_t(0));
        std::filesystem::remove(g.folder.path() / "graph/interface/mapa.bmp");
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(closer.seen[0].text, QStringLiteral("graph/interface/mapa.bmp: cannot read this picture"));
        QVERIFY(screen.map_button()->icon().isNull());
        QCOMPARE(screen.room_name()->text(), QStringLiteral("Great Hall"));
        // Opening it again does not read them again.
        screen.close_screen();
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(closer.seen.size(), std::size_t(1));
    }

    void buttons_carry_their_hints() {
        ScreenGame g;
        auto& screen = g.program->game_screen();
        const std::pair<QToolButton*, QString> hints[] = {
            {screen.backpack_button(), "M8"}, {screen.examine_button(), "M9"}, {screen.options_button(), "M10"},
            {screen.take_all_button(), "M11"}, {screen.map_button(), "M72"}};
        for (const auto& [button, hint] : hints) QCOMPARE(button->toolTip(), hint);
        QCOMPARE(screen.options_button()->geometry(), QRect(920, 567, 64, 64));
        QCOMPARE(screen.take_all_button()->geometry(), QRect(632, 567, 64, 64));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(GameScreenTest)
#include "game_screen_test.moc"
