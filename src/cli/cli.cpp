// The command line: which subcommand, which game folder.
#include "cli/cli.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/build_info.h"

namespace zorvanka::cli {
namespace fs = std::filesystem;

namespace {

// Each subcommand with its line of the usage text and its --help, so that the list, the help
// and the dispatch agree.
struct Subcommand {
    // Compared exactly against Options::command by find_subcommand; no prefixes or aliases are
    // accepted.
    std::string_view word;
    // Must start with "zorvanka " and hold a run of two or more spaces between the synopsis and
    // the summary: synopsis, program_help and command_help all cut the line at the first "  ".
    std::string_view usage;
    // Called by run only after a known command, no --help or --version, and a non-empty game
    // folder.
    int (*run)(const Options&);
    // What --help prints under the usage line: what it does, its arguments, its exit status.
    std::string_view help = {};
};

// The order here is the order of the usage text and of the Commands list in the program help.
constexpr Subcommand kSubcommands[] = {
    {"check", "zorvanka check [--game DIR]           report every problem of the game's data", check_command,
     "Reads the whole game and writes nothing. Every problem is printed as FILE:LINE: message:\n"
     "a missing file, a bad number, a name that finds no room, item, event, text block, character\n"
     "or dialog, an unknown command word, a missing picture or sound, a table over its capacity,\n"
     "too few lines in msg.txt.\n"
     "\n"
     "Exit status: 0 when the game is clean, 1 when a problem was found, 2 when the game\n"
     "folder cannot be read or the command line is wrong.\n"},
    {"log", "zorvanka log [--game DIR]             print the diagnostic log of a load", log_command,
     "Loads the game as at start-up and prints the diagnostic log's eight sections to standard\n"
     "output, byte for byte as they would be appended to log.txt, whether or not about.dat\n"
     "switches the log on. Writes nothing.\n"
     "\n"
     "Exit status: 0 when the game loaded, 1 when a data file could not be read.\n"},
    {"play", "zorvanka play [--game DIR]            play the game in the terminal", play_command,
     "Plays the game in the terminal with the same actions as the windows, typed one per line\n"
     "(type help at the prompt for the list, quit to stop). Prints what the windows would show:\n"
     "the room, what you see, where you can go, the status lines, every message and dialog.\n"
     "Saved games and settings are the windows' own. With --transcript FILE, everything shown as\n"
     "text is also written to FILE, one time-stamped entry each.\n"
     "\n"
     "With --narrate the same texts are read aloud (eSpeak NG, in the voice the windows' settings\n"
     "name), whether or not sound effects are on; at the end of input the reading is finished.\n"
     "\n"
     "Exit status: 0 at the end of input or quit, 2 when the command line is wrong.\n"},
    {"walk", "zorvanka walk SCRIPT [--game DIR]     run a walkthrough and check its expectations", walk_command,
     "Runs the commands of SCRIPT, one per line, as `play` would, and checks its expect lines\n"
     "(expect room, score, status, carried, pos, exit, event, seen, shown, dialog, over, menu,\n"
     "playing, error). Lines starting with # are comments.\n"
     "\n"
     "Exit status: 0 when every expectation held, 1 at the first that did not (its line is\n"
     "printed), 2 when the script is wrong or a command is not offered at that moment.\n"},
    {"solve", "zorvanka solve [--game DIR] [--from SAVE] [--budget N] [--out FILE]\n"
              "                                             prove the game can be won, find dead ends",
     solve_command,
     "Explores every state the player's actions reach from a new game (or from the saved game\n"
     "SAVE), breadth first, up to N distinct states (default 1000000). Prints whether the game\n"
     "can be won and writes the shortest winning walkthrough to FILE (default: standard output,\n"
     "with the report as comments above it); reports the states from which the game can no\n"
     "longer be won with the way into the nearest, the losing ends, and every room, item, event,\n"
     "text block and dialog never reached, as FILE:LINE: message.\n"
     "\n"
     "Exit status: 0 winnable, 1 not winnable, 3 the budget ran out before that was proven,\n"
     "2 when the command line is wrong or the game cannot be read.\n"},
    {"record", "zorvanka record SCRIPT [--game DIR]   play in the terminal and write a walkthrough", record_command,
     "Plays like `play` and writes every command typed to SCRIPT, each followed by expect lines\n"
     "that pin what it changed (room, status line, score, carried items, exits opened or closed,\n"
     "a conversation opened or closed), so that `zorvanka walk SCRIPT` passes as written.\n"
     "\n"
     "Exit status: 0 when the script was written, 2 when it cannot be or the command line is wrong.\n"},
};

// Printed under every command's help and inside the program help, so the shared options are worded
// in one place.
constexpr std::string_view kCommonOptions =
    "      --game DIR   the game folder (see zorvanka --help for where it is looked for)\n"
    "  -h, --help       print this help and exit\n"
    "      --version    print the version and exit\n";

// Every usage line is indented seven spaces so that it lines up under the text after "Usage: ".
std::string usage() {
    std::string text = "Usage: zorvanka [--game DIR | DIR]            open the game's windows\n";
    for (const Subcommand& sub : kSubcommands) text += "       " + std::string(sub.usage) + "\n";
    return text;
}

// The usage line without its description: everything before the run of spaces.
std::string_view synopsis(std::string_view usage_line) {
    // With no double space, find returns npos and substr keeps the whole line. For solve, the
    // first "  " follows the line break, so the synopsis keeps its trailing newline.
    return usage_line.substr(0, usage_line.find("  "));
}

// Built from the same table as usage(), so a new subcommand shows up in both without further
// edits.
std::string program_help() {
    std::string text = usage();
    text +=
        "\n"
        "Plays point-and-click adventure games made of data: a game is a folder of plain-text\n"
        "data files (game/), BMP pictures (graph/), WAV sounds (sound/) and msg.txt. Without a\n"
        "command, the game's windows open.\n"
        "\n"
        "Commands:\n";
    for (const Subcommand& sub : kSubcommands) {
        // Drops the 9 characters of "zorvanka "; a usage line shorter than that would make substr
        // throw std::out_of_range.
        const std::string_view line = sub.usage.substr(std::string_view("zorvanka ").size());
        const std::size_t gap = line.find("  ");
        // The summary starts at the first non-space after the gap. For solve, the gap is the
        // indentation of the second line, so only "prove the game can be won, find dead ends" is
        // kept.
        const std::size_t text_at = line.find_first_not_of(' ', gap);
        std::string word(sub.word);
        // Pads the word to a column of 8 ("check" becomes "check" plus three spaces); a longer
        // word would be cut, and none in the table is over 6 letters.
        word.resize(8, ' ');
        text += "  " + word + std::string(line.substr(text_at)) + "\n";
    }
    text +=
        "\n"
        "Options:\n" + std::string(kCommonOptions) +
        "      --transcript FILE  (the windows and play) write everything the game shows as text\n"
        "                   to FILE, one time-stamped entry each, as it is shown\n"
        "      --record SCRIPT  (the windows) write every click as a walkthrough command with\n"
        "                   expect lines for what it changed, as `zorvanka record` does\n" +
        "\n"
        "The game folder is --game DIR, or DIR when a folder is the only argument; else the\n"
        "program's own folder when it holds game/; else the current folder when it holds game/;\n"
        "else the installed demo game,\n"
        "  " ZORVANKA_DEMO_DIR "\n"
        "When none is found, the windows open the last game played, or offer to choose a folder.\n"
        "\n"
        "Saved games and the settings file are kept in Zorvanka/ under the documents folder\n"
        "(ZORVANKA_DOCUMENTS overrides it); other preferences in $XDG_CONFIG_HOME/zorvanka/.\n"
        "\n"
        "Run 'zorvanka COMMAND --help' for a command's own help; 'man zorvanka' for the manual.\n";
    return text;
}

// Gives a "Usage:" line with the synopsis, then the summary as a sentence, then the help text and
// the common options.
std::string command_help(const Subcommand& sub) {
    std::string text = "Usage: " + std::string(synopsis(sub.usage)) + "\n";
    // Skips the spaces after the synopsis. For check the summary is "report every problem of the
    // game's data", printed as "Report every problem of the game's data.".
    const std::string_view summary = sub.usage.substr(sub.usage.find_first_not_of(' ', synopsis(sub.usage).size()));
    text += std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])))) +
            std::string(summary.substr(1)) + ".\n\n";
    // Each help text ends in a newline, so the added "\n" leaves one blank line before "Options:".
    text += std::string(sub.help) + "\nOptions:\n" + std::string(kCommonOptions);
    return text;
}

