// Internal to play/: the frame every player action runs in. It keeps game.screen.game_screen_open
// true to what the front end shows (a message window closes the game screen of a finished game)
// and ends the action with the return to the main menu when the game was won or lost.
#pragma once

#include "engine/frontend.h"
#include "engine/script.h"

namespace zorvanka::play {

// Forwards every call to the real front end and notes when the game screen was closed.
class ActionScope final : public Frontend {
public:
    explicit ActionScope(ScriptContext& outer)
        : outer_(outer), inner_{outer.game, *this, outer.sound, outer.observer} {}
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

    ScriptContext& ctx() { return inner_; }
    // Call at the end of the action: back to the main menu when the game-over marker is set.
    void finish();

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override {
        outer_.frontend.show_message(game, block, score_line);
    }
    void show_game_screen(Game& game) override { outer_.frontend.show_game_screen(game); }
    void close_game_screen(Game& game) override {
        game.screen.game_screen_open = false;
        outer_.frontend.close_game_screen(game);
    }
    void show_room(const Game& game) override { outer_.frontend.show_room(game); }
    void show_status(const Game& game) override { outer_.frontend.show_status(game); }
    void show_map(const Game& game) override { outer_.frontend.show_map(game); }
    void show_dialog(const Game& game) override { outer_.frontend.show_dialog(game); }
    void close_dialog(const Game& game) override { outer_.frontend.close_dialog(game); }
    void answer_chosen(const Game& game, int k) override { outer_.frontend.answer_chosen(game, k); }
    void free_icons() override { outer_.frontend.free_icons(); }
    void load_icons(const Game& game) override { outer_.frontend.load_icons(game); }
    void close_popup(const Game& game) override { outer_.frontend.close_popup(game); }
    std::vector<std::uint8_t> screen_thumbnail(const Game& game) override {
        return outer_.frontend.screen_thumbnail(game);
    }

private:
    ScriptContext& outer_;
    ScriptContext inner_;
};

}  // namespace zorvanka::play
