// The commands of `zorvanka play` and `zorvanka walk` and the `expect` lines, one table each;
// every command runs the same play/ action that the windows run.
#include "cli/terminal_session.h"

#include "cli/sound_when_wanted.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include "engine/saves.h"
#include "play/backpack.h"
#include "play/dialog.h"
#include "play/game_screen.h"
#include "play/layout.h"
#include "play/menus.h"
#include "play/popup.h"

namespace zorvanka::cli {

// A line split at spaces, with the text after each word kept as written.
struct TerminalSession::Words {
    // The words in the order they appear; each is a view into the line passed to the constructor,
    // so a Words must not outlive that line.
    std::vector<std::string_view> words;
    std::vector<std::string_view> rests;  // rests[i]: the text after word i, spaces trimmed

    // Only ' ' separates words, so a tab stays inside a word. For "take old key" the words are
    // "take", "old" and "key", and the rests are "old key", "key" and "".
    explicit Words(std::string_view line) {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i] == ' ') ++i;
            if (i >= line.size()) break;
            std::size_t end = line.find(' ', i);
            if (end == std::string_view::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            // Skips only the spaces after the word, so a rest keeps any trailing spaces; run's
            // lines are trimmed beforehand, so a rest has none in practice.
            std::size_t rest = end;
            while (rest < line.size() && line[rest] == ' ') ++rest;
            rests.push_back(line.substr(rest));
            // The next pass of the outer loop skips the spaces from here to the next word.
            i = end;
        }
    }
    std::size_t size() const { return words.size(); }
    // Past the end it gives an empty view instead of failing, so handlers may read w[1] or w[2]
    // before checking size(). For example, go looks up w[1] first and then rejects a bare "go"
    // because it finds no direction.
    std::string_view operator[](std::size_t i) const { return i < words.size() ? words[i] : std::string_view{}; }
    // The text after word i; empty when there is none.
    std::string_view rest(std::size_t i) const { return i < rests.size() ? rests[i] : std::string_view{}; }
};

