// The message window: modal over the game screen, its text and background, its closing label,
// and the end of a game that returns to the main menu with the data reloaded.
#include <QLabel>
#include <QToolButton>

#include "screens/click_label.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

std::vector<int> dark_rows(const QImage& picture) {
    std::vector<int> rows;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 60) {
                rows.push_back(y);
                break;
            }
    return rows;
}

const std::string kTwoMessages =
    "event note\nenabled yes\nswitch on_examine_room\nroom hall\nact show_msg hall_note\nact show_msg lamp_text\n";

}  // namespace

class MessageWindowTest : public QObject {
    Q_OBJECT
private slots:
    void show_msg_opens_the_modal_window_centred_on_the_game_screen() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto& window = g.program->message_window();
        ModalCloser closer;
        bool modal = false;
        QRect where;
        closer.while_open = [&](QWidget& open) {
            modal = open.isModal() && &open == &window;
            where = open.geometry();
        };
        QTest::mouseClick(screen.examine_button(), Qt::LeftButton);
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QVERIFY(modal);
        QCOMPARE(where.size(), QSize(560, 408));
        QCOMPARE(where.center(), screen.geometry().center());
        QVERIFY(!window.isVisible());

        const QImage& shown = closer.seen[0].picture;
        QVERIFY(near(shown.pixelColor(5, 5), colours::message_back));
        // Black rows at 50 and 90 (slot 1 is a blank line), nothing between.
        const auto rows = dark_rows(shown);
        QVERIFY(!rows.empty());
        QVERIFY2(rows.front() >= 50 && rows.front() <= 56, qPrintable(QString::number(rows.front())));
        QVERIFY(std::none_of(rows.begin(), rows.end(), [](int y) { return y >= 70 && y < 90; }));
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](int y) { return y >= 90 && y < 110; }));
        QVERIFY(!window.score_label()->isVisible());
        QCOMPARE(window.close_label()->text(), QStringLiteral("M36"));
        // Closing: the game-screen click, and the text colour is silver again.
        QVERIFY(g.journal_has("effect 3"));
        QCOMPARE(g.game().textcolor, kSilver);
        QCOMPARE(int(g.game().textsize), 10);
    }

    void a_second_message_replaces_the_first() {
        ScreenGame g({{"game/events.dat", kTwoMessages}});
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ModalCloser closer;
        QTest::mouseClick(screen.examine_button(), Qt::LeftButton);
        QCOMPARE(closer.seen.size(), std::size_t(2));
        // hall_note has a row at 90; lamp_text has one row only.
        const auto second = dark_rows(closer.seen[1].picture);
        QVERIFY(!second.empty());
        QVERIFY(std::none_of(second.begin(), second.end(), [](int y) { return y >= 80; }));
    }

    // Walking into the garden wins: the summary shows the score line, and closing it closes the
    // game screen; the main menu is left with the data and the icons loaded again.
    void a_win_closes_the_game_screen_and_reloads_the_data() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(10, 10));  // north to the cellar
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        // A change of the data during play, which the reload must undo.
        g.game().library.items[find_item(g.game(), "key")].pos = "player";
        ModalCloser closer;
        QString score_line;
        closer.while_open = [&](QWidget&) {
            auto* label = g.program->message_window().score_label();
            if (label->isVisible()) score_line = label->text();
        };
        g.journal.clear();
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(64 + 10, 10));  // east to the garden
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(score_line, QStringLiteral("M73: 0"));
        QVERIFY(!screen.isVisible());
        QVERIFY(!g.game().screen.game_screen_open);
        QCOMPARE(g.game().library.items[find_item(g.game(), "key")].pos.str(), std::string("cellar"));
        QVERIFY(g.session().icons.loaded());
        QVERIFY(g.journal_has("load_music start.wav"));
        QVERIFY(!g.game().over);

        // A new game starts over in the start room.
        g.start_new_game();
        QVERIFY(screen.isVisible());
        QCOMPARE(g.game().state.room.str(), std::string("hall"));
        QCOMPARE(g.game().state.score, 0);
    }

    // A message shown after the game ended closes the game screen together with itself.
    void a_message_after_the_end_closes_the_game_screen() {
        ScreenGame g({{"game/events.dat",
                       "event end\nenabled yes\nswitch on_examine_room\nroom hall\nact win_game won\nact show_msg hall_note\n"}});
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ModalCloser closer;
        std::vector<bool> screen_open_while_shown;
        closer.while_open = [&](QWidget&) { screen_open_while_shown.push_back(screen.isVisible()); };
        QTest::mouseClick(screen.examine_button(), Qt::LeftButton);
        QCOMPARE(closer.seen.size(), std::size_t(2));
        QCOMPARE(screen_open_while_shown, (std::vector<bool>{true, true}));
        QVERIFY(!screen.isVisible());
    }
};

ZORVANKA_SCREENS_TEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
