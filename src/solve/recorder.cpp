// The recorder: snapshots around a command and the expect lines for what changed.
#include "solve/recorder.h"

#include <algorithm>

#include "solve/player_actions.h"

namespace zorvanka::solve {

Recorder::Snapshot Recorder::snapshot(const Game& game) {
    Snapshot s;
    s.playing = game.screen.game_screen_open;
    s.room = game.state.room.str();
    s.status = game.state.status.str();
    s.score = game.state.score;
    const Library& lib = game.library;
    // Items are scanned up to both the library's count and kMaxItems, whichever is smaller.
    for (int i = 1; i <= std::min<int>(lib.itemcount, kMaxItems); ++i)
        // expect names an item by its ID, which finds the last row with it: only such rows count.
        if (lib.items[i].pos == "player" && find_item(game, lib.items[i].id.view()) == i)
            s.carried.push_back(lib.items[i].id.str());
    // When the room is not in the library, the exits stay all false.
    const int r = find_room(game, game.state.room.view());
    if (r != 0) s.exits = lib.rooms[r].enabled;
    const int d = game.screen.dlgidx;
    // The dialog ID is recorded only for an open conversation with a valid index; otherwise it
    // stays empty.
    if (game.screen.dialog_open && d >= 1 && d <= lib.dialogcount) s.dialog = lib.dialogs[d].id.str();
    return s;
}

std::vector<std::string> Recorder::expectations(const Game&, const Snapshot& was, const Snapshot& now, bool ended) {
    std::vector<std::string> lines;
    // When the game ended, only "expect over" and, if play left the game screen, "expect menu" are
    // written.
    if (ended) {
        lines.push_back("expect over");
        if (!now.playing) lines.push_back("expect menu");
        return lines;
    }
    if (was.playing != now.playing) lines.push_back(now.playing ? "expect playing" : "expect menu");
    if (!now.playing) return lines;
    // Room and status are written again when play has just begun, even if unchanged, so the
    // walkthrough pins where play starts.
    if (now.room != was.room || !was.playing) lines.push_back("expect room " + now.room);
    if (now.status != was.status || !was.playing) lines.push_back("expect status " + now.status);
    if (now.score != was.score) lines.push_back("expect score " + std::to_string(now.score));
    // Carried items are compared by ID both ways: new ones as carried, lost ones as not carried.
    for (const std::string& id : now.carried)
        if (std::find(was.carried.begin(), was.carried.end(), id) == was.carried.end())
            lines.push_back("expect carried " + id);
    for (const std::string& id : was.carried)
        if (std::find(now.carried.begin(), now.carried.end(), id) == now.carried.end())
            lines.push_back("expect not carried " + id);
    // Exits are pinned where they changed under the player's feet, in the same room.
    if (now.room == was.room && was.playing)
        for (int d = 1; d <= kDirections; ++d)
            if (now.exits[d] != was.exits[d])
                lines.push_back("expect exit " + std::string(direction_word(d)) + (now.exits[d] ? " open" : " closed"));
    // A conversation that closed gives "expect no dialog"; a new or different one names its ID.
    if (now.dialog != was.dialog) lines.push_back(now.dialog.empty() ? "expect no dialog" : "expect dialog " + now.dialog);
    return lines;
}

void Recorder::before(const Game& game) {
    // The ended flag is cleared so an earlier game end is not written for this command.
    before_ = snapshot(game);
    ended_ = false;
}

void Recorder::write(std::string_view line) {
    out_ << line << '\n';
    // Each line is flushed at once so the file is complete up to the last command if the program
    // stops.
    out_.flush();
}

void Recorder::after(const Game& game, std::string_view command) {
    out_ << command << '\n';
    // The snapshot before the command is compared with one taken now; ended_ is whatever
    // game_ended set while the command ran.
    for (const std::string& line : expectations(game, before_, snapshot(game), ended_)) out_ << line << '\n';
    out_.flush();
}

}  // namespace zorvanka::solve
