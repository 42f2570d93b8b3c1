// Playing without a mouse through the real windows: each key of the key table runs what its
// row says, seen in the sounds and music the play layer asked for and in the game afterwards;
// the focus frames; the F1 list is the table itself.
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "screens/backpack_window.h"
#include "screens/dialog_window.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/keyboard.h"
#include "screens/keys_window.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/picture_box.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// What the play layer was asked for since `mark`.
Journal since(const ScreenGame& g, std::size_t mark) {
    // The mark is clamped to the journal's size, so a mark taken before the journal shrank yields
    // an empty journal instead of an iterator past its end.
    return Journal(g.journal.begin() + static_cast<std::ptrdiff_t>(std::min(mark, g.journal.size())), g.journal.end());
}

std::string pos_of(const Game& game, std::string_view id) {
    // The id must exist in the library, because the index from find_item is used without a check.
    return game.library.items[static_cast<std::size_t>(find_item(game, id))].pos.str();
}

// A game with a conversation (the guard in the hall) and two carried things.
std::unique_ptr<ScreenGame> talking_game() {
    // d1 has two lines and two answers: a1 leads to d2 and a2 finishes. d2 has one line and one
    // answer. The lamp and key are carried, and the statue and the guard are in the hall.
    return std::make_unique<ScreenGame>(std::initializer_list<std::pair<std::string, std::string>>{
        {"game/NPCs.dat", "npc guard\nenabled yes\nauto no\nname Old Guard\ndesc lamp_text\ngraph guard\npos hall\ndialog d1\n"},
        {"game/dialogs.dat",
         "dialog d1\nactor guard\ntxt l1\ntxt l2\nopt a1 d2\nopt a2 finish\n"
         "dialog d2\nactor guard\ntxt l1\nopt a1 finish\n"},
        {"game/texts.dat",
         "total 20\nmax 4\ntxt intro\nWelcome.\n<end>\ntxt hall_text\nA hall.\n<end>\n"
         "txt cellar_text\nA cellar.\n<end>\ntxt hall_note\nA note.\n<end>\ntxt lamp_text\nA lamp.\n<end>\n"
         "txt key_text\nA key.\n<end>\ntxt l1\nHalt.\n<end>\ntxt l2\nWho goes there?\n<end>\n"
         "txt a1\nA friend\n<end>\ntxt a2\nGoodbye\n<end>\n"},
        {"game/items.dat",
         "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos player\nmov yes\n"
         "item key\nname Key\ndesc key_text\ngraph key\npos player\nmov yes\n"
         "item statue\nname Statue\ndesc lamp_text\ngraph statue\npos hall\nmov no\n"},
    });
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void walking_keys_follow_open_exits_only() {
        // The hall's exits: north and down lead to the cellar; every other direction is closed.
        struct Case {
            int key;
            bool from_cellar;
            const char* room_after;
        };
        const Case cases[] = {
            {Qt::Key_Up, false, "cellar"},      {Qt::Key_Down, false, "hall"},   {Qt::Key_Left, false, "hall"},
            {Qt::Key_Right, false, "hall"},     {Qt::Key_PageUp, false, "hall"}, {Qt::Key_PageDown, false, "cellar"},
            {Qt::Key_N, false, "cellar"},       {Qt::Key_S, false, "hall"},      {Qt::Key_W, false, "hall"},
            {Qt::Key_E, false, "hall"},         {Qt::Key_U, false, "hall"},      {Qt::Key_D, false, "cellar"},
            {Qt::Key_Down, true, "hall"},       {Qt::Key_S, true, "hall"},       {Qt::Key_Up, true, "cellar"},
        };
        for (const Case& c : cases) {
            // Every case starts a fresh game in the hall. Cases marked from_cellar first walk
            // north into the cellar.
            ScreenGame g;
            g.start_new_game();
            auto& screen = g.program->game_screen();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            if (c.from_cellar) key(&screen, Qt::Key_N);
            const std::size_t mark = g.journal.size();
            const std::string before = g.game().state.room.str();
            key(&screen, c.key);
            QCOMPARE(g.game().state.room.str(), std::string(c.room_after));
            // Silence is expected whenever the room after equals the room before. For example,
            // Down in the hall leaves "hall" == "hall", so nothing is heard.
            const bool moved = before != c.room_after;
            // A walk sounds like a click on the exit icon; a closed exit, like an empty slot, is silent.
            QCOMPARE(since(g, mark), moved ? Journal{"effect 5"} : Journal{});
            // The room label must follow the walk: "Cellar" in the cellar, "Great Hall" otherwise.
            QCOMPARE(screen.room_name()->text(), QString::fromUtf8(std::string(c.room_after) == "cellar" ? "Cellar" : "Great Hall"));
        }
    }

    void walking_into_the_winning_room_ends_the_game_as_a_click_does() {
        ScreenGame g;
        // The closer exists before the game starts, so it is there when the end-of-game window
        // appears.
        ModalCloser closer;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        // North reaches the cellar; then Right, east, enters the garden, the winning room.
        key(&screen, Qt::Key_N);
        key(&screen, Qt::Key_Right);
        QCOMPARE(g.game().state.room.str(), std::string("garden"));
        QVERIFY(!screen.isVisible());
        // Ending the game asks for the start music again.
        QVERIFY(g.journal_has("load_music start.wav"));
    }

    void tab_moves_a_visible_frame_through_the_things_and_enter_opens_the_framed_one() {
        ScreenGame g;
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(!screen.thing_frame()->isVisible());
        // Lamp, statue, then round again; Shift+Tab goes back.
        const struct {
            int key;
            int framed;
            const char* name;
        } steps[] = {{Qt::Key_Tab, 1, "Brass Lamp"}, {Qt::Key_Tab, 2, "Statue"}, {Qt::Key_Tab, 1, "Brass Lamp"},
                     {Qt::Key_Backtab, 2, "Statue"}, {Qt::Key_Backtab, 1, "Brass Lamp"}};
        for (const auto& step : steps) {
            // Qt reports Shift+Tab as Key_Backtab with Shift held, so both are sent together.
            key(&screen, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(screen.focused_thing(), step.framed);
            QVERIFY(screen.thing_frame()->isVisible());
            // The frame covers slot `framed`: x = strip x + (framed - 1) * 64. For framed = 2, the
            // statue, that is 64 px right of the strip's left edge.
            QCOMPARE(screen.thing_frame()->geometry(),
                     QRect(screen.items_strip()->x() + (step.framed - 1) * 64, screen.items_strip()->y(), 64, 64));
            QCOMPARE(screen.hover_line()->text(), QString::fromUtf8(step.name));
        }
        // The frame is drawn in the strip's yellow frame colour over the slot's edge.
        QVERIFY(near(pixel(screen, screen.thing_frame()->geometry().topLeft() + QPoint(1, 30)), QColor(255, 255, 0)));
        // The frame changes nothing in the strip's own picture.
        QVERIFY(near(screen.items_strip()->canvas().pixelColor(1, 30), colours::key) ||
                near(screen.items_strip()->canvas().pixelColor(1, 30), Qt::black));

        const std::size_t mark = g.journal.size();
        // The last step left slot 1, the lamp, framed, so Return opens the popup on the lamp.
        key(&screen, Qt::Key_Return);
        auto* popup = g.session().item_popup;
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->name_label()->text(), QStringLiteral("Brass Lamp"));
        QCOMPARE(since(g, mark), Journal{"effect 3"});
        QCOMPARE(g.game().state.selitem.str(), std::string("lamp"));
    }

    void number_keys_open_the_nth_thing_like_a_click_on_its_slot() {
        struct Case {
            int key;
            bool opens;
            const char* name;
        };
        // An empty string marks empty slots 5 and 8, which still click. nullptr marks key 9, which
        // is no slot at all and must be silent.
        const Case cases[] = {{Qt::Key_1, true, "Brass Lamp"}, {Qt::Key_2, true, "Statue"}, {Qt::Key_5, false, ""},
                              {Qt::Key_8, false, ""}, {Qt::Key_9, false, nullptr}};
        for (const Case& c : cases) {
            ScreenGame g;
            g.start_new_game();
            auto& screen = g.program->game_screen();
            const std::size_t mark = g.journal.size();
            key(&screen, c.key);
            auto* popup = g.session().item_popup;
            QCOMPARE(popup->isVisible(), c.opens);
            if (c.opens) QCOMPARE(popup->name_label()->text(), QString::fromUtf8(c.name));
            // An empty slot only clicks, as the mouse does; 9 is no slot and does nothing.
            QCOMPARE(since(g, mark), c.name ? Journal{"effect 3"} : Journal{});
        }
    }

    void game_screen_letters_press_their_buttons() {
        struct Case {
            int key;
            Journal sounds;
            // holds is polled by QTRY_VERIFY until it turns true or times out, since some results
            // appear only after the event loop runs.
            std::function<bool(ScreenGame&)> holds;
        };
        const Case cases[] = {
            // Examine: the sound, the message (closed with its label's click), status msg 59.
            {Qt::Key_X, {"effect 6", "effect 3"}, [](ScreenGame& g) { return g.game().state.status.str() == "M59"; }},
            // Take all: both things offered, the lamp taken.
            {Qt::Key_T, {"effect 3"}, [](ScreenGame& g) { return pos_of(g.game(), "lamp") == "player"; }},
            {Qt::Key_M, {"effect 3"}, [](ScreenGame& g) { return g.game().screen.mapshown; }},
            {Qt::Key_B, {"effect 3"}, [](ScreenGame& g) { return g.session().backpack->isVisible(); }},
            {Qt::Key_Escape, {"effect 3"}, [](ScreenGame& g) { return g.session().game_menu->isVisible(); }},
        };
        for (const Case& c : cases) {
            ScreenGame g;
            ModalCloser closer;
            g.start_new_game();
            auto& screen = g.program->game_screen();
            const std::size_t mark = g.journal.size();
            key(&screen, c.key);
            QTRY_VERIFY(c.holds(g));
            const Journal heard = since(g, mark);
            // std::search returning begin means the expected sounds are a prefix of what was
            // heard; later sounds are allowed. On failure, the message lists the key code and
            // every line heard.
            QVERIFY2(std::search(heard.begin(), heard.end(), c.sounds.begin(), c.sounds.end()) == heard.begin(),
                     qPrintable(QString::number(c.key) + ": " + QString::fromStdString([&] {
                         std::string all;
                         for (const auto& line : heard) all += line + "; ";
                         return all;
                     }())));
        }
    }

    void take_all_key_does_nothing_when_the_button_is_not_offered() {
        // With the lamp as the only item, the Take-all button is not shown.
        ScreenGame g({{"game/items.dat", "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n"}});
        g.start_new_game();
        auto& screen = g.program->game_screen();
        QVERIFY(!screen.take_all_button()->isVisible());
        const std::size_t mark = g.journal.size();
        key(&screen, Qt::Key_T);
        // T then asks for nothing and leaves the status empty.
        QCOMPARE(since(g, mark), Journal{});
        QCOMPARE(g.game().state.status.str(), std::string());
    }

    void popup_keys() {
        struct Case {
            int key;
            bool popup_stays;
            Journal sounds;
            const char* lamp_pos;
        };
        const Case cases[] = {
            {Qt::Key_E, false, {"effect 6", "effect 3"}, "hall"},  // examine, then the message's close
            {Qt::Key_T, false, {"effect 4"}, "player"},
            {Qt::Key_K, true, {}, "hall"},  // a thing does not talk
            {Qt::Key_Escape, false, {"effect 3"}, "hall"},
        };
        for (const Case& c : cases) {
            ScreenGame g;
            ModalCloser closer;
            g.start_new_game();
            // Key 1 opens the popup on the lamp before the popup's own key is sent.
            key(&g.program->game_screen(), Qt::Key_1);
            auto* popup = g.session().item_popup;
            QVERIFY(popup->isVisible());
            const std::size_t mark = g.journal.size();
            key(popup, c.key);
            QCOMPARE(popup->isVisible(), c.popup_stays);
            QCOMPARE(since(g, mark), c.sounds);
            QCOMPARE(pos_of(g.game(), "lamp"), std::string(c.lamp_pos));
        }
    }

    void popup_of_a_character_talks_with_k_and_takes_nothing_with_t() {
        auto g = talking_game();
        g->start_new_game();
        key(&g->program->game_screen(), Qt::Key_2);  // the statue is 1, the guard 2
        auto* popup = g->session().item_popup;
        QCOMPARE(popup->name_label()->text(), QStringLiteral("Old Guard"));
        // T on a character takes nothing, and the popup stays open.
        key(popup, Qt::Key_T);
        QVERIFY(popup->isVisible());
        key(popup, Qt::Key_K);
        QVERIFY(!popup->isVisible());
        QVERIFY(g->session().dialog_window->isVisible());
        QCOMPARE(int(g->game().screen.dlgline), 1);
    }

    void dialog_keys_page_and_answer() {
        auto g = talking_game();
        g->start_new_game();
        key(&g->program->game_screen(), Qt::Key_2);
        key(g->session().item_popup, Qt::Key_K);
        auto* dialog = g->session().dialog_window;
        Game& game = g->game();
        // Answer 2 is offered but not before the last line: nothing happens but the click.
        std::size_t mark = g->journal.size();
        key(dialog, Qt::Key_2);
        QCOMPARE(int(game.screen.dlgline), 1);
        QCOMPARE(since(*g, mark), Journal{"effect 3"});
        // Answers 3 to 5 are not offered: no click at all.
        mark = g->journal.size();
        key(dialog, Qt::Key_3);
        key(dialog, Qt::Key_5);
        QCOMPARE(since(*g, mark), Journal{});
        key(dialog, Qt::Key_Space);
        QCOMPARE(int(game.screen.dlgline), 2);
        // On the last line with two answers, a page key chooses nothing.
        mark = g->journal.size();
        key(dialog, Qt::Key_Return);
        QCOMPARE(int(game.screen.dlgline), 2);
        QCOMPARE(since(*g, mark), Journal{});
        // Answer 1, a1, leads to node d2.
        key(dialog, Qt::Key_1);
        QCOMPARE(game.library.dialogs[game.screen.dlgidx].id.str(), std::string("d2"));
        // Node d2 has one answer ("go on"): Enter follows it, the conversation ends.
        key(dialog, Qt::Key_Enter);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!game.screen.dialog_open);
    }

    void backpack_keys_move_the_frame_and_press_the_buttons() {
        auto g = talking_game();
        ModalCloser closer;
        g->start_new_game();
        key(&g->program->game_screen(), Qt::Key_B);
        auto* backpack = g->session().backpack;
        QVERIFY(backpack->isVisible());
        Game& game = g->game();
        const struct {
            int key;
            int selected;
        } moves[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Down, 2}, {Qt::Key_Left, 1}, {Qt::Key_Up, 1}};
        for (const auto& move : moves) {
            key(backpack, move.key);
            QCOMPARE(int(game.screen.carriedsel), move.selected);
        }
        // Selection 1 is the lamp, whose name shows under the frame.
        QCOMPARE(backpack->name_label()->text(), QStringLiteral("Brass Lamp"));

        std::size_t mark = g->journal.size();
        // E sounds effect 6 for the examine, then effect 3 when the message is closed.
        key(backpack, Qt::Key_E);
        QCOMPARE(since(*g, mark), (Journal{"effect 6", "effect 3"}));
        // D drops the lamp into the current room, the hall.
        key(backpack, Qt::Key_D);
        QCOMPARE(pos_of(game, "lamp"), std::string("hall"));
        // After the drop, R acts on the key, setting its pos to "none".
        key(backpack, Qt::Key_R);
        QCOMPARE(pos_of(game, "key"), std::string("none"));
        mark = g->journal.size();
        key(backpack, Qt::Key_Escape);
        QVERIFY(!backpack->isVisible());
        QCOMPARE(since(*g, mark), Journal{"effect 3"});
        key(&g->program->game_screen(), Qt::Key_B);
        // With nothing carried, both the move key and U are ignored, and the backpack stays open.
        key(backpack, Qt::Key_Up);  // nothing carried: nothing moves, nothing breaks
        key(backpack, Qt::Key_U);
        QVERIFY(backpack->isVisible());
    }

    void backpack_use_key_closes_it_and_raises_the_use() {
        auto g = talking_game();
        g->start_new_game();
        key(&g->program->game_screen(), Qt::Key_B);
        const std::size_t mark = g->journal.size();
        // U closes the backpack, sounds effect 7, and sets status message 58.
        key(g->session().backpack, Qt::Key_U);
        QVERIFY(!g->session().backpack->isVisible());
        QCOMPARE(since(*g, mark), Journal{"effect 7"});
        QCOMPARE(g->game().state.status.str(), std::string("M58"));
    }

    void message_window_closes_with_enter_space_or_escape() {
        for (int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            ScreenGame g;
            g.start_new_game();
            auto* message = g.session().message_window;
            bool was_open = false;
            // X opens the message modally, so the X key() call does not return until the window
            // closes. The timer fires inside that modal loop 50 ms later to send k.
            QTimer::singleShot(50, [&] {
                was_open = message->isVisible();
                key(message, k);
            });
            const std::size_t mark = g.journal.size();
            key(&g.program->game_screen(), Qt::Key_X);  // returns when the message is closed
            // was_open proves the message was showing when k arrived, so k is what closed it.
            QVERIFY(was_open);
            QVERIFY(!message->isVisible());
            QCOMPARE(since(g, mark), (Journal{"effect 6", "effect 3"}));
        }
    }

    void menus_move_a_visible_focus_and_press_with_enter() {
        ScreenGame g;
        auto& menu = g.program->main_menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Focus is set explicitly so that Down and Up start from a known button.
        menu.new_game_button()->setFocus();
        // The tab order of the main menu: new game, quit, load, settings, about.
        key(&menu, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), menu.quit_button());
        key(&menu, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), menu.new_game_button());
        key(menu.new_game_button(), Qt::Key_Return);
        auto& screen = g.program->game_screen();
        QVERIFY(screen.isVisible());

        key(&screen, Qt::Key_Escape);
        auto* game_menu = g.session().game_menu;
        QVERIFY(game_menu->isVisible());
        QVERIFY(!game_menu->back_button()->hasFocus());  // opened: no frame until a key asks for it
        // Keys move the focus only once the menu window is active.
        game_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_menu));
        const QPushButton* order[] = {game_menu->back_button(), game_menu->save_load_button(),
                                      game_menu->settings_button(), game_menu->end_button()};
        // Starting with no focused button, four Downs visit back, save/load, settings, and end in
        // turn.
        for (const QPushButton* expected : order) {
            key(game_menu, Qt::Key_Down);
            QCOMPARE(game_menu->focusWidget(), expected);
        }
        // The focus frame is drawn in yellow on the framed button.
        const QPushButton* end = game_menu->end_button();
        QVERIFY(near(pixel(*game_menu, end->geometry().topLeft() + QPoint(1, 20)), QColor(255, 255, 0)));
        // Up moves from end back to settings, which Return then opens.
        key(game_menu, Qt::Key_Up);
        key(game_menu->focusWidget(), Qt::Key_Return);  // settings
        auto* settings = g.session().settings_window;
        QVERIFY(settings->isVisible());
        const std::size_t mark = g.journal.size();
        key(settings, Qt::Key_Escape);
        QVERIFY(!settings->isVisible());
        // Escape on the settings window sounds effect 2 once.
        QCOMPARE(since(g, mark), Journal{"effect 2"});
        key(game_menu, Qt::Key_Escape);
        QVERIFY(!game_menu->isVisible());
    }

    void save_load_keys() {
        ScreenGame g;
        // One save file in the saves folder. Its content does not matter, only its name.
        g.documents.write("Zorvanka/saves/first.sav", std::string(100, 'x'));
        g.start_new_game();
        key(&g.program->game_screen(), Qt::Key_Escape);
        auto* save_load = g.session().save_load;
        bool list_named = false;
        QTimer::singleShot(50, [&] {
            // Tab from the name box reaches the list; Down names the entry in the box.
            key(save_load->name_box(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(save_load->saves_list()));
            // Clearing the current row makes Down select the first row, first.sav, which is then
            // copied into the name box.
            save_load->saves_list()->setCurrentRow(-1);
            key(save_load->saves_list(), Qt::Key_Down);
            list_named = save_load->name_box()->text() == QStringLiteral("first.sav");
            key(save_load, Qt::Key_Escape);
        });
        const std::size_t mark = g.journal.size();
        // Two Downs reach the save/load button. Return opens that window modally, so the timer
        // drives it from inside.
        key(g.session().game_menu, Qt::Key_Down);
        key(g.session().game_menu, Qt::Key_Down);
        key(g.session().game_menu->focusWidget(), Qt::Key_Return);  // opens the save/load screen modally
        QVERIFY(list_named);
        QVERIFY(!save_load->isVisible());
        // From the mark to the window's close, exactly two effect 2 sounds are heard.
        QCOMPARE(since(g, mark), (Journal{"effect 2", "effect 2"}));
    }

    void f1_lists_the_table_that_dispatches() {
        ScreenGame g;
        g.start_new_game();
        key(&g.program->game_screen(), Qt::Key_F1);
        auto& keys = g.session().keyboard->keys_window();
        QVERIFY(keys.isVisible());
        const auto& table = screens::key_table();
        // One row per table entry. Column 1 holds the key names and column 2 the action text.
        QCOMPARE(keys.table()->rowCount(), static_cast<int>(table.size()));
        for (int r = 0; r < keys.table()->rowCount(); ++r) {
            QCOMPARE(keys.table()->item(r, 1)->text(), QString::fromUtf8(table[static_cast<std::size_t>(r)].keys));
            QCOMPARE(keys.table()->item(r, 2)->text(), QString::fromUtf8(table[static_cast<std::size_t>(r)].action));
        }
        // Every key a row lists by name dispatches in its window: the list and the table agree.
        for (const screens::KeyBinding& row : table) {
            for (const screens::KeyStroke& stroke : row.strokes) {
                int argument = -1;
                // This is a pointer comparison, so find_key must return this very row. Two rows
                // binding the same key in one scope would make the later one fail.
                QCOMPARE(screens::find_key(row.scope, stroke.key, Qt::NoModifier, &argument), &row);
                QCOMPARE(argument, stroke.argument);
            }
        }
        // F1 works over a modal message window too, and Escape closes the list first.
        keys.close();
        QTimer::singleShot(50, [&] {
            key(g.session().message_window, Qt::Key_F1);
            QVERIFY(keys.isVisible());
            key(&keys, Qt::Key_Escape);
            QVERIFY(!keys.isVisible());
            QVERIFY(g.session().message_window->isVisible());
            key(g.session().message_window, Qt::Key_Escape);
        });
        // X opens the message modally; the timer's checks run while it is open, and Escape ends
        // it.
        key(&g.program->game_screen(), Qt::Key_X);
        QVERIFY(!g.session().message_window->isVisible());
    }

    void keys_with_modifiers_or_typed_into_the_name_box_are_left_alone() {
        // Ctrl+N has no binding. Keypad 1 still finds its row. In save/load, E is unbound so it
        // can be typed into the name box, while F1 is bound.
        QVERIFY(!screens::find_key(screens::KeyScope::game_screen, Qt::Key_N, Qt::ControlModifier, nullptr));
        QVERIFY(screens::find_key(screens::KeyScope::game_screen, Qt::Key_1, Qt::KeypadModifier, nullptr));
        QVERIFY(!screens::find_key(screens::KeyScope::save_load, Qt::Key_E, Qt::NoModifier, nullptr));
        QVERIFY(screens::find_key(screens::KeyScope::save_load, Qt::Key_F1, Qt::NoModifier, nullptr));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