namespace {

using Kind = LineOutcome::Kind;

// Done with empty text: the command ran, or the expectation held.
LineOutcome done() { return {}; }
LineOutcome refused(std::string why) { return {Kind::Refused, std::move(why)}; }
LineOutcome wrong(std::string why) { return {Kind::ScriptError, std::move(why)}; }
LineOutcome failed(std::string found) { return {Kind::Failed, std::move(found)}; }
// The text is only used when the expectation fails; it should say what was actually found.
LineOutcome check(bool held, std::string found) { return held ? done() : failed(std::move(found)); }

struct DirectionWord {
    std::string_view word;
    std::string_view letter;
    int d;
};
// go names a direction by indexing this table with d - 1, so each entry must sit at the index one
// below its d.
constexpr std::array<DirectionWord, 6> kDirectionWords{{
    {"north", "n", kNorth}, {"south", "s", kSouth}, {"west", "w", kWest},
    {"east", "e", kEast},   {"up", "u", kUp},       {"down", "d", kDown},
}};

// Matches the full word or its one-letter form, case-sensitively. It gives 0 for anything else,
// including the empty view past the end of a line, and callers treat 0 as "no direction".
int direction_of(std::string_view word) {
    for (const DirectionWord& dw : kDirectionWords)
        if (word == dw.word || word == dw.letter) return dw.d;
    return 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The char is cast to unsigned char first, because std::tolower on a negative char value is
    // undefined.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first of `ids`/`names` whose ID matches, else the first whose display name matches
// ignoring case; -1 when none.
int first_match(const std::vector<std::string_view>& ids, const std::vector<std::string_view>& names,
                std::string_view wanted) {
    // IDs are compared exactly, with case mattering, and this pass runs first. An entry whose ID
    // is "lamp" therefore wins over an earlier entry whose name is "Lamp", while "LAMP" can only
    // match through the name pass.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == wanted) return static_cast<int>(i);
    const std::string key = lower(wanted);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (lower(display_text(names[i])) == key || lower(names[i]) == key) return static_cast<int>(i);
    return -1;
}

// Accepts an optional leading '+', which std::from_chars rejects, and requires the whole text to
// be consumed. So "+7" gives 7 and "-3" gives -3, but "7a", "" and "+" alone fail. A value out of
// int range also fails, through the error code.
bool parse_int(std::string_view s, int& value) {
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end;
}

// The text is wrapped as it is; quotes inside it are not escaped.
std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The voice the windows' settings name ("voice=" in $XDG_CONFIG_HOME/zorvanka/zorvanka.conf, an
// INI file that Qt writes); empty for the default voice.
std::string configured_voice() {
    std::filesystem::path folder;
    // XDG_CONFIG_HOME is used when it is set and non-empty, otherwise $HOME/.config; with neither
    // set there is no voice.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') folder = config;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') folder = std::filesystem::path(home) / ".config";
    else return {};
    // A missing or unreadable file makes the first getline fail, so the function returns empty.
    std::ifstream file(folder / "zorvanka" / "zorvanka.conf");
    std::string line;
    bool in_general = true;  // Qt puts keys without a group under [General]
    while (std::getline(file, line)) {
        line = trimmed_line(line);
        // Any section header ends the [General] section, and only "[General]" itself starts it
        // again. The first "voice=" line inside that section wins; substr(6) drops the six
        // characters of "voice=".
        if (!line.empty() && line.front() == '[') in_general = line == "[General]";
        else if (in_general && line.rfind("voice=", 0) == 0) return trimmed_line(line.substr(6));
    }
    return {};
}

}  // namespace

// Strips spaces, tabs and carriage returns from both ends; the carriage return matters for scripts
// with CRLF line ends.
std::string trimmed_line(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    // last is the index of the final kept character, so the length counts it too: for " ab " first
    // is 1, last is 2, and the length is 2.
    return std::string(line.substr(first, last - first + 1));
}

// Expects a trimmed line: "  # note" only counts as a comment after trimmed_line has removed the
// spaces.
bool carries_no_command(std::string_view line) { return line.empty() || line[0] == '#'; }

// run scans this table in order and calls the handler of the first entry whose word equals the
// line's first word. An empty usage keeps an entry out of print_help, which is why expect is not
// listed.
const TerminalSession::Command TerminalSession::kCommands[] = {
    {"new", "new                      main menu: new game", &TerminalSession::new_},
    {"about", "about                    main menu: the game's or the author's text", &TerminalSession::about},
    {"go", "go DIR                   walk north south west east up down (n s w e u d)", &TerminalSession::go},
    {"examine", "examine                  examine the room", &TerminalSession::examine},
    {"takeall", "takeall                  take everything in the room", &TerminalSession::takeall},
    {"map", "map                      the map on and off", &TerminalSession::map},
    {"look", "look THING               look at an item or character in the room", &TerminalSession::look},
    {"take", "take ITEM                take an item from the room", &TerminalSession::take},
    {"talk", "talk NPC                 talk with a character in the room", &TerminalSession::talk},
    {"answer", "answer K                 answer K (1-5) in a conversation; answer 1 reads on",
     &TerminalSession::answer},
    {"use", "use ITEM                 use an item from the backpack", &TerminalSession::use},
    {"inspect", "inspect ITEM             examine an item in the backpack", &TerminalSession::inspect},
    {"drop", "drop ITEM                put an item from the backpack down here", &TerminalSession::drop},
    {"throw", "throw ITEM               throw an item from the backpack away", &TerminalSession::throw_},
    {"save", "save NAME                save the game", &TerminalSession::save},
    {"load", "load NAME                load a saved game", &TerminalSession::load},
    {"leave", "leave                    end the game, back to the main menu", &TerminalSession::leave},
    {"set", "set KEY on|off           settings: fullscreen intro sfx staticicons", &TerminalSession::set},
    {"help", "help                     this list", &TerminalSession::help},
    {"expect", "", &TerminalSession::expect},
};

// expect looks these up by the second word of an "expect" line, so "expect room hall" runs
// expect_room with the whole line's words.
const TerminalSession::Command TerminalSession::kExpectations[] = {
    {"room", "room ID", &TerminalSession::expect_room},
    {"score", "score N", &TerminalSession::expect_score},
    {"status", "status TEXT", &TerminalSession::expect_status},
    {"carried", "carried ITEM", &TerminalSession::expect_carried},
    {"not", "not carried ITEM | not seen ROOM", &TerminalSession::expect_not},
    {"pos", "pos ITEM [VALUE]", &TerminalSession::expect_pos},
    {"exit", "exit DIR open|closed", &TerminalSession::expect_exit},
    {"event", "event ID enabled|disabled", &TerminalSession::expect_event},
    {"seen", "seen ROOM", &TerminalSession::expect_seen},
    {"shown", "shown BLOCK", &TerminalSession::expect_shown},
    {"dialog", "dialog ID", &TerminalSession::expect_dialog},
    {"no", "no dialog", &TerminalSession::expect_no},
    {"over", "over", &TerminalSession::expect_over},
    {"menu", "menu", &TerminalSession::expect_menu},
    {"playing", "playing", &TerminalSession::expect_playing},
    {"error", "error [TEXT]", &TerminalSession::expect_error},
};

// Only a reference to options is kept, so the Options must outlive the session. The folder is set
// here because start reads the game from it.
TerminalSession::TerminalSession(const Options& options, std::ostream& out)
    : options_(options), out_(out), frontend_(out) {
    game_.folder = options.game_folder;
}

void TerminalSession::start() {
    // The sound layer needs the settings before it opens; start_up reads them again.
    read_settings(game_);
    // A sound factory that returns null falls back to SilentSound, just as having no factory does;
    // either way sound_ is never null after this.
    if (options_.open_sound) sound_ = std::make_unique<SoundWhenWanted>(options_.open_sound, game_.settings, out_);
    if (!sound_) {
        sound_ = std::make_unique<SilentSound>();
        sound_->open_audio();
    }
    // shown is the outermost frontend the script will talk to. The transcript wraps frontend_, and
    // narration wraps whichever of the two is outermost at that point.
    Frontend* shown = &frontend_;
    if (!options_.transcript.empty()) {
        // The transcript is truncated on every start. If it cannot be opened, the error is printed
        // and play goes on without one.
        transcript_file_.open(options_.transcript, std::ios::binary | std::ios::trunc);
        if (transcript_file_) {
            transcript_ = std::make_unique<play::TranscriptFrontend>(frontend_, transcript_file_);
            shown = transcript_.get();
        } else {
            out_ << "error: cannot write the transcript " << options_.transcript.string() << '\n';
        }
    }
    if (options_.narrate) {
        // The opener is handed to NarratorFrontend rather than called here. A build without
        // open_narrator reports the no-speech reason; otherwise the reason is whatever
        // open_narrator fills in. Any non-empty reason is printed in parentheses, and the narrator
        // it returns may be null.
        auto open = [this]() -> std::unique_ptr<Narrator> {
            std::string why = "no narration: this build has no speech";
            std::unique_ptr<Narrator> narrator;
            if (options_.open_narrator) {
                why.clear();
                narrator = options_.open_narrator(configured_voice(), &why);
            }
            if (!why.empty()) out_ << '(' << why << ")\n";
            return narrator;
        };
        narration_ = std::make_unique<play::NarratorFrontend>(*shown, std::move(open));
        narration_->set_on(true);
        shown = narration_.get();
    }
    // ctx_ binds the game, the outermost frontend and the sound layer. watch only has an effect
    // once ctx_ exists.
    ctx_ = std::make_unique<ScriptContext>(ScriptContext{game_, *shown, *sound_});
    // A failure while starting up is printed, not thrown, so the caller keeps a session whose game
    // may not have started.
    try {
        play::start_up(*ctx_);
        frontend_.show_main_menu(game_, play::main_menu_block(game_));
    } catch (const std::exception& e) {
        out_ << "error: " << e.what() << '\n';
    }
}

// With no narrator this returns at once. Otherwise it polls speaking() every 20 ms until speech
// ends or cancelled says stop.
void TerminalSession::finish_narration(const std::function<bool()>& cancelled) {
    using namespace std::chrono_literals;
    while (narration_ && narration_->speaking() && !cancelled()) std::this_thread::sleep_for(20ms);
}

bool TerminalSession::is_expectation(std::string_view line) { return Words(line)[0] == "expect"; }

// Commands whose output stands on its own get no room redraw; every other first word does,
// including unknown ones and an empty line.
bool TerminalSession::redraws_after(std::string_view line) {
    constexpr std::array<std::string_view, 5> kStandAlone{"expect", "answer", "map", "about", "help"};
    const std::string_view word = Words(line)[0];
    return std::find(kStandAlone.begin(), kStandAlone.end(), word) == kStandAlone.end();
}

LineOutcome TerminalSession::run(std::string_view line) {
    const Words w(line);
    // A blank line runs nothing and counts as Done.
    if (w.size() == 0) return done();
    // This snapshot lets show_room_if_not_shown tell whether the command itself drew a room. It is
    // taken even for expect and help lines.
    rooms_shown_before_ = frontend_.rooms_shown();
    for (const Command& c : kCommands) {
        if (c.word != w[0]) continue;
        // expect and help keep the last error. "use lamp" followed by "expect error lamp"
        // therefore still sees the error that use raised, while any other command in between
        // clears it.
        if (c.word != "expect" && c.word != "help") {
            error_raised_ = false;
            last_error_.clear();
        }
        // Calls the member function stored in the table on this session.
        return (this->*c.handler)(w);
    }
    return wrong("unknown command " + in_quotes(w[0]) + " (type help)");
}

void TerminalSession::print_help() {
    out_ << "Commands:\n";
    for (const Command& c : kCommands)
        if (!c.usage.empty()) out_ << "  " << c.usage << '\n';
    out_ << "  quit                     stop playing\n";
}

void TerminalSession::show_room_if_not_shown() {
    // Only while the game screen is open, and only when no room was drawn since run took its
    // snapshot. The room lists are rebuilt first so the drawn room is current.
    if (game_.screen.game_screen_open && frontend_.rooms_shown() == rooms_shown_before_) {
        play::build_room_lists(game_);
        frontend_.show_room(game_);
    }
}

// Failed outcomes get the "expectation failed: found" prefix; Refused and ScriptError outcomes
// print their text as it is.
void TerminalSession::finish_line(std::string_view line, const LineOutcome& outcome) {
    switch (outcome.kind) {
        case LineOutcome::Kind::Done:
            if (redraws_after(line)) show_room_if_not_shown();
            break;
        case LineOutcome::Kind::Failed:
            out_ << "expectation failed: found " << outcome.text << '\n';
            break;
        case LineOutcome::Kind::Refused:
        case LineOutcome::Kind::ScriptError:
            out_ << outcome.text << '\n';
            break;
    }
}

// Only std::exception is caught; it is noted for "expect error" and printed, and the line still
// counts as Done. A walk therefore goes on after a game error unless a later expectation fails.
LineOutcome TerminalSession::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        error_raised_ = true;
        last_error_ = e.what();
        out_ << "error: " << e.what() << '\n';
    }
    return done();
}

