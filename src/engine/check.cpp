// `zorvanka check`: loads a game without stopping at errors, then cross-checks every name it uses.
#include "engine/check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "engine/database.h"
#include "engine/errors.h"
#include "engine/file_bytes.h"
#include "engine/game_paths.h"
#include "engine/loaders.h"
#include "engine/media_check.h"
#include "engine/script.h"

namespace zorvanka {

namespace {

namespace fs = std::filesystem;

// These strings key missing_, the Watcher's line lookups and the sort order. A line is found only
// when the file string here equals the one the loaders passed to the observer.
const std::string kAbout = data_file_name("about.dat");
const std::string kItems = data_file_name("items.dat");
const std::string kRooms = data_file_name("rooms.dat");
const std::string kEvents = data_file_name("events.dat");
const std::string kTexts = data_file_name("texts.dat");
const std::string kNpcs = data_file_name("NPCs.dat");
const std::string kDialogs = data_file_name("dialogs.dat");
const std::string kMaps = data_file_name("maps.dat");
const std::string kMessages = "msg.txt";

// How each kind of name is judged: the data file its things come from (when that file could not
// be read, its names are not judged), what a message calls the kind, and the lookup. Kinds not
// listed here (free words, and pictures and sounds, which are files) are not looked up.
struct NameRule {
    NameKind kind;
    const std::string* file;  // nullptr: no data file defines them
    std::string_view called;
    // Returns true when the game defines name as a thing of this kind.
    bool (*exists)(const Game& game, std::string_view name);
};

// Text blocks count as found when find_text_block returns 0 or more. The other kinds count as
// found when the returned row is not 0. A direction has no data file, so it is judged even when
// some file failed to load.
const NameRule kNameRules[] = {
    {NameKind::room, &kRooms, "room", [](const Game& g, std::string_view n) { return find_room(g, n) != 0; }},
    {NameKind::item, &kItems, "item", [](const Game& g, std::string_view n) { return find_item(g, n) != 0; }},
    {NameKind::event, &kEvents, "event", [](const Game& g, std::string_view n) { return find_event(g, n) != 0; }},
    {NameKind::text_block, &kTexts, "text block",
     [](const Game& g, std::string_view n) { return find_text_block(g, n) >= 0; }},
    {NameKind::character, &kNpcs, "character", [](const Game& g, std::string_view n) { return find_npc(g, n) != 0; }},
    {NameKind::dialog, &kDialogs, "dialog",
     [](const Game& g, std::string_view n) { return find_dialog(g, n) != 0; }},
    {NameKind::place, &kRooms, "room, 'player' or 'none'",
     [](const Game& g, std::string_view n) { return n == "player" || n == "none" || find_room(g, n) != 0; }},
    {NameKind::direction, nullptr, "direction", [](const Game&, std::string_view n) { return is_direction_word(n); }},
};

// A linear search. It returns nullptr for kinds without a rule, and expect then accepts any name.
const NameRule* name_rule(NameKind kind) {
    for (const NameRule& rule : kNameRules)
        if (rule.kind == kind) return &rule;
    return nullptr;
}

// Each name is checked as graph/interface/<name>.bmp, in the role that interface_picture_role
// gives it.
const std::string_view kInterfacePictures[] = {
    "glogo",   "hlogo",   "back1", "back2", "back3",  "back4", "back5", "back6", "back7",
    "options", "examine", "batoh", "mapa",  "pickup", "talk",  "exit",  "use",   "drop",
    "throw",   "n",       "s",     "w",     "e",      "hore",  "dole"};

// The interface's sounds: the effects of the clicks and actions, and the music of the start and
// of the game's end.
const std::pair<std::string_view, SoundRole> kSounds[] = {
    {"bmenu", SoundRole::effect}, {"bgame", SoundRole::effect},   {"take", SoundRole::effect},
    {"walk", SoundRole::effect},  {"examine", SoundRole::effect}, {"use", SoundRole::effect},
    {"start", SoundRole::music},  {"win", SoundRole::music},      {"loose", SoundRole::music}};

// Indexed by direction 1 to 6. Index 0 is unused.
const char* const kDirectionNames[] = {"", "north", "south", "west", "east", "up", "down"};

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Watches the loaders: the line each value came from, and every line they could not use.
class Watcher : public LoadObserver {
public:
    explicit Watcher(std::vector<Problem>& problems) : problems_(problems) {}

