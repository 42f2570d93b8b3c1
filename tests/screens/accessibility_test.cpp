// What a screen reader finds in the windows, asked through Qt's accessibility interfaces offscreen:
// the demo's first room on the game screen, the announcement of a new status line, the message
// window's text, and the conversation's lines and answers.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "play/game_screen.h"
#include "screens/accessibility.h"
#include "screens/backpack_window.h"
#include "screens/click_label.h"
#include "screens/dialog_window.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/picture_box.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// The demo game is loaded from games/demo under the directory that the build passes in as
// ZORVANKA_SOURCE_DIR.
const std::filesystem::path kSource = ZORVANKA_SOURCE_DIR;

// The demo with its own empty documents and configuration, intro off.
struct DemoProgram {
    // Members are built in declaration order, so the user folders exist before the Program reads
    // them. Members are destroyed in reverse, so the folders outlive the Program.
    UserFolders user;
    std::unique_ptr<screens::Program> program =
        std::make_unique<screens::Program>(kSource / "games/demo", screens::SoundFactory{});

    // Clicks New game on the main menu. The callers then wait until the game screen is exposed
    // before they query it.
    screens::GameScreen& start() {
        QTest::mouseClick(program->main_menu().new_game_button(), Qt::LeftButton);
        return program->game_screen();
    }
};

