// The command line: which subcommand, which game folder.
#include "cli/cli.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvanka::cli {
namespace fs = std::filesystem;

namespace {

// Each subcommand with its line of the usage text, so that the list and the dispatch agree.
struct Subcommand {
    std::string_view word;
    std::string_view usage;
    int (*run)(const Options&);
};

constexpr Subcommand kSubcommands[] = {
    {"check", "zorvanka check [--game DIR]           report every problem of the game's data", check_command},
    {"log", "zorvanka log [--game DIR]             print the diagnostic log of a load", log_command},
    {"play", "zorvanka play [--game DIR]            play the game in the terminal", play_command},
    {"walk", "zorvanka walk SCRIPT [--game DIR]     run a walkthrough and check its expectations", walk_command},
};

std::string usage() {
    std::string text = "usage: zorvanka [--game DIR]                 open the game's windows\n";
    for (const Subcommand& sub : kSubcommands) text += "       " + std::string(sub.usage) + "\n";
    return text;
}

fs::path executable_folder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

}  // namespace

Options parse_options(const std::vector<std::string>& args, const char* argv0) {
    Options options;
    fs::path given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--game") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--game needs a folder");
            given = args[++i];
        } else if (a.rfind("--game=", 0) == 0) {
            given = a.substr(7);
        } else if (a == "-h" || a == "--help") {
            options.command = "help";
        } else if (options.command.empty() && a.rfind("-", 0) != 0) {
            options.command = a;
        } else {
            options.arguments.push_back(a);
        }
    }
    if (!given.empty()) {
        options.game_folder = given;
    } else {
        fs::path beside = executable_folder(argv0);
        std::error_code ec;
        options.game_folder = fs::is_directory(beside / "game", ec) ? beside : fs::current_path();
    }
    return options;
}

int run(const Options& options) {
    for (const Subcommand& sub : kSubcommands)
        if (sub.word == options.command) return sub.run(options);
    if (options.command == "help") {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "zorvanka: unknown command '%s'\n%s", options.command.c_str(), usage().c_str());
    return 2;
}

}  // namespace zorvanka::cli
