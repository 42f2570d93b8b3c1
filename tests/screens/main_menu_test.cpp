// The main menu: the start-up sequence fills it, the text toggle, the text box's rows, quitting,
// and a start-up that stops at a broken data file.
#include <optional>

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "screens/app.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/main_menu.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// Rows of the text box that hold any pixel brighter than the background.
std::vector<int> lit_rows(const QImage& canvas) {
    std::vector<int> rows;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(canvas.pixel(x, y)) > 60) {
                rows.push_back(y);
                break;
            }
    return rows;
}

bool any_lit(const std::vector<int>& rows, int from, int to) {
    return std::any_of(rows.begin(), rows.end(), [&](int y) { return y >= from && y < to; });
}

}  // namespace

class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    void start_up_fills_captions_title_and_text_box() {
        ScreenGame g;
        auto& menu = g.program->main_menu();
        const std::pair<QPushButton*, QString> buttons[] = {
            {menu.new_game_button(), "M1"}, {menu.load_button(), "M2"}, {menu.settings_button(), "M3"},
            {menu.about_button(), "M4"},    {menu.quit_button(), "M5"}};
        for (const auto& [button, caption] : buttons) QCOMPARE(button->text(), caption);
        QCOMPARE(menu.windowTitle(), QStringLiteral("Test Game"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zorvanka"));
        QCOMPARE(menu.name_label()->text(), QStringLiteral("Test Game"));
        QCOMPARE(menu.author_label()->text(), QStringLiteral("By Tester"));
        QCOMPARE(menu.version_label()->text(), QStringLiteral("v1.2"));
        // The sound was registered and the menu music started.
        QVERIFY(g.journal_has("load_music start.wav"));
        QVERIFY(g.journal_has("start_music"));
        // Every later window took its captions once the catalogue was there.
        QCOMPARE(g.program->game_screen().findChild<QLabel*>("itemsHeading")->text(), QStringLiteral("M6"));
        QVERIFY(g.session().icons.loaded() && !g.session().icons.diricon(6).isNull() && !g.session().icons.npcicon(1).isNull());

        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.size(), QSize(751, 681));
        QCOMPARE(menu.text_box()->geometry(), QRect(56, 416, 640, 248));
        QCOMPARE(menu.new_game_button()->geometry(), QRect(16, 88, 75, 25));
        QCOMPARE(menu.quit_button()->geometry(), QRect(15, 264, 75, 25));
        QVERIFY(near(pixel(menu, {140, 100}), QColor(20, 20, 120)));  // the logo
        QVERIFY(near(pixel(menu, {30, 400}), Qt::black));
    }

    // The intro block has text in slots 0 and 2 and a blank line between: rows at y 50 and 90.
    void text_rows_land_at_50_and_90_with_the_blank_row_kept() {
        ScreenGame g;
        const QImage& canvas = g.program->main_menu().text_box()->canvas();
        const auto rows = lit_rows(canvas);
        QVERIFY(!rows.empty());
        QVERIFY2(rows.front() >= 50 && rows.front() <= 56, qPrintable(QString::number(rows.front())));
        QVERIFY(any_lit(rows, 50, 70));
        QVERIFY(!any_lit(rows, 0, 50));
        QVERIFY(!any_lit(rows, 70, 90));
        QVERIFY(any_lit(rows, 90, 110));
        QVERIFY(!any_lit(rows, 110, canvas.height()));
        // Silver text, starting at x 20.
        int leftmost = canvas.width();
        QColor colour;
        for (int y : rows)
            for (int x = 0; x < canvas.width(); ++x)
                if (qGray(canvas.pixel(x, y)) > 150 && x < leftmost) leftmost = x, colour = canvas.pixelColor(x, y);
        QVERIFY2(leftmost >= 20 && leftmost <= 24, qPrintable(QString::number(leftmost)));
        QVERIFY(near(colour, QColor(192, 192, 192), 40));
    }

    void text_toggle_switches_between_game_and_author_text() {
        ScreenGame g({{"game/texts.dat", "total 2\nmax 4\ntxt intro\nHHHH\n<end>\ntxt autor\n<br>\n<br>\nHHHH\n<end>\n"}});
        auto& menu = g.program->main_menu();
        const auto first_row = [&] { return lit_rows(menu.text_box()->canvas()).front(); };
        QVERIFY(first_row() < 70);  // the game's text: row 0
        for (int expected : {90, 50, 90}) {
            QTest::mouseClick(menu.about_button(), Qt::LeftButton);
            QVERIFY2(std::abs(first_row() - expected) <= 6, qPrintable(QString::number(first_row())));
        }
        QCOMPARE(g.game().state.abouttoggle, 1);
        QVERIFY(g.journal_has("effect 2"));
    }

