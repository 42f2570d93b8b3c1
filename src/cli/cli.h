// The terminal side of zorvanka: check, log, play and walk.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/database.h"
#include "engine/sound.h"

namespace zorvanka::cli {

struct Options {
    std::string command;                 // empty: open the windows
    std::vector<std::string> arguments;  // after the command, --game taken out
    std::filesystem::path game_folder;   // resolved

    // Opens the sound device for play and walk; main() supplies the SDL one (cli cannot
    // include audio). Returns a working Sound; on failure a silent one and one line in `why`.
    std::function<std::unique_ptr<Sound>(const Settings&, std::string* why)> open_sound;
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
