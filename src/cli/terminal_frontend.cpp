// Prints what the windows would show: the room, the status line, message windows, the dialog.
#include "cli/terminal_frontend.h"

#include <array>
#include <cstdint>

#include "play/dialog.h"
#include "play/game_screen.h"
#include "play/map.h"

namespace zorvanka::cli {

namespace {

// Windows-1250 bytes 0x80..0xFF as Unicode code points (0 where the code page has none).
constexpr std::array<std::uint16_t, 128> kCp1250{
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if ((c & 0xF0) == 0xE0) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A list line of the room; the strip or the exits row may be empty, and the line says so.
std::string listed(std::string items, std::string_view when_empty) {
    return items.empty() ? std::string(when_empty) : items;
}

std::string names_of_strip(const Game& game) {
    std::string text;
    for (int k = 1; k <= game.screen.spotcount; ++k) {
        if (!text.empty()) text += ", ";
        text += display_text(play::strip_entry_name(game, k));
    }
    return text;
}

}  // namespace

std::string display_text(std::string_view data) {
    if (valid_utf8(data)) return std::string(data);
    std::string out;
    for (char ch : data) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) out += ch;
        else append_utf8(out, kCp1250[c - 0x80] != 0 ? kCp1250[c - 0x80] : 0xFFFD);
    }
    return out;
}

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

void TerminalFrontend::show_message(const Game& game, std::string_view block, std::string_view score_line) {
    last_message_ = std::string(block);
    message_shown_ = true;
    if (!score_line.empty()) game_ended_ = true;
    out_ << "  +--\n";
    for (const std::string& line : block_lines(game, block)) out_ << "  | " << line << '\n';
    if (!score_line.empty()) out_ << "  | " << display_text(score_line) << '\n';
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
    const int r = find_room(game, game.state.room.view());
    ++rooms_shown_;
    out_ << '\n';
    if (r == 0) {
        out_ << "== ==\n";
    } else {
        const Room& room = game.library.rooms[r];
        out_ << "== " << display_text(room.name.view()) << " ==\n";
        if (!game.switches.notext)
            for (const std::string& line : block_lines(game, room.text.view())) out_ << line << '\n';
    }
    out_ << display_text(msg(game, 6)) << ": " << listed(names_of_strip(game), "nothing") << '\n';
    std::string exits;
    for (int k = 1; k <= game.screen.dircount; ++k) {
        if (!exits.empty()) exits += ", ";
        exits += display_text(play::direction_name(game, game.screen.dirlist[k]));
    }
    out_ << display_text(msg(game, 7)) << ": " << listed(exits, "none") << '\n';
}

void TerminalFrontend::show_status(const Game& game) {
    // The screen keeps the last two status lines; the terminal prints a line when it is new.
    const std::string status = display_text(game.state.status.view());
    if (!status.empty() && status != last_status_) out_ << "* " << status << '\n';
    last_status_ = status;
}

void TerminalFrontend::show_map(const Game& game) {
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
    if (!game.library.author.empty()) out_ << "By " << display_text(game.library.author.view()) << '\n';
    if (!game.library.ver.empty()) out_ << "v" << display_text(game.library.ver.view()) << '\n';
    show_block(game, block);
}

void TerminalFrontend::show_block(const Game& game, std::string_view block) {
    for (const std::string& line : block_lines(game, block)) out_ << line << '\n';
}

}  // namespace zorvanka::cli
