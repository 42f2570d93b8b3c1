// The terminal side of zorvanka: check, log, play and walk.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/database.h"
#include "engine/narrator.h"
#include "engine/sound.h"

namespace zorvanka::cli {

// What --help or --version asked for instead of running anything (the first one given).
enum class Info { none, help, version };

// Where the game folder was found; the windows look further (the last game played, a folder
// chooser) when it is `none`.
enum class GameSource { none, given, beside_program, current_folder, installed_demo };

struct Options {
    std::string command;                 // empty: open the windows
    std::vector<std::string> arguments;  // after the command, --game taken out
    std::filesystem::path game_folder;   // resolved; empty when no game was found
    GameSource game_source = GameSource::none;
    Info info = Info::none;
    std::filesystem::path transcript;    // --transcript FILE: everything shown as text, time-stamped
    bool narrate = false;                // --narrate: read the game's texts aloud
    std::filesystem::path record;        // --record SCRIPT: the windows' clicks as a walkthrough

    // Opens the sound device for play and walk; main() supplies the SDL one (cli cannot
    // include audio). Returns a working Sound; on failure a silent one and one line in `why`.
    std::function<std::unique_ptr<Sound>(const Settings&, std::string* why)> open_sound;
    // Opens the narrator for --narrate (main() supplies the speech module's); null and one line
    // in `why` when it cannot.
    std::function<std::unique_ptr<Narrator>(const std::string& voice, std::string* why)> open_narrator;
};

// The folders looked in for a game (one holding game/) when none is named, in this order.
struct GamePlaces {
    std::filesystem::path beside_program;
    std::filesystem::path current;
    std::filesystem::path installed_demo;
};
GamePlaces default_game_places(const char* argv0);

// Reads `[COMMAND] [ARGS] [--game DIR]`, `DIR`, `--help`, `--version`; throws
// std::invalid_argument on a bad command line.
Options parse_options(const std::vector<std::string>& args, const char* argv0);
Options parse_options(const std::vector<std::string>& args, const GamePlaces& places);

// Runs a subcommand, or prints the help or version asked for; returns the process's exit code.
int run(const Options& options);

int check_command(const Options& options);
int log_command(const Options& options);
int play_command(const Options& options);
int walk_command(const Options& options);
int solve_command(const Options& options);
int record_command(const Options& options);

}  // namespace zorvanka::cli
