// The dialog window through the real windows: a node with three lines and two answers, paging
// with the lowest answer, answering, and "finish".
#include <QLabel>
#include <QToolButton>

#include "screens/click_label.h"
#include "screens/dialog_window.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"
#include "support/window_pictures.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

std::vector<std::pair<std::string, std::string>> conversation_game() {
    return {
        {"game/NPCs.dat", "npc guard\nenabled yes\nauto no\nname Old Guard\ndesc hall_note\ngraph guard\npos hall\ndialog d1\n"},
        {"game/dialogs.dat",
         "dialog d1\nactor guard\ntxt l1\ntxt l2\ntxt l3\nopt a1 d2\nopt a2 finish\n"
         "dialog d2\nactor guard\ntxt l4\nopt a3 finish\n"},
        {"game/texts.dat",
         "total 20\nmax 4\n"
         "txt intro\nWelcome.\n<end>\n"
         "txt hall_text\nA great hall.\n<end>\n"
         "txt cellar_text\nA damp cellar.\n<end>\n"
         "txt hall_note\nA note.\n<end>\n"
         "txt lamp_text\nA brass lamp.\n<end>\n"
         "txt l1\nHalt, who goes there?\n<end>\n"
         "txt l2\nOh, it is you.\nWelcome back.\n<end>\n"
         "txt l3\nWhat do you want?\n<end>\n"
         "txt l4\nThe king is away.\n<end>\n"
         "txt a1\nTell me more\n<end>\n"
         "txt a2\nGoodbye\n<end>\n"
         "txt a3\nThank you\n<end>\n"},
    };
}

class Conversation {
public:
    explicit Conversation(std::unique_ptr<ScreenGame> g) : g_(std::move(g)) {}
    ScreenGame& g() { return *g_; }
    screens::DialogWindow& window() { return *g_->session().dialog_window; }
    void answer(int label) { QTest::mouseClick(window().answer_label(label), Qt::LeftButton); }
    int line() const { return g_->game().screen.dlgline; }
    int node() const { return g_->game().screen.dlgidx; }
    // The line area of the picture, right of the portrait, where the character's words go.
    QImage words() const { return g_->session().dialog_window->picture()->canvas().copy(150, 40, 600, 120); }

private:
    std::unique_ptr<ScreenGame> g_;
};

// A conversation opened with the real clicks: the guard's icon in the strip, then talk.
std::unique_ptr<ScreenGame> talk_to_guard() {
    auto files = conversation_game();
    auto g = std::make_unique<ScreenGame>(std::initializer_list<std::pair<std::string, std::string>>{files[0], files[1], files[2]});
    g->start_new_game();
    if (!QTest::qWaitForWindowExposed(&g->program->game_screen())) return nullptr;
    QTest::mouseClick(g->program->game_screen().items_strip(), Qt::LeftButton, {}, QPoint(2 * 64 + 20, 30));
    QTest::mouseClick(g->session().item_popup->take_or_talk_button(), Qt::LeftButton);
    return g;
}

bool has_text(const QImage& area) {
    const QRgb background = area.pixel(0, 0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != background) return true;
    return false;
}

}  // namespace

class DialogWindowTest : public QObject {
    Q_OBJECT
private slots:
    void a_node_shows_portrait_speaker_answers_and_its_first_line() {
        Conversation c(talk_to_guard());
        auto& window = c.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(770, 405));
        QCOMPARE(c.node(), find_dialog(c.g().game(), "d1"));
        QCOMPARE(c.line(), 1);

        QCOMPARE(window.speaker_label()->text(), QStringLiteral("Old Guard"));
        QCOMPARE(window.speaker_label()->pos(), QPoint(168, 32));
        QVERIFY(window.speaker_label()->font().italic());
        QCOMPARE(window.portrait()->geometry(), QRect(24, 32, 128, 128));
        QVERIFY(near(window.portrait()->canvas().pixelColor(64, 64), colours::guard_portrait));