    // Later lines overwrite earlier ones. So line() gives the last line that set a key, matching
    // the value the loader kept.
    void applied(const std::string& file, std::size_t line, std::string_view key, int row,
                 int part) override {
        lines_[{file, std::string(key), row, part}] = line;
    }
    void ignored(const std::string& file, std::size_t line, const std::string& message) override {
        problems_.push_back({file, line, message});
    }
    void warned(const std::string& file, std::size_t line, const std::string& message) override {
        problems_.push_back({file, line, message, true});
    }
    // Returning true lets the loader go on past the error, so one bad line does not hide the rest
    // of the file.
    bool go_on_after(const DataFileError& error) override {
        problems_.push_back({error.file(), error.line(), error.message()});
        return true;
    }
    // The line that last set `key` of `row`; 0 when none did.
    std::size_t line(const std::string& file, std::string_view key, int row, int part = 0) const {
        const auto found = lines_.find({file, std::string(key), row, part});
        return found == lines_.end() ? 0 : found->second;
    }

private:
    std::vector<Problem>& problems_;
    // The key is file, key, row and part. part tells apart repeated keys within one row, such as
    // an event's acts or a room's exits.
    std::map<std::tuple<std::string, std::string, int, int>, std::size_t> lines_;
};

// Loads the game into its own Game, checks each kind of data against what was loaded, and sorts
// the problems. run() must be called once: the checks need the loaded game and the missing_ set,
// and sorting must come last.
class Checker {
public:
    // The Watcher keeps a reference to problems_. problems_ is declared before watcher_, so it
    // already exists when the Watcher is built.
    explicit Checker(const fs::path& folder) : watcher_(problems_) { game_.folder = folder; }

    std::vector<Problem> run() {
        load();
        check_about();
        check_items();
        check_rooms();
        check_events();
        check_characters();
        check_dialogs();
        check_maps();
        check_messages();
        check_fixed_files();
        sort_problems();
        return std::move(problems_);
    }

private:
    // A loader that throws DataFileError marks its file as missing. Names defined by that file are
    // then not judged, and check_about, check_maps and check_messages skip entirely. The file's
    // case is checked either way.
    void load() {
        using Loader = void (*)(Game&, LoadObserver*);
        const std::pair<Loader, const std::string*> steps[] = {
            {load_about, &kAbout},     {load_items, &kItems}, {load_rooms, &kRooms},
            {load_events, &kEvents},   {load_texts, &kTexts}, {load_npcs, &kNpcs},
            {load_dialogs, &kDialogs}, {load_maps, &kMaps},   {load_messages, &kMessages}};
        for (const auto& [loader, file] : steps) {
            try {
                loader(game_, &watcher_);
            } catch (const DataFileError& error) {
                report(error.file(), error.line(), error.message());
                missing_.insert(*file);
            }
            if (const GamePath where = find_game_path(game_.folder, *file, CaseTwins::list); where.found)
                report_case(*file, 0, "the file", where);
        }
    }

    // A file found only ignoring case works here, but not where names are compared exactly; and
    // files that differ only in case cannot both live on Windows. `subject` says what was named.
    void report_case(const std::string& file, std::size_t at, const std::string& subject, const GamePath& where) {
        if (where.ignoring_case)
            warn(file, at, subject + " is " + where.on_disk + " on disk; it works, but only ignoring case");
        if (where.case_twins.empty()) return;
        std::string twins;
        // The twins are joined with commas. One twin gives "differs" and several give "differ".
        // For example: "the file: Items.dat differs from items.dat only in case".
        for (const std::string& twin : where.case_twins) twins += (twins.empty() ? "" : ", ") + twin;
        warn(file, at,
             subject + ": " + twins + (where.case_twins.size() > 1 ? " differ" : " differs") + " from " +
                 where.on_disk + " only in case; " + where.on_disk + " is used");
    }

