// The transcript's entries.
#include "play/transcript.h"

#include <ctime>

#include "play/dialog.h"
#include "play/shown_text.h"

namespace zorvanka::play {

// localtime_r fills a caller-owned tm. The 19-character stamp fits the 32-byte buffer.
std::string time_stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TranscriptFrontend::TranscriptFrontend(Frontend& inner, std::ostream& out, Clock clock)
    : ForwardingFrontend(inner), out_(out), clock_(std::move(clock)) {}

// ": text" is added only for non-empty text, and the entry is not flushed here. body or the caller
// flushes it.
void TranscriptFrontend::entry(std::string_view kind, std::string_view text) {
    out_ << '[' << time_stamp(clock_()) << "] " << kind;
    if (!text.empty()) out_ << ": " << text;
    out_ << '\n';
}

void TranscriptFrontend::body(const std::vector<std::string>& lines) {
    // Non-empty lines are indented by two spaces, while empty lines are written bare so paragraph
    // breaks carry no trailing spaces. A single flush follows, even when there are no lines.
    for (const std::string& line : lines) out_ << (line.empty() ? "" : "  ") << line << '\n';
    out_.flush();
}

void TranscriptFrontend::show_message(const Game& game, std::string_view block, std::string_view score_line) {
    // Written before the window opens: the reader sees the text before what the player did next.
    entry("message", {});
    body(message_lines(game, block, score_line));
    next().show_message(game, block, score_line);
}

void TranscriptFrontend::show_game_screen(Game& game) {
    // Forgetting the last room and status makes the first room and status after a new game screen
    // be written again.
    news_.start_afresh();
    next().show_game_screen(game);
}

void TranscriptFrontend::show_room(const Game& game) {
    if (const std::optional<int> r = news_.room_entered(game)) {
        const RoomText room = room_text(game, *r);
        entry("room", room.name);
        body(room.lines);
    }
    next().show_room(game);
}

void TranscriptFrontend::show_status(const Game& game) {
    // An empty status is remembered as the last one told but gets no entry.
    if (const std::optional<std::string> status = news_.status_changed(game); status && !status->empty()) {
        entry("status", *status);
        out_.flush();
    }
    next().show_status(game);
}

void TranscriptFrontend::show_dialog(const Game& game) {
    const DialogNodeView view = dialog_node_view(game);
    // The speaker's name takes the place of the entry kind, with no text after it.
    entry(display_text(view.speaker_name), {});
    body(block_lines(game, view.line_block));
    next().show_dialog(game);
}

void TranscriptFrontend::answer_chosen(const Game& game, int k) {
    const DialogNodeView view = dialog_node_view(game);
    // The chosen option k is mapped to its label index by label_of_option.
    const AnswerLabel& label = view.labels[static_cast<std::size_t>(label_of_option(k))];
    std::string text = display_text(label.text);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    entry("answer", text);
    out_.flush();
    next().answer_chosen(game, k);
}

}  // namespace zorvanka::play
