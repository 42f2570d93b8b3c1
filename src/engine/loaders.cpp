// The loaders of the data files and of msg.txt: tables from key to what the key sets.
#include "engine/loaders.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/data_text.h"
#include "engine/datafile.h"

namespace zorvanka {

namespace {

namespace fs = std::filesystem;

// Reading a data file clears the game-over flag, and its notes of an earlier load go.
const fs::path& begin_reading(Game& game, const std::string& name, const fs::path& path) {
    game.over = false;
    const std::string prefix = name + ":";
    std::erase_if(game.load_notes, [&](const std::string& n) { return n.starts_with(prefix); });
    return path;
}

// Edits between two words, a swap of neighbours counting as one ("nmae" is one from "name").
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The known key nearest to a misspelt one: one edit in three letters at most; empty when none.
std::string_view nearest_key(std::string_view word, std::span<const std::string_view> known) {
    if (word.size() > 40) return {};  // no key is that long; spare the table
    const std::size_t allowed = std::max<std::size_t>(1, word.size() / 3);
    std::string_view best;
    std::size_t best_distance = allowed + 1;
    for (std::string_view k : known) {
        const std::size_t d = edit_distance(word, k);
        if (d < best_distance) best = k, best_distance = d;
    }
    return best;
}

// One reading of one file: the reader, plus where notes and check's observer go.
class Pass {
public:
    Pass(Game& game, const std::string& name, const fs::path& path, LoadObserver* observer)
        : game_(game), observer_(observer), reader_(begin_reading(game, name, path), name) {}

    Pass(Game& game, std::string_view data_file, LoadObserver* observer)
        : Pass(game, data_file_name(data_file), game_path(game, data_file_name(data_file)), observer) {}

    Game& game() { return game_; }
    DataFileReader& reader() { return reader_; }

    std::string_view key() const { return reader_.word(1); }
    int wordcount() const { return reader_.wordcount(); }
    std::string_view arg(int n) const { return reader_.arg(n); }
    // The value kinds of the formats: word 2, the rest of the line, a "yes" flag, a number.
    std::string_view word() const { return reader_.arg(2); }
    std::string rest() const { return reader_.rest_of_line(); }
    bool yes() const { return reader_.arg(2) == "yes"; }
    std::int32_t number(int n) const { return reader_.number(n); }

    // Sets a text field, which keeps its first N bytes.
    template <std::size_t N>
    void set(Text<N>& field, std::string_view value) {
        field = value;
        if (value.size() > N) cut(value, N, "its field keeps");
    }
    // Authors count characters, fields count bytes: a UTF-8 value longer than its field loses
    // its end, maybe inside a character. Check is told once per line; the bytes stay as read.
    void cut(std::string_view value, std::size_t keeps, std::string_view what_keeps) {
        if (!observer_ || cut_told_ || !has_non_ascii(value) || !is_utf8(value)) return;
        cut_told_ = true;
        warn("the UTF-8 text '" + std::string(value) + "' is " + std::to_string(value.size()) +
             " bytes, more than the " + std::to_string(keeps) + " " + std::string(what_keeps) +
             "; it shows as '" + display_text(value.substr(0, keeps)) + "'");
    }

    // Whether the current line's key is one of `known`. Other lines are ignored, as the formats
    // say, but check is told, with the nearest key when one is that close (a misspelling), and
    // about tabs, which the reader does not take for spaces.
    bool known_key(std::span<const std::string_view> known) {
        const std::string_view k = key();
        const bool tab = reader_.raw_line().find('\t') != std::string_view::npos;
        if (tab) warn("the words are separated by a tab, which does not separate words; use spaces");
        if (std::find(known.begin(), known.end(), k) != known.end()) return true;
        if (tab && k.find('\t') != std::string_view::npos) return false;  // the tab says it already
        const std::string_view near = nearest_key(k, known);
        warn("unknown key '" + std::string(k) + "'" +
             (near.empty() ? std::string() : " (did you mean '" + std::string(near) + "'?)") +
             "; the line is ignored");
        return false;
    }

    // Runs `apply` for every line that has words. A bad value stops the load, unless the
    // observer lets it go on after that line.
    template <typename Apply>
    void each_line(Apply&& apply, bool note_dropped_words = true) {
        while (reader_.next_line()) {
            if (reader_.wordcount() == 0) continue;
            ignored_ = false;
            part_ = 0;
            cut_told_ = false;
            if (note_dropped_words && reader_.words_dropped())
                note("more than 20 words; the words after the 20th are ignored");
            for (int n = 1; n <= reader_.wordcount(); ++n)
                if (reader_.whole_word(n).size() > kWordBytes)
                    cut(reader_.whole_word(n), kWordBytes, "a word keeps");
            try {
                apply();
            } catch (const DataFileError& error) {
                if (!observer_ || !observer_->go_on_after(error)) throw;
            }
        }
    }

