// The terminal side of zorvanka: check, log, play and walk.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvanka::cli {

struct Options {
    std::string command;                 // empty: open the windows
    std::vector<std::string> arguments;  // after the command, --game taken out
    std::filesystem::path game_folder;   // resolved
};

// Reads `[COMMAND] [ARGS] [--game DIR]`; throws std::invalid_argument on a bad command line.
Options parse_options(const std::vector<std::string>& args, const char* argv0);

// Runs a subcommand; returns the process's exit code.
int run(const Options& options);

int check_command(const Options& options);
int log_command(const Options& options);
int play_command(const Options& options);
int walk_command(const Options& options);

}  // namespace zorvanka::cli
