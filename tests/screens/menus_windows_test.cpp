// The in-game menu, the save/load screen and the settings screen through the real windows:
// saving and loading a game, Enter in the name box, refused saves and loads, and the settings
// file with its five bytes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "engine/saves.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/picture_box.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"
#include "support/window_pictures.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// Starts a new game and waits until the game screen is exposed, so that later clicks land on a
// mapped window. A failing QVERIFY here returns only from this helper, and the calling test then
// goes on.
void start(ScreenGame& g) {
    g.start_new_game();
    QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
}

// Clicks the game screen's options button and hands back the session's game menu. Callers assume
// the click has shown it; the first test also waits for it to be exposed.
screens::GameMenu& open_menu(ScreenGame& g) {
    QTest::mouseClick(g.program->game_screen().options_button(), Qt::LeftButton);
    return *g.session().game_menu;
}

// Opens the save/load screen from the in-game menu and runs `act` inside its modal loop; `act`
// must end with the window closed.
void with_save_load(ScreenGame& g, const std::function<void(screens::SaveLoadWindow&)>& act) {
    // The menu is opened first because the save/load button that starts the window lives on it.
    auto& menu = open_menu(g);
    auto& window = *g.session().save_load;
    // The zero-delay timer is queued before the click on the save/load button. That click does not
    // return until the window closes, so code placed after it would run too late. The timer fires
    // inside the window's own event loop instead.
    QTimer::singleShot(0, &window, [&] {
        act(window);
        // A test that left it open fails instead of hanging.
        if (window.isVisible()) {
            // The window is rejected before QFAIL so that its loop ends and the click can return.
            // QFAIL only returns from this lambda.
            window.reject();
            QFAIL("the save/load screen was left open");
        }
    });
    // This returns only after `act` has run and the window has closed.
    QTest::mouseClick(menu.save_load_button(), Qt::LeftButton);
}

// The box is cleared first because the window fills it in when it opens, with "*.sav" or the last
// name saved, and keyClicks only appends.
void type_name(screens::SaveLoadWindow& window, const QString& name) {
    window.name_box()->clear();
    QTest::keyClicks(window.name_box(), name);
}

// For example, "first.sav" gives <documents>/Zorvanka/saves/first.sav. The test for refused saves
// checks the folder one level up, for a name that starts with "../".
std::filesystem::path save_file(ScreenGame& g, const std::string& name) {
    return g.documents.path() / "Zorvanka" / "saves" / name;
}

// The file is read as raw bytes. The tests compare it with five-byte strings that hold zeros, so
// each expected string is built with an explicit length.
std::string settings_bytes(ScreenGame& g) { return g.documents.read("Zorvanka/oxuclient.cfg"); }

// A click on the box's indicator (a check box toggles only over its indicator and caption).
void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// The click at (10, 10) hits the strip's first exit. The tests expect it to lead from the hall to
// the cellar and check that on arrival.
void walk_north(ScreenGame& g) {
    QTest::mouseClick(g.program->game_screen().exits_strip(), Qt::LeftButton, {}, QPoint(10, 10));
}

}  // namespace

