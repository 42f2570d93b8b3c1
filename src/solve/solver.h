// `zorvanka solve`: every state the player's actions reach, breadth first, and what follows from
// them: the shortest win, the states from which no win is reachable, what is never reached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/check.h"
#include "solve/player_actions.h"

namespace zorvanka::solve {

struct SolveOptions {
    std::filesystem::path game_folder;
    std::string from;                  // a saved game's name in the saves folder; empty: a new game
    std::size_t budget = 1'000'000;    // distinct states at most
};

// A way from the start into one state, as walkthrough commands.
struct Path {
    std::vector<std::string> commands;
    std::size_t actions() const { return commands.size(); }
};

struct SolveResult {
    std::size_t states = 0;        // distinct states found
    std::size_t transitions = 0;   // actions tried
    bool complete = false;         // every reachable state was explored within the budget
    bool winnable = false;         // a won state was reached
    Path win;                      // the shortest one, when shortest_proven
    bool shortest_proven = true;   // false: breadth first ran out, a probe led by the score found it
    std::size_t probe_states = 0;
    std::size_t won_states = 0;
    std::size_t lost_states = 0;
    std::vector<Path> losses;      // the nearest losing ends
    std::size_t dead_ends = 0;     // playing states from which no won state is reachable
    std::vector<Path> nearest_dead_ends;  // each ends with the step after which no win is left
    std::vector<Problem> never;    // never entered, seen, taken, run, shown, reached
    std::vector<std::string> setup;  // the walkthrough's first lines: settings, new or load
};

// Throws DataFileError (and SaveError for --from) when the game cannot be started.
SolveResult solve_game(const SolveOptions& options);

// The walkthrough text of a path: the setup lines, the commands, then `last` (for example
// "expect over").
std::string walkthrough_text(const SolveResult& result, const Path& path, std::string_view last);

}  // namespace zorvanka::solve
