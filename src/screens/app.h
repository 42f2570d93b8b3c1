// The windowed program: the nine windows and the event loop.
#pragma once

#include <filesystem>

namespace zorvanka::screens {

// Runs until the main menu closes; returns the exit code.
int run_app(int argc, char** argv, const std::filesystem::path& game_folder);

}  // namespace zorvanka::screens
