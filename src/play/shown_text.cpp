// Game text as the player reads it outside the windows (terminal, transcript, speech).
#include "play/shown_text.h"

namespace zorvanka::play {

std::vector<std::string> block_lines(const Game& game, std::string_view block) {
    std::vector<std::string> lines;
    const int b = find_text_block(game, block);
    const TextBlocks& t = game.library.texty;
    if (b < 0 || static_cast<std::size_t>(b) >= t.lines.size()) return lines;
    for (const auto& line : t.lines[b]) {
        std::string text = display_text(line.view());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        lines.push_back(std::move(text));
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace zorvanka::play