    // The current line is ignored, and why.
    void ignore(const std::string& message) {
        ignored_ = true;
        note(message);
    }
    void note(const std::string& message) {
        game_.load_notes.push_back(reader_.display_name() + ":" + std::to_string(reader_.line_number()) +
                                   ": " + message);
        if (observer_) observer_->ignored(reader_.display_name(), reader_.line_number(), message);
    }
    // A line that loads, but likely not as meant: only check hears of it.
    void warn(const std::string& message) {
        if (observer_) observer_->warned(reader_.display_name(), reader_.line_number(), message);
    }
    // Which part of a row the current line set (act number, direction ...), for the observer.
    void part(int p) { part_ = p; }
    // The current line set something in `row`, unless it was ignored.
    void applied(int row) {
        if (observer_ && !ignored_)
            observer_->applied(reader_.display_name(), reader_.line_number(), key(), row, part_);
    }

private:
    Game& game_;
    LoadObserver* observer_;
    DataFileReader reader_;
    bool ignored_ = false;
    bool cut_told_ = false;
    int part_ = 0;
};

// One key of a file and what it sets in the row (or the whole game) that the line fills.
template <typename Target>
struct Key {
    std::string_view key;
    void (*apply)(Target& target, Pass& line);
};

// Files of records: the first key starts a new row, the others fill the row started last.
template <typename Row, std::size_t Size>
void read_records(Pass& pass, std::array<Row, Size>& rows, std::uint8_t& count,
                  std::span<const Key<Row>> keys, std::string_view rows_name) {
    constexpr int capacity = static_cast<int>(Size) - 1;
    const std::string_view record_key = keys.front().key;
    int current = 0;             // 0: no row to fill
    bool over_capacity = false;  // the fields of an ignored row go with it, without more notes
    std::vector<std::string_view> known;
    for (const Key<Row>& k : keys) known.push_back(k.key);
    pass.each_line([&] {
        const std::string_view key = pass.key();
        if (!pass.known_key(known)) return;  // unknown keys are ignored
        if (key == record_key) {
            if (count >= capacity) {
                pass.ignore("more than " + std::to_string(capacity) + " " + std::string(rows_name) +
                            "; this one is ignored");
                current = 0;
                over_capacity = true;
                return;
            }
            current = ++count;
            keys.front().apply(rows[static_cast<std::size_t>(current)], pass);
            pass.applied(current);
            return;
        }
        const auto found =
            std::find_if(keys.begin() + 1, keys.end(), [&](const Key<Row>& k) { return k.key == key; });
        if (current == 0) {
            if (!over_capacity)
                pass.ignore("'" + std::string(key) + "' before the first '" + std::string(record_key) +
                            "' is ignored");
            return;
        }
        found->apply(rows[static_cast<std::size_t>(current)], pass);
        pass.applied(current);
    });
}

// Files of one record (about.dat): every key sets a field of the game.
void read_fields(Pass& pass, std::span<const Key<Game>> keys) {
    std::vector<std::string_view> known;
    for (const Key<Game>& k : keys) known.push_back(k.key);
    pass.each_line([&] {
        const std::string_view key = pass.key();
        if (!pass.known_key(known)) return;
        const auto found =
            std::find_if(keys.begin(), keys.end(), [&](const Key<Game>& k) { return k.key == key; });
        found->apply(pass.game(), pass);
        pass.applied(0);
    });
}

// Only the one-letter words name a direction; anything else is north.
int path_direction(std::string_view word) {
    static constexpr std::pair<std::string_view, int> kLetters[] = {
        {"s", kSouth}, {"w", kWest}, {"e", kEast}, {"u", kUp}, {"d", kDown}};
    for (const auto& [letter, d] : kLetters)
        if (word == letter) return d;
    return kNorth;
}

// Numbers kept to 8 or 16 bits keep their low bits, negative ones too (two's complement).
std::uint8_t low_byte(std::int64_t v) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) & 0xFFu);
}
std::uint16_t low_word(std::int64_t v) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu);
}

