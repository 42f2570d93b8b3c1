// The command line: which subcommand, which game folder.
#include "cli/cli.h"

#include <cstdio>
#include <stdexcept>

namespace zorvanka::cli {
namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: zorvanka [--game DIR]                 open the game's windows\n"
    "       zorvanka check [--game DIR]           report every problem of the game's data\n"
    "       zorvanka log [--game DIR]             print the diagnostic log of a load\n"
    "       zorvanka play [--game DIR]            play the game in the terminal\n"
    "       zorvanka walk SCRIPT [--game DIR]     run a walkthrough and check its expectations\n";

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
    if (options.command == "check") return check_command(options);
    if (options.command == "log") return log_command(options);
    if (options.command == "play") return play_command(options);
    if (options.command == "walk") return walk_command(options);
    if (options.command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "zorvanka: unknown command '%s'\n%s", options.command.c_str(), kUsage);
    return 2;
}

}  // namespace zorvanka::cli
