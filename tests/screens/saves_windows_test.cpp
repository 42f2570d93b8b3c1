// Saves and windows as the player meets them, through the real windows offscreen: the save list
// with times, rooms, scores and thumbnails, the questions before saving over a save and before
// loading a save from other data, the autosave, and which windows close or stay in front.
#include <filesystem>
#include <functional>

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "engine/saves.h"
#include "screens/backpack_window.h"
#include "screens/dialog_window.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/main_menu.h"
#include "screens/picture_box.h"
#include "screens/save_load_window.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// QVERIFY in a void helper returns only from the helper, so a failure here is reported but the
// calling test goes on.
void start(ScreenGame& g) {
    g.start_new_game();
    QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen()));
}

// The exits strip is read as 64-pixel slots, clicked 10 pixels in: slot 1 at x = 10, slot 2 at x =
// 74.
void walk(ScreenGame& g, int slot) {
    QTest::mouseClick(g.program->game_screen().exits_strip(), Qt::LeftButton, {}, QPoint((slot - 1) * 64 + 10, 10));
}

// Opens the save/load screen from the in-game menu and runs `act` inside its modal loop.
void with_save_load(ScreenGame& g, const std::function<void(screens::SaveLoadWindow&)>& act) {
    // The menu's save/load button enters the window's modal loop and returns only when it closes,
    // so `act` is queued as a zero timer beforehand to run inside that loop. If `act` leaves the
    // window open, reject closes it so the click returns. The timer is parented to the window, so
    // it does not fire once the window is gone.
    QTest::mouseClick(g.program->game_screen().options_button(), Qt::LeftButton);
    auto& window = *g.session().save_load;
    QTimer::singleShot(0, &window, [&] {
        act(window);
        if (window.isVisible()) window.reject();
    });
    QTest::mouseClick(g.session().game_menu->save_load_button(), Qt::LeftButton);
}

// Clearing first makes the typed text replace the name the window offers, not append to it.
void type_name(screens::SaveLoadWindow& window, const QString& name) {
    window.name_box()->clear();
    QTest::keyClicks(window.name_box(), name);
}

// Answers the next message box with the button whose text is `button` (a standard button's
// text, e.g. "&Yes", or a custom one) and keeps what it asked.
class BoxAnswer : public QObject {
public:
    // Every 5 ms it looks for a visible QMessageBox as the active modal widget, so it also catches
    // boxes opened inside nested modal loops.
    explicit BoxAnswer(QString button) : button_(std::move(button)) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswer::poll);
        timer_.start(5);
    }
    // One entry per box answered: its text, a newline, then its informative text.
    QStringList asked;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        asked << box->text() + "\n" + box->informativeText();
        for (QAbstractButton* b : box->buttons()) {
            // '&' is stripped so the standard button text "&Yes" matches "Yes"; the first matching
            // button is clicked.
            if (b->text().remove('&') == button_) {
                b->click();
                return;
            }
        }
        // No button matched: done(0) still closes the box, so the modal loop ends rather than
        // waiting.
        box->done(0);
    }
    QString button_;
    QTimer timer_;
};