LineOutcome TerminalSession::need_game() const {
    if (!game_.screen.game_screen_open) return refused("no game is on: start one with new or load NAME");
    return done();
}

// ---- Commands ---------------------------------------------------------------------------------

LineOutcome TerminalSession::new_(const Words&) {
    // The end of the previous game is forgotten first, so "expect over" cannot be satisfied by
    // that earlier ending.
    frontend_.forget_game_end();
    return guarded([&] { play::new_game(*ctx_); });
}

// This has no need_game check, so it also works from the main menu; the block that toggle_about
// returns is shown on frontend_.
LineOutcome TerminalSession::about(const Words&) {
    return guarded([&] { frontend_.show_block(game_, play::toggle_about(*ctx_)); });
}

LineOutcome TerminalSession::go(const Words& w) {
    const int d = direction_of(w[1]);
    // The direction is checked before the word count, so "go" and "go north now" both get this
    // message. The syntax error is reported before the refusal for there being no game.
    if (d == 0 || w.size() != 2) return wrong("go needs one of north south west east up down (n s w e u d)");
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    // A slot of 0 means the current room offers no exit that way. For "go e" the message then
    // names "east", taken from the table.
    const int slot = play::exit_slot_of_direction(game_, d);
    if (slot == 0) return refused("there is no way " + std::string(kDirectionWords[d - 1].word) + " here");
    return guarded([&] { play::click_exit(*ctx_, slot); });
}

