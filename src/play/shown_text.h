// Game text as the player reads it outside the windows: the terminal, the transcript, speech.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/database.h"

namespace zorvanka::play {

// Data text as UTF-8: kept when it is valid UTF-8, else read as Windows-1250.
std::string display_text(std::string_view data);

// The lines of a text block as the message window draws them, spaces at line ends and empty
// slots at the end left out; empty when no block has that name.
std::vector<std::string> block_lines(const Game& game, std::string_view block);

}  // namespace zorvanka::play
