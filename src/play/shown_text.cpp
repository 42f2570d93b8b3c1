// Game text as the player reads it outside the windows (terminal, transcript, speech).
#include "play/shown_text.h"

namespace zorvanka::play {

// find_text_block gives a negative index for an unknown name, and both that and an index past the
// lines table return no lines.
std::vector<std::string> block_lines(const Game& game, std::string_view block) {
    std::vector<std::string> lines;
    const int b = find_text_block(game, block);
    const TextBlocks& t = game.library.texty;
    if (b < 0 || static_cast<std::size_t>(b) >= t.lines.size()) return lines;
    // Each line is converted and its trailing spaces stripped, and then empty lines at the end are
    // dropped. For example, the lines "A ", "" and "" become just "A".
    for (const auto& line : t.lines[b]) {
        std::string text = display_text(line.view());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        lines.push_back(std::move(text));
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<std::string> message_lines(const Game& game, std::string_view block, std::string_view score_line) {
    std::vector<std::string> lines = block_lines(game, block);
    // The score line is added only when it is non-empty.
    if (!score_line.empty()) lines.push_back(display_text(score_line));
    return lines;
}

RoomText room_text(const Game& game, int row) {
    // Row 0 gives an empty name and no lines, and any other row indexes the room table directly.
    if (row == 0) return {};
    const Room& room = game.library.rooms[static_cast<std::size_t>(row)];
    return {display_text(room.name.view()),
            game.switches.notext ? std::vector<std::string>{} : block_lines(game, room.text.view())};
}

// The room id is compared as a string with the last one told. The same id gives nullopt, so
// redrawing the same room is not news. A new id is stored and its row looked up.
std::optional<int> TextNews::room_entered(const Game& game) {
    std::string id = game.state.room.str();
    if (id == room_) return std::nullopt;
    room_ = std::move(id);
    return find_room(game, game.state.room.view());
}

// The status is compared after display conversion, so two raw texts that display alike count as
// unchanged. A change to an empty status is still returned.
std::optional<std::string> TextNews::status_changed(const Game& game) {
    std::string status = display_text(game.state.status.view());
    if (status == status_) return std::nullopt;
    status_ = status;
    return status;
}

}  // namespace zorvanka::play