        // Option 1 on the lowest label, option 2 above it; the three upper labels hidden.
        QCOMPARE(window.answer_label(5)->text(), QStringLiteral("Tell me more"));
        // A text line of one word is stored with a trailing space.
        QCOMPARE(window.answer_label(4)->text(), QStringLiteral("Goodbye "));
        const int tops[] = {0, 295, 315, 335, 355, 375};
        for (int n = 1; n <= 5; ++n) QCOMPARE(window.answer_label(n)->geometry(), QRect(5, tops[n], 760, 23));
        for (int n = 1; n <= 3; ++n) QVERIFY(!window.answer_label(n)->isVisible());
        QVERIFY(window.answer_label(4)->isVisible());
        QVERIFY(window.answer_label(5)->isVisible());
        QCOMPARE(window.answer_label(5)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

        // The line is drawn from (170, 60): text below y 60, the bare background above it.
        const QImage& canvas = window.picture()->canvas();
        QVERIFY(near(canvas.pixelColor(300, 30), window_colours::dialog_back, 0));
        QVERIFY(!has_text(canvas.copy(160, 20, 600, 38)));
        QVERIFY(has_text(canvas.copy(170, 60, 600, 18)));
        QVERIFY(!has_text(canvas.copy(150, 40, 19, 100)));
    }

    void the_lowest_answer_pages_through_the_lines_then_answers() {
        Conversation c(talk_to_guard());
        QVERIFY(c.window().isVisible());
        const QImage first = c.words();

        // Answer 2 before the last line only sounds.
        c.g().journal.clear();
        c.answer(4);
        QCOMPARE(c.g().journal, Journal{"effect 3"});
        QCOMPARE(c.line(), 1);

        c.answer(5);
        QCOMPARE(c.line(), 2);
        QVERIFY(c.words() != first);
        c.answer(5);
        QCOMPARE(c.line(), 3);
        QCOMPARE(c.node(), find_dialog(c.g().game(), "d1"));

        // On the last line the lowest label follows option 1: the next node, its line 1.
        c.answer(5);
        QCOMPARE(c.node(), find_dialog(c.g().game(), "d2"));
        QCOMPARE(c.line(), 1);
        QVERIFY(c.window().isVisible());
        // One option: the lowest label shows the paging caption and nothing above it.
        QCOMPARE(c.window().answer_label(5)->text(), QStringLiteral("M36"));
        QVERIFY(!c.window().answer_label(4)->isVisible());

        // Its only line is the last: option 1 is "finish".
        c.answer(5);
        QVERIFY(!c.window().isVisible());
        QVERIFY(!c.g().game().screen.dialog_open);
        QCOMPARE(c.g().program->game_screen().status_line()->text(), QStringLiteral("M75"));
    }

    void the_second_answer_on_the_last_line_finishes() {
        Conversation c(talk_to_guard());
        c.answer(5);
        c.answer(5);
        QCOMPARE(c.line(), 3);
        c.answer(4);
        QVERIFY(!c.window().isVisible());
        QVERIFY(!c.g().game().screen.dialog_open);
    }

    void a_character_with_auto_once_talks_on_the_first_move_into_its_room_only() {
        auto files = conversation_game();
        files[0].second = "npc guard\nenabled yes\nauto once\nname Old Guard\ndesc hall_note\ngraph guard\npos cellar\ndialog d2\n";
        ScreenGame g({files[0], files[1], files[2]});
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto& window = *g.session().dialog_window;
        auto exit_slot = [&](int slot) { QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint((slot - 1) * 64 + 10, 10)); };

        exit_slot(1);  // north, into the cellar
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        QVERIFY(window.isVisible());
        QCOMPARE(window.speaker_label()->text(), QStringLiteral("Old Guard"));
        QCOMPARE(int(g.game().state.selnpcidx), find_npc(g.game(), "guard"));
        QTest::mouseClick(window.answer_label(5), Qt::LeftButton);  // "finish"
        QVERIFY(!window.isVisible());

        exit_slot(1);  // south, back to the hall
        exit_slot(1);  // north again: no second conversation
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        QVERIFY(!window.isVisible());
    }
};

ZORVANKA_SCREENS_TEST_MAIN(DialogWindowTest)
#include "dialog_window_test.moc"
