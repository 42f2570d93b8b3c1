// zorvanka solve on small games written for the purpose: the shortest win and its walkthrough,
// a dead end by throwing a needed item away, a game that cannot be won, a budget too small,
// and what is never reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "cli/cli.h"
#include "cli/terminal_session.h"
#include "engine/errors.h"
#include "solve/solver.h"
#include "support/fixture.h"

namespace zorvanka::solve {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

std::string messages() {
    std::string text;
    for (int n = 1; n <= 80; ++n) text += "M" + std::to_string(n) + "\n";
    return text;
}

std::vector<std::string> never_reached(const SolveResult& result) {
    std::vector<std::string> lines;
    for (const Problem& p : result.never) lines.push_back(p.text());
    return lines;
}

// What the game below never reaches, however it is played.
const std::vector<std::string> kVaultNeverReached = {
    "game/events.dat:15: event 'haunt' never runs",
    "game/items.dat:7: item 'ghost' is never seen",
    "game/rooms.dat:13: room 'attic' is never entered",
    "game/texts.dat:18: text block 'attic_text' is never shown",
    "game/texts.dat:27: text block 'unused' is never shown",
};

// A hall, a cellar north of it with a key, and a vault east of the cellar that the key opens;
// entering the vault wins. An attic, a ghost item, an event and a text block lie out of reach.
struct VaultGame {
    TempFolder folder;
    TempFolder documents;
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};

    explicit VaultGame(std::string_view treasure_enabled = "yes") {
        folder.write("msg.txt", messages());
        folder.write("game/about.dat", "name Vault\nauthor Tests\nver 1\nstart hall\ndesc intro\n");
        folder.write("game/rooms.dat",
                     "room hall\nname Hall\ntext hall_text\npath n e cellar\n"
                     "room cellar\nname Cellar\ntext cellar_text\npath s e hall\npath e c vault\n"
                     "room vault\nname Vault\ntext vault_text\n"
                     "room attic\nname Attic\ntext attic_text\n");
        folder.write("game/items.dat",
                     "item key\nname Key\ndesc key_text\ngraph key\npos cellar\nmov yes\n"
                     "item ghost\nname Ghost\ndesc key_text\ngraph key\npos attic\nmov yes\n");
        folder.write("game/events.dat",
                     "event open_vault\nenabled yes\nswitch on_use_item\nroom cellar\nitem key\nscore 5\n"
                     "act enable_road cellar east\nact disable_event open_vault\n"
                     "event treasure\nenabled " + std::string(treasure_enabled) +
                         "\nswitch on_enter_room\nroom vault\nscore 10\nact win_game won\n"
                     "event haunt\nenabled yes\nswitch on_enter_room\nroom attic\nact show_msg attic_text\n");
        folder.write("game/texts.dat",
                     "total 13\nmax 2\n"
                     "txt intro\nA vault.\n<end>\ntxt autor\nTests\n<end>\ntxt hall_text\nA hall.\n<end>\n"
                     "txt cellar_text\nA cellar.\n<end>\ntxt vault_text\nGold.\n<end>\ntxt attic_text\nDust.\n<end>\n"
                     "txt key_text\nA key.\n<end>\ntxt won\nYou won.\n<end>\ntxt unused\nNever.\n<end>\n"
                     "txt guard_text\nA guard.\n<end>\ntxt halt\nHalt!\n<end>\ntxt a_bye\nBye\n<end>\n"
                     "txt a_stay\nStay\n<end>\n");
        folder.write("game/NPCs.dat",
                     "npc guard\nenabled yes\nauto no\nname Guard\ndialog d1\ndesc guard_text\ngraph guard\npos hall\n");
        folder.write("game/dialogs.dat", "dialog d1\nactor guard\ntxt halt\nopt a_bye finish\nopt a_stay finish\n");
        folder.write("game/maps.dat", "");
    }

