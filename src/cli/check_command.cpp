// `zorvanka check`: every problem of a game's data, one `FILE:LINE: message` per line.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "cli/cli.h"
#include "engine/check.h"

namespace zorvanka::cli {

int check_command(const Options& options) {
    // A folder named without --game would otherwise be ignored and another game read instead.
    if (!options.arguments.empty()) {
        std::fprintf(stderr, "zorvanka: check takes no arguments besides --game DIR (did you mean --game %s?)\n",
                     options.arguments.front().c_str());
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.game_folder, ec)) {
        std::fprintf(stderr, "zorvanka: %s is not a folder\n", options.game_folder.c_str());
        return 2;
    }
    try {
        const std::vector<Problem> problems = check_game(options.game_folder);
        for (const Problem& p : problems) std::printf("%s\n", p.text().c_str());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvanka: %s\n", e.what());
        return 2;
    }
}

}  // namespace zorvanka::cli
