// Game text as the player reads it outside the windows: the terminal, the transcript, speech.
#pragma once

#include <optional>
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

// A message window's lines as the player reads them, the end-of-game score line last.
std::vector<std::string> message_lines(const Game& game, std::string_view block, std::string_view score_line);

// A room's name and text as the player reads them on entering it: both empty for row 0 (no such
// room), the text empty while room texts are switched off.
struct RoomText {
    std::string name;
    std::vector<std::string> lines;
};
RoomText room_text(const Game& game, int row);

// What a reader of the game's text has not had yet: a room on entering it (redrawing the room the
// player is in, after examining or taking, is no news) and a status line when it changes. A new
// game screen starts afresh.
class TextNews {
public:
    void start_afresh() {
        room_.clear();
        status_.clear();
    }
    // The row of the room the player is in (0 when there is no such room), when it is not the
    // room told last.
    std::optional<int> room_entered(const Game& game);
    // The status line as shown, when it is not the one told last.
    std::optional<std::string> status_changed(const Game& game);

private:
    std::string room_;
    std::string status_;
};

}  // namespace zorvanka::play