LineOutcome TerminalSession::examine(const Words& w) {
    if (w.size() != 1) return wrong("examine takes nothing after it (look THING examines a thing)");
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    return guarded([&] { play::examine_room(*ctx_); });
}

LineOutcome TerminalSession::takeall(const Words&) {
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    // Refused the same way the screen refuses, when it does not offer take-all.
    if (!play::take_all_offered(game_)) return refused("take-all is offered only when two or more things are here");
    return guarded([&] { play::take_all_action(*ctx_); });
}

LineOutcome TerminalSession::map(const Words&) {
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    return guarded([&] { play::toggle_map(*ctx_); });
}

// wanted_kind 0 accepts any strip entry, 1 only items and 2 only characters. The name is the whole
// rest of the line, so names with spaces work.
LineOutcome TerminalSession::open_in_popup(const Words& w, int wanted_kind) {
    if (w.size() < 2) return wrong(std::string(w[0]) + " needs the name or ID of a thing in the room");
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    const ScreenState& screen = game_.screen;
    std::vector<std::string_view> ids, names;
    // Strip entries are numbered from 1 to spotcount, and these lists are built in that order.
    for (int k = 1; k <= screen.spotcount; ++k) {
        ids.push_back(play::strip_entry_id(game_, k));
        names.push_back(play::strip_entry_name(game_, k));
    }
    const int index = first_match(ids, names, w.rest(0));
    if (index < 0) return refused(in_quotes(w.rest(0)) + " is not here");
    // Converts the 0-based list index back to the strip's 1-based entry number.
    const int k = index + 1;
    if (wanted_kind != 0 && screen.spotkinds[k] != wanted_kind)
        return refused(in_quotes(w.rest(0)) + (wanted_kind == 1 ? " is a character, not an item" : " is not a character"));
    // Clicks the centre of entry k's square on the strip. For the third entry that is x = 2 *
    // kSlotSize + kSlotSize / 2 and y = kSlotSize / 2.
    play::open_popup(*ctx_, (k - 1) * play::kSlotSize + play::kSlotSize / 2, play::kSlotSize / 2);
    return done();
}