    void report(const std::string& file, std::size_t line, std::string message) {
        problems_.push_back({file, line, std::move(message)});
    }
    void warn(const std::string& file, std::size_t line, std::string message) {
        problems_.push_back({file, line, std::move(message), true});
    }
    bool loaded(const std::string& file) const { return !missing_.contains(file); }
    std::size_t line(const std::string& file, std::string_view key, int row, int part = 0) const {
        return watcher_.line(file, key, row, part);
    }
    // Of two keys that set the same field (a room's `text` and `graph`), the later line wins.
    std::size_t later_line(const std::string& file, std::string_view a, std::string_view b, int row) const {
        return std::max(line(file, a, row), line(file, b, row));
    }

    // Reports `what` (for example "event 'e1': exit") when `name` is no thing of that kind.
    void expect(NameKind kind, std::string_view name, const std::string& file, std::size_t at,
                const std::string& what) {
        // Stays silent in three cases: the kind has no rule, the defining file failed to load, or
        // the name exists.
        const NameRule* rule = name_rule(kind);
        if (rule == nullptr || (rule->file != nullptr && !loaded(*rule->file)) || rule->exists(game_, name))
            return;
        const std::string called(rule->called);
        if (name.empty())
            report(file, at, what + ": no " + called + " is given");
        else
            report(file, at, what + " names " + quoted(name) + ", which is no " + called);
    }

    // A field that may be left out; when given, it must name a thing of that kind. The message
    // names the field by its key, at the line that set it.
    void expect_field(NameKind kind, std::string_view value, const std::string& file, std::string_view key,
                      int row, const std::string& what) {
        if (value.empty()) return;
        // With an empty what, the key alone names the field. For example, an unknown desc in the
        // about file reads "desc names 'x', which is no text block".
        const std::string field = what.empty() ? std::string(key) : what + ": " + std::string(key);
        expect(kind, value, file, line(file, key, row), field);
    }

    enum class FileState { present, outside, missing };
    FileState file_state(const std::string& relative, GamePath* found = nullptr) const {
        const GamePath where = find_game_path(game_.folder, relative, CaseTwins::list);
        if (found) *found = where;
        const fs::path& path = where.path;
        std::error_code ec;
        // An empty path from find_game_path is taken to mean the name leads outside the game
        // folder.
        if (path.empty()) return FileState::outside;
        // The error_code overload keeps is_regular_file from throwing, and a failure reads as
        // missing. A directory with that name is also missing.
        if (!fs::is_regular_file(path, ec)) return FileState::missing;
        return FileState::present;
    }
    static std::string says(FileState state) {
        switch (state) {
            case FileState::outside:
                return " leads outside the game folder";
            case FileState::missing:
                return " is missing";
            default:
                return {};
        }
    }
    // A file under the game folder that the game will open, named by the data at `file`:`at`.
    bool expect_file(const std::string& relative, const std::string& file, std::size_t at,
                     const std::string& what) {
        // A case warning is added even when the file is present. The return value tells callers
        // whether to decode the file further.
        GamePath where;
        const FileState state = file_state(relative, &where);
        if (state != FileState::present) report(file, at, what + ": " + relative + says(state));
        if (where.found) report_case(file, at, what + ": " + relative, where);
        return state == FileState::present;
    }
    // What would keep a present picture from showing as intended in that role; each file and
    // role is decoded once.
    std::optional<std::string> picture_problem_of(const std::string& relative, const PictureRole& role) {
        // The cache is keyed by the role's address, so only the same PictureRole object shares a
        // result. A file that cannot be read is also remembered.
        const auto key = std::pair(relative, &role);
        if (const auto known = judged_pictures_.find(key); known != judged_pictures_.end()) return known->second;
        const auto bytes = read_file_bytes(game_path(game_, relative));
        std::optional<std::string> problem =
            bytes ? picture_problem(*bytes, role) : std::optional<std::string>("cannot be read");
        judged_pictures_.emplace(key, problem);
        return problem;
    }
    void expect_picture_file(const std::string& relative, const std::string& file, std::size_t at,
                             const std::string& what, const PictureRole& role) {
        if (!expect_file(relative, file, at, what)) return;
        if (const auto problem = picture_problem_of(relative, role))
            report(file, at, what + ": " + relative + " " + *problem);
    }
    void expect_picture(std::string_view name, const std::string& file, std::size_t at,
                        const std::string& what, const PictureRole& role) {
        if (name.empty()) return report(file, at, what + ": no picture is given");
        // For example, the name door gives graph/door.bmp.
        expect_picture_file("graph/" + std::string(name) + ".bmp", file, at, what, role);
    }
    // A sound's own faults are the file's, reported once at the file itself.
    void judge_sound(const std::string& relative, SoundRole role) {
        const auto bytes = read_file_bytes(game_path(game_, relative));
        const std::optional<std::string> problem =
            bytes ? sound_problem(*bytes, role) : std::optional<std::string>("cannot be read");
        if (problem && reported_sounds_.insert(relative + *problem).second)
            report(relative, 0, "the sound " + *problem);
    }
    void expect_sound(std::string_view name, const std::string& file, std::size_t at,
                      const std::string& what, SoundRole role) {
        if (name.empty()) return report(file, at, what + ": no sound file is given");
        // The name is used as the file name under sound/, with no extension added.
        const std::string relative = "sound/" + std::string(name);
        if (expect_file(relative, file, at, what)) judge_sound(relative, role);
    }

