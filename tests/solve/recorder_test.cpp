// zorvanka record: a played session becomes a walkthrough whose expect lines pin what each
// command changed, and walk passes it as written.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "cli/cli.h"
#include "cli/terminal_session.h"
#include "support/fixture.h"

namespace zorvanka::solve {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

// A hall with a guard who talks, a cellar north with a key that opens the vault east of it,
// where the game is won.
void write_game(const TempFolder& folder) {
    // msg.txt gets eighty numbered lines, M1 to M80, so each recorded status expectation names the
    // message shown (M75 for the guard, M40 M41 on entering the cellar) instead of depending on
    // real wording.
    std::string messages;
    for (int n = 1; n <= 80; ++n) messages += "M" + std::to_string(n) + "\n";
    folder.write("msg.txt", messages);
    folder.write("game/about.dat", "name Vault\nauthor Tests\nver 1\nstart hall\ndesc intro\n");
    folder.write("game/rooms.dat",
                 "room hall\nname Hall\ntext hall_text\npath n e cellar\n"
                 "room cellar\nname Cellar\ntext cellar_text\npath s e hall\npath e c vault\n"
                 "room vault\nname Vault\ntext vault_text\n");
    folder.write("game/items.dat", "item key\nname Key\ndesc key_text\ngraph key\npos cellar\nmov yes\n");
    folder.write("game/events.dat",
                 "event open_vault\nenabled yes\nswitch on_use_item\nroom cellar\nitem key\nscore 5\n"
                 "act enable_road cellar east\nact disable_event open_vault\n"
                 "event treasure\nenabled yes\nswitch on_enter_room\nroom vault\nscore 10\nact win_game won\n");
    folder.write("game/texts.dat",
                 "total 9\nmax 2\ntxt intro\nA vault.\n<end>\ntxt hall_text\nA hall.\n<end>\n"
                 "txt cellar_text\nA cellar.\n<end>\ntxt vault_text\nGold.\n<end>\ntxt key_text\nA key.\n<end>\n"
                 "txt won\nYou won.\n<end>\ntxt halt\nHalt!\n<end>\ntxt a_bye\nBye\n<end>\ntxt a_stay\nStay\n<end>\n");
    folder.write("game/NPCs.dat",
                 "npc guard\nenabled yes\nauto no\nname Guard\ndialog d1\ndesc halt\ngraph guard\npos hall\n");
    folder.write("game/dialogs.dat", "dialog d1\nactor guard\ntxt halt\nopt a_bye finish\nopt a_stay finish\n");
    folder.write("game/maps.dat", "");
}

// Runs `zorvanka record` with `typed` as standard input.
int record(const TempFolder& game, const std::filesystem::path& script, const std::string& typed) {
    cli::Options options;
    options.command = "record";
    options.game_folder = game.path();
    options.arguments = {script.string()};
    std::istringstream input(typed);
    // Standard input is pointed at the typed session for the length of the command, so
    // record_command reads these lines as if they came from the keyboard.
    std::streambuf* keyboard = std::cin.rdbuf(input.rdbuf());
    ::testing::internal::CaptureStdout();
    // Stdout is captured only to keep the played transcript out of the test log; the captured text
    // is discarded, and only the exit code matters.
    const int code = cli::record_command(options);
    ::testing::internal::GetCapturedStdout();
    // The old buffer must be put back before returning, because `input` is destroyed on return and
    // std::cin would otherwise be left reading a dangling buffer.
    std::cin.rdbuf(keyboard);
    return code;
}

// Replays a script through walk_command with its output silenced; 0 means every line held, and 1
// means an expectation failed, as the second test shows.
int walk(const TempFolder& game, const std::filesystem::path& script) {
    cli::Options options;
    options.command = "walk";
    options.game_folder = game.path();
    options.arguments = {script.string()};
    ::testing::internal::CaptureStdout();
    const int code = cli::walk_command(options);
    ::testing::internal::GetCapturedStdout();
    return code;
}

TEST(Record, ASessionThatMovedTookUsedAndTalkedPinsEachChange) {
    TempFolder game, documents;
    ScopedEnv env("ZORVANKA_DOCUMENTS", documents.path().string());
    write_game(game);
    const auto script = documents.path() / "session.walk";
    // The session mixes commands that change nothing (go west, dance), a hand-written expectation
    // and a final quit, to show what the recording keeps and what it drops.
    ASSERT_EQ(record(game, script,
                     "set intro off\nnew\ntalk guard\nanswer 1\ngo north\ngo west\ndance\n"
                     "take key\nexpect carried key\nuse key\ngo e\nquit\n"),
              0);
    // Going by the expected text: set lines and typed expectations are kept as written, while go
    // west, dance and quit leave no line. After each kept command come expectations for what it
    // changed, and an empty status is written as "expect status " with a trailing space.
    EXPECT_EQ(documents.read("session.walk"),
              "# Recorded by zorvanka record.\n"
              "set intro off\n"
              "new\nexpect playing\nexpect room hall\nexpect status \n"
              "talk guard\nexpect status M75\nexpect dialog d1\n"
              "answer 1\nexpect no dialog\n"
              "go north\nexpect room cellar\nexpect status M40 M41\n"
              "take key\nexpect status M48 Key.\nexpect carried key\n"
              "expect carried key\n"
              "use key\nexpect status M37 Key.\nexpect score 5\nexpect exit e open\n"
              "go e\nexpect over\nexpect menu\n");
    EXPECT_EQ(walk(game, script), 0);
}

TEST(Record, ARecordingThatStopsMidGameStillWalks) {
    TempFolder game, documents;
    ScopedEnv env("ZORVANKA_DOCUMENTS", documents.path().string());
    write_game(game);
    const auto script = documents.path() / "short.walk";
    // This session has no quit and ends on a drop, so the recording must be complete up to its
    // last command even though the game is still playing.
    ASSERT_EQ(record(game, script, "new\ngo n\nlook key\ntake key\ninspect key\ndrop key\n"), 0);
    EXPECT_EQ(walk(game, script), 0);
    // A script that does not hold any more fails at its first expectation that changed.
    std::string text = documents.read("short.walk");
    // The 18 characters are exactly "expect room cellar", the line pinned after go n; asking for
    // the hall there makes the replay fail, so walk exits 1.
    text.replace(text.find("expect room cellar"), 18, "expect room hall");
    documents.write("short.walk", text);
    EXPECT_EQ(walk(game, script), 1);
}

TEST(Record, NeedsOneWritableScript) {
    TempFolder game, documents;
    ScopedEnv env("ZORVANKA_DOCUMENTS", documents.path().string());
    write_game(game);
    cli::Options options;
    options.command = "record";
    options.game_folder = game.path();
    // With no script argument, record refuses with usage code 2.
    EXPECT_EQ(cli::record_command(options), 2);
    options.arguments = {(documents.path() / "no-such-folder" / "x.walk").string()};
    // A script whose folder does not exist cannot be written, which is also code 2.
    EXPECT_EQ(cli::record_command(options), 2);
}

}  // namespace
}  // namespace zorvanka::solve
