// Large text: the room's text and the conversation 1.5 times the size, wrapped within their
// places, nothing cut off (what does not fit scrolls); F4 switches it and remembers the choice.
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>
#include <QToolButton>

#include "play/game_screen.h"
#include "screens/click_label.h"
#include "screens/dialog_window.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/picture_box.h"
#include "screens/text_drawing.h"
#include "screens/user_config.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

const std::string kLongLine =
    "The hall is long and the walls are covered with tapestries of hunts and battles long forgotten";
const std::string kLongWord = "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

// The hall's text has twelve lines, some too long for a row at 1.5 times the size; the guard
// stands in the hall and says a long line before five answers.
std::unique_ptr<ScreenGame> wordy_game() {
    std::string hall = "txt hall_text\n";
    for (int k = 0; k < 12; ++k) hall += (k % 3 == 0 ? kLongLine : k == 4 ? kLongWord : "A short line.") + "\n";
    hall += "<end>\n";
    return std::make_unique<ScreenGame>(std::initializer_list<std::pair<std::string, std::string>>{
        {"game/texts.dat",
         "total 20\nmax 14\n"
         "txt intro\nWelcome.\n<end>\ntxt autor\nBy the tester\n<end>\n" + hall +
             "txt cellar_text\nA damp cellar.\n<end>\ntxt garden_text\nFlowers.\n<end>\n"
             "txt hall_note\nA note.\n<end>\ntxt lamp_text\nA brass lamp.\n<end>\ntxt won\nYou won.\n<end>\n"
             "txt l1\n" + kLongLine + "\n" + kLongLine + "\n" + kLongLine + "\n<end>\n"
             "txt a1\nFirst answer\n<end>\ntxt a2\nSecond answer\n<end>\ntxt a3\nThird answer\n<end>\n"
             "txt a4\nFourth answer\n<end>\ntxt a5\nI must be going now, thank you\n<end>\n"},
        {"game/NPCs.dat", "npc guard\nenabled yes\nauto no\nname Old Guard\ndesc lamp_text\ngraph guard\npos hall\ndialog d1\n"},
        {"game/dialogs.dat",
         "dialog d1\nactor guard\ntxt l1\nopt a1 finish\nopt a2 finish\nopt a3 finish\nopt a4 finish\nopt a5 finish\n"},
    });
}

// Every word of the text, in order, whatever the rows it was cut into.
QString letters(const QString& text) { return QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

QString rows_text(const screens::TextLayout& layout) {
    QString all;
    for (const auto& row : layout.rows) all += row.text;
    return all;
}

void open_guard_conversation(ScreenGame& g) {
    screens::GameScreen& screen = g.program->game_screen();
    QVERIFY(screen.open_thing(strip_slot(g.game(), "guard")));
    g.session().item_popup->take_or_talk_button()->click();
}

}  // namespace

class LargeTextTest : public QObject {
    Q_OBJECT
private slots:
    void the_room_text_is_larger_wrapped_within_the_panel_and_scrolls_to_its_end() {
        auto g = wordy_game();
        screens::set_large_text(true);
        g->start_new_game();
        screens::GameScreen& screen = g->program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const screens::TextLayout& layout = screen.text_layout();
        QCOMPARE(layout.font.pointSizeF(), 15.0);  // the window's 10 points, 1.5 times
        QVERIFY(layout.row_height >= 30);
        // Within the panel's width, the long lines in several rows, not one letter lost.
        const int width = screen.text_panel()->width() - 2 * screens::kTextLeftMargin;
        QVERIFY2(layout.widest <= width, qPrintable(QString("%1 > %2").arg(layout.widest).arg(width)));
        QVERIFY(layout.rows.size() > 12);
        QCOMPARE(letters(rows_text(layout)), letters(screen.text_panel()->readable_text()));

        // Longer than the panel: it scrolls, by keys, until its last row is inside.
        QVERIFY(layout.height() > screen.text_room());
        QCOMPARE(screen.text_scroll(), 0);
        const QImage top = screen.text_panel()->canvas().copy();
        int presses = 0;
        while (screen.text_scroll() + screen.text_room() < layout.height() && presses < 50) {
            QTest::keyClick(&screen, Qt::Key_End);
            ++presses;
        }
        QCOMPARE(screen.text_scroll() + screen.text_room(), layout.height());
        QVERIFY(screen.text_panel()->canvas() != top);
        QVERIFY(!screen.scroll_text(1));  // no further than the end
        QTest::keyClick(&screen, Qt::Key_Home);
        QVERIFY(screen.text_scroll() < layout.height() - screen.text_room());
        // Drawn again for the same room (a status change redraws it), the place is kept.
        const int place = screen.text_scroll();
        screen.draw_room();
        QCOMPARE(screen.text_scroll(), place);
        screens::set_large_text(false);
    }

    void f4_switches_large_text_and_remembers_it() {
        auto g = wordy_game();
        g->start_new_game();
        screens::GameScreen& screen = g->program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(screen.text_layout().rows.empty());  // the ordinary drawing
        const QImage ordinary = screen.text_panel()->canvas().copy();

        QTest::keyClick(&screen, Qt::Key_F4);
        QVERIFY(screens::large_text_on());
        QSettings file(screens::user_config_path(), QSettings::IniFormat);
        QCOMPARE(file.value("large_text").toBool(), true);
        QVERIFY(!screen.text_layout().rows.empty());
        QVERIFY(screen.text_panel()->canvas() != ordinary);

        QTest::keyClick(&screen, Qt::Key_F4);
        QVERIFY(!screens::large_text_on());
        QVERIFY(screen.text_layout().rows.empty());
        QCOMPARE(screen.text_panel()->canvas(), ordinary);
    }

    void the_conversation_is_larger_and_every_answer_fits_its_row() {
        auto g = wordy_game();
        screens::set_large_text(true);
        ModalCloser closer;
        g->start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g->program->game_screen()));
        open_guard_conversation(*g);
        screens::DialogWindow& dialog = *g->session().dialog_window;
        QVERIFY(dialog.isVisible());

        QCOMPARE(dialog.speaker_label()->font().pixelSize(), 28);
        QRect above = QRect(0, dialog.line_bottom(), dialog.width(), 1);
        for (int n = 1; n <= 5; ++n) {
            screens::ClickLabel* label = dialog.answer_label(n);
            QVERIFY(label->isVisible());
            QCOMPARE(label->font().pixelSize(), 28);
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            QVERIFY(metrics.height() <= label->height());
            QVERIFY(dialog.rect().contains(label->geometry()));
            // The rows follow one another downwards without covering each other or the line.
            QVERIFY(label->geometry().top() >= above.bottom());
            above = label->geometry();
        }
        // The line, wrapped within the window's width, fits above the answers or scrolls there.
        const screens::TextLayout& layout = dialog.text_layout();
        QVERIFY(layout.rows.size() > 3);
        QVERIFY(layout.widest <= dialog.width() - 150 - 2 * screens::kTextLeftMargin);
        const int room = dialog.line_bottom() - dialog.line_top() - 4;
        QVERIFY(dialog.line_top() >= dialog.speaker_label()->geometry().bottom());
        if (layout.height() > room) {
            while (dialog.scroll_text(1)) {}
            QCOMPARE(dialog.text_scroll() + room, layout.height());
        }
        screens::set_large_text(false);
    }
};

ZORVANKA_SCREENS_TEST_MAIN(LargeTextTest)
#include "large_text_test.moc"