LineOutcome TerminalSession::look(const Words& w) {
    // Opening the popup happens outside guarded; only the examine action is guarded.
    if (auto r = open_in_popup(w, 0); r.kind != Kind::Done) return r;
    return guarded([&] { play::popup_examine(*ctx_); });
}

LineOutcome TerminalSession::take(const Words& w) {
    if (auto r = open_in_popup(w, 1); r.kind != Kind::Done) return r;
    // take and talk press the same popup button; the kind check in open_in_popup is what tells an
    // item from a character.
    return guarded([&] { play::popup_take_or_talk(*ctx_); });
}

LineOutcome TerminalSession::talk(const Words& w) {
    if (auto r = open_in_popup(w, 2); r.kind != Kind::Done) return r;
    return guarded([&] { play::popup_take_or_talk(*ctx_); });
}

LineOutcome TerminalSession::answer(const Words& w) {
    int k = 0;
    // Needs exactly one number from 1 to kMaxOptions; "answer 0", "answer x" and "answer 1 2" are
    // script errors.
    if (w.size() != 2 || !parse_int(w[1], k) || k < 1 || k > kMaxOptions) return wrong("answer needs a number from 1 to 5");
    if (!game_.screen.dialog_open) return refused("no conversation is open");
    // Refused when the open conversation does not offer that answer.
    if (!play::answer_offered(game_, k)) return refused("answer " + std::to_string(k) + " is not offered");
    return guarded([&] { play::click_answer(*ctx_, k); });
}

