// What a view must do in the middle of an action. The Qt windows and the terminal implement it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "database.h"

namespace zorvanka {

class Frontend {
public:
    virtual ~Frontend() = default;

    // The message window, modal: shows text block `block` (drawn with game.textcolor and
    // game.textsize) and returns when the player has closed it. `score_line` is empty for a
    // plain message and holds msg 73 + ": " + score for the end-of-game summary.
    virtual void show_message(const Game& game, std::string_view block, std::string_view score_line) = 0;

    // Window mode and layout of the game screen for the current settings, then show it.
    virtual void show_game_screen(Game& game) = 0;
    virtual void close_game_screen(Game& game) = 0;

    // Redraw the room from game and game.screen (play/ has rebuilt the lists and marked it seen).
    virtual void show_room(const Game& game) = 0;
    // Move the status line into the message lines: the older one takes the newer, the newer
    // takes game.state.status.
    virtual void show_status(const Game& game) = 0;
    // Draw the current room's map over the room picture.
    virtual void show_map(const Game& game) = 0;

    // Show the dialog window on node game.screen.dlgidx, line game.screen.dlgline.
    virtual void show_dialog(const Game& game) = 0;
    virtual void close_dialog(const Game& game) = 0;
    // The player chose answer k (1..5) of the node shown, before the conversation follows it;
    // only views that keep a record (transcript, speech) care.
    virtual void answer_chosen(const Game& /*game*/, int /*k*/) {}

    // The interface icon set: release it, and build it from the current data.
    virtual void free_icons() = 0;
    virtual void load_icons(const Game& game) = 0;

    // Close the room-item popup: the player is no longer in the room it was opened in.
    virtual void close_popup(const Game&) {}
    // The game screen as the player last saw it, as PNG bytes of about 192 x 144, for a save's
    // trailer; empty where there is no screen (the terminal).
    virtual std::vector<std::uint8_t> screen_thumbnail(const Game&) { return {}; }
};

}  // namespace zorvanka