std::string version_text() {
    // The three macros join the literals at compile time, so each must expand to a string literal.
    return "zorvanka " ZORVANKA_VERSION "\n" ZORVANKA_COPYRIGHT "\n" ZORVANKA_LICENSE_LINE "\n";
}

const Subcommand* find_subcommand(std::string_view word) {
    for (const Subcommand& sub : kSubcommands)
        if (sub.word == word) return &sub;
    return nullptr;
}

bool holds_game(const fs::path& folder) {
    std::error_code ec;
    // The empty check matters: an empty path / "game" is the relative "game" and would test the
    // current folder instead of a missing place.
    return !folder.empty() && fs::is_directory(folder / "game", ec);
}

fs::path executable_folder(const char* argv0) {
    std::error_code ec;
    // /proc/self/exe names the running binary even when it was started through a link or from
    // PATH. Failing that, argv0 is made absolute against the current folder. If that fails too the
    // result is empty, and holds_game rejects it.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

}  // namespace

GamePlaces default_game_places(const char* argv0) {
    std::error_code ec;
    // current_path with an error code yields an empty path on failure, which holds_game then
    // skips.
    return {executable_folder(argv0), fs::current_path(ec), fs::path(ZORVANKA_DEMO_DIR)};
}

Options parse_options(const std::vector<std::string>& args, const char* argv0) {
    return parse_options(args, default_game_places(argv0));
}