    SolveResult solve(std::size_t budget = 100000) const {
        return solve_game({folder.path(), "", budget});
    }
};

// Runs a walkthrough through the terminal player, as `zorvanka walk` does; "" when every line
// held, else the first line that did not, with what was found.
std::string walk(const std::filesystem::path& game, const std::string& script) {
    cli::Options options;
    options.command = "walk";
    options.game_folder = game;
    std::ostringstream transcript;
    cli::TerminalSession session(options, transcript);
    session.start();
    std::istringstream lines(script);
    for (std::string raw; std::getline(lines, raw);) {
        const std::string line = cli::trimmed_line(raw);
        if (cli::carries_no_command(line)) continue;
        const cli::LineOutcome outcome = session.run(line);
        if (outcome.kind != cli::LineOutcome::Kind::Done) return line + ": " + outcome.text;
    }
    return "";
}

TEST(Solve, FindsTheShortestWinAndItsWalkthroughPassesWalk) {
    VaultGame game;
    const SolveResult result = game.solve();
    ASSERT_TRUE(result.winnable);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.win.commands, (std::vector<std::string>{"go n", "take key", "use key", "go e"}));
    const std::string script = walkthrough_text(result, result.win, "expect over");
    EXPECT_EQ(script.substr(0, script.find("go n")), "set intro off\nset staticicons off\nnew\n");
    EXPECT_EQ(walk(game.folder.path(), script), "");
}

TEST(Solve, ThrowingTheKeyAwayIsTheNearestDeadEnd) {
    VaultGame game;
    const SolveResult result = game.solve();
    ASSERT_TRUE(result.complete);
    EXPECT_GT(result.dead_ends, 0u);
    ASSERT_FALSE(result.nearest_dead_ends.empty());
    EXPECT_EQ(result.nearest_dead_ends.front().commands,
              (std::vector<std::string>{"go n", "take key", "throw key"}));
    // The path really leads there: the walk holds, and from its end no win is left.
    const std::string script = walkthrough_text(result, result.nearest_dead_ends.front(), "expect pos key none");
    EXPECT_EQ(walk(game.folder.path(), script), "");
    // Every dead end reported loses the key; none comes from a step that keeps a way to win.
    for (const Path& p : result.nearest_dead_ends) EXPECT_EQ(p.commands.back(), "throw key");
}

TEST(Solve, AGameThatCannotBeWonSaysSoAndExitsOne) {
    VaultGame game("no");
    const SolveResult result = game.solve();
    EXPECT_TRUE(result.complete);
    EXPECT_FALSE(result.winnable);
    EXPECT_EQ(result.won_states, 0u);

    cli::Options options;
    options.command = "solve";
    options.game_folder = game.folder.path();
    EXPECT_EQ(cli::solve_command(options), 1);
}

TEST(Solve, ABudgetTooSmallIsNotProvenAndExitsThree) {
    VaultGame game;
    const SolveResult result = game.solve(3);
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(result.winnable);
    EXPECT_EQ(result.states, 3u);

    cli::Options options;
    options.command = "solve";
    options.game_folder = game.folder.path();
    options.arguments = {"--budget", "3"};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(cli::solve_command(options), 3);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("not proven: explored 3 states"), std::string::npos);
}

// Nine states are too few for breadth first to reach the vault, but the probe that follows the
// score gets there from the start as it was: its win walks, is not called the shortest, and the
// vault it entered is no longer among what is never reached, while the attic still is.
TEST(Solve, AProbeFindsTheWinThatBreadthFirstRanOutBefore) {
    VaultGame game;
    const SolveResult result = game.solve(9);
    ASSERT_TRUE(result.winnable);
    EXPECT_FALSE(result.shortest_proven);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.states, 9u);
    EXPECT_EQ(result.probe_states, 9u);
    EXPECT_EQ(result.win.commands, (std::vector<std::string>{"go n", "take key", "use key", "go e"}));
    EXPECT_EQ(walk(game.folder.path(), walkthrough_text(result, result.win, "expect over")), "");
    EXPECT_EQ(never_reached(result), kVaultNeverReached);
    // One budget less, and neither search enters the vault.
    const SolveResult short_of_it = game.solve(8);
    EXPECT_FALSE(short_of_it.winnable);
    EXPECT_NE(std::find_if(short_of_it.never.begin(), short_of_it.never.end(),
                           [](const Problem& p) { return p.message == "room 'vault' is never entered"; }),
              short_of_it.never.end());
}