LineOutcome TerminalSession::backpack_action(const Words& w, void (*action)(ScriptContext&), bool closes_itself) {
    if (w.size() < 2) return wrong(std::string(w[0]) + " needs the name or ID of an item in the backpack");
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    // The backpack's rows in the order the backpack shows them; the item at list index i sits in
    // cell i + 1.
    const std::vector<int> rows = play::backpack_rows(game_);
    std::vector<std::string_view> ids, names;
    for (int row : rows) {
        ids.push_back(game_.library.items[row].id.view());
        names.push_back(game_.library.items[row].name.view());
    }
    const int index = first_match(ids, names, w.rest(0));
    if (index < 0) return refused(in_quotes(w.rest(0)) + " is not in the backpack");
    return guarded([&] {
        play::open_backpack(*ctx_);
        // Index 0 skips the click and leaves whatever open_backpack selects; any other item is
        // selected by clicking the centre of its cell.
        if (index > 0) {
            const play::Point corner = play::backpack_cell_origin(index + 1);
            play::backpack_select(*ctx_, corner.x + play::kSlotSize / 2, corner.y + play::kSlotSize / 2);
        }
        action(*ctx_);
        // The backpack is closed afterwards unless the action closes it itself, or the action has
        // closed the game screen.
        if (!closes_itself && game_.screen.game_screen_open) play::backpack_close(*ctx_);
    });
}

LineOutcome TerminalSession::use(const Words& w) {
    // use is the only backpack action that passes closes_itself as true.
    return backpack_action(w, [](ScriptContext& ctx) { play::backpack_use(ctx); }, true);
}
LineOutcome TerminalSession::inspect(const Words& w) { return backpack_action(w, play::backpack_examine, false); }
LineOutcome TerminalSession::drop(const Words& w) { return backpack_action(w, play::backpack_drop, false); }
LineOutcome TerminalSession::throw_(const Words& w) { return backpack_action(w, play::backpack_throw, false); }

// The save name is the rest of the line, spaces included. The game menu, then the save/load
// screen, are opened in the order the windows open them.
LineOutcome TerminalSession::save(const Words& w) {
    if (w.size() < 2) return wrong("save needs a name");
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    return guarded([&] {
        play::open_game_menu(*ctx_);
        play::open_save_load(*ctx_);
        play::save_from_screen(*ctx_, w.rest(0));
    });
}

// There is no need_game check, so a game can be loaded from the main menu; the game menu is opened
// only when a game is on.
LineOutcome TerminalSession::load(const Words& w) {
    if (w.size() < 2) return wrong("load needs a name");
    return guarded([&] {
        if (game_.screen.game_screen_open) play::open_game_menu(*ctx_);
        play::open_save_load(*ctx_);
        // The windows ask "load anyway?"; here the answer is yes, after the player has read why.
        if (const std::string report = play::changed_game_report(game_, w.rest(0)); !report.empty())
            out_ << "note: " << report << '\n';
        play::load_from_screen(*ctx_, w.rest(0));
        // Forgets any earlier game end, so "expect over" reflects the loaded game.
        frontend_.forget_game_end();
    });
}

LineOutcome TerminalSession::leave(const Words&) {
    if (auto r = need_game(); r.kind != Kind::Done) return r;
    return guarded([&] {
        play::open_game_menu(*ctx_);
        play::leave_game(*ctx_);
    });
}

LineOutcome TerminalSession::set(const Words& w) {
    struct Key {
        std::string_view word;
        bool Settings::*flag;
    };
    static constexpr std::array<Key, 4> kKeys{{{"fullscreen", &Settings::fullscreen},
                                               {"intro", &Settings::intro},
                                               {"sfx", &Settings::sfx},
                                               {"staticicons", &Settings::staticicons}}};
    // The search runs before the size check. This is harmless, because w[1] is an empty view when
    // the word is missing.
    const auto key = std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return k.word == w[1]; });
    if (w.size() != 3 || key == kKeys.end() || (w[2] != "on" && w[2] != "off"))
        return wrong("set needs one of fullscreen intro sfx staticicons, then on or off");
    // When the game's nosound switch is on, sfx is refused and the setting is left as it is.
    if (key->word == "sfx" && game_.switches.nosound) return refused("this game switches the sound setting off");
    return guarded([&] {
        // In a game, the settings screen is reached through the game menu, and play returns to the
        // game afterwards.
        const bool in_game = game_.screen.game_screen_open;
        if (in_game) play::open_game_menu(*ctx_);
        Settings boxes = play::open_settings(*ctx_);
        // Writes through the member pointer, so "set sfx off" sets boxes.sfx to false before the
        // settings are saved.
        boxes.*(key->flag) = w[2] == "on";
        play::save_settings(*ctx_, boxes);
        if (in_game) play::back_to_game(*ctx_);
    });
}

