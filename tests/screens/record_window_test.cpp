// The windows' --record: a demo session played through the real windows (keys and buttons) is
// written as walkthrough commands with the expectations `zorvanka record` writes for the same
// commands, and `zorvanka walk` passes the file as written.
#include <fstream>
#include <sstream>

#include <QPushButton>
#include <QToolButton>

#include "cli/cli.h"
#include "cli/terminal_session.h"
#include "play/game_screen.h"
#include "screens/backpack_window.h"
#include "screens/dialog_window.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/main_menu.h"
#include "solve/recorder.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// Both the windowed program and the terminal sessions below load the demo game from this folder,
// so the recording and its replays play the same game files.
const std::filesystem::path kSource = ZORVANKA_SOURCE_DIR;

// std::getline drops each '\n', and a final newline yields no empty last line; empty text gives an
// empty vector.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// rfind(prefix, 0) == 0 is a prefix test, so "go n" counts as a command while "# note", "set intro
// off" and any line starting with "expect" do not; empty lines are skipped too.
bool is_command(const std::string& line) {
    return !line.empty() && line[0] != '#' && line.rfind("expect", 0) != 0 && line.rfind("set ", 0) != 0;
}

// Both helpers build their sessions from these same options, so each starts the demo game the same
// way.
cli::Options terminal_options() {
    cli::Options options;
    options.command = "walk";
    options.game_folder = kSource / "games/demo";
    return options;
}

// The commands typed into the terminal recorder, as `zorvanka record` runs them.
std::string recorded_in_terminal(const std::vector<std::string>& script) {
    // `written` receives what the recorder writes; `shown` only absorbs the session's display and
    // is never read.
    std::ostringstream written, shown;
    solve::Recorder recorder(written);
    cli::TerminalSession session(terminal_options(), shown);
    session.start();
    session.watch(&recorder);
    for (const std::string& line : script) {
        // Settings lines are run so the session plays under the same settings as the windows;
        // comments and the script's own expectations are skipped, since the recorder writes its
        // own.
        if (!is_command(line)) {
            if (line.rfind("set ", 0) == 0) session.run(line);
            continue;
        }
        // The recorder sees the game before and after each command, together with the command's
        // text.
        recorder.before(session.game());
        // The "refused: " text can never equal the recorded body, so the test's QCOMPARE fails and
        // shows which command was refused.
        if (session.run(line).kind != cli::LineOutcome::Kind::Done) return "refused: " + line;
        recorder.after(session.game(), line);
    }
    return written.str();
}

// "" when every line of the script holds in a terminal walk, else the first that does not.
std::string walk(const std::string& script) {
    // Unlike the recorder above, this runs every line the CLI treats as carrying a command,
    // expectations included, and stops at the first outcome that is not Done, reporting the line
    // and the outcome's text.
    std::ostringstream shown;
    cli::TerminalSession session(terminal_options(), shown);
    session.start();
    for (const std::string& raw : lines_of(script)) {
        const std::string line = cli::trimmed_line(raw);
        if (cli::carries_no_command(line)) continue;
        const cli::LineOutcome outcome = session.run(line);
        if (outcome.kind != cli::LineOutcome::Kind::Done) return line + ": " + outcome.text;
    }
    return "";
}

}  // namespace

class RecordWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The key and click sequence below must come out as exactly the thirteen commands listed in
    // the QCOMPARE, so changing a key or adding a step means changing that list.
    void clicks_are_written_as_the_terminal_recorder_writes_them_and_walk_passes() {
        UserFolders user;  // intro off, sound on
        const std::filesystem::path script = user.documents.path() / "session.walk";
        {
            // The last argument is the record path; the inner block ends the program before the
            // file is read below.
            screens::Program program(kSource / "games/demo", {}, {}, screens::StartUp::all_at_once, {}, script);
            ModalCloser closer;
            program.main_menu().show();
            QTest::mouseClick(program.main_menu().new_game_button(), Qt::LeftButton);
            screens::GameScreen& screen = program.game_screen();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            const Game& game = program.game();
            screens::Session& session = program.session();

            key(&screen, Qt::Key_N);
            key(&screen, Qt::Key_E);
            key(&screen, strip_key(game, "marta"));
            // The strip key for marta followed by K on the item popup is recorded as the single
            // command "talk marta".
            key(session.item_popup, Qt::Key_K);
            QVERIFY(session.dialog_window->isVisible());
            // Each Space in the dialog is recorded as "answer 1" and each 2 as "answer 2".
            key(session.dialog_window, Qt::Key_Space);
            key(session.dialog_window, Qt::Key_Space);
            key(session.dialog_window, Qt::Key_2);
            key(session.dialog_window, Qt::Key_2);
            key(&screen, strip_key(game, "lantern"));
            key(session.item_popup, Qt::Key_T);
            // Opening the backpack with B and closing it with Escape write no command; E in the
            // backpack is recorded as "inspect lantern".
            key(&screen, Qt::Key_B);
            key(session.backpack, Qt::Key_E);
            key(session.backpack, Qt::Key_Escape);
            // A click on the exits strip's first slot: west, back out of the cottage.
            key(&screen, Qt::Key_W);
            QTest::mouseClick(screen.examine_button(), Qt::LeftButton);
            // Escape opens the game menu, and its end button is recorded as "leave".
            key(&screen, Qt::Key_Escape);
            QTest::mouseClick(session.game_menu->end_button(), Qt::LeftButton);
            QVERIFY(!screen.isVisible());
        }
        const std::string written = read_file(script);
        const std::vector<std::string> lines = lines_of(written);
        std::vector<std::string> commands;
        for (const std::string& line : lines)
            if (is_command(line)) commands.push_back(line);
        // "new" comes from the main menu's new-game click.
        QCOMPARE(commands, (std::vector<std::string>{"new", "go n", "go e", "talk marta", "answer 1", "answer 1",
                                                     "answer 2", "answer 2", "take lantern", "inspect lantern",
                                                     "go w", "examine", "leave"}));
        // The two settings follow the first line; the recorded commands begin after them.
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines[1], std::string("set intro off"));
        QCOMPARE(lines[2], std::string("set staticicons off"));
        // Everything after the settings is what the terminal's recorder writes for the commands.
        std::string body;
        // Each line gets back the newline that lines_of dropped, so the body compares with the
        // recorder's stream text.
        for (std::size_t i = 3; i < lines.size(); ++i) body += lines[i] + "\n";
        // All lines are passed, so the terminal runs the same settings before replaying the
        // commands.
        QCOMPARE(body, recorded_in_terminal(lines));
        QVERIFY(body.find("expect carried lantern") != std::string::npos);
        QVERIFY(body.find("expect dialog") != std::string::npos);
        // The whole written file, settings and expectations included, must walk without a failing
        // line.
        QCOMPARE(walk(written), std::string());
    }

    // The record path points into a folder that does not exist; a new game must still open its
    // screen.
    void a_script_that_cannot_be_written_leaves_the_game_playable() {
        UserFolders user;
        screens::Program program(kSource / "games/demo", {}, {}, screens::StartUp::all_at_once, {},
                                 user.documents.path() / "no-such-folder" / "s.walk");
        ModalCloser closer;
        QTest::mouseClick(program.main_menu().new_game_button(), Qt::LeftButton);
        QVERIFY(program.game_screen().isVisible());
        // Recording does not create the missing folder.
        QVERIFY(!std::filesystem::exists(user.documents.path() / "no-such-folder"));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(RecordWindowTest)
#include "record_window_test.moc"
