// The windows' transcript: a short demo session played with keys through the real windows writes
// the same transcript as the terminal's session of the same steps (tests/walk/transcript).
#include <fstream>
#include <regex>
#include <sstream>

#include <QPushButton>

#include "play/game_screen.h"
#include "screens/backpack_window.h"
#include "screens/dialog_window.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/main_menu.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

const std::filesystem::path kSource = ZORVANKA_SOURCE_DIR;

// Time stamps differ from run to run; the rest must not.
std::string masked(const std::string& transcript) {
    static const std::regex stamp(R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\])", std::regex::multiline);
    return std::regex_replace(transcript, stamp, "[time]");
}

}  // namespace

class TranscriptWindowTest : public QObject {
    Q_OBJECT
private slots:
    void a_windowed_session_writes_what_the_terminal_writes() {
        // The terminal session starts with `set intro off`: the same settings file here.
        UserFolders user;  // intro off, sound on
        const std::filesystem::path transcript = user.documents.path() / "t.txt";
        {
            screens::Program program(kSource / "games/demo", {}, transcript);
            ModalCloser closer;
            program.main_menu().show();
            QTest::mouseClick(program.main_menu().new_game_button(), Qt::LeftButton);
            screens::GameScreen& screen = program.game_screen();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            const Game& game = program.game();
            screens::Session& session = program.session();

            key(&screen, Qt::Key_N);
            key(&screen, Qt::Key_E);
            QCOMPARE(game.state.room.str(), std::string("cottage"));

            // Talk to Marta: two pages, then the second answer twice (the key, goodbye).
            key(&screen, strip_key(game, "marta"));
            key(session.item_popup, Qt::Key_K);
            QVERIFY(session.dialog_window->isVisible());
            key(session.dialog_window, Qt::Key_Space);
            key(session.dialog_window, Qt::Key_Space);
            key(session.dialog_window, Qt::Key_2);
            key(session.dialog_window, Qt::Key_2);
            QVERIFY(!session.dialog_window->isVisible());

            key(&screen, strip_key(game, "lantern"));
            key(session.item_popup, Qt::Key_T);
            key(&screen, Qt::Key_B);
            key(session.backpack, Qt::Key_E);
            key(session.backpack, Qt::Key_Escape);
            key(&screen, Qt::Key_W);
            key(&screen, Qt::Key_S);
            key(&screen, Qt::Key_Escape);
            QTest::mouseClick(session.game_menu->end_button(), Qt::LeftButton);
            QVERIFY(!screen.isVisible());
            // Written as it goes: all of it is in the file before the program ends.
            QCOMPARE(masked(read_file(transcript)), read_file(kSource / "tests/walk/transcript/demo.transcript"));
        }
    }

    void a_transcript_that_cannot_be_written_leaves_the_game_playable() {
        UserFolders user;
        screens::Program program(kSource / "games/demo", {}, user.documents.path() / "no-such-folder" / "t.txt");
        ModalCloser closer;
        QTest::mouseClick(program.main_menu().new_game_button(), Qt::LeftButton);
        QVERIFY(program.game_screen().isVisible());
        QVERIFY(!std::filesystem::exists(user.documents.path() / "no-such-folder"));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(TranscriptWindowTest)
#include "transcript_window_test.moc"