    void toggle_without_author_text_leaves_the_box_black() {
        ScreenGame g({{"game/texts.dat", "total 1\nmax 2\ntxt intro\nHHHH\n<end>\n"}});
        auto& menu = g.program->main_menu();
        QTest::mouseClick(menu.about_button(), Qt::LeftButton);
        QVERIFY(lit_rows(menu.text_box()->canvas()).empty());
    }

    void quit_releases_pictures_text_and_sound_and_closes_the_menu() {
        ScreenGame g;
        auto& menu = g.program->main_menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        bool closed = false;
        QObject::connect(&menu, &screens::MainMenu::closed, [&] { closed = true; });
        g.journal.clear();
        QTest::mouseClick(menu.quit_button(), Qt::LeftButton);
        QVERIFY(closed);
        QVERIFY(!menu.isVisible());
        QCOMPARE(g.journal, (Journal{"effect 2", "free_sounds", "close_audio"}));
        QVERIFY(!g.session().icons.loaded());
        QVERIFY(g.game().library.texty.names.empty() && g.game().library.texty.lines.empty());
    }

    // A bad number in rooms.dat: the error box names the file and line, the sequence stops there
    // (design captions stay), and the program goes on.
    void start_up_error_is_reported_with_file_and_line_and_the_menu_stays() {
        ModalCloser closer;
        ScreenGame g({{"game/rooms.dat", "room hall\nname Hall\n"}, {"game/events.dat", "event e\nscore many\n"}});
        QCOMPARE(closer.seen.size(), std::size_t(1));
        QCOMPARE(closer.seen[0].kind, QStringLiteral("error"));
        QVERIFY2(closer.seen[0].text.contains("events.dat:2"), qPrintable(closer.seen[0].text));
        QCOMPARE(g.program->main_menu().new_game_button()->text(), QStringLiteral("Nová hra"));
        QVERIFY(!g.session().icons.loaded());
    }

    // A picture that cannot be read stops the start-up at its step, and only the first is told:
    // the icons come before the captions, the logo and the text box, the logo before the text.
    void start_up_stops_at_the_first_picture_that_cannot_be_read() {
        const std::string icon = "graph/interface/s.bmp", logo = "graph/interface/glogo.bmp";
        const std::string junk = "BM not a picture";
        struct Case {
            FileChanges broken;
            std::string told;
            bool captions, south_icon;
        };
        const Case cases[] = {
            {{{icon, junk}}, icon, false, false},
            {{{icon, junk}, {logo, junk}}, icon, false, false},
            {{{logo, junk}}, logo, true, true},
        };
        for (const Case& c : cases) {
            ModalCloser closer;
            std::optional<ScreenGame> g(std::in_place, c.broken);
            QCOMPARE(closer.seen.size(), std::size_t(1));
            QVERIFY2(closer.seen[0].text.startsWith(QString::fromStdString(c.told + ": cannot read this picture")),
                     qPrintable(closer.seen[0].text));
            auto& menu = g->program->main_menu();
            QCOMPARE(menu.new_game_button()->text(), c.captions ? QStringLiteral("M1") : QStringLiteral("Nová hra"));
            QVERIFY(lit_rows(menu.text_box()->canvas()).empty());
            const screens::IconSet& icons = g->session().icons;
            QVERIFY(!icons.diricon(1).isNull());  // read before the one that failed
            QCOMPARE(!icons.diricon(2).isNull(), c.south_icon);
        }
    }

    // Without any display the program says so and ends, instead of letting Qt abort.
    void without_a_display_the_program_says_so_and_ends() {
        std::vector<std::pair<const char*, QByteArray>> saved;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        char program[] = "zorvanka";
        char* argv[] = {program, nullptr};
        const int code = screens::run_app(1, argv, "/nonexistent", {});
        for (const auto& [name, value] : saved)
            if (!value.isNull()) qputenv(name, value);
        QCOMPARE(code, 1);
    }
};

ZORVANKA_SCREENS_TEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
