// The rolling autosave: one file, autosave.sav, kept by the game itself while a game is on.
#pragma once

#include "engine/script.h"

namespace zorvanka::play {

// Writes autosave.sav (with the game screen's thumbnail) when the player wants it, a game is on
// and it has not ended. Returns whether it was written. A file the autosave did not write is
// never replaced, and a write that fails never stops play: the player's own saves are the
// ones that count, and a box on every step would stop the game instead.
bool autosave(ScriptContext& ctx);

}  // namespace zorvanka::play
