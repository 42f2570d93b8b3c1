// Row lookups, the catalogue accessor, the new-game reset and paths inside the game folder.
#include "engine/database.h"

#include <algorithm>

#include "engine/game_paths.h"
#include "engine/text_probe.h"

namespace zorvanka {

namespace {

// Scans from the highest row down to row 1, so when two rows share an id the later one wins (rows
// 3 and 7 both matching gives 7); row 0 is never tested, which lets 0 mean no match.
template <typename Rows>
int find_last(const Rows& rows, int count, std::string_view id) {
    const TextProbe probe(id);
    for (int row = count; row >= 1; --row)
        if (probe.matches(rows[row].id)) return row;
    return 0;
}

}  // namespace

int find_item(const Game& game, std::string_view id) {
    return find_last(game.library.items, game.library.itemcount, id);
}
int find_room(const Game& game, std::string_view id) {
    return find_last(game.library.rooms, game.library.roomcount, id);
}
int find_event(const Game& game, std::string_view id) {
    return find_last(game.library.events, game.library.eventcount, id);
}
int find_npc(const Game& game, std::string_view id) {
    return find_last(game.library.npcs, game.library.npccount, id);
}
int find_dialog(const Game& game, std::string_view id) {
    return find_last(game.library.dialogs, game.library.dialogcount, id);
}

int find_text_block(const Game& game, std::string_view name) {
    const TextBlocks& t = game.library.texty;
    // Clamped to the names actually held, so a total larger than the vector cannot index past it:
    // total 5 with 3 names checks indexes 2, 1, 0.
    int count = static_cast<int>(std::min<std::size_t>(t.total, t.names.size()));
    for (int i = count - 1; i >= 0; --i)
        if (t.names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view msg(const Game& game, int n) {
    // Keeps element 0 and anything past the catalogue from being read.
    if (n < 1 || n > kMaxMessages) return {};
    return game.msg[static_cast<std::size_t>(n)].view();
}

void new_game_reset(Game& game) {
    State& s = game.state;
    s.room = game.library.start;
    // Becomes 0 when the start room names no row, since find_room returns 0 then.
    s.roomidx = static_cast<std::uint8_t>(find_room(game, game.library.start.view()));
    s.status.clear();
    s.score = 0;
    game.textcolor = kSilver;
    // No seconds brought along; counting starts now.
    game.play_clock = {0, std::chrono::steady_clock::now()};
}

std::filesystem::path game_path(const Game& game, std::string_view relative) {
    return find_game_path(game.folder, relative).path;
}

}  // namespace zorvanka
