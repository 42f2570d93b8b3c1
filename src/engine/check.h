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
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// Reads the whole game and reports everything found; writes nothing.
std::vector<Problem> check_game(const std::filesystem::path& folder);

}  // namespace zorvanka