const Key<Game> kAboutKeys[] = {
    {"name", [](Game& g, Pass& p) { p.set(g.library.name, p.rest()); }},
    {"author", [](Game& g, Pass& p) { p.set(g.library.author, p.rest()); }},
    {"date", [](Game& g, Pass& p) { p.set(g.library.date, p.rest()); }},
    {"ver", [](Game& g, Pass& p) { p.set(g.library.ver, p.rest()); }},
    {"start", [](Game& g, Pass& p) { p.set(g.library.start, p.word()); }},
    {"desc", [](Game& g, Pass& p) { p.set(g.library.desc, p.word()); }},
    {"log", [](Game& g, Pass&) { g.switches.log = true; }},
    {"nograph", [](Game& g, Pass&) { g.switches.nograph = true; }},
    {"notext", [](Game& g, Pass&) { g.switches.notext = true; }},
    {"nosound", [](Game& g, Pass&) { g.switches.nosound = true; }},
};

const Key<Item> kItemKeys[] = {
    {"item", [](Item& r, Pass& p) { p.set(r.id, p.word()); }},
    {"desc", [](Item& r, Pass& p) { p.set(r.desc, p.word()); }},
    {"graph", [](Item& r, Pass& p) { p.set(r.graph, p.word()); }},
    {"name", [](Item& r, Pass& p) { p.set(r.name, p.rest()); }},
    {"pos", [](Item& r, Pass& p) { p.set(r.pos, p.word()); }},
    {"mov", [](Item& r, Pass& p) { r.mov = p.yes(); }},
};

const Key<Room> kRoomKeys[] = {
    {"room", [](Room& r, Pass& p) { p.set(r.id, p.word()); }},
    {"name", [](Room& r, Pass& p) { p.set(r.name, p.rest()); }},
    {"text", [](Room& r, Pass& p) { p.set(r.text, p.word()), p.set(r.graph, p.word()); }},
    {"graph", [](Room& r, Pass& p) { p.set(r.graph, p.word()); }},
    // path DIRECTION STATE TARGET: the target only when the line has exactly these four words.
    {"path",
     [](Room& r, Pass& p) {
         const int d = path_direction(p.arg(2));
         r.enabled[static_cast<std::size_t>(d)] = p.arg(3) == "e";
         p.set(r.exits[static_cast<std::size_t>(d)], p.wordcount() == 4 ? p.arg(4) : "No");
         p.part(d);
     }},
};

const Key<Event> kEventKeys[] = {
    {"event", [](Event& r, Pass& p) { p.set(r.id, p.word()); }},
    {"enabled", [](Event& r, Pass& p) { r.enabled = p.yes(); }},
    {"switch", [](Event& r, Pass& p) { p.set(r.switch_, p.word()); }},
    {"room", [](Event& r, Pass& p) { p.set(r.room, p.word()); }},
    {"item", [](Event& r, Pass& p) { p.set(r.item, p.word()); }},
    {"score", [](Event& r, Pass& p) { r.score = low_word(p.number(2)); }},
    // act CMD [ARG1 [ARG2]]: an argument the line does not give keeps what the slot held.
    {"act",
     [](Event& r, Pass& p) {
         if (r.actcount >= kMaxActs)
             return p.ignore("more than 8 'act' lines in event '" + r.id.str() + "'; this one is ignored");
         Action& a = r.acts[++r.actcount];
         p.set(a.cmd, p.arg(2));
         if (p.wordcount() > 2) p.set(a.arg1, p.arg(3));
         if (p.wordcount() > 3) p.set(a.arg2, p.arg(4));
         p.part(r.actcount);
     }},
};

const Key<Npc> kNpcKeys[] = {
    {"npc", [](Npc& r, Pass& p) { p.set(r.id, p.word()); }},
    {"enabled", [](Npc& r, Pass& p) { r.enabled = p.yes(); }},
    {"auto", [](Npc& r, Pass& p) { p.set(r.auto_, p.word()); }},
    {"name", [](Npc& r, Pass& p) { p.set(r.name, p.rest()); }},
    {"dialog", [](Npc& r, Pass& p) { p.set(r.dialog, p.word()); }},
    {"desc", [](Npc& r, Pass& p) { p.set(r.desc, p.word()); }},
    {"graph", [](Npc& r, Pass& p) { p.set(r.graph, p.word()); }},
    {"pos", [](Npc& r, Pass& p) { p.set(r.pos, p.word()); }},
};

