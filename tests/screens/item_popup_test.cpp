// The room-item popup through the real windows: opening it on an item and on a character in
// both window modes, and each of its buttons.
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "screens/dialog_window.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/item_popup.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"
#include "support/window_pictures.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// The guard stands in the hall beside the lamp and the statue: slots 1, 2 items, slot 3 him.
const std::pair<std::string, std::string> kGuardInHall{
    "game/NPCs.dat", "npc guard\nenabled yes\nauto no\nname Old Guard\ndesc hall_note\ngraph guard\npos hall\ndialog d1\n"};
// A one-line conversation whose single answer finishes it. It only has to exist for Talk to open
// the dialog window.
const std::pair<std::string, std::string> kGuardDialog{
    "game/dialogs.dat", "dialog d1\nactor guard\ntxt lamp_text\nopt won finish\n"};

screens::ItemPopup& popup(ScreenGame& g) { return *g.session().item_popup; }

// A release over items-strip slot k (1..8).
void release_over_slot(ScreenGame& g, int k) {
    // Each slot is 64 px wide. Slot k is hit at x = (k - 1) * 64 + 20, y = 30, so slot 3 is hit at
    // x = 148, inside the third column.
    QTest::mouseClick(g.program->game_screen().items_strip(), Qt::LeftButton, {}, QPoint((k - 1) * 64 + 20, 30));
}

// Reads the popup's drawn canvas, not the screen, so the window frame and position do not affect
// the colour.
QColor popup_canvas(ScreenGame& g, int x, int y) { return popup(g).picture()->canvas().pixelColor(x, y); }

}  // namespace

class ItemPopupTest : public QObject {
    Q_OBJECT
private slots:
    void opens_beside_the_game_screen_in_both_modes() {
        struct Case {
            bool fullscreen;
            int below_top;  // offset from the game screen's top
        };
        // Windowed, the popup sits 310 px below the game screen's outer top. Fullscreen, it sits
        // 280 px below. In both modes it is 25 px in from the left.
        for (const Case c : {Case{false, 310}, Case{true, 280}}) {
            ScreenGame g({}, ClientSettings::with_fullscreen(c.fullscreen));
            g.start_new_game();
            auto& screen = g.program->game_screen();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            release_over_slot(g, 1);
            QVERIFY(popup(g).isVisible());
            QCOMPARE(popup(g).size(), QSize(300, 200));
            // frameGeometry includes the window frame, so the offset is measured from the outer
            // corner, not the client area.
            const QPoint corner = screen.frameGeometry().topLeft();
            QCOMPARE(popup(g).pos(), corner + QPoint(25, c.below_top));
        }
    }

    void an_item_shows_its_picture_name_and_take_button() {
        ScreenGame g;
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        // Clearing first leaves only what the release itself asks for in the journal.
        g.journal.clear();
        release_over_slot(g, 2);  // the statue
        QCOMPARE(g.journal, Journal{"effect 3"});
        QVERIFY(QTest::qWaitForWindowExposed(&popup(g)));
        QCOMPARE(popup(g).name_label()->text(), QStringLiteral("Statue"));
        QCOMPARE(popup(g).name_label()->pos(), QPoint(93, 17));
        // The item picture at (20, 20), transparent around its square; the background elsewhere.
        QVERIFY(near(popup_canvas(g, 20 + 30, 20 + 30), colours::statue));
        QVERIFY(near(popup_canvas(g, 21, 21), window_colours::popup_back));
        QVERIFY(near(popup_canvas(g, 5, 5), window_colours::popup_back));
        // In this fixture every message's text is M followed by its number, so each tooltip names
        // the message it came from.
        QCOMPARE(popup(g).take_or_talk_button()->toolTip(), QStringLiteral("M17"));
        QCOMPARE(popup(g).examine_button()->toolTip(), QStringLiteral("M13"));
        QCOMPARE(popup(g).close_button()->toolTip(), QStringLiteral("M12"));
        QCOMPARE(popup(g).examine_button()->geometry(), QRect(136, 103, 64, 64));
        QCOMPARE(popup(g).take_or_talk_button()->geometry(), QRect(208, 103, 64, 64));
        QCOMPARE(popup(g).close_button()->geometry(), QRect(21, 104, 64, 64));
        // selkind 1 marks an item selection, with selitem holding the item's id. The character
        // test expects a different kind.
        QCOMPARE(int(g.game().state.selkind), 1);
        QCOMPARE(g.game().state.selitem.str(), std::string("statue"));
    }

    void a_release_over_an_empty_slot_only_clicks() {
        ScreenGame g;
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        g.journal.clear();
        // Slot 5 is empty: the release still clicks, but no popup opens.
        release_over_slot(g, 5);
        QCOMPARE(g.journal, Journal{"effect 3"});
        QVERIFY(!popup(g).isVisible());
    }

    void examine_shows_the_description_then_redraws() {
        ScreenGame g;
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        release_over_slot(g, 1);  // the lamp
        // closer records each modal window that appears during the examine click; exactly one
        // message is expected.
        ModalCloser closer;
        g.journal.clear();
        QTest::mouseClick(popup(g).examine_button(), Qt::LeftButton);
        QVERIFY(!popup(g).isVisible());
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(closer.seen[0].kind, QStringLiteral("message"));
        // The examine sound, effect 6, comes first, before anything the message window asks for.
        QCOMPARE(g.journal.front(), std::string("effect 6"));
        // After the message, the status line shows message 61 followed by the item's name.
        QCOMPARE(g.program->game_screen().status_line()->text(), QStringLiteral("M61 Brass Lamp."));
    }

