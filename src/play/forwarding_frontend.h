// A view that stands in front of another: the action frame, the transcript and narration each
// override only what they add, and every other call reaches the view behind them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/frontend.h"

namespace zorvanka::play {

// Passing on is the default so that a call added to Frontend can never be dropped on the way
// (a transcript once kept the popup of a room left open by not passing `close_popup` on).
class ForwardingFrontend : public Frontend {
public:
    explicit ForwardingFrontend(Frontend& next) : next_(next) {}
    ForwardingFrontend(const ForwardingFrontend&) = delete;
    ForwardingFrontend& operator=(const ForwardingFrontend&) = delete;

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override {
        next_.show_message(game, block, score_line);
    }
    void show_game_screen(Game& game) override { next_.show_game_screen(game); }
    void close_game_screen(Game& game) override { next_.close_game_screen(game); }
    void show_room(const Game& game) override { next_.show_room(game); }
    void show_status(const Game& game) override { next_.show_status(game); }
    void show_map(const Game& game) override { next_.show_map(game); }
    void show_dialog(const Game& game) override { next_.show_dialog(game); }
    void close_dialog(const Game& game) override { next_.close_dialog(game); }
    void answer_chosen(const Game& game, int k) override { next_.answer_chosen(game, k); }
    void free_icons() override { next_.free_icons(); }
    void load_icons(const Game& game) override { next_.load_icons(game); }
    void close_popup(const Game& game) override { next_.close_popup(game); }
    std::vector<std::uint8_t> screen_thumbnail(const Game& game) override { return next_.screen_thumbnail(game); }

protected:
    Frontend& next() { return next_; }

private:
    Frontend& next_;
};

}  // namespace zorvanka::play