const Key<Dialog> kDialogKeys[] = {
    {"dialog", [](Dialog& r, Pass& p) { p.set(r.id, p.word()); }},
    {"actor", [](Dialog& r, Pass& p) { p.set(r.actor, p.word()); }},
    {"enabled", [](Dialog& r, Pass& p) { r.enabled = p.yes(); }},
    {"txt",
     [](Dialog& r, Pass& p) {
         if (r.txtcount >= kMaxDialogLines)
             return p.ignore("more than 8 'txt' lines in dialog '" + r.id.str() + "'; this one is ignored");
         p.set(r.txt[++r.txtcount], p.word());
         p.part(r.txtcount);
     }},
    // opt TEXT NEXT: a missing word counts as empty.
    {"opt",
     [](Dialog& r, Pass& p) {
         if (r.optcount >= kMaxOptions)
             return p.ignore("more than 5 'opt' lines in dialog '" + r.id.str() + "'; this one is ignored");
         DialogOption& o = r.opts[++r.optcount];
         p.set(o.text, p.arg(2));
         p.set(o.next, p.arg(3));
         p.part(r.optcount);
     }},
};

}  // namespace

void load_about(Game& game, LoadObserver* observer) {
    Pass pass(game, "about.dat", observer);
    game.switches = {};
    read_fields(pass, kAboutKeys);
}

void load_items(Game& game, LoadObserver* observer) {
    Pass pass(game, "items.dat", observer);
    Library& lib = game.library;
    lib.itemcount = 0;
    for (int i = 1; i <= kMaxItems; ++i) {
        Item& item = lib.items[static_cast<std::size_t>(i)];
        item.desc.clear(), item.graph.clear(), item.name.clear();  // id, pos and mov stay
    }
    read_records(pass, lib.items, lib.itemcount, std::span<const Key<Item>>(kItemKeys), "items");
}

void load_rooms(Game& game, LoadObserver* observer) {
    Pass pass(game, "rooms.dat", observer);
    Library& lib = game.library;
    lib.roomcount = 0;
    for (int i = 1; i <= kMaxRooms; ++i) {
        Room& room = lib.rooms[static_cast<std::size_t>(i)];
        room.name.clear(), room.text.clear(), room.graph.clear();  // id, enabled and exits stay
    }
    read_records(pass, lib.rooms, lib.roomcount, std::span<const Key<Room>>(kRoomKeys), "rooms");
}

void load_events(Game& game, LoadObserver* observer) {
    Library& lib = game.library;
    // Only these two are reset: the other fields of a row keep their values, so an event that
    // play enabled stays enabled when events.dat does not say otherwise.
    for (int i = 1; i <= kMaxEvents; ++i) {
        lib.events[static_cast<std::size_t>(i)].actcount = 0;
        lib.events[static_cast<std::size_t>(i)].score = 0;
    }
    Pass pass(game, "events.dat", observer);
    lib.eventcount = 0;
    read_records(pass, lib.events, lib.eventcount, std::span<const Key<Event>>(kEventKeys), "events");
}

void load_texts(Game& game, LoadObserver* observer) {
    Pass pass(game, "texts.dat", observer);
    TextBlocks& t = game.library.texty;
    // Every `max` empties total x max arrays, but what it empties is thrown away by the next
    // `max`: the blocks since the last one are kept apart and the arrays built once, when the
    // file ends or a bad line stops it, so that a file alternating sizes costs no more than one.
    struct Sizing {
        std::size_t total = 0;
        std::size_t max = 0;
    };
    std::optional<Sizing> sized;  // by the last `max` read in this file
    std::vector<std::pair<Text<20>, std::vector<Text<100>>>> kept;  // the blocks since that `max`
    std::size_t block = 0;  // counted from that `max`
    std::size_t line = 0;
    bool inside = false;
    bool storing = false;  // the current block has a place in the arrays
    std::string block_name;
    std::string text;
    const auto build = [&] {
        if (!sized) return;
        t.names.assign(sized->total, Text<20>{});
        t.lines.assign(sized->total, std::vector<Text<100>>(sized->max));
        for (std::size_t b = 0; b < kept.size(); ++b) {
            t.names[b] = kept[b].first;
            std::copy(kept[b].second.begin(), kept[b].second.end(), t.lines[b].begin());
        }
    };
    const auto read_line = [&] {
        const std::string_view key = pass.key();
        if (!inside) {
            static constexpr std::string_view kTextKeys[] = {"total", "max", "txt"};
            if (!pass.known_key(kTextKeys)) return;
            if (key == "total") {
                t.total = low_byte(pass.number(2));
            } else if (key == "max") {
                t.max = low_byte(pass.number(2));
                sized = Sizing{t.total, t.max};
                kept.clear();
                block = 0;  // fresh arrays: the blocks that count are those after `max`
            } else {  // txt
                block_name = std::string(pass.arg(2));
                line = 0;
                inside = true;
                storing = sized && block < sized->total;
                if (storing) {
                    kept.emplace_back();
                    pass.set(kept.back().first, block_name);
                } else {
                    pass.ignore(sized ? "more than " + std::to_string(sized->total) + " text blocks; block '" +
                                            block_name + "' is ignored"
                                      : "text block '" + block_name + "' before 'max' is ignored");
                    return;
                }
            }
            pass.applied(static_cast<int>(block));
            return;
        }
        if (key == "<end>") {
            ++block;
            line = 0;
            inside = false;
            return;
        }
        if (!storing) return;  // the block itself was noted
        if (line >= sized->max) {
            pass.ignore("more than " + std::to_string(sized->max) + " lines in block '" + block_name +
                        "'; this line is ignored");
            return;
        }
        std::vector<Text<100>>& lines = kept[block].second;
        if (key == "<br>") {
            lines.emplace_back(" ");
        } else {
            // word 1 + " " + the rest of the line, built in one reused buffer: texts.dat is
            // most of a game's data.
            text.assign(key);
            text += ' ';
            for (int n = 2; n <= pass.wordcount(); ++n) {
                if (n > 2) text += ' ';
                text += pass.arg(n);
            }
            pass.set(lines.emplace_back(), text);
        }
        ++line;
    };
    try {
        pass.each_line(read_line);
    } catch (...) {
        build();  // what was read up to the bad line holds, as it always has
        throw;
    }
    build();
}

