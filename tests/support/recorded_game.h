// A fresh Game with a recording front end and sound, and the context the actions run on: what
// the rules tests and the play tests build their games on.
#pragma once

#include <string_view>

#include "engine/script.h"
#include "support/recording.h"

namespace zorvanka::testing {

class RecordedGame {
public:
    // The text colour and size that the program starts with.
    RecordedGame() {
        game.textcolor = kSilver;
        game.textsize = 12;
    }
    RecordedGame(const RecordedGame&) = delete;
    RecordedGame& operator=(const RecordedGame&) = delete;

    Game game;
    Journal journal;
    RecordingFrontend frontend{journal};
    RecordingSound sound{journal};
    ScriptContext ctx{game, frontend, sound};

    // The player stands in `room_id`; roomidx is the row the engine's lookup finds (0 for none).
    void stand_in(std::string_view room_id) {
        game.state.room = room_id;
        game.state.roomidx = static_cast<std::uint8_t>(find_room(game, room_id));
    }
};

}  // namespace zorvanka::testing
