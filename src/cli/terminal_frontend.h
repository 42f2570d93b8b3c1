// A Frontend for the terminal: prints what the windows would show, as plain lines.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frontend.h"
#include "play/shown_text.h"

namespace zorvanka::cli {

using play::block_lines;
using play::display_text;

class TerminalFrontend final : public Frontend {
public:
    explicit TerminalFrontend(std::ostream& out) : out_(out) {}

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override;
    void show_game_screen(Game& game) override;
    void close_game_screen(Game& game) override;
    void show_room(const Game& game) override;
    void show_status(const Game& game) override;
    void show_map(const Game& game) override;
    void show_dialog(const Game& game) override;
    void close_dialog(const Game& game) override;
    void free_icons() override {}
    void load_icons(const Game&) override {}

    // The main menu: the game's name, author, version and the text box's block.
    void show_main_menu(const Game& game, std::string_view block);
    // A text block on its own (the main menu's text box).
    void show_block(const Game& game, std::string_view block);

    // The block the last message window showed (empty before the first).
    const std::string& last_message() const { return last_message_; }
    bool message_shown() const { return message_shown_; }
    // Whether an end-of-game summary was shown since the last forget_game_end.
    bool game_ended() const { return game_ended_; }
    void forget_game_end() { game_ended_ = false; }
    // How many times the room was drawn so far.
    int rooms_shown() const { return rooms_shown_; }

private:
    std::ostream& out_;
    std::string last_message_;
    bool message_shown_ = false;
    int rooms_shown_ = 0;
    bool game_ended_ = false;
    std::string last_status_;
};

}  // namespace zorvanka::cli
