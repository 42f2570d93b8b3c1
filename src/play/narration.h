// Narration: which texts the game reads aloud and when one cuts in on another, shared by the
// terminal and the windows; a Frontend that sits in front of the real one, like the transcript.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forwarding_frontend.h"
#include "shown_text.h"
#include "engine/narrator.h"

namespace zorvanka::play {

// Reads the room's name and text on entering a room, each message window's text, each line a
// character says (with the speaker's name) and each new status line; then forwards every call
// to `inner`. Texts shown together, by one action, are read in order; a text shown after a
// pause (the player did something) interrupts what is still being read.
class NarratorFrontend final : public ForwardingFrontend {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Opens the narrator when narration is first switched on; null when it cannot be.
    using Open = std::function<std::unique_ptr<Narrator>()>;

    // Texts shown within this time of the one before belong to the same narration.
    static constexpr std::chrono::milliseconds kTogether{250};

    NarratorFrontend(Frontend& inner, Open open, Clock clock = &std::chrono::steady_clock::now);

    // Switches narration on or off; on opens the narrator if need be and reads what was shown
    // last. Returns whether narration is on (false when the narrator cannot be opened).
    bool set_on(bool on);
    bool on() const { return on_; }
    // Reads the last narration again; false when narration is off or nothing was shown yet.
    bool repeat();
    // The texts of the last narration, in order.
    const std::vector<std::string>& last_narration() const { return last_; }
    // Whether something is being read or waits to be.
    bool speaking() const { return on_ && narrator_ && narrator_->speaking(); }

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override;
    void show_game_screen(Game& game) override;
    void show_room(const Game& game) override;
    void show_status(const Game& game) override;
    void show_dialog(const Game& game) override;

private:
    void narrate(std::string text);
    void read(std::size_t first_new);

    Open open_;
    Clock clock_;
    std::unique_ptr<Narrator> narrator_;
    bool on_ = false;
    std::vector<std::string> last_;  // the texts of the last narration
    std::chrono::steady_clock::time_point last_at_{};
    bool shown_any_ = false;
    TextNews news_;
};

// Lines of shown text as one text to read: a line break between lines, an empty line between
// paragraphs, a full stop after a heading (a room's or speaker's name) that has none.
std::string reading_text(std::string_view heading, const std::vector<std::string>& lines);

}  // namespace zorvanka::play