void load_npcs(Game& game, LoadObserver* observer) {
    Pass pass(game, "NPCs.dat", observer);
    Library& lib = game.library;
    lib.npccount = 0;  // no field is emptied
    read_records(pass, lib.npcs, lib.npccount, std::span<const Key<Npc>>(kNpcKeys), "characters");
}

void load_dialogs(Game& game, LoadObserver* observer) {
    Library& lib = game.library;
    for (int i = 1; i <= kMaxDialogs; ++i) {
        lib.dialogs[static_cast<std::size_t>(i)].txtcount = 0;
        lib.dialogs[static_cast<std::size_t>(i)].optcount = 0;
    }
    Pass pass(game, "dialogs.dat", observer);
    lib.dialogcount = 0;
    read_records(pass, lib.dialogs, lib.dialogcount, std::span<const Key<Dialog>>(kDialogKeys), "dialogs");
}

void load_maps(Game& game, LoadObserver* observer) {
    // Reset first, so that even a failed load leaves the seen flags cleared.
    game.loccount = 0;
    for (int i = 1; i <= kMaxLocs; ++i) game.locs[static_cast<std::size_t>(i)] = Loc{{}, 0, 0, 0, 320, 300};
    std::fill(game.seen.begin(), game.seen.end(), false);

    Pass pass(game, "maps.dat", observer);
    // loc ROOM MAP COLUMN ROW: a grid of places 100 wide and 64 high, counted from 1.
    pass.each_line([&] {
        static constexpr std::string_view kMapKeys[] = {"loc"};
        if (!pass.known_key(kMapKeys)) return;
        if (game.loccount >= kMaxLocs) return pass.ignore("more than 64 map places; this one is ignored");
        // A short line would otherwise stop the whole load-all before msg.txt is read.
        if (pass.wordcount() < 5)
            return pass.ignore("a 'loc' line needs a room, a map, a column and a row; this one is ignored");
        // 64-bit arithmetic on 32-bit numbers: (column - 1) * 100 cannot overflow.
        const std::int64_t map = pass.number(3);
        const std::int64_t column = pass.number(4);
        const std::int64_t row = pass.number(5);
        Loc& loc = game.locs[++game.loccount];
        pass.set(loc.room, pass.arg(2));
        loc.map = low_byte(map);
        loc.x = low_word((column - 1) * 100 + 1);
        loc.y = low_word((row - 1) * 64 + 1);
        loc.width = 100;
        loc.height = 64;
        pass.applied(game.loccount);
    });
}

void load_messages(Game& game, LoadObserver* observer) {
    Pass pass(game, "msg.txt", game_path(game, "msg.txt"), observer);
    // Message n is the n-th kept line, as written, spaces included; numbering starts afresh.
    int n = 1;
    DataFileReader& reader = pass.reader();
    while (reader.next_line()) {
        const std::string_view line = reader.raw_line().substr(0, 80);
        if (line.empty() || is_comment_line(line)) continue;
        if (reader.raw_line().size() > 80) pass.cut(reader.raw_line(), 80, "a message keeps");
        if (n > kMaxMessages) {
            pass.note("more than 80 messages; this line is ignored");
            continue;
        }
        game.msg[static_cast<std::size_t>(n++)] = line;
    }
}

}  // namespace zorvanka