Options parse_options(const std::vector<std::string>& args, const GamePlaces& places) {
    Options options;
    fs::path given;
    std::vector<std::string> words;  // the command and its arguments
    // Options may stand anywhere. The first word not starting with "-" becomes the command; later
    // words and unknown dashed options go to arguments. For example, "walk run.txt --game g" gives
    // command "walk", arguments {"run.txt"} and folder "g".
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--game") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--game needs a folder");
            given = args[++i];
        } else if (a.rfind("--game=", 0) == 0) {
            // Seven characters is the length of "--game="; "--game=" with nothing after it leaves
            // given empty, so the folder search runs as if none were named.
            given = a.substr(7);
        } else if (a == "--record") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--record needs a script");
            options.record = args[++i];
        } else if (a == "--transcript") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--transcript needs a file");
            options.transcript = args[++i];
        } else if (a == "--narrate") {
            options.narrate = true;
        } else if (a == "-h" || a == "--help") {
            // Only the first of --help and --version counts; a later one does not override it.
            if (options.info == Info::none) options.info = Info::help;
        } else if (a == "--version") {
            if (options.info == Info::none) options.info = Info::version;
        } else if (options.command.empty() && a.rfind("-", 0) != 0) {
            options.command = a;
        } else {
            options.arguments.push_back(a);
        }
    }
    // `zorvanka help [COMMAND]` is `zorvanka [COMMAND] --help`.
    if (options.command == "help") {
        options.info = Info::help;
        options.command = options.arguments.empty() ? std::string() : options.arguments.front();
        options.arguments.clear();
    }
    // A folder as the only argument is the game to play.
    if (options.info == Info::none && !options.command.empty() && options.arguments.empty() && given.empty() &&
        find_subcommand(options.command) == nullptr) {
        std::error_code ec;
        if (!fs::is_directory(options.command, ec))
            throw std::invalid_argument("'" + options.command + "' is neither a command nor a folder; try 'zorvanka --help'");
        given = options.command;
        options.command.clear();
    }
    // Precedence is the named folder, then beside the program, then the current folder, then the
    // demo. When none holds game/, game_folder stays empty and game_source stays none.
    if (!given.empty()) {
        options.game_folder = given;
        options.game_source = GameSource::given;
    } else if (holds_game(places.beside_program)) {
        options.game_folder = places.beside_program;
        options.game_source = GameSource::beside_program;
    } else if (holds_game(places.current)) {
        options.game_folder = places.current;
        options.game_source = GameSource::current_folder;
    } else if (holds_game(places.installed_demo)) {
        options.game_folder = places.installed_demo;
        options.game_source = GameSource::installed_demo;
    }
    return options;
}

// The checks run in this order so that an unknown command is reported even with --help. Help and
// version work with no game found, and the game folder is required only for running a subcommand.
int run(const Options& options) {
    const Subcommand* sub = find_subcommand(options.command);
    if (!options.command.empty() && sub == nullptr) {
        std::fprintf(stderr, "zorvanka: unknown command '%s'\n%s", options.command.c_str(), usage().c_str());
        return 2;
    }
    if (options.info == Info::version) {
        std::fputs(version_text().c_str(), stdout);
        return 0;
    }
    if (options.info == Info::help) {
        std::fputs((sub ? command_help(*sub) : program_help()).c_str(), stdout);
        return 0;
    }
    // With no command and no help or version asked for, run itself only prints the usage and
    // returns 2.
    if (sub == nullptr) {
        std::fputs(usage().c_str(), stderr);
        return 2;
    }
    if (options.game_folder.empty()) {
        std::fprintf(stderr,
                     "zorvanka: no game found: neither the program's folder nor the current folder holds game/,\n"
                     "and the demo game is not installed; name one with --game DIR\n");
        return 2;
    }
    return sub->run(options);
}

}  // namespace zorvanka::cli