    // The start room is required. desc may be left out.
    void check_about() {
        if (!loaded(kAbout)) return;
        const Library& lib = game_.library;
        if (lib.start.empty())
            report(kAbout, 0, "no start room is given");
        else
            expect(NameKind::room, lib.start.view(), kAbout, line(kAbout, "start", 0), "start");
        expect_field(NameKind::text_block, lib.desc.view(), kAbout, "desc", 0, "");
    }

    void check_items() {
        const Library& lib = game_.library;
        for (int i = 1; i <= lib.itemcount; ++i) {
            const Item& item = lib.items[static_cast<std::size_t>(i)];
            const std::string what = "item " + quoted(item.id.view());
            expect_field(NameKind::text_block, item.desc.view(), kItems, "desc", i, what);
            expect_field(NameKind::place, item.pos.view(), kItems, "pos", i, what);
            // Without a graph key, the problem is placed at the item's own line.
            const std::size_t graph_line =
                item.graph.empty() ? line(kItems, "item", i) : line(kItems, "graph", i);
            expect_picture(item.graph.view(), kItems, graph_line, what, kItemPicture);
        }
    }

    void check_rooms() {
        const Library& lib = game_.library;
        for (int r = 1; r <= lib.roomcount; ++r) {
            const Room& room = lib.rooms[static_cast<std::size_t>(r)];
            const std::string what = "room " + quoted(room.id.view());
            for (int d = 1; d <= kDirections; ++d) {
                const Text<20>& exit = room.exits[static_cast<std::size_t>(d)];
                // An empty exit and the word "No" both mean there is no way out in that direction.
                if (exit.empty() || exit == "No") continue;
                expect(NameKind::room, exit.view(), kRooms, line(kRooms, "path", r, d),
                       what + ": the exit " + kDirectionNames[d]);
            }
            expect_field(NameKind::text_block, room.text.view(), kRooms, "text", r, what);
            // The nograph switch skips every room picture check.
            if (!game_.switches.nograph) {
                const std::size_t at =
                    room.graph.empty() ? line(kRooms, "room", r) : later_line(kRooms, "text", "graph", r);
                expect_picture(room.graph.view(), kRooms, at, what, kRoomPicture);
            }
        }
    }

    void check_events() {
        const Library& lib = game_.library;
        for (int e = 1; e <= lib.eventcount; ++e) {
            const Event& event = lib.events[static_cast<std::size_t>(e)];
            const std::string what = "event " + quoted(event.id.view());
            // Every event needs a switch naming a known trigger. A room of "any" or none, and an
            // empty item, are allowed.
            if (event.switch_.empty())
                report(kEvents, line(kEvents, "event", e), what + ": no switch is given");
            else if (!is_trigger(event.switch_.view()))
                report(kEvents, line(kEvents, "switch", e),
                       what + ": unknown trigger " + quoted(event.switch_.view()));
            if (!event.room.empty() && event.room != "any")
                expect(NameKind::room, event.room.view(), kEvents, line(kEvents, "room", e), what + ": room");
            expect_field(NameKind::item, event.item.view(), kEvents, "item", e, what);
            for (int k = 1; k <= event.actcount; ++k) check_action(e, k);
        }
    }

