// The command line: where the game folder comes from, a folder as the only argument, and the
// GNU-style --help and --version of the program and of each command.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/fixture.h"

namespace zorvanka::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Fixture with a temporary folder where the places "program", "current", "demo" and "named" each
// hold a game/about.dat, "bare" holds only a readme, and "missing" is never created.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() {
        for (const char* place : {"program", "current", "demo", "named"}) root.write(std::string(place) + "/game/about.dat", "name x\n");
        root.write("bare/readme.txt", "no game\n");
    }
    fs::path at(const char* place) const { return root.path() / place; }
    // A false flag swaps the place for one without a game: "bare" for the program and current
    // places, the absent "missing" for the demo. For example, places(false, true, true) gives
    // {bare, current, demo}.
    GamePlaces places(bool program, bool current, bool demo) const {
        return {program ? at("program") : at("bare"), current ? at("current") : at("bare"),
                demo ? at("demo") : at("missing")};
    }

    TempFolder root;
};

// Captures what run() prints on standard output, with its exit code.
std::pair<int, std::string> run_capturing(const std::vector<std::string>& args, const GamePlaces& places) {
    // Parsed before capturing starts, since parse_options can throw invalid_argument, and a throw
    // after CaptureStdout would leave standard output captured for the tests that follow.
    const Options options = parse_options(args, places);
    ::testing::internal::CaptureStdout();
    const int code = run(options);
    return {code, ::testing::internal::GetCapturedStdout()};
}

TEST_F(OptionsTest, TheGameFolderIsTheFirstPlaceThatHoldsAGame) {
    const std::string named = at("named").string();
    // Each row gives the arguments, the three flags passed to places(), and the folder and source
    // that parse_options must pick from them.
    struct Case {
        std::vector<std::string> args;
        bool program, current, demo;
        fs::path folder;
        GameSource source;
    } cases[] = {
        {{"check", "--game", named}, true, true, true, at("named"), GameSource::given},
        {{"check", "--game=" + named}, true, true, true, at("named"), GameSource::given},
        {{named}, true, true, true, at("named"), GameSource::given},
        {{"check"}, true, true, true, at("program"), GameSource::beside_program},
        {{"check"}, false, true, true, at("current"), GameSource::current_folder},
        {{"check"}, false, false, true, at("demo"), GameSource::installed_demo},
        {{}, false, false, true, at("demo"), GameSource::installed_demo},
        {{}, false, false, false, fs::path(), GameSource::none},
        // Named folders are taken as they are, game or not: the command reports what is wrong.
        {{"check", "--game", at("bare").string()}, true, true, true, at("bare"), GameSource::given},
    };
    // The rows trace the order of the search: a named folder, then beside the program, the current
    // folder, the installed demo, else none with an empty path. For example, {"check"} with flags
    // false, true, true gives at("current") and current_folder.
    for (const Case& c : cases) {
        const Options o = parse_options(c.args, places(c.program, c.current, c.demo));
        EXPECT_EQ(o.game_folder, c.folder) << ::testing::PrintToString(c.args);
        EXPECT_EQ(o.game_source, c.source) << ::testing::PrintToString(c.args);
    }
}

TEST_F(OptionsTest, AFolderAsTheOnlyArgumentOpensItsWindowsAndAnyOtherWordIsRefused) {
    const Options o = parse_options({at("bare").string()}, places(true, true, true));
    EXPECT_EQ(o.command, "");
    EXPECT_EQ(o.game_folder, at("bare"));

    // A command word wins over a folder of that name.
    EXPECT_EQ(parse_options({"check"}, places(true, true, true)).command, "check");

    // A try block rather than EXPECT_THROW, so the message can be checked; "nowhere" is never
    // created, so it is neither a command nor a folder.
    try {
        parse_options({(root.path() / "nowhere").string()}, places(true, true, true));
        FAIL() << "a word that is neither a command nor a folder was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere' is neither a command nor a folder"), std::string::npos) << e.what();
    }
    // --game as the last word has no value to take, so parsing throws.
    EXPECT_THROW(parse_options({"check", "--game"}, places(true, true, true)), std::invalid_argument);
}

