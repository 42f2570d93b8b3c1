// Prints what the windows would show: the room, the status line, message windows, the dialog.
#include "cli/terminal_frontend.h"

#include <array>
#include <cstdint>

#include "play/dialog.h"
#include "play/game_screen.h"
#include "play/map.h"
#include "play/shown_text.h"

namespace zorvanka::cli {

namespace {

// A list line of the room; the strip or the exits row may be empty, and the line says so.
std::string listed(std::string items, std::string_view when_empty) {
    // Passed by value so the built string is returned without another copy when it is not empty.
    return items.empty() ? std::string(when_empty) : items;
}

std::string names_of_strip(const Game& game) {
    std::string text;
    // Strip entries are numbered from 1 to spotcount inclusive; for example, three entries give
    // "a, b, c".
    for (int k = 1; k <= game.screen.spotcount; ++k) {
        if (!text.empty()) text += ", ";
        text += display_text(play::strip_entry_name(game, k));
    }
    return text;
}

}  // namespace

void TerminalFrontend::show_message(const Game& game, std::string_view block, std::string_view score_line) {
    last_message_ = std::string(block);
    message_shown_ = true;
    // A non-empty score line marks the game as ended. game_ended reports this until
    // forget_game_end.
    if (!score_line.empty()) game_ended_ = true;
    out_ << "  +--\n";
    for (const std::string& line : play::message_lines(game, block, score_line)) out_ << "  | " << line << '\n';
    out_ << "  +-- [" << display_text(msg(game, 36)) << "]\n";
}

void TerminalFrontend::show_game_screen(Game& game) {
    // The terminal is laid out like the windowed game screen.
    game.screen.screenwidth = 1024;
    game.screen.screenheight = 768;
}

void TerminalFrontend::close_game_screen(Game& game) {
    out_ << "\n== " << display_text(game.library.name.view()) << " == (main menu: new, load NAME, about, set KEY on|off)\n";
}

void TerminalFrontend::show_room(const Game& game) {
    // find_room returns 0 for an unknown room. The heading is then "== ==" with no lines, but the
    // strip and the exits are still printed.
    const int r = find_room(game, game.state.room.view());
    // Counted for every call, including the unknown-room case.
    ++rooms_shown_;
    out_ << '\n';
    if (r == 0) {
        out_ << "== ==\n";
    } else {
        const play::RoomText room = play::room_text(game, r);
        out_ << "== " << room.name << " ==\n";
        for (const std::string& line : room.lines) out_ << line << '\n';
    }
    out_ << display_text(msg(game, 6)) << ": " << listed(names_of_strip(game), "nothing") << '\n';
    std::string exits;
    // dirlist holds direction numbers at indices 1 to dircount, and each is named through
    // direction_name.
    for (int k = 1; k <= game.screen.dircount; ++k) {
        if (!exits.empty()) exits += ", ";
        exits += display_text(play::direction_name(game, game.screen.dirlist[k]));
    }
    out_ << display_text(msg(game, 7)) << ": " << listed(exits, "none") << '\n';
}

void TerminalFrontend::show_status(const Game& game) {
    // The screen keeps the last two status lines; the terminal prints a line when it is new.
    const std::string status = display_text(game.state.status.view());
    // An empty status prints nothing but is still remembered. So the statuses "A", "", "A" print A
    // twice.
    if (!status.empty() && status != last_status_) out_ << "* " << status << '\n';
    last_status_ = status;
}

void TerminalFrontend::show_map(const Game& game) {
    // The drawing is computed only to learn which map is current. A room is listed when it has
    // been seen and its location lies on that map.
    const play::MapDrawing drawing = play::map_rectangles(game, 576, 324);
    std::string seen;
    for (int r = 1; r <= game.library.roomcount; ++r) {
        if (!game.seen[r]) continue;
        const int l = play::find_loc(game, game.library.rooms[r].id.view());
        if (l == 0 || game.locs[l].map != drawing.map) continue;
        if (!seen.empty()) seen += ", ";
        seen += display_text(game.library.rooms[r].name.view());
    }
    out_ << "[map " << drawing.map << "] " << seen << '\n';
}

void TerminalFrontend::show_dialog(const Game& game) {
    const play::DialogNodeView view = play::dialog_node_view(game);
    out_ << display_text(view.speaker_name) << ":\n";
    for (const std::string& line : block_lines(game, view.line_block)) out_ << "  \"" << line << "\"\n";
    // Hidden answers are skipped but keep their numbers, so with option 2 hidden the list shows 1)
    // and 3).
    for (int k = 1; k <= kMaxOptions; ++k) {
        const play::AnswerLabel& label = view.labels[play::label_of_option(k)];
        if (!label.visible) continue;
        std::string text = display_text(label.text);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out_ << "  " << k << ") " << text << '\n';
    }
}

void TerminalFrontend::close_dialog(const Game&) { out_ << "(the conversation ends)\n"; }

void TerminalFrontend::show_main_menu(const Game& game, std::string_view block) {
    out_ << "== " << display_text(game.library.name.view()) << " ==\n";
    // The author and version lines appear only when the game's data has them.
    if (!game.library.author.empty()) out_ << "By " << display_text(game.library.author.view()) << '\n';
    if (!game.library.ver.empty()) out_ << "v" << display_text(game.library.ver.view()) << '\n';
    show_block(game, block);
}

void TerminalFrontend::show_block(const Game& game, std::string_view block) {
    for (const std::string& line : block_lines(game, block)) out_ << line << '\n';
}

}  // namespace zorvanka::cli