// Each slot builds its own ScreenGame, so no game, file or journal entry carries over from one
// test to the next.
class MenusWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void the_game_menu_opens_centred_and_goes_back_without_a_redraw() {
        ScreenGame g;
        start(g);
        // relayout is set to 1 only to prove that opening the menu resets it to 0. The journal is
        // cleared so that the menu's opening sound is its only entry.
        g.game().state.relayout = 1;
        g.journal.clear();
        auto& menu = open_menu(g);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(g.journal, Journal{"effect 3"});
        QCOMPARE(int(g.game().state.relayout), 0);
        // The offsets 257 and 180 are half of 515 (with integer division) and of 360. For example,
        // a game screen framed at left 0 with width 1024 puts the menu at x = 512 - 257 = 255.
        QCOMPARE(menu.size(), QSize(515, 360));
        const QRect screen = g.program->game_screen().frameGeometry();
        QCOMPARE(menu.pos(), QPoint(screen.left() + screen.width() / 2 - 257, screen.top() + screen.height() / 2 - 180));
        // A tolerance of 0 asks for the exact menu background colour.
        QVERIFY(near(menu.picture()->canvas().pixelColor(10, 10), window_colours::menu_back, 0));
        // The four buttons share x 160 and the size 176x48, and each sits 48 pixels below the one
        // before, starting at y 80. Their captions are the message keys M18 to M21.
        const std::pair<QPushButton*, std::pair<QRect, QString>> buttons[] = {
            {menu.back_button(), {{160, 80, 176, 48}, "M18"}},
            {menu.save_load_button(), {{160, 128, 176, 48}, "M19"}},
            {menu.settings_button(), {{160, 176, 176, 48}, "M20"}},
            {menu.end_button(), {{160, 224, 176, 48}, "M21"}},
        };
        for (const auto& [button, expected] : buttons) {
            QCOMPARE(button->geometry(), expected.first);
            QCOMPARE(button->text(), expected.second);
        }
        // Without saved settings the room is not drawn again: the status line stays.
        g.game().state.status = "not shown";
        QTest::mouseClick(menu.back_button(), Qt::LeftButton);
        QVERIFY(!menu.isVisible());
        QVERIFY(g.program->game_screen().status_line()->text() != QStringLiteral("not shown"));
    }

    void saved_settings_lay_the_game_screen_out_again() {
        ScreenGame g;
        start(g);
        // The map is opened first so that the relayout after saving the settings can be seen
        // closing it.
        QTest::mouseClick(g.program->game_screen().map_button(), Qt::LeftButton);
        QVERIFY(g.game().screen.mapshown);
        auto& menu = open_menu(g);
        QTest::mouseClick(menu.settings_button(), Qt::LeftButton);
        auto& settings = *g.session().settings_window;
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        // The settings window opens over the menu, and the menu stays shown under it.
        QVERIFY(menu.isVisible());
        // The box is set directly rather than clicked, because only the saved value matters here.
        // Saving marks the screen for relayout, and Back then applies it.
        settings.fullscreen_box()->setChecked(true);
        QTest::mouseClick(settings.save_button(), Qt::LeftButton);
        QVERIFY(!settings.isVisible());
        QCOMPARE(int(g.game().state.relayout), 1);
        QTest::mouseClick(menu.back_button(), Qt::LeftButton);
        QVERIFY(!g.game().screen.mapshown);
        // After the relayout the game screen takes the full 1920x1080 size, and the room picture
        // is drawn again.
        QCOMPARE(g.program->game_screen().size(), QSize(1920, 1080));
        QVERIFY(near(g.program->game_screen().room_picture()->canvas().pixelColor(100, 100), colours::room_area));
    }

    void ending_the_game_goes_back_to_the_main_menu() {
        ScreenGame g;
        start(g);
        auto& menu = open_menu(g);
        QTest::mouseClick(menu.end_button(), Qt::LeftButton);
        QVERIFY(!menu.isVisible());
        QVERIFY(!g.program->game_screen().isVisible());
        QVERIFY(!g.game().screen.game_screen_open);
        // Ending the game restarts the main menu's music, which is the last sound recorded.
        QCOMPARE(g.journal.back(), std::string("start_music"));
    }

    void a_saved_game_is_loaded_back_through_the_screen() {
        ScreenGame g;
        start(g);
        // Take All in the hall picks up the lamp, so its position becomes "player". The saved game
        // must carry this.
        QTest::mouseClick(g.program->game_screen().take_all_button(), Qt::LeftButton);
        QCOMPARE(g.game().library.items[find_item(g.game(), "lamp")].pos.str(), std::string("player"));

        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            QCOMPARE(window.name_box()->text(), QStringLiteral("*.sav"));  // the folder is empty
            QCOMPARE(window.saves_list()->count(), 0);
            type_name(window, QStringLiteral("first.sav"));
            QTest::mouseClick(window.save_button(), Qt::LeftButton);
        });
        QVERIFY(!g.session().game_menu->isVisible());
        // The file is longer than kSaveBytes because the save image is followed by a trailer. The
        // overwrite test later trims that trailer off.
        QVERIFY(std::filesystem::file_size(save_file(g, "first.sav")) > std::uintmax_t(kSaveBytes));  // and a trailer

        // The game goes on elsewhere, then the save is loaded: by the button, then by a double click.
        for (const bool double_click : {false, true}) {
            // Each round first moves the game away from the saved state. The load must then bring
            // back both the hall and the lamp held by the player.
            walk_north(g);
            QCOMPARE(g.game().state.room.str(), std::string("cellar"));
            // The lamp is put in the cellar by hand, so a load that skipped the items would show.
            g.game().library.items[find_item(g.game(), "lamp")].pos = "cellar";
            with_save_load(g, [&](screens::SaveLoadWindow& window) {
                QCOMPARE(window.saves_list()->count(), 2);  // and the autosave of the walk
                // The name box starts with the name of the last save made.
                QCOMPARE(window.name_box()->text(), QStringLiteral("first.sav"));
                g.journal.clear();
                if (double_click) {
                    // The box is emptied so that the single click on the list entry must be what
                    // fills it in again.
                    window.name_box()->clear();
                    QListWidget* list = window.saves_list();
                    const auto found = list->findItems(QStringLiteral("first.sav"), Qt::MatchExactly);
                    QCOMPARE(found.size(), 1);
                    const QPoint at = list->visualItemRect(found.front()).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                    QCOMPARE(window.name_box()->text(), QStringLiteral("first.sav"));
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                    // A double click loads without the "effect 2" sound. The Load button path
                    // checks that this sound comes first.
                    QVERIFY(std::find(g.journal.begin(), g.journal.end(), "effect 2") == g.journal.end());
                } else {
                    QTest::mouseClick(window.load_button(), Qt::LeftButton);
                    QCOMPARE(g.journal.front(), std::string("effect 2"));
                }
            });
            QCOMPARE(g.game().state.room.str(), std::string("hall"));
            QCOMPARE(g.game().library.items[find_item(g.game(), "lamp")].pos.str(), std::string("player"));
            QVERIFY(g.program->game_screen().isVisible());
            QCOMPARE(g.program->game_screen().room_name()->text(), QStringLiteral("Great Hall"));
            QVERIFY(!g.session().game_menu->isVisible());
        }
    }

    void a_save_is_loaded_from_the_main_menu_after_a_restart() {
        ScreenGame g;
        start(g);
        walk_north(g);
        QTest::mouseClick(g.program->game_screen().take_all_button(), Qt::LeftButton);
        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            type_name(window, QStringLiteral("middle.sav"));
            QTest::mouseClick(window.save_button(), Qt::LeftButton);
        });

        // Quit and start the program again on the same documents folder.
        QTest::mouseClick(g.program->main_menu().quit_button(), Qt::LeftButton);
        // A new Program is built on the same folder and replaces the old one. Its sound factory
        // records into the same journal as before.
        g.program = std::make_unique<screens::Program>(
            g.folder.path(), [&](const Settings&, std::string*) { return std::make_unique<RecordingSound>(g.journal); });
        auto& menu = g.program->main_menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        auto& window = *g.session().save_load;
        // The timer is again queued before the click that opens the window modally. It checks that
        // the window is centred on the main menu with the same 257/180 offsets and that the name
        // "middle.sav" is filled in. It rejects the window if the load left it open.
        QTimer::singleShot(0, &window, [&] {
            const QRect opener = menu.frameGeometry();
            QCOMPARE(window.pos(), QPoint(opener.left() + opener.width() / 2 - 257, opener.top() + opener.height() / 2 - 180));
            QCOMPARE(window.name_box()->text(), QStringLiteral("middle.sav"));
            QTest::mouseClick(window.load_button(), Qt::LeftButton);
            if (window.isVisible()) window.reject();
        });
        QTest::mouseClick(menu.load_button(), Qt::LeftButton);
        QVERIFY(g.program->game_screen().isVisible());
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        QCOMPARE(g.program->game_screen().room_name()->text(), QStringLiteral("Cellar"));
        // The key was picked up in the cellar by Take All before the save, so the load restores it
        // to the player.
        QCOMPARE(g.game().library.items[find_item(g.game(), "key")].pos.str(), std::string("player"));
        // The hall was seen before the save, not since the restart: the map flags came from it.
        QVERIFY(g.game().seen[find_room(g.game(), "hall")]);
    }

    void enter_in_the_name_box_saves_and_never_loads() {
        ScreenGame g;
        start(g);
        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            // A name without the .sav ending is written as it stands, as the check on file "quick"
            // shows.
            type_name(window, QStringLiteral("quick"));
            QTest::keyClick(window.name_box(), Qt::Key_Return);
        });
        QVERIFY(std::filesystem::exists(save_file(g, "quick")));

        walk_north(g);
        // The expected image is taken after the walk north, so the overwritten file must hold the
        // cellar state.
        const std::vector<std::uint8_t> expected = save_image(g.game());
        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            QCOMPARE(window.name_box()->text(), QStringLiteral("quick"));
            // Enter with the listed name saves over it, once the player agreed: the game stays in
            // the cellar.
            QTimer::singleShot(50, &window, [] {
                // After 50 ms the Yes button is clicked, but only if the active modal widget is a
                // message box. If no such box is open, nothing is clicked.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            QTest::keyClick(window.name_box(), Qt::Key_Return);
        });
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        std::ifstream in(save_file(g, "quick"), std::ios::binary);
        std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), {}};
        // The file is trimmed to kSaveBytes so that only the save image is compared and the
        // trailer is left out.
        written.resize(std::min(written.size(), kSaveBytes));
        QVERIFY(written == expected);

        // An empty name box: Enter only sounds, the window stays.
        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            window.name_box()->clear();
            g.journal.clear();
            QTest::keyClick(window.name_box(), Qt::Key_Return);
            // With nothing to save under, Enter only plays the "effect 2" sound.
            QCOMPARE(g.journal, Journal{"effect 2"});
            QVERIFY(window.isVisible());
            QTest::mouseClick(window.back_button(), Qt::LeftButton);
            QVERIFY(!window.isVisible());
        });
        // Back returns to the game menu, which is still shown.
        QVERIFY(g.session().game_menu->isVisible());
    }

    void a_refused_save_or_load_is_reported_and_the_game_goes_on() {
        struct Case {
            QString name;
            bool load;
        };
        // There are two refusals: loading a name that does not exist, and saving under a name that
        // climbs out of the saves folder.
        for (const Case& c : {Case{"missing.sav", true}, Case{"../outside.sav", false}}) {
            ScreenGame g;
            start(g);
            walk_north(g);
            const std::vector<std::uint8_t> before = save_image(g.game());
            // The closer records each message box that is shown and closes it. Exactly one error
            // box is expected.
            ModalCloser closer;
            with_save_load(g, [&](screens::SaveLoadWindow& window) {
                type_name(window, c.name);
                QTest::mouseClick(c.load ? window.load_button() : window.save_button(), Qt::LeftButton);
                QVERIFY(window.isVisible());
                QTest::mouseClick(window.back_button(), Qt::LeftButton);
            });
            QCOMPARE(closer.seen.size(), std::size_t(1));
            QCOMPARE(closer.seen[0].kind, QStringLiteral("error"));
            QVERIFY(!closer.seen[0].text.isEmpty());
            // Comparing the whole save image proves that the refused action changed nothing in the
            // game.
            QVERIFY(save_image(g.game()) == before);
            QVERIFY(g.program->game_screen().isVisible());
            // This is where "../outside.sav" would land if the save were not refused.
            QVERIFY(!std::filesystem::exists(g.documents.path() / "Zorvanka" / "outside.sav"));
        }
    }

    void the_settings_screen_writes_five_bytes() {
        struct Case {
            bool setscreen;  // as read at start; its box cannot be changed
            const char* bytes;
        };
        // setscreen is the fourth byte, since it is the only byte that differs between the two
        // cases. The sound flag is the third byte, as the sound test shows with 1 before and 0
        // after saving with sound off. The four ticked boxes supply the other four bytes, all of
        // them 1 here.
        for (const Case& c : {Case{false, "\1\1\1\0\1"}, Case{true, "\1\1\1\1\1"}}) {
            // The stored settings have sfx off, so the sound box starts clear and the tick turns
            // it on.
            ClientSettings stored;
            stored.sfx = false;
            ScreenGame g({}, stored);
            // The flag is set after the game is built but before the window opens, so the window
            // shows it when it opens.
            g.game().settings.setscreen = c.setscreen;
            auto& main_menu = g.program->main_menu();
            main_menu.show();
            g.journal.clear();
            QTest::mouseClick(main_menu.settings_button(), Qt::LeftButton);
            auto& settings = *g.session().settings_window;
            QVERIFY(QTest::qWaitForWindowExposed(&settings));
            QCOMPARE(g.journal, Journal{"effect 2"});
            QCOMPARE(settings.size(), QSize(368, 254));
            QCOMPARE(settings.windowTitle(), QStringLiteral("M22"));
            const std::pair<QCheckBox*, QString> boxes[] = {
                {settings.intro_box(), "M23"}, {settings.sound_box(), "M24"}, {settings.fullscreen_box(), "M25"},
                {settings.setscreen_box(), "M26"}, {settings.staticicons_box(), "M71"}};
            for (const auto& [box, caption] : boxes) QCOMPARE(box->text(), caption);
            QCOMPARE(settings.save_button()->text(), QStringLiteral("M27"));
            QCOMPARE(settings.close_button()->text(), QStringLiteral("M28"));
            QVERIFY(!settings.setscreen_box()->isEnabled());
            QCOMPARE(settings.setscreen_box()->isChecked(), c.setscreen);
            QVERIFY(settings.sound_box()->isEnabled());
            QVERIFY(!settings.sound_box()->isChecked());

            for (QCheckBox* box : {settings.intro_box(), settings.sound_box(), settings.fullscreen_box(), settings.staticicons_box()})
                tick(box);
            QTest::mouseClick(settings.save_button(), Qt::LeftButton);
            QVERIFY(!settings.isVisible());
            // The bytes are compared as hex, so a mismatch prints readable values instead of
            // control characters.
            QCOMPARE(QByteArray::fromStdString(settings_bytes(g)).toHex(), QByteArray(c.bytes, 5).toHex());
            QVERIFY(g.game().settings.fullscreen && g.game().settings.intro && g.game().settings.sfx);
            QCOMPARE(int(g.game().state.relayout), 1);
        }
    }

    void clearing_sound_stops_the_music_only_when_saved() {
        ScreenGame g;  // sfx on, the menu music playing
        auto& main_menu = g.program->main_menu();
        main_menu.show();
        auto& settings = *g.session().settings_window;
        QTest::mouseClick(main_menu.settings_button(), Qt::LeftButton);
        // This game starts with sfx on, so unticking the box is a change.
        QVERIFY(settings.sound_box()->isChecked());
        tick(settings.sound_box());
        g.journal.clear();
        QTest::mouseClick(settings.close_button(), Qt::LeftButton);
        // Close discards the change. It plays only its click sound, leaves sfx on, and leaves the
        // third byte of the file at 1.
        QCOMPARE(g.journal, Journal{"effect 2"});
        QVERIFY(g.game().settings.sfx);
        QCOMPARE(settings_bytes(g), std::string("\0\0\1\0\0", 5));

        QTest::mouseClick(main_menu.settings_button(), Qt::LeftButton);
        QVERIFY(settings.sound_box()->isChecked());  // the boxes show the flags again
        tick(settings.sound_box());
        // Saving with sound off stops the music and writes the third byte as 0.
        QTest::mouseClick(settings.save_button(), Qt::LeftButton);
        QVERIFY(g.journal_has("halt_music"));
        QCOMPARE(settings_bytes(g), std::string("\0\0\0\0\0", 5));
    }

    void nosound_greys_out_the_sound_box_but_keeps_its_value() {
        // The "nosound" line in about.dat greys out the sound box. It stays checked, and saving
        // still writes the sound byte as 1.
        ScreenGame g({{"game/about.dat", "name Test Game\nauthor Tester\nver 1.2\nstart hall\ndesc intro\nnosound\n"}});
        auto& main_menu = g.program->main_menu();
        main_menu.show();
        auto& settings = *g.session().settings_window;
        QTest::mouseClick(main_menu.settings_button(), Qt::LeftButton);
        QVERIFY(!settings.sound_box()->isEnabled());
        QVERIFY(settings.sound_box()->isChecked());
        QTest::mouseClick(settings.save_button(), Qt::LeftButton);
        QCOMPARE(settings_bytes(g), std::string("\0\0\1\0\0", 5));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(MenusWindowsTest)
#include "menus_windows_test.moc"