LineOutcome TerminalSession::help(const Words&) {
    print_help();
    return done();
}

// ---- Expectations -----------------------------------------------------------------------------

LineOutcome TerminalSession::expect(const Words& w) {
    // A bare "expect" has an empty second word, matches nothing and is reported as an unknown
    // expectation "".
    for (const Command& c : kExpectations)
        if (c.word == w[1]) return (this->*c.handler)(w);
    return wrong("unknown expectation " + in_quotes(w[1]));
}

LineOutcome TerminalSession::expect_room(const Words& w) {
    if (w.size() != 3) return wrong("expect room needs a room ID");
    // Compares the current room ID exactly, with case mattering.
    return check(game_.state.room == w[2], "room " + in_quotes(game_.state.room.view()));
}

LineOutcome TerminalSession::expect_score(const Words& w) {
    int n = 0;
    // parse_int accepts a sign, so "expect score -2" is valid.
    if (w.size() != 3 || !parse_int(w[2], n)) return wrong("expect score needs a number");
    return check(game_.state.score == n, "score " + std::to_string(game_.state.score));
}

LineOutcome TerminalSession::expect_status(const Words& w) {
    // Everything after "status", spaces included. It matches either the raw status or its
    // display_text form. With nothing given, the expected status is empty.
    const std::string_view wanted = w.rest(1);
    const std::string_view status = game_.state.status.view();
    return check(status == wanted || display_text(status) == wanted, "status " + in_quotes(display_text(status)));
}

LineOutcome TerminalSession::expect_carried(const Words& w) {
    if (w.size() != 3) return wrong("expect carried needs an item ID");
    // find_item gives 0 when no item has that ID, and an unknown ID is a script error, not a
    // failure.
    const int row = find_item(game_, w[2]);
    if (row == 0) return wrong("no item has the ID " + in_quotes(w[2]));
    const Item& item = game_.library.items[row];
    // An item counts as carried when its pos is "player".
    return check(item.pos == "player", in_quotes(w[2]) + " is at " + in_quotes(item.pos.view()));
}

LineOutcome TerminalSession::expect_not(const Words& w) {
    // Needs exactly four words, so an item or room ID cannot contain spaces.
    if (w.size() != 4 || (w[2] != "carried" && w[2] != "seen")) return wrong("expect not needs carried ITEM or seen ROOM");
    if (w[2] == "carried") {
        const int row = find_item(game_, w[3]);
        if (row == 0) return wrong("no item has the ID " + in_quotes(w[3]));
        return check(game_.library.items[row].pos != "player", in_quotes(w[3]) + " is carried");
    }
    const int r = find_room(game_, w[3]);
    if (r == 0) return wrong("no room has the ID " + in_quotes(w[3]));
    // seen is indexed by the room row that find_room returns.
    return check(!game_.seen[r], in_quotes(w[3]) + " is seen");
}

LineOutcome TerminalSession::expect_pos(const Words& w) {
    if (w.size() != 3 && w.size() != 4) return wrong("expect pos needs an item ID and at most one value");
    const int row = find_item(game_, w[2]);
    if (row == 0) return wrong("no item has the ID " + in_quotes(w[2]));
    const Item& item = game_.library.items[row];
    // With only three words, w[3] is empty, so the check asks that the item's pos be empty.
    return check(item.pos == w[3], "pos " + in_quotes(item.pos.view()));
}

