// Turns play into a walkthrough: each command as the player gave it, then `expect` lines that
// pin what it changed, so that `zorvanka walk` passes the file as written. Shared by
// `zorvanka record` and the windows' --record.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script.h"

namespace zorvanka::solve {

class Recorder final : public ScriptObserver {
public:
    explicit Recorder(std::ostream& out) : out_(out) {}

    // Before a command runs: what it may change.
    void before(const Game& game);
    // After it ran: the command, then an expectation for each thing that changed.
    void after(const Game& game, std::string_view command);
    // A line that pins nothing: a comment, a setting.
    void write(std::string_view line);

    // Watches the script for a game that ends (pass the recorder as the context's observer).
    void event_ran(int) override {}
    void game_ended(bool) override { ended_ = true; }

    // The expectation lines for a change from `was` to `now` (also used by the tests).
    struct Snapshot {
        bool playing = false;
        std::string room;
        std::string status;
        int score = 0;
        std::vector<std::string> carried;
        std::array<bool, kDirections + 1> exits{};
        std::string dialog;  // empty: no conversation open
    };
    static Snapshot snapshot(const Game& game);
    static std::vector<std::string> expectations(const Game& game, const Snapshot& was, const Snapshot& now, bool ended);

private:
    std::ostream& out_;
    Snapshot before_;
    bool ended_ = false;
};

}  // namespace zorvanka::solve
