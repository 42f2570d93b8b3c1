// Internal to play/: the frame every player action runs in. It keeps game.screen.game_screen_open
// true to what the front end shows (a message window closes the game screen of a finished game)
// and ends the action with the return to the main menu when the game was won or lost.
#pragma once

#include "engine/script.h"
#include "forwarding_frontend.h"

namespace zorvanka::play {

// Passes every call on to the real front end and notes when the game screen was closed.
class ActionScope final : public ForwardingFrontend {
public:
    explicit ActionScope(ScriptContext& outer)
        : ForwardingFrontend(outer.frontend), inner_{outer.game, *this, outer.sound, outer.observer} {}

    ScriptContext& ctx() { return inner_; }
    // Call at the end of the action: back to the main menu when the game-over marker is set.
    void finish();

    void close_game_screen(Game& game) override {
        game.screen.game_screen_open = false;
        ForwardingFrontend::close_game_screen(game);
    }

private:
    ScriptContext inner_;
};

}  // namespace zorvanka::play