// queryAccessibleInterface may return null. face passes that on, and name_of and readable
// dereference the result without checking it.
QAccessibleInterface* face(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString name_of(QObject* object) { return face(object)->text(QAccessible::Name); }

// The whole text a control offers to be read, through its text interface.
QString readable(QObject* object) {
    QAccessibleTextInterface* text = face(object)->textInterface();
    // If a control has no text interface, the placeholder string appears in a failed QCOMPARE
    // instead of causing a crash.
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// The names of the visible children a screen reader finds under a control.
QStringList child_names(QObject* object) {
    QStringList names;
    QAccessibleInterface* parent = face(object);
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        // Invisible children are skipped, so the strip slots that are not filled do not count as
        // entries.
        if (!child->state().invisible) names << child->text(QAccessible::Name);
    }
    return names;
}

// Keeps every event the windows announce while it lives.
struct Announcements {
    // The name is copied when the event arrives, because the object's name can change again before
    // the test reads it.
    struct Seen {
        QAccessible::Event type;
        QObject* object;
        QString name;
    };
    std::vector<Seen> seen;
    Announcements() {
        // The lambda captures this. The destructor therefore installs an empty watch, so that no
        // event reaches a destroyed object.
        screens::set_accessibility_watch([this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = face(event.object());
            seen.push_back({event.type(), event.object(), iface ? iface->text(QAccessible::Name) : QString()});
        });
    }
    ~Announcements() { screens::set_accessibility_watch({}); }
};

// The line breaks are part of the expected text. The panel is compared both through its accessible
// name and through its text interface.
const QString kJettyText = QStringLiteral(
    "A weathered wooden jetty juts into the grey sea.\n"
    "Waves slap against the piles, and gulls wheel\n"
    "overhead, crying at the setting sun.\n"
    "\n"
    "To the north a path climbs the cliff towards the\n"
    "lighthouse. Its lamp, which should be shining by\n"
    "now, is dark.");

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Each case checks that the interface exists and is valid before its role and name are
    // compared.
    void the_first_room_is_named_and_readable_control_by_control() {
        DemoProgram demo;
        screens::GameScreen& screen = demo.start();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        const struct {
            const char* control;
            QObject* object;
            QAccessible::Role role;
            QString name;
        } cases[] = {
            {"room picture", screen.room_picture(), QAccessible::Graphic, QStringLiteral("The jetty")},
            {"room name", screen.room_name(), QAccessible::StaticText, QStringLiteral("The jetty")},
            {"text panel", screen.text_panel(), QAccessible::StaticText, kJettyText},
            {"items strip", screen.items_strip(), QAccessible::Graphic, QStringLiteral("You see")},
            {"exits strip", screen.exits_strip(), QAccessible::Graphic, QStringLiteral("Exits")},
            {"thing 1", screen.thing_entry(1), QAccessible::Button, QStringLiteral("fish crate")},
            {"exit slot 1", screen.exit_entry(1), QAccessible::Button, QStringLiteral("North")},
            {"backpack", screen.backpack_button(), QAccessible::Button, QStringLiteral("Backpack")},
            {"examine", screen.examine_button(), QAccessible::Button, QStringLiteral("Search the area")},
            {"options", screen.options_button(), QAccessible::Button, QStringLiteral("Options")},
            {"take all", screen.take_all_button(), QAccessible::Button, QStringLiteral("Take everything")},
            {"map", screen.map_button(), QAccessible::Button, QStringLiteral("Map")},
        };
        for (const auto& c : cases) {
            QAccessibleInterface* iface = face(c.object);
            // This check comes first so the role and name comparisons never dereference a missing
            // interface.
            QVERIFY2(iface && iface->isValid(), c.control);
            QCOMPARE(iface->role(), c.role);
            QCOMPARE(iface->text(QAccessible::Name), c.name);
        }
        // The room's text is read whole through the text interface as well.
        QCOMPARE(readable(screen.text_panel()), kJettyText);
        // Buttons say which key does the same.
        QCOMPARE(face(screen.backpack_button())->text(QAccessible::Description), QStringLiteral("B: open the backpack"));
        // Only the start of the text is checked: the description gives the range of number keys
        // that press the strip entries.
        QVERIFY(face(screen.thing_entry(1))->text(QAccessible::Description).startsWith(QStringLiteral("1 to 8:")));

        // Only what the strips show is listed: one thing, one way out.
        QCOMPARE(child_names(screen.items_strip()), QStringList{QStringLiteral("fish crate")});
        // The exits strip names only the one exit that is filled, North, and none of the other
        // slots.
        QCOMPARE(child_names(screen.exits_strip()), QStringList{QStringLiteral("North")});
    }

    void pressing_an_exit_entry_walks_and_the_new_status_line_is_announced() {
        DemoProgram demo;
        screens::GameScreen& screen = demo.start();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The watch is created after the screen has opened, so only the announcements caused by
        // the walk are collected.
        Announcements announcements;
        ModalCloser closer;
        QString message_role_and_text;
        // This runs while a modal window is open. When it is the message window, it records the
        // picture's role number and text, joined by "|", so that a single comparison covers both.
        closer.while_open = [&](QWidget& window) {
            auto* message = qobject_cast<screens::MessageWindow*>(&window);
            if (!message) return;
            QAccessibleInterface* picture = face(message->picture());
            message_role_and_text = QString::number(picture->role()) + "|" + readable(message->picture());
        };

        // A screen reader presses the entry as the player clicks the icon.
        QAccessibleActionInterface* action = face(screen.exit_entry(1))->actionInterface();
        QVERIFY(action);
        // The action presses the exit entry the same way a screen reader would.
        action->doAction(QAccessibleActionInterface::pressAction());
        // Qt presses it visibly: the click comes a moment later.
        QTRY_COMPARE(demo.program->game().state.room.str(), std::string("path"));

        QCOMPARE(message_role_and_text,
                 QString::number(QAccessible::StaticText) +
                     "|You climb the first steps of the cliff path.\n\nGulls scream around the dark tower. No light\n"
                     "burns in the lantern room, and the sun is\nnearly gone.");
        // Finds the first announcement made by the status line. Its type shows that the status
        // line reports a change of its name.
        const auto status = std::find_if(announcements.seen.begin(), announcements.seen.end(),
                                         [&](const auto& s) { return s.object == screen.status_line(); });
        QVERIFY(status != announcements.seen.end());
        QCOMPARE(status->type, QAccessible::NameChanged);
        QCOMPARE(status->name, QStringLiteral("You went north."));
        // The new room's text was announced as changed too.
        QVERIFY(std::any_of(announcements.seen.begin(), announcements.seen.end(), [&](const auto& s) {
            // Only the start of the new room's text is checked, and only among the TextUpdated
            // events of the text panel.
            return s.object == screen.text_panel() && s.type == QAccessible::TextUpdated &&
                   s.name.startsWith(QStringLiteral("The cliff path winds"));
        }));
        // The paths from here, by name.
        QCOMPARE(child_names(screen.exits_strip()),
                 (QStringList{QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("West"), QStringLiteral("East")}));

        // The same status again (the map toggled twice keeps its line) is not said twice.
        const std::size_t before = announcements.seen.size();
        // Shows the same status line again. Only the events from index before onward are checked,
        // so any earlier announcement does not count.
        screen.show_status();
        QVERIFY(std::none_of(announcements.seen.begin() + static_cast<std::ptrdiff_t>(before), announcements.seen.end(),
                             [&](const auto& s) { return s.object == screen.status_line(); }));
    }

    void the_conversation_reads_its_lines_and_names_its_answers() {
        DemoProgram demo;
        screens::GameScreen& screen = demo.start();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ModalCloser closer;
        // Exit slots 1 and then 4 lead to the room where Marta stands. The closer stays alive
        // during these walks.
        screen.walk(1);
        screen.walk(4);
        const Game& game = demo.program->game();
        // strip_slot returns 0 when Marta is not in the strip. That is checked before her slot is
        // used as an index.
        const int marta = strip_slot(game, "marta");
        QVERIFY(marta != 0);
        QCOMPARE(name_of(screen.thing_entry(marta)), QStringLiteral("Old Marta"));
        QVERIFY(screen.open_thing(marta));
        screens::ItemPopup& popup = *demo.program->session().item_popup;
        // For a character, the popup's second button is named Talk, not Take.
        QCOMPARE(name_of(popup.take_or_talk_button()), QStringLiteral("Talk"));
        QCOMPARE(name_of(popup.picture()), QStringLiteral("Old Marta"));
        popup.take_or_talk_button()->click();

        screens::DialogWindow& dialog = *demo.program->session().dialog_window;
        QVERIFY(dialog.isVisible());
        QCOMPARE(name_of(dialog.speaker_label()), QStringLiteral("Old Marta"));
        QCOMPARE(name_of(dialog.portrait()), QStringLiteral("Old Marta"));
        QCOMPARE(face(dialog.picture())->role(), QAccessible::StaticText);
        QCOMPARE(readable(dialog.picture()),
                 QStringLiteral("Well now, a new face on Gull Rock!\nYou'll be the lad they sent to help with the light."));
        // Two page turns reach the page on which the answers are offered.
        QVERIFY(dialog.turn_page());
        QVERIFY(dialog.turn_page());
        QCOMPARE(readable(dialog.picture()),
                 QStringLiteral("And the Marguerite is due tonight.\nWhat would you like to know, dear?"));
        // Answer k is on label 6 - k; the ones offered are named by what they say.
        QCOMPARE(name_of(dialog.answer_label(5 - 1)), QStringLiteral("How do I get into the lighthouse?"));
        QStringList offered;
        for (int n = 5; n >= 1; --n)
            if (dialog.answer_label(n)->isVisible()) offered << name_of(dialog.answer_label(n)).trimmed();
        // All five answer labels are visible at this point of the conversation.
        QCOMPARE(offered.size(), 5);
        QCOMPARE(offered.last(), QStringLiteral("Thank you, Marta. I must hurry."));
    }

    void the_backpack_lists_what_is_carried_and_which_is_chosen() {
        DemoProgram demo;
        screens::GameScreen& screen = demo.start();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ModalCloser closer;
        screen.walk(1);
        screen.walk(4);
        const Game& game = demo.program->game();
        const int lantern = strip_slot(game, "lantern");
        // The lantern's popup is opened and its take button clicked, so it is carried before the
        // backpack is opened.
        QVERIFY(screen.open_thing(lantern));
        demo.program->session().item_popup->take_or_talk_button()->click();
        screen.backpack_button()->click();
        screens::BackpackWindow& backpack = *demo.program->session().backpack;
        QVERIFY(backpack.isVisible());
        QCOMPARE(child_names(backpack.picture()), QStringList{QStringLiteral("hand lantern")});
        // With one item carried, the first cell is reported as checked, which marks it as the
        // chosen item.
        QVERIFY(face(backpack.cell_entry(1))->state().checked);
        QCOMPARE(name_of(backpack.use_button()), QStringLiteral("Use"));
        QCOMPARE(face(backpack.use_button())->text(QAccessible::Description), QStringLiteral("U: use"));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