TEST_F(OptionsTest, VersionPrintsTheNumberAndTheCopyright) {
    // --version must answer the same way alone and after a command word, exiting 0 with no game
    // found.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"walk", "--version"}}) {
        const auto [code, out] = run_capturing(args, places(false, false, false));
        EXPECT_EQ(code, 0);
        std::istringstream lines(out);
        std::string first, second;
        std::getline(lines, first);
        std::getline(lines, second);
        // The first line is "zorvanka " and then only digits and dots; 9 is the length of that
        // prefix, so "zorvanka 1.4" passes and "zorvanka 1.4 beta" fails.
        EXPECT_TRUE(first.rfind("zorvanka ", 0) == 0 && first.find_first_not_of("0123456789.", 9) == std::string::npos)
            << first;
        EXPECT_NE(second.find("Copyright"), std::string::npos) << second;
    }
}

// Every command listed in the program's help has its own help: its usage line, what it does and
// its exit status, the same whether asked as `COMMAND --help`, `COMMAND -h` or `help COMMAND`.
TEST_F(OptionsTest, TheProgramAndEachCommandHaveTheirOwnHelp) {
    const auto [code, program] = run_capturing({"--help"}, places(false, false, false));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(program.rfind("Usage: zorvanka", 0), 0u) << program;
    const std::size_t commands_at = program.find("\nCommands:\n");
    ASSERT_NE(commands_at, std::string::npos) << program;
    // The offset 11 skips the whole "\nCommands:\n" marker. Lines are read up to the first empty
    // one, and each word is taken from column 2 to the next space, so "  check  ..." gives
    // "check".
    std::istringstream section(program.substr(commands_at + 11));
    std::vector<std::string> words;
    for (std::string line; std::getline(section, line) && !line.empty();) words.push_back(line.substr(2, line.find(' ', 2) - 2));
    for (const char* expected : {"check", "log", "play", "walk"})
        EXPECT_NE(std::find(words.begin(), words.end(), expected), words.end()) << expected;

    // For each word found in the listing, the help it prints must also come back byte for byte
    // from both other spellings of the request.
    for (const std::string& word : words) {
        const auto [help_code, help] = run_capturing({word, "--help"}, places(false, false, false));
        EXPECT_EQ(help_code, 0) << word;
        EXPECT_EQ(help.rfind("Usage: zorvanka " + word, 0), 0u) << help;
        EXPECT_NE(help.find("Exit status:"), std::string::npos) << word << " has no exit status in its help";
        EXPECT_NE(help.find("--version"), std::string::npos) << help;
        EXPECT_EQ(run_capturing({"help", word}, places(false, false, false)).second, help);
        EXPECT_EQ(run_capturing({"-h", word}, places(false, false, false)).second, help);
    }
}

// Both failures exit with 2 and write to standard error, which is captured once across the two
// runs and then searched for both messages.
TEST_F(OptionsTest, HelpForAnUnknownCommandAndACommandWithoutAGameFail) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(parse_options({"dance", "--help"}, places(false, false, false))), 2);
    EXPECT_EQ(run(parse_options({"check"}, places(false, false, false))), 2);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("unknown command 'dance'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("no game found"), std::string::npos) << errors;
}

// `zorvanka check DIR` must not check another game and call it clean.
TEST_F(OptionsTest, CheckAndLogRefuseAFolderNamedWithoutGame) {
    // "bare" comes after the command as a plain word and holds no game, so both commands must exit
    // with 2 and point to --game rather than fall back to another place that holds a game.
    for (const char* command : {"check", "log"}) {
        ::testing::internal::CaptureStderr();
        const int code = run(parse_options({command, at("bare").string()}, places(true, true, true)));
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << command;
        EXPECT_NE(errors.find("did you mean --game " + at("bare").string()), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace zorvanka::cli