    void take_puts_a_movable_item_into_the_backpack() {
        struct Case {
            int slot;
            const char* item;
            bool taken;
        };
        // Slot 1 holds the lamp and slot 2 the statue. Only the movable lamp ends up with pos
        // "player", and effect 4 sounds only then.
        for (const Case c : {Case{1, "lamp", true}, Case{2, "statue", false}}) {
            ScreenGame g;
            g.start_new_game();
            QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
            release_over_slot(g, c.slot);
            g.journal.clear();
            QTest::mouseClick(popup(g).take_or_talk_button(), Qt::LeftButton);
            QVERIFY(!popup(g).isVisible());
            const Item& item = g.game().library.items[find_item(g.game(), c.item)];
            QCOMPARE(item.pos == "player", c.taken);
            QCOMPARE(g.journal_has("effect 4"), c.taken);
        }
    }

    void close_only_clicks_and_hides() {
        ScreenGame g;
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        release_over_slot(g, 1);
        // A copy of the whole state, taken so that its status can be compared once the close
        // button has run.
        const State before = g.game().state;
        g.journal.clear();
        QTest::mouseClick(popup(g).close_button(), Qt::LeftButton);
        QVERIFY(!popup(g).isVisible());
        QCOMPARE(g.journal, Journal{"effect 3"});
        QCOMPARE(g.game().library.items[find_item(g.game(), "lamp")].pos.str(), std::string("hall"));
        QVERIFY(g.game().state.status == before.status);
    }

    void a_character_shows_its_icon_and_talks() {
        ScreenGame g({kGuardInHall, kGuardDialog});
        // An icon with a frame of its key colour, so that its square shows through the keying.
        write_picture(g.folder, "graph/chars/guard.bmp", {192, 128}, colours::guard_portrait, [](QImage& p) {
            QPainter painter(&p);
            painter.fillRect(128, 0, 64, 64, colours::key);
            painter.fillRect(136, 8, 48, 48, colours::guard_icon);
        });
        // The icons are reloaded after the sheet is rewritten; otherwise the popup would draw the
        // sheet written by the fixture.
        g.session().icons.load(g.game());
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        release_over_slot(g, 3);
        QVERIFY(QTest::qWaitForWindowExposed(&popup(g)));
        // (21, 21) falls on the keyed-out border, so the popup background shows there.
        QVERIFY(near(popup_canvas(g, 21, 21), window_colours::popup_back));
        QCOMPARE(popup(g).name_label()->text(), QStringLiteral("Old Guard"));
        // The icon is drawn at (20, 20), so its coloured square covers 28 to 75 and (52, 52) lies
        // inside it.
        QVERIFY(near(popup_canvas(g, 20 + 32, 20 + 32), colours::guard_icon));
        QCOMPARE(popup(g).take_or_talk_button()->toolTip(), QStringLiteral("M74"));
        QCOMPARE(int(g.game().state.selnpcidx), find_npc(g.game(), "guard"));
        QVERIFY(g.game().state.selkind != 1);

        // Talk hides the popup and opens the dialog window on the guard's d1.
        QTest::mouseClick(popup(g).take_or_talk_button(), Qt::LeftButton);
        QVERIFY(!popup(g).isVisible());
        auto& dialog = *g.session().dialog_window;
        QVERIFY(dialog.isVisible());
        QCOMPARE(int(g.game().screen.dlgidx), find_dialog(g.game(), "d1"));
        // The talk status shows while the window is open; the next redraw shows msg 75.
        QCOMPARE(g.program->game_screen().status_line()->text(), QStringLiteral("M76"));
        QCOMPARE(g.game().state.status.str(), std::string("M75"));
    }

    void examining_a_character_shows_its_description() {
        ScreenGame g({kGuardInHall, kGuardDialog});
        g.start_new_game();
        QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
        release_over_slot(g, 3);
        ModalCloser closer;
        g.journal.clear();
        QTest::mouseClick(popup(g).examine_button(), Qt::LeftButton);
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(g.program->game_screen().status_line()->text(), QStringLiteral("M77 Old Guard."));
        QVERIFY(!popup(g).isVisible());
    }

    void a_game_that_ends_meanwhile_takes_the_popup_away() {
        // The garden wins the game on entering; the popup stays open beside the exits.
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // (10, 10) is in the first exit slot, north, which leads from the hall to the cellar.
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(10, 10));  // north, the cellar
        release_over_slot(g, 1);
        QVERIFY(popup(g).isVisible());
        ModalCloser closer;
        // x = 74 falls in the second 64-px exit slot, east, the garden.
        QTest::mouseClick(screen.exits_strip(), Qt::LeftButton, {}, QPoint(64 + 10, 10));  // east, the garden
        // The single modal window is the end of the game. Afterwards both the game screen and the
        // popup are hidden.
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QVERIFY(!screen.isVisible());
        QVERIFY(!popup(g).isVisible());
    }
};

ZORVANKA_SCREENS_TEST_MAIN(ItemPopupTest)
#include "item_popup_test.moc"