// A solid-colour PNG; the default 192 x 144 matches the thumbnail size the saves carry.
std::vector<std::uint8_t> png_of(const QColor& colour, QSize size = {192, 144}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

std::int64_t now_utc() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

class SavesWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void the_list_is_newest_first_with_time_room_score_and_thumbnail() {
        ScreenGame g;
        start(g);
        // Each file is the game's save image followed, when a trailer is given, by the encoded
        // trailer; with nullopt the file is a bare save image.
        const std::vector<std::uint8_t> image = save_image(g.game());
        const auto write = [&](const std::string& name, std::optional<SaveTrailer> trailer) {
            std::string bytes(image.begin(), image.end());
            if (trailer) {
                const auto t = encode_trailer(*trailer);
                bytes.append(t.begin(), t.end());
            }
            g.documents.write("Zorvanka/saves/" + name, bytes);
        };
        SaveTrailer today;
        // Sixty seconds back keeps the save within today, so its details begin with "today ".
        today.saved_at = now_utc() - 60;
        today.room_name = "Cellar";
        today.score = 12;
        today.thumbnail_png = png_of(Qt::red);
        SaveTrailer long_ago = today;
        long_ago.saved_at = 1'796'126'400;  // 2026-12-01, noon UTC
        long_ago.room_name = "Great Hall";
        long_ago.score = -3;
        long_ago.thumbnail_png = png_of(Qt::green);
        write("a-long-ago.sav", long_ago);
        write("b-today.sav", today);
        write("c-other-program.sav", std::nullopt);
        // The bare save has no saved time in a trailer; its file time is set 400 days back, and
        // the list below expects it last.
        std::filesystem::last_write_time(g.documents.path() / "Zorvanka/saves/c-other-program.sav",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));

        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            QListWidget* list = window.saves_list();
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->item(0)->text(), QStringLiteral("b-today.sav"));
            QCOMPARE(list->item(1)->text(), QStringLiteral("a-long-ago.sav"));
            QCOMPARE(list->item(2)->text(), QStringLiteral("c-other-program.sav"));
            const QString details = list->item(0)->data(screens::SaveLoadWindow::kDetailsRole).toString();
            QVERIFY2(details.startsWith("today ") && details.endsWith(QStringLiteral(" \u00b7 Cellar \u00b7 score 12")),
                     qPrintable(details));
            QVERIFY(list->item(1)->data(screens::SaveLoadWindow::kDetailsRole).toString().startsWith("1 Dec 2026"));
            // Without a trailer there is no score to show.
            QVERIFY(!list->item(2)->data(screens::SaveLoadWindow::kDetailsRole).toString().contains("score"));
            // Two lines per row: the name and the details both fit.
            QCOMPARE(list->visualItemRect(list->item(0)).height(), 44);

            // The newest is offered and selected; its thumbnail beside the list.
            QCOMPARE(window.name_box()->text(), QStringLiteral("b-today.sav"));
            QLabel* thumbnail = window.thumbnail();
            // The thumbnail's left edge lies right of the list's right edge, so it sits beside the
            // list.
            QVERIFY(thumbnail->geometry().left() > list->geometry().right());
            // Red is the thumbnail stored in b-today's trailer; selecting the others switches it
            // to green, then to black for the save without one.
            QVERIFY(near(pixel(*thumbnail, thumbnail->rect().center()), Qt::red));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            QCOMPARE(window.name_box()->text(), QStringLiteral("a-long-ago.sav"));
            QVERIFY(near(pixel(*thumbnail, thumbnail->rect().center()), Qt::green));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
            QVERIFY(near(pixel(*thumbnail, thumbnail->rect().center()), Qt::black));

            // The typed name is bright on black, not maroon.
            type_name(window, QStringLiteral("WWWWWW"));
            // grab renders the line edit; pixels with grey above 150 count as bright, and six wide
            // Ws in a light colour give well over 50.
            const QImage box = window.name_box()->grab().toImage();
            int bright = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x)
                    if (qGray(box.pixel(x, y)) > 150) ++bright;
            QVERIFY2(bright > 50, qPrintable(QString::number(bright)));
            window.reject();
        });
    }

    void a_save_holds_a_thumbnail_of_the_game_screen() {
        ScreenGame g;
        start(g);
        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            type_name(window, QStringLiteral("pictured.sav"));
            QTest::mouseClick(window.save_button(), Qt::LeftButton);
        });
        const std::string bytes = read_file(g.documents.path() / "Zorvanka/saves/pictured.sav");
        // The save image has a fixed size of kSaveBytes, so anything longer carries a trailer
        // after it, which is decoded from that offset.
        QVERIFY(bytes.size() > kSaveBytes);
        const auto trailer = decode_trailer(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + kSaveBytes, bytes.size() - kSaveBytes));
        QVERIFY(trailer.has_value());
        QCOMPARE(trailer->room_name, std::string("Great Hall"));
        QImage thumbnail;
        QVERIFY(thumbnail.loadFromData(trailer->thumbnail_png.data(), int(trailer->thumbnail_png.size()), "PNG"));
        QCOMPARE(thumbnail.size(), QSize(192, 144));  // the 1024 x 768 game screen, scaled
        // The room picture lies at (612, 72)-(1014, 297) of the screen: in the thumbnail about (115..190, 14..55).
        QVERIFY(near(thumbnail.pixelColor(150, 35), colours::room_area, 24));
    }

    // A new name saves without a question; saving over it asks, and No keeps the window open and
    // the file unchanged while Yes replaces it and closes the window.
    void saving_over_a_name_asks_first() {
        ScreenGame g;
        start(g);
        const auto path = g.documents.path() / "Zorvanka/saves/mine.sav";
        {
            // It would answer Yes if asked, but no question is expected for a name not yet saved.
            BoxAnswer never("Yes");
            with_save_load(g, [&](screens::SaveLoadWindow& window) {
                type_name(window, QStringLiteral("mine.sav"));
                QTest::mouseClick(window.save_button(), Qt::LeftButton);
            });
            QVERIFY(never.asked.isEmpty());  // a new name is saved without a question
        }
        const std::string first = read_file(path);
        // Walking changes the game, so a replacing save writes bytes that differ from `first`.
        walk(g, 1);

        // The No round comes first, so `first` is still the file on disk when it is compared.
        for (const bool replace : {false, true}) {
            BoxAnswer answer(replace ? "Yes" : "No");
            bool still_open = false;
            with_save_load(g, [&](screens::SaveLoadWindow& window) {
                QCOMPARE(window.name_box()->text(), QStringLiteral("mine.sav"));
                QTest::keyClick(window.name_box(), Qt::Key_Return);  // Enter saves over the offered name
                still_open = window.isVisible();
            });
            // Exactly one question per round, naming the save in quotes.
            QCOMPARE(answer.asked.size(), 1);
            QVERIFY2(answer.asked[0].contains("\"mine.sav\""), qPrintable(answer.asked[0]));
            QCOMPARE(still_open, !replace);
            QCOMPARE(read_file(path) == first, !replace);
        }
        QCOMPARE(g.game().state.status.str(), std::string("M56 <mine.sav>."));
    }

    // The items file is rewritten without the key, so the save no longer matches the game's data;
    // Cancel keeps the window open and the game in the hall, while "Load anyway" loads the cellar
    // and closes the window.
    void a_save_from_other_data_is_reported_before_it_loads() {
        ScreenGame g;
        start(g);
        walk(g, 1);  // the cellar
        with_save_load(g, [&](screens::SaveLoadWindow& window) {
            type_name(window, QStringLiteral("old.sav"));
            QTest::mouseClick(window.save_button(), Qt::LeftButton);
        });
        walk(g, 1);  // back to the hall
        // This version of the game has no key any more.
        g.folder.write("game/items.dat",
                       "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n"
                       "item statue\nname Statue\ndesc statue_text\ngraph statue\npos hall\nmov no\n");

        for (const bool anyway : {false, true}) {
            BoxAnswer answer(anyway ? "Load anyway" : "Cancel");
            with_save_load(g, [&](screens::SaveLoadWindow& window) {
                type_name(window, QStringLiteral("old.sav"));
                QTest::mouseClick(window.load_button(), Qt::LeftButton);
                QCOMPARE(window.isVisible(), !anyway);
            });
            QCOMPARE(answer.asked.size(), 1);
            // The question lists the items the save holds that the game no longer has.
            QVERIFY2(answer.asked[0].contains("items missing: key"), qPrintable(answer.asked[0]));
            // The Cancel round leaves the game in the hall; the second round loads the cellar.
            QCOMPARE(g.game().state.room.str(), std::string(anyway ? "cellar" : "hall"));
        }
        QVERIFY(g.program->game_screen().isVisible());
        // The room name on the game screen follows the loaded save.
        QCOMPARE(g.program->game_screen().room_name()->text(), QStringLiteral("Cellar"));
    }

    void walking_writes_the_autosave_and_closing_the_game_screen_leaves_the_game() {
        ScreenGame g;
        start(g);
        const auto autosave = g.documents.path() / "Zorvanka/saves" / std::string(kAutosaveName);
        // A new game writes no autosave; the first walk does.
        QVERIFY(!std::filesystem::exists(autosave));
        walk(g, 1);
        QVERIFY(std::filesystem::exists(autosave));
        // Removed so that only the close below can have written the autosave checked at the end.
        std::filesystem::remove(autosave);

        // What the window manager's close button does: the game is left as through the menu.
        g.program->game_screen().close();
        QVERIFY(!g.program->game_screen().isVisible());
        // Closing the window clears game_screen_open, and the last sound call is start_music.
        QVERIFY(!g.game().screen.game_screen_open);
        QCOMPARE(g.journal.back(), std::string("start_music"));
        QVERIFY(std::filesystem::exists(autosave));
    }

    void the_popup_closes_when_the_player_walks_away() {
        ScreenGame g;
        start(g);
        auto& popup = *g.session().item_popup;
        // The point (10, 10) falls in the items strip's first slot, which opens the item popup.
        QTest::mouseClick(g.program->game_screen().items_strip(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        walk(g, 1);
        QCOMPARE(g.game().state.room.str(), std::string("cellar"));
        // Walking to the cellar hid the popup.
        QVERIFY(!popup.isVisible());
    }

    // The fixture gains a guard in the cellar with a dialog marked auto, so walking into the
    // cellar opens the dialog window.
    void the_conversation_leaves_the_strips_free_and_ends_when_the_player_walks_away() {
        ScreenGame g({{"game/NPCs.dat",
                       "npc guard\nenabled yes\nauto yes\nname Old Guard\ndesc lamp_text\ngraph guard\npos cellar\n"
                       "dialog d1\n"},
                      {"game/dialogs.dat", "dialog d1\nactor guard\ntxt lamp_text\nopt lamp_text finish\n"}});
        start(g);
        walk(g, 1);
        auto& dialog = *g.session().dialog_window;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto& screen = g.program->game_screen();
        // The strips' area, 608 x 136 from (16, 496) of the game screen, mapped to global
        // coordinates like the dialog's frame.
        const QRect strips(screen.mapToGlobal(QPoint(16, 496)), QSize(608, 136));
        QVERIFY2(!dialog.frameGeometry().intersects(strips), "the dialog window covers the strips");
        // Not kept above the game screen: a click there may bring the room in front.
        QVERIFY(!dialog.windowHandle()->transientParent());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowStaysOnTopHint));

        walk(g, 1);  // the cellar's first exit: back south
        QCOMPARE(g.game().state.room.str(), std::string("hall"));
        QVERIFY(!dialog.isVisible());
        // Walking away also clears the game's dialog_open flag.
        QVERIFY(!g.game().screen.dialog_open);
    }

    // The backpack is kept with the game screen as its transient parent, not on top of everything,
    // so the item popup opened after it takes focus; opening the game menu hides the backpack and
    // focuses the menu.
    void the_window_opened_last_is_in_front_and_the_menu_closes_the_backpack() {
        ScreenGame g;
        start(g);
        auto& screen = g.program->game_screen();
        auto& backpack = *g.session().backpack;
        auto& popup = *g.session().item_popup;
        QTest::mouseClick(screen.backpack_button(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&backpack));
        QVERIFY(!(backpack.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(backpack.windowHandle()->transientParent(), screen.windowHandle());
        QTest::mouseClick(screen.items_strip(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // The popup, opened last, holds focus.
        QCOMPARE(QGuiApplication::focusWindow(), popup.windowHandle());

        QTest::mouseClick(screen.options_button(), Qt::LeftButton);
        auto& menu = *g.session().game_menu;
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Opening the game menu hid the backpack.
        QVERIFY(!backpack.isVisible());
        QCOMPARE(QGuiApplication::focusWindow(), menu.windowHandle());
    }
};

ZORVANKA_SCREENS_TEST_MAIN(SavesWindowsTest)
#include "saves_windows_test.moc"
