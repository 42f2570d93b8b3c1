// The rolling autosave's rule: when it is written, and that it never gets in the way.
#include "play/autosave.h"

#include "engine/errors.h"
#include "engine/saves.h"

namespace zorvanka::play {

bool autosave(ScriptContext& ctx) {
    Game& game = ctx.game;
    if (!game.autosave || !game.screen.game_screen_open || game.over) return false;
    try {
        return autosave_game(game, ctx.frontend.screen_thumbnail(game));
    } catch (const SaveError&) {
        return false;
    }
}

}  // namespace zorvanka::play
