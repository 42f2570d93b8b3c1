// `zorvanka check`: every problem of a game folder, each as FILE:LINE: message.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvanka {

struct Problem {
    std::string file;  // relative to the game folder, "game/items.dat"
    std::size_t line = 0;  // 0: the file as a whole
    std::string message;
    // What works, but likely not as the author meant or not on every system (a name found only
    // ignoring case, a misspelled key, a UTF-8 text cut by its field).
    bool warning = false;
    std::string text() const {
        return file + ":" + std::to_string(line) + ": " + (warning ? "warning: " : "") + message;
    }
};

// Reads the whole game and reports everything found; writes nothing.
std::vector<Problem> check_game(const std::filesystem::path& folder);

}  // namespace zorvanka