    void check_action(int e, int k) {
        const Event& event = game_.library.events[static_cast<std::size_t>(e)];
        const Action& act = event.acts[static_cast<std::size_t>(k)];
        const std::size_t at = line(kEvents, "act", e, k);
        const std::string what = "event " + quoted(event.id.view()) + ": " + act.cmd.str();
        const std::optional<CommandArguments> args = command_arguments(act.cmd.view());
        // For an unknown command, the arguments cannot be judged, so only the command is reported.
        if (!args)
            return report(kEvents, at,
                          "event " + quoted(event.id.view()) + ": unknown command " + quoted(act.cmd.view()));
        // A picture takes the role of the thing its command changes; the one sound is music.
        const PictureRole& role = args->arg1 == NameKind::room ? kRoomPicture : kItemPicture;
        check_argument(args->arg1, act.arg1.view(), at, what, role);
        check_argument(args->arg2, act.arg2.view(), at, what, role);
    }

    // Pictures and sounds name files; every other kind is looked up by its rule.
    void check_argument(NameKind kind, std::string_view value, std::size_t at, const std::string& what,
                        const PictureRole& role) {
        // A sound named by a command is always judged as music.
        if (kind == NameKind::picture) return expect_picture(value, kEvents, at, what, role);
        if (kind == NameKind::sound) return expect_sound(value, kEvents, at, what, SoundRole::music);
        expect(kind, value, kEvents, at, what);
    }

    void check_characters() {
        const Library& lib = game_.library;
        for (int n = 1; n <= lib.npccount; ++n) {
            const Npc& npc = lib.npcs[static_cast<std::size_t>(n)];
            const std::string what = "character " + quoted(npc.id.view());
            expect_field(NameKind::room, npc.pos.view(), kNpcs, "pos", n, what);
            expect_field(NameKind::dialog, npc.dialog.view(), kNpcs, "dialog", n, what);
            expect_field(NameKind::text_block, npc.desc.view(), kNpcs, "desc", n, what);
            // A character must have a picture. When there is none, the character's own line is
            // blamed.
            check_character_picture(npc, npc.graph.empty() ? line(kNpcs, "npc", n) : line(kNpcs, "graph", n),
                                    what);
        }
    }

    void check_character_picture(const Npc& npc, std::size_t at, const std::string& what) {
        if (npc.graph.empty()) return report(kNpcs, at, what + ": no picture is given");
        expect_picture_file("graph/chars/" + npc.graph.str() + ".bmp", kNpcs, at, what, kCharacterPicture);
    }

    void check_dialogs() {
        const Library& lib = game_.library;
        for (int d = 1; d <= lib.dialogcount; ++d) {
            const Dialog& dialog = lib.dialogs[static_cast<std::size_t>(d)];
            const std::string what = "dialog " + quoted(dialog.id.view());
            expect_field(NameKind::character, dialog.actor.view(), kDialogs, "actor", d, what);
            // Every txt entry and every option text must name a text block. An empty one is
            // reported as "no text block is given".
            for (int k = 1; k <= dialog.txtcount; ++k)
                expect(NameKind::text_block, dialog.txt[static_cast<std::size_t>(k)].view(), kDialogs,
                       line(kDialogs, "txt", d, k), what + ": txt");
            for (int k = 1; k <= dialog.optcount; ++k) {
                const DialogOption& opt = dialog.opts[static_cast<std::size_t>(k)];
                const std::size_t at = line(kDialogs, "opt", d, k);
                expect(NameKind::text_block, opt.text.view(), kDialogs, at, what + ": opt");
                // "finish" ends the dialog instead of naming the next one.
                if (opt.next != "finish")
                    expect(NameKind::dialog, opt.next.view(), kDialogs, at, what + ": opt next");
            }
        }
    }

