// The transcript: everything the game shows as text, in order, one time-stamped entry each,
// written by a Frontend that sits in front of the real one.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "forwarding_frontend.h"
#include "shown_text.h"

namespace zorvanka::play {

// "2026-12-15 10:40:57", local time.
std::string time_stamp(std::chrono::system_clock::time_point when);

// Writes room name and text on entering a room, messages (and the end-of-game score), the
// lines a character says, the answers chosen and each new status line; then forwards every call
// to `inner`. Each entry is flushed as it is written, so a transcript survives a crash.
class TranscriptFrontend final : public ForwardingFrontend {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    TranscriptFrontend(Frontend& inner, std::ostream& out, Clock clock = &std::chrono::system_clock::now);

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override;
    void show_game_screen(Game& game) override;
    void show_room(const Game& game) override;
    void show_status(const Game& game) override;
    void show_dialog(const Game& game) override;
    void answer_chosen(const Game& game, int k) override;

private:
    // Starts an entry: "[time] kind: text".
    void entry(std::string_view kind, std::string_view text);
    void body(const std::vector<std::string>& lines);

    std::ostream& out_;
    Clock clock_;
    TextNews news_;
};

}  // namespace zorvanka::play