LineOutcome TerminalSession::expect_exit(const Words& w) {
    const int d = direction_of(w[2]);
    if (w.size() != 4 || d == 0 || (w[3] != "open" && w[3] != "closed"))
        return wrong("expect exit needs a direction, then open or closed");
    // Checks the exits of the current room; a current room that cannot be found is a failure, not
    // a script error.
    const int r = find_room(game_, game_.state.room.view());
    if (r == 0) return failed("no current room");
    // enabled is indexed by the direction value d that direction_of returns.
    const bool open = game_.library.rooms[r].enabled[d];
    return check(open == (w[3] == "open"), std::string("the exit is ") + (open ? "open" : "closed"));
}

LineOutcome TerminalSession::expect_event(const Words& w) {
    if (w.size() != 4 || (w[3] != "enabled" && w[3] != "disabled"))
        return wrong("expect event needs an event ID, then enabled or disabled");
    const int row = find_event(game_, w[2]);
    if (row == 0) return wrong("no event has the ID " + in_quotes(w[2]));
    // The expected state comes from the fourth word: "enabled" or "disabled".
    const bool enabled = game_.library.events[row].enabled;
    return check(enabled == (w[3] == "enabled"), std::string("the event is ") + (enabled ? "enabled" : "disabled"));
}

LineOutcome TerminalSession::expect_seen(const Words& w) {
    if (w.size() != 3) return wrong("expect seen needs a room ID");
    const int r = find_room(game_, w[2]);
    if (r == 0) return wrong("no room has the ID " + in_quotes(w[2]));
    return check(game_.seen[r], in_quotes(w[2]) + " is not seen");
}

LineOutcome TerminalSession::expect_shown(const Words& w) {
    if (w.size() != 3) return wrong("expect shown needs a text block name");
    // Without any message window shown, there is no last message to compare.
    if (!frontend_.message_shown()) return failed("no message window was shown");
    return check(frontend_.last_message() == w[2], "the last message showed " + in_quotes(frontend_.last_message()));
}

LineOutcome TerminalSession::expect_dialog(const Words& w) {
    if (w.size() != 3) return wrong("expect dialog needs a dialog ID");
    if (!game_.screen.dialog_open) return failed("no dialog is open");
    const int d = game_.screen.dlgidx;
    // A dialog index outside 1 to dialogcount reports an empty ID, which no non-empty expected ID
    // matches.
    const std::string_view id = d >= 1 && d <= game_.library.dialogcount ? game_.library.dialogs[d].id.view() : "";
    return check(id == w[2], "dialog " + in_quotes(id));
}

LineOutcome TerminalSession::expect_no(const Words& w) {
    if (w.size() != 3 || w[2] != "dialog") return wrong("expect no needs dialog");
    // Holds whenever no dialog is open; otherwise the failure names the open dialog.
    if (!game_.screen.dialog_open) return done();
    const int d = game_.screen.dlgidx;
    return failed("dialog " + in_quotes(d >= 1 && d <= game_.library.dialogcount ? game_.library.dialogs[d].id.view() : "")
                  + " is open");
}

LineOutcome TerminalSession::expect_over(const Words& w) {
    if (w.size() != 2) return wrong("expect over takes nothing after it");
    // Won or lost: the marker, or the summary of a game that has since returned to the menu.
    return check(game_.over || frontend_.game_ended(), "the game is not over");
}

LineOutcome TerminalSession::expect_menu(const Words& w) {
    if (w.size() != 2) return wrong("expect menu takes nothing after it");
    // The main menu is expected exactly when the game screen is closed.
    return check(!game_.screen.game_screen_open, "the game screen is open");
}

LineOutcome TerminalSession::expect_playing(const Words& w) {
    if (w.size() != 2) return wrong("expect playing takes nothing after it");
    // The opposite of expect menu: the game screen must be open.
    return check(game_.screen.game_screen_open, "the game screen is closed");
}

LineOutcome TerminalSession::expect_error(const Words& w) {
    // Fails when no error was raised since the last command that cleared it.
    if (!error_raised_) return failed("no error");
    const std::string_view wanted = w.rest(1);
    // The expected text only has to occur somewhere in the error. An empty text therefore accepts
    // any error, since find of "" returns 0.
    return check(last_error_.find(wanted) != std::string::npos, "error " + in_quotes(last_error_));
}

}  // namespace zorvanka::cli