TEST(Solve, ExitCodesForWinsAndForUsage) {
    VaultGame game;
    cli::Options options;
    options.command = "solve";
    options.game_folder = game.folder.path();
    const auto out = game.documents.path() / "win.walk";
    options.arguments = {"--out", out.string()};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(cli::solve_command(options), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout().substr(0, 21), "winnable in 4 actions");
    EXPECT_EQ(walk(game.folder.path(), game.documents.read("win.walk")), "");

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--budget", "none"}, {"--budget"}, {"--fast"}}) {
        options.arguments = args;
        EXPECT_EQ(cli::solve_command(options), 2) << args.front();
    }
    options.arguments = {};
    options.game_folder = game.folder.path() / "missing";
    EXPECT_EQ(cli::solve_command(options), 2);
}

// The start's load is watched for the records' lines, and still stops at the first bad value
// (texts.dat is read only there; a new game reads events.dat again).
TEST(Solve, ABadValueInADataFileStopsTheStart) {
    for (const auto& [file, content, line] : std::vector<std::tuple<std::string, std::string, std::size_t>>{
             {"game/texts.dat", "total 13\nmax two\ntxt intro\nA vault.\n<end>\n", 2},
             {"game/events.dat", "event open_vault\nenabled yes\nswitch on_use_item\nscore five\n", 4}}) {
        VaultGame game;
        game.folder.write(file, content);
        try {
            game.solve();
            ADD_FAILURE() << "solved a game whose " << file << " has a bad number";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.line(), line);
        }
    }
}

TEST(Solve, ReportsWhatIsNeverReachedAtTheRecordsLine) {
    VaultGame game;
    const SolveResult result = game.solve();
    EXPECT_EQ(never_reached(result), kVaultNeverReached);
}


// A save made mid-game by walk: from one the game is won in the two actions left, from the
// other (the key thrown away) it can no longer be won; the CLI's --from says the same.
TEST(Solve, FromASaveMidGameAnswersForThatGame) {
    VaultGame game;
    ASSERT_EQ(walk(game.folder.path(), "set intro off\nnew\ngo n\ntake key\nsave holding\n"
                                       "throw key\nsave thrown\n"),
              "");

    const SolveResult holding = solve_game({game.folder.path(), "holding", 100000});
    ASSERT_TRUE(holding.winnable);
    EXPECT_TRUE(holding.complete);
    EXPECT_EQ(holding.win.commands, (std::vector<std::string>{"use key", "go e"}));
    const std::string script = walkthrough_text(holding, holding.win, "expect over");
    EXPECT_NE(script.find("load holding\nuse key\n"), std::string::npos) << script;
    EXPECT_EQ(walk(game.folder.path(), script), "");

    const SolveResult thrown = solve_game({game.folder.path(), "thrown", 100000});
    EXPECT_TRUE(thrown.complete);
    EXPECT_FALSE(thrown.winnable);

    cli::Options options;
    options.command = "solve";
    options.game_folder = game.folder.path();
    for (const auto& [save, code] : std::vector<std::pair<std::string, int>>{{"holding", 0}, {"thrown", 1}, {"missing", 2}}) {
        options.arguments = {"--from", save};
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(cli::solve_command(options), code) << save;
        ::testing::internal::GetCapturedStdout();
        ::testing::internal::GetCapturedStderr();
    }
}

}  // namespace
}  // namespace zorvanka::solve
