// The windows as the program starts them, main menu first: the sound device and the other eight
// windows wait for the menu's first paint, yet the player hears and sees the same things in the
// same order as when everything is built at once.
#include <QLabel>
#include <QPushButton>

#include "screens/app.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;
using screens::StartUp;

namespace {

// The fixture game started one way or the other; the sound's journal begins with the device's
// opening, so its place among the calls shows.
struct Start {
    Start(StartUp how, Journal& journal, std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
        write_screen_game(folder, changes);
        program = std::make_unique<screens::Program>(
            folder.path(),
            [&journal](const Settings&, std::string*) {
                journal.push_back("device opened");
                return std::make_unique<RecordingSound>(journal);
            },
            std::filesystem::path(), how);
    }

    screens::Session& session() { return program->session(); }
    bool later_windows_built() {
        const screens::Session& s = session();
        return s.game_screen && s.item_popup && s.backpack && s.game_menu && s.save_load && s.message_window &&
               s.settings_window && s.dialog_window && s.keyboard;
    }
    bool no_later_window_built() {
        const screens::Session& s = session();
        return !s.game_screen && !s.item_popup && !s.backpack && !s.game_menu && !s.save_load && !s.message_window &&
               !s.settings_window && !s.dialog_window && !s.keyboard;
    }

    UserFolders user;  // windowed, no intro, sound on
    TempFolder folder;
    std::unique_ptr<screens::Program> program;
};

// Notes, at the first paint of a window, how many sound calls had been made and whether the
// game screen existed.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, const Journal& journal, const screens::Session& session)
        : journal_(journal), session_(session) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            sound_calls = journal_.size();
            game_screen_there = session_.game_screen != nullptr;
        }
        return false;
    }
    bool seen = false;
    std::size_t sound_calls = 0;
    bool game_screen_there = false;

private:
    const Journal& journal_;
    const screens::Session& session_;
};

}  // namespace

class StartUpOrderTest : public QObject {
    Q_OBJECT
private slots:
    void the_menu_paints_first_then_the_music_and_the_other_windows_follow() {
        Journal at_once_journal;
        Start at_once(StartUp::all_at_once, at_once_journal);
        QVERIFY(at_once.later_windows_built());
        QCOMPARE(at_once_journal.front(), std::string("device opened"));
        QCOMPARE(at_once_journal.back(), std::string("start_music"));

        Journal journal;
        Start menu_first(StartUp::menu_first, journal);
        QVERIFY(journal.empty());
        QVERIFY(menu_first.no_later_window_built());
        // The menu itself is complete before it is shown.
        auto& menu = menu_first.program->main_menu();
        QCOMPARE(menu.new_game_button()->text(), QStringLiteral("M1"));
        QCOMPARE(menu.name_label()->text(), QStringLiteral("Test Game"));

        FirstPaint paint(menu, journal, menu_first.session());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_VERIFY(menu_first.later_windows_built());
        QVERIFY(paint.seen);
        QCOMPARE(paint.sound_calls, std::size_t(0));
        QVERIFY(!paint.game_screen_there);
        // The same calls in the same order as a start that opens the device at once.
        QCOMPARE(journal, at_once_journal);
        // The later windows took their captions.
        QCOMPARE(menu_first.program->game_screen().findChild<QLabel*>("itemsHeading")->text(), QStringLiteral("M6"));
    }

    // A click that arrives before the follow-up of the first paint: the device opens and the
    // windows are built first, so the click is heard and acts exactly as in a finished start.
    void a_click_before_the_follow_up_acts_as_in_a_finished_start() {
        const struct {
            const char* name;
            QPushButton* (screens::MainMenu::*button)() const;
        } cases[] = {{"new game", &screens::MainMenu::new_game_button},
                     {"about", &screens::MainMenu::about_button},
                     {"quit", &screens::MainMenu::quit_button}};
        for (const auto& c : cases) {
            Journal at_once_journal;
            Start at_once(StartUp::all_at_once, at_once_journal);
            QTest::mouseClick((at_once.program->main_menu().*c.button)(), Qt::LeftButton);

            Journal journal;
            Start menu_first(StartUp::menu_first, journal);
            QTest::mouseClick((menu_first.program->main_menu().*c.button)(), Qt::LeftButton);
            QVERIFY2(menu_first.later_windows_built(), c.name);
            QVERIFY2(journal == at_once_journal, c.name);
            QCOMPARE(menu_first.program->game_screen().isVisible(), at_once.program->game_screen().isVisible());
        }
        // The new game really showed its screen.
        Journal journal;
        Start menu_first(StartUp::menu_first, journal);
        QTest::mouseClick(menu_first.program->main_menu().new_game_button(), Qt::LeftButton);
        QVERIFY(menu_first.program->game_screen().isVisible());
    }

    // A start-up error is shown before the menu, as ever, with the music already started: the
    // device opens before the message rather than after the menu's paint.
    void a_start_up_error_shows_with_the_music_already_started() {
        Journal journal;
        Journal while_shown;
        ModalCloser closer;
        closer.while_open = [&](QWidget&) { while_shown = journal; };
        Start menu_first(StartUp::menu_first, journal, {{"game/events.dat", "event e\nscore many\n"}});
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(closer.seen[0].kind, QStringLiteral("error"));
        QVERIFY2(closer.seen[0].text.contains("events.dat:2"), qPrintable(closer.seen[0].text));
        QVERIFY(!while_shown.empty());
        QCOMPARE(while_shown.front(), std::string("device opened"));
        QCOMPARE(while_shown.back(), std::string("start_music"));
        // The rest still follows the menu's paint.
        QVERIFY(menu_first.no_later_window_built());
        auto& menu = menu_first.program->main_menu();
        menu.show();
        QTRY_VERIFY(menu_first.later_windows_built());
        QCOMPARE(journal, while_shown);
    }
};

ZORVANKA_SCREENS_TEST_MAIN(StartUpOrderTest)
#include "start_up_order_test.moc"
