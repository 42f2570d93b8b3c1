// The sections of the diagnostic log, byte for byte as game authors know them.
#include "engine/log.h"

#include <functional>

#include "engine/loaders.h"

namespace zorvanka {

namespace {

// Builds the diagnostic log's sections as text. A Section gathers lines, each ended in CR LF, with
// typed overloads that print a bool as TRUE or FALSE and a long in decimal. Each writer puts a
// blank line and a two-line header first. It then adds one block per table row, from 1 through its
// count, and ends with a count line. log_section finds the writer by name through kSections and
// runs it. It then appends the load notes that belong to that section's file and returns the
// bytes.
class Section {
public:
    // Texts are written as stored; every line ends in CR LF.
    Section& line(std::string_view text = {}) {
        out_ += text;
        out_ += "\r\n";
        return *this;
    }
    // The value goes through the one-argument line, so it is the value that gets the CR LF ending,
    // directly after the label.
    Section& line(std::string_view label, std::string_view value) {
        out_ += label;
        return line(value);
    }
    // Callers wrap int counts as long{...}: a plain int would be ambiguous between this overload
    // and the bool one, since both are conversions of the same rank.
    Section& line(std::string_view label, long value) { return line(label, std::to_string(value)); }
    Section& line(std::string_view label, bool value) { return line(label, flag(value)); }
    static std::string_view flag(bool b) { return b ? "TRUE" : "FALSE"; }
    // Moves the buffer out, so it is called once, after the last line.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

void about(const Game& game, Section& s) {
    const Library& lib = game.library;
    s.line().line("About module init").line("-----------------");
    s.line("Game name: ", lib.name.view());
    s.line("Author name: ", lib.author.view());
    s.line("Date: ", lib.date.view());
    s.line("Ver: ", lib.ver.view());
    s.line("Start: ", lib.start.view());
    s.line("Desc: ", lib.desc.view());
}

void items(const Game& game, Section& s) {
    const Library& lib = game.library;
    s.line().line("Item module init").line("----------//----");
    // Rows are read from index 1 through itemcount, so the tables are indexed from 1. The same
    // holds for every table below.
    for (int i = 1; i <= lib.itemcount; ++i) {
        const Item& item = lib.items[static_cast<std::size_t>(i)];
        s.line("Item name (ID): ", item.id.view());
        s.line("Description: ", item.desc.view());
        s.line("Position: ", item.pos.view());
        s.line("Mov: ", item.mov);
        s.line();
    }
    s.line("Items count:", long{lib.itemcount});
}

void rooms(const Game& game, Section& s) {
    const Library& lib = game.library;
    s.line().line("Room module init").line("----------------");
    for (int i = 1; i <= lib.roomcount; ++i) {
        const Room& room = lib.rooms[static_cast<std::size_t>(i)];
        // ID and name share one line, joined as "ID / name".
        s.line("Roomm ID / name: ", room.id.str() + " / " + room.name.str());
        s.line("Description: ", room.text.view());
        std::string enabled, paths;
        // Each flag and each exit is followed by a space, so both lines end in one. With six
        // directions, a room with only north open gives "TRUE FALSE FALSE FALSE FALSE FALSE ".
        for (std::size_t d = 1; d <= kDirections; ++d) {
            enabled.append(Section::flag(room.enabled[d])).push_back(' ');
            paths.append(room.exits[d].view()).push_back(' ');
        }
        s.line("Enabled (1-6): ", enabled);
        s.line("Paths (1-6): ", paths);
        s.line();
    }
    // The leading line() puts a second blank line before the count, after the one that ends the
    // last room.
    s.line().line("Rooms count:", long{lib.roomcount});
}

void events(const Game& game, Section& s) {
    const Library& lib = game.library;
    s.line().line("Event module init").line("-----------------");
    long total = 0;
    for (int i = 1; i <= lib.eventcount; ++i) {
        const Event& event = lib.events[static_cast<std::size_t>(i)];
        s.line("Event name (ID): ", event.id.view());
        s.line("Enabled: ", event.enabled);
        s.line("Switch: ", event.switch_.view());
        s.line("Room: ", event.room.view());
        s.line("Item: ", event.item.view());
        s.line("Score: ", long{event.score});
        // The loop stops at kMaxActs as well as actcount, so an actcount above the table's size
        // prints only kMaxActs acts.
        for (int k = 1; k <= event.actcount && k <= kMaxActs; ++k) {
            const Action& a = event.acts[static_cast<std::size_t>(k)];
            // Each act is printed bare, with no label, as cmd-arg1-arg2.
            s.line(a.cmd.str() + "-" + a.arg1.str() + "-" + a.arg2.str());
        }
        s.line();
        // Scores are summed over every event, enabled or not. Events scoring 5 and 10 give "Total
        // score:15".
        total += event.score;
    }
    s.line("Total score:", total);
    s.line("Events count:", long{lib.eventcount});
}

void texts(const Game& game, Section& s) {
    const TextBlocks& t = game.library.texty;
    s.line().line("Text module init").line("----------------");
    // The texts section gives only totals, never the blocks themselves.
    s.line("Block count: ", long{t.total});
    s.line("Max. line count per block: ", long{t.max});
}

void npcs(const Game& game, Section& s) {
    const Library& lib = game.library;
    s.line().line("NPC module init").line("----------//----");
    for (int i = 1; i <= lib.npccount; ++i) {
        const Npc& npc = lib.npcs[static_cast<std::size_t>(i)];
        s.line("NPC name (ID): ", npc.id.view());
        s.line("NPC name: ", npc.name.view());
        s.line("Enabled: ", npc.enabled);
        s.line("Description: ", npc.desc.view());
        s.line("Graph: ", npc.graph.view());
        s.line("Position: ", npc.pos.view());
        s.line("Auto start dialog: ", npc.auto_.view());
        s.line("Dialog: ", npc.dialog.view());
        s.line();
    }
    s.line("NPCs count:", long{lib.npccount});
}

void dialogs(const Game& game, Section& s) {
    const Library& lib = game.library;
    s.line().line("Dialog module init").line("----------//----");
    for (int i = 1; i <= lib.dialogcount; ++i) {
        const Dialog& dialog = lib.dialogs[static_cast<std::size_t>(i)];
        s.line("Dialog ID: ", dialog.id.view());
        s.line("Enabled: ", dialog.enabled);
        s.line("Actor: ", dialog.actor.view());
        s.line("Txt count: ", long{dialog.txtcount});
        s.line("Options count: ", long{dialog.optcount});
        s.line();
    }
    s.line("Dialogs count:", long{lib.dialogcount});
}

void maps(const Game& game, Section& s) {
    s.line().line("Maps module init").line("----------//----");
    // Map locations come from game.locs and game.loccount, not from the library.
    for (int i = 1; i <= game.loccount; ++i) {
        const Loc& loc = game.locs[static_cast<std::size_t>(i)];
        s.line("Room ID: ", loc.room.view());
        s.line("Map no: ", long{loc.map});
        s.line("Px,Py: ", std::to_string(loc.x) + " " + std::to_string(loc.y));
        s.line("Sx,Sy: ", std::to_string(loc.width) + " " + std::to_string(loc.height));
        s.line();
    }
    s.line("Map locations count:", long{game.loccount});
}

struct SectionKind {
    std::string_view name;
    std::string_view file;
    void (*write)(const Game&, Section&);
};

const SectionKind kSections[] = {
    {"about", "about.dat", about},       {"items", "items.dat", items}, {"rooms", "rooms.dat", rooms},
    {"events", "events.dat", events},    {"texts", "texts.dat", texts}, {"NPCs", "NPCs.dat", npcs},
    {"dialogs", "dialogs.dat", dialogs}, {"maps", "maps.dat", maps},
};

}  // namespace

// Searches kSections by name. A name with no match returns an empty string, so a caller that
// appends it writes nothing.
std::string log_section(const Game& game, std::string_view section) {
    for (const SectionKind& kind : kSections) {
        if (kind.name != section) continue;
        Section s;
        kind.write(game, s);
        // Lines the loader ignored (a table over its capacity) follow their file's section, so
        // an author sees them where the rows stop; a game within its capacities has none.
        const std::string prefix = data_file_name(kind.file) + ":";
        // Notes are stored as "FILE:LINE: message". The prefix "game/items.dat:" keeps only this
        // file's notes, and each one is printed whole after "Ignored: ".
        for (const std::string& note : game.load_notes)
            if (note.starts_with(prefix)) s.line("Ignored: ", note);
        return s.take();
    }
    return {};
}

}  // namespace zorvanka
