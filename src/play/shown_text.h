// Game text as the player reads it outside the windows: the terminal, the transcript, speech.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data_text.h"
#include "engine/database.h"

namespace zorvanka::play {

// Data text as UTF-8, by the engine's one rule (a character cut by its field dropped).
using zorvanka::display_text;

// The lines of a text block as the message window draws them, spaces at line ends and empty
// slots at the end left out; empty when no block has that name.
std::vector<std::string> block_lines(const Game& game, std::string_view block);

}  // namespace zorvanka::play