    void check_maps() {
        if (!loaded(kMaps)) return;
        // Map pictures are needed for every map a place lies on, and for map 0 when a room has
        // no place: the map button loads map 0 there.
        std::map<int, std::pair<std::string, std::size_t>> maps_used;
        for (int l = 1; l <= game_.loccount; ++l) {
            const Loc& loc = game_.locs[static_cast<std::size_t>(l)];
            const std::size_t at = line(kMaps, "loc", l);
            expect(NameKind::room, loc.room.view(), kMaps, at, "map place " + std::to_string(l));
            // try_emplace keeps the first place's line for each map. A map used by many places is
            // therefore reported once, at its first place.
            maps_used.try_emplace(loc.map, kMaps, at);
        }
        const Library& lib = game_.library;
        for (int r = 1; r <= lib.roomcount; ++r) {
            if (map_place_of(lib.rooms[static_cast<std::size_t>(r)].id.view()) == 0)
                maps_used.try_emplace(0, kRooms, line(kRooms, "room", r));
        }
        // Each map needs two pictures. For example, map 2 needs graph/maps/map2bg.bmp and
        // graph/maps/map2.bmp.
        for (const auto& [map, where] : maps_used) {
            const std::string m = std::to_string(map);
            const std::string what = "map " + m;
            expect_picture_file("graph/maps/map" + m + "bg.bmp", where.first, where.second, what, kMapPicture);
            expect_picture_file("graph/maps/map" + m + ".bmp", where.first, where.second, what, kMapPicture);
        }
    }

    // The place of a room as the map view finds it: rows 1 up to the number of rooms.
    int map_place_of(std::string_view room) const {
        // Searches from the last row down, so the highest row naming the room wins. Rows past the
        // number of rooms are never looked at.
        const int last = std::min<int>(game_.library.roomcount, kMaxLocs);
        for (int l = last; l >= 1; --l)
            if (game_.locs[static_cast<std::size_t>(l)].room == room) return l;
        return 0;
    }

    void check_messages() {
        if (!loaded(kMessages)) return;
        int count = 0;
        while (count < kMaxMessages && !game_.msg[static_cast<std::size_t>(count + 1)].empty()) ++count;
        if (count < kMaxMessages)
            report(kMessages, 0, "only " + std::to_string(count) + " messages; the interface needs 80");
    }

    // The interface's own pictures and sounds: the problem is the file itself.
    void check_fixed_files() {
        for (std::string_view name : kInterfacePictures) {
            const std::string relative = "graph/interface/" + std::string(name) + ".bmp";
            GamePath where;
            if (const FileState state = file_state(relative, &where); state != FileState::present)
                report(relative, 0, "the interface picture" + says(state));
            else if (const auto problem = picture_problem_of(relative, *interface_picture_role(name)))
                report(relative, 0, "the interface picture " + *problem);
            if (where.found) report_case(relative, 0, "the interface picture", where);
        }
        for (const auto& [name, role] : kSounds) {
            const std::string relative = "sound/" + std::string(name) + ".wav";
            GamePath where;
            if (const FileState state = file_state(relative, &where); state != FileState::present)
                report(relative, 0, "the sound" + says(state));
            else
                judge_sound(relative, role);
            if (where.found) report_case(relative, 0, "the sound", where);
        }
    }

    // Data files first in the order they load, then the pictures and sounds; lines in order.
    void sort_problems() {
        // Files not listed get rank 9 and sort after the data files, by name. stable_sort keeps
        // the order of problems found for the same file and line.
        const std::string order[] = {kAbout, kItems,   kRooms, kEvents,  kTexts,
                                     kNpcs,  kDialogs, kMaps,  kMessages};
        auto rank = [&](const std::string& file) {
            return static_cast<int>(std::find(std::begin(order), std::end(order), file) - std::begin(order));
        };
        std::stable_sort(problems_.begin(), problems_.end(), [&](const Problem& a, const Problem& b) {
            return std::tuple(rank(a.file), a.file, a.line) < std::tuple(rank(b.file), b.file, b.line);
        });
    }

    Game game_;
    std::vector<Problem> problems_;
    Watcher watcher_;
    std::set<std::string> missing_;
    // Decoding results, keyed by file and role address. A picture is decoded at most once per
    // role, however many things name it.
    std::map<std::pair<std::string, const PictureRole*>, std::optional<std::string>> judged_pictures_;
    // Entries are path plus problem text. These entries keep judge_sound from repeating a report.
    std::set<std::string> reported_sounds_;
};

}  // namespace

std::vector<Problem> check_game(const fs::path& folder) {
    // The Game is large; keep it off the stack.
    auto checker = std::make_unique<Checker>(folder);
    return checker->run();
}

}  // namespace zorvanka
