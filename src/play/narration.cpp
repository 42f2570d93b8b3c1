// Narration's choice of texts.
#include "play/narration.h"

#include <cctype>

#include "play/dialog.h"
#include "play/shown_text.h"

namespace zorvanka::play {

// Example: heading "Cave  " with lines "Dark." and "Wet." gives "Cave.\nDark.\nWet.". A heading
// ending in "?" gets no stop. An empty heading starts directly with the first line, without a
// leading newline.
std::string reading_text(std::string_view heading, const std::vector<std::string>& lines) {
    std::string text(heading);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Without a stop the name runs into the text's first sentence.
    if (!text.empty() && std::isalnum(static_cast<unsigned char>(text.back())) != 0) text += '.';
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

NarratorFrontend::NarratorFrontend(Frontend& inner, Open open, Clock clock)
    : ForwardingFrontend(inner), open_(std::move(open)), clock_(std::move(clock)) {}

// The narrator is opened lazily, once, on the first switch-on. If open_ is empty or returns null,
// narration stays off and set_on returns false.
bool NarratorFrontend::set_on(bool on) {
    if (!on) {
        // Switching off only stops the speech; narrator_ is kept for the next switch-on.
        if (narrator_) narrator_->stop();
        on_ = false;
        return false;
    }
    if (!narrator_ && open_) narrator_ = open_();
    on_ = narrator_ != nullptr;
    // Switched on, it says so by reading what is on the screen.
    if (on_) repeat();
    return on_;
}

bool NarratorFrontend::repeat() {
    // Returns false when narration is off or nothing has been shown yet.
    if (!on_ || !narrator_ || last_.empty()) return false;
    read(0);
    return true;
}

// Text 0 of the group interrupts whatever is being said; the later texts queue after it.
void NarratorFrontend::read(std::size_t first_new) {
    for (std::size_t i = first_new; i < last_.size(); ++i)
        narrator_->say(last_[i], i == 0 ? Narrator::Turn::interrupt : Narrator::Turn::after);
}

void NarratorFrontend::narrate(std::string text) {
    if (text.empty()) return;
    const auto now = clock_();
    // Texts that arrive within kTogether of the previous one form one group, which repeat reads
    // again. A longer pause, or the very first text, starts a new group.
    if (!shown_any_ || now - last_at_ > kTogether) last_.clear();
    shown_any_ = true;
    last_at_ = now;
    last_.push_back(std::move(text));
    // Only the newly added text is read. When it opens a new group it has index 0 and interrupts
    // the previous speech.
    if (on_ && narrator_) read(last_.size() - 1);
}

void NarratorFrontend::show_message(const Game& game, std::string_view block, std::string_view score_line) {
    // Read as the window opens: the window waits for the player, the reading does not.
    narrate(reading_text({}, message_lines(game, block, score_line)));
    next().show_message(game, block, score_line);
}

void NarratorFrontend::show_game_screen(Game& game) {
    // The news tracker starts again with each shown game screen, before the screen is passed on.
    news_.start_afresh();
    next().show_game_screen(game);
}

void NarratorFrontend::show_room(const Game& game) {
    // Only a room that news_ reports as newly entered, and whose row is not 0, is read.
    if (const std::optional<int> r = news_.room_entered(game); r && *r != 0) {
        const RoomText room = room_text(game, *r);
        narrate(reading_text(room.name, room.lines));
    }
    next().show_room(game);
}

void NarratorFrontend::show_status(const Game& game) {
    // Only a status line that news_ reports as changed is read; an unchanged redraw stays silent.
    if (std::optional<std::string> status = news_.status_changed(game)) narrate(std::move(*status));
    next().show_status(game);
}

void NarratorFrontend::show_dialog(const Game& game) {
    const DialogNodeView view = dialog_node_view(game);
    narrate(reading_text(display_text(view.speaker_name), block_lines(game, view.line_block)));
    next().show_dialog(game);
}

}  // namespace zorvanka::play
