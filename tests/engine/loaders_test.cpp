// The loaders of every data file and of msg.txt, with what each keeps from an earlier load.
#include "engine/loaders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/errors.h"
#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::TempFolder;

// Every test gets a new empty folder and a new Game whose folder points at it. Data files go under
// "game/", while msg.txt is written by folder_ straight into the root.
class Loaders : public ::testing::Test {
protected:
    // The game folder is set before any loader runs, since every loader finds its file under it.
    Loaders() : game_(std::make_unique<Game>()) { game_->folder = folder_.path(); }

    void write(const std::string& data_file, const std::string& content) {
        folder_.write("game/" + data_file, content);
    }
    Game& game() { return *game_; }
    const Library& lib() { return game_->library; }
    // Rows are addressed as the loaders fill them: the first record is row 1. Row 0 belongs to no
    // record, which lets a test check that a stray field line wrote nothing there.
    const Item& item(int row) { return lib().items[static_cast<std::size_t>(row)]; }
    const Room& room(int row) { return lib().rooms[static_cast<std::size_t>(row)]; }
    const Event& event(int row) { return lib().events[static_cast<std::size_t>(row)]; }
    const Npc& npc(int row) { return lib().npcs[static_cast<std::size_t>(row)]; }
    const Dialog& dialog(int row) { return lib().dialogs[static_cast<std::size_t>(row)]; }
    const Loc& loc(int row) { return game_->locs[static_cast<std::size_t>(row)]; }
    const TextBlocks& texty() { return lib().texty; }
    // at() throws on a block or line index out of range, so a missing line fails the test instead
    // of reading past the arrays.
    std::string block_line(std::size_t block, std::size_t line) {
        return texty().lines.at(block).at(line).str();
    }

    // folder_ is declared before game_ and so is built first, which lets the constructor read its
    // path.
    TempFolder folder_;
    std::unique_ptr<Game> game_;
};

// ---- about.dat ------------------------------------------------------------------------------

TEST_F(Loaders, AboutFillsTheGameInformationAndSwitches) {
    // Traced: "name   The  Lighthouse " is rebuilt as "The Lighthouse" and "ver 1.0 beta" as "1.0
    // beta". "notext please" still sets notext, while "Nograph" matches no key.
    write("about.dat",
          "name   The  Lighthouse \nauthor A. Writer\ndate 2026-12-15\nver 1.0 beta\n"
          "start hall\ndesc intro_t\nlog\nnotext please\nlogging\nNograph\n");
    load_about(game());
    EXPECT_EQ(lib().name, "The Lighthouse");
    EXPECT_EQ(lib().author, "A. Writer");
    EXPECT_EQ(lib().date, "2026-12-15");
    EXPECT_EQ(lib().ver, "1.0 beta");
    EXPECT_EQ(lib().start, "hall");
    EXPECT_EQ(lib().desc, "intro_t");
    EXPECT_TRUE(game().switches.log);
    EXPECT_TRUE(game().switches.notext);    // words after a switch are ignored
    EXPECT_FALSE(game().switches.nograph);  // keys are case-sensitive
    EXPECT_FALSE(game().switches.nosound);
}

// The 30-byte name is overwritten by "Second", ver keeps 10 of its 13 bytes, and start keeps 20 of
// 25. The second load has no switch lines, yet log and nosound come back false, while start,
// absent from the file, keeps its old value.
TEST_F(Loaders, AboutCutsValuesToTheirFieldsAndClearsSwitchesOnEachLoad) {
    write("about.dat", "name " + std::string(45, 'n') + "\nver 1234567890123\nstart " + std::string(25, 's') +
                           "\nlog\nnosound\nname Second\n");
    load_about(game());
    EXPECT_EQ(lib().name, "Second");  // a later line overwrites
    EXPECT_EQ(lib().ver, "1234567890");
    EXPECT_EQ(lib().start, std::string(20, 's'));
    write("about.dat", "name Third\n");
    load_about(game());
    EXPECT_FALSE(game().switches.log);
    EXPECT_FALSE(game().switches.nosound);
    EXPECT_EQ(lib().start, std::string(20, 's'));  // not in the file: kept
}

// ---- items.dat ------------------------------------------------------------------------------

TEST_F(Loaders, ItemsFillTheirRows) {
    // Traced: the name line has four words and is stored as "Old rusty key". Item 2 gets a second
    // name line, which replaces the first, and "Yes" fails the exact match that mov needs.
    write("items.dat",
          "item key\ndesc key_t\ngraph keyg\nname Old   rusty key\npos hall\nmov yes\n"
          "item statue\nname Statue\nname Stone statue\nmov Yes\n");
    load_items(game());
    ASSERT_EQ(lib().itemcount, 2);
    EXPECT_EQ(item(1).id, "key");
    EXPECT_EQ(item(1).desc, "key_t");
    EXPECT_EQ(item(1).graph, "keyg");
    EXPECT_EQ(item(1).name, "Old rusty key");
    EXPECT_EQ(item(1).pos, "hall");
    EXPECT_TRUE(item(1).mov);
    EXPECT_EQ(item(2).name, "Stone statue");  // a second name replaces the first
    EXPECT_FALSE(item(2).mov);                // only "yes" exactly
}

// The second load has one record. Row 1 gets the new id, loses desc, graph and name, and keeps pos
// and mov from the first load. Row 2 keeps its old id because the count drops to 1, but its name
// is still cleared.
TEST_F(Loaders, ItemsEmptyDescGraphAndNameButKeepIdPosAndMov) {
    write("items.dat",
          "item key\ndesc key_t\ngraph keyg\nname Key\npos hall\nmov yes\nitem coin\nname Coin\n");
    load_items(game());
    write("items.dat", "item lamp\n");
    load_items(game());
    EXPECT_EQ(lib().itemcount, 1);
    EXPECT_EQ(item(1).id, "lamp");
    EXPECT_EQ(item(1).desc, "");
    EXPECT_EQ(item(1).graph, "");
    EXPECT_EQ(item(1).name, "");
    EXPECT_EQ(item(1).pos, "hall");
    EXPECT_TRUE(item(1).mov);
    EXPECT_EQ(item(2).id, "coin");  // beyond the count: kept, but emptied like every row
    EXPECT_EQ(item(2).name, "");
}

TEST_F(Loaders, RowsBeyondTheCapacityAreIgnoredAndNoted) {
    std::string file;
    for (int i = 1; i <= 65; ++i)
        file += "item i" + std::to_string(i) + "\nname Item " + std::to_string(i) + "\n";
    write("items.dat", file);
    load_items(game());
    EXPECT_EQ(lib().itemcount, 64);
    EXPECT_EQ(item(64).id, "i64");
    EXPECT_EQ(item(64).name, "Item 64");  // the ignored row's fields do not spill into row 64
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0], "game/items.dat:129: more than 64 items; this one is ignored");
}

TEST_F(Loaders, FieldLinesBeforeTheFirstRecordAreIgnoredAndNoted) {
    write("items.dat", "# items\nname Nobody\nitem key\nname Key\n");
    load_items(game());
    EXPECT_EQ(item(1).name, "Key");
    EXPECT_EQ(item(0).name, "");
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0], "game/items.dat:2: 'name' before the first 'item' is ignored");
}

// Loading both files leaves one note each. Reloading a clean items.dat removes only the items
// note. rfind(..., 0) == 0 checks that the remaining note starts with the rooms prefix.
TEST_F(Loaders, ALoadReplacesTheNotesOfItsOwnFileOnly) {
    write("items.dat", "name x\nitem key\n");
    write("rooms.dat", "name y\nroom hall\n");
    load_items(game());
    load_rooms(game());
    ASSERT_EQ(game().load_notes.size(), 2u);
    write("items.dat", "item key\n");
    load_items(game());
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0].rfind("game/rooms.dat:1:", 0), 0u);
}

// "name" plus 21 words is 22 words, two past the 20-slot limit. Only the start of the note is
// checked.
TEST_F(Loaders, LinesOfMoreThanTwentyWordsAreNoted) {
    std::string line = "name";
    for (int i = 1; i <= 21; ++i) line += " w" + std::to_string(i);
    write("items.dat", "item key\n" + line + "\n");
    load_items(game());
    EXPECT_EQ(item(1).name.str().substr(0, 6), "w1 w2 ");
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0].rfind("game/items.dat:2: more than 20 words", 0), 0u);
}

// ---- rooms.dat ------------------------------------------------------------------------------

TEST_F(Loaders, RoomTextAlsoNamesThePictureUnlessGraphFollows) {
    // A text line also sets graph, and a later graph line replaces it. In cave the graph line
    // comes first, so the text line after it sets graph back to cave_t.
    write("rooms.dat",
          "room hall\nname Great   hall\ntext hall_t\nroom yard\ntext yard_t\ngraph yard_g\n"
          "room cave\ngraph cave_g\ntext cave_t\n");
    load_rooms(game());
    ASSERT_EQ(lib().roomcount, 3);
    EXPECT_EQ(room(1).name, "Great hall");
    EXPECT_EQ(room(1).text, "hall_t");
    EXPECT_EQ(room(1).graph, "hall_t");
    EXPECT_EQ(room(2).graph, "yard_g");
    EXPECT_EQ(room(3).graph, "cave_t");  // a text line after graph names the picture again
}

struct PathCase {
    const char* line;
    int direction;
    bool open;
    const char* exit;
};

// Traced from the cases: s, w, e, u and d give directions 2 to 6, and any other word, such as
// "north" or "S", gives 1. Only "e" opens the exit. The exit is the fourth word only when the line
// has exactly four words; otherwise it is "No". The other directions stay closed and empty.
TEST_F(Loaders, PathLinesSetOneExit) {
    const PathCase cases[] = {
        {"path s e cellar", 2, true, "cellar"},
        {"path s x cellar", 2, false, "cellar"},
        {"path s E cellar", 2, false, "cellar"},
        {"path s e", 2, true, "No"},
        {"path s e cellar and more", 2, true, "No"},
        {"path w e a", 3, true, "a"},
        {"path e e a", 4, true, "a"},
        {"path u e a", 5, true, "a"},
        {"path d e a", 6, true, "a"},
        {"path n e a", 1, true, "a"},
        {"path north e a", 1, true, "a"},
        {"path S e a", 1, true, "a"},
        {"path s", 2, false, "No"},
        {"path", 1, false, "No"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The line before fills every word slot, so a leftover word would show.
        write("rooms.dat", std::string("room hall\nname e e e e e e\n") + c.line + "\n");
        // Each case uses a new Game, because rooms keep enabled and exits across loads and an
        // earlier case's exit would show.
        auto fresh = std::make_unique<Game>();
        fresh->folder = folder_.path();
        load_rooms(*fresh);
        const Room& r = fresh->library.rooms[1];
        for (int d = 1; d <= kDirections; ++d) {
            const auto at = static_cast<std::size_t>(d);
            EXPECT_EQ(r.enabled[at], d == c.direction && c.open) << d;
            EXPECT_EQ(r.exits[at], d == c.direction ? c.exit : "") << d;
        }
    }
}

// On reload, name, text and graph are cleared. The south exit from the first load stays open and
// the north exit is added beside it. Row 2 keeps cellar because it lies past the new count.
TEST_F(Loaders, RoomsEmptyNameTextAndGraphButKeepIdEnabledAndExits) {
    write("rooms.dat", "room hall\nname Hall\ntext hall_t\npath s e cellar\nroom cellar\n");
    load_rooms(game());
    write("rooms.dat", "room hall\npath n e attic\n");
    load_rooms(game());
    EXPECT_EQ(lib().roomcount, 1);
    EXPECT_EQ(room(1).name, "");
    EXPECT_EQ(room(1).text, "");
    EXPECT_EQ(room(1).graph, "");
    EXPECT_TRUE(room(1).enabled[kSouth]);
    EXPECT_EQ(room(1).exits[kSouth], "cellar");
    EXPECT_EQ(room(1).exits[kNorth], "attic");
    EXPECT_EQ(room(2).id, "cellar");
}

// ---- events.dat -----------------------------------------------------------------------------

TEST_F(Loaders, EventsFillTheirRowsAndActions) {
    // Traced: score is kept in 16 bits, so 70000 - 65536 = 4464 and -2 becomes 65534. The act
    // line's third argument "extra" is dropped, and "show_msg" alone gives empty arguments. e2 has
    // no enabled line, so it stays false.
    write("events.dat",
          "event e1\nenabled yes\nswitch on_use_item\nroom hall\nitem key\nscore 70000\n"
          "act place_item key cellar extra\nact show_msg\nact enable_event e2\n"
          "event e2\nscore -2\n");
    load_events(game());
    ASSERT_EQ(lib().eventcount, 2);
    const Event& e = event(1);
    EXPECT_EQ(e.id, "e1");
    EXPECT_TRUE(e.enabled);
    EXPECT_EQ(e.switch_, "on_use_item");
    EXPECT_EQ(e.room, "hall");
    EXPECT_EQ(e.item, "key");
    EXPECT_EQ(e.score, 4464);  // 70000 modulo 65536
    ASSERT_EQ(e.actcount, 3);
    EXPECT_EQ(e.acts[1].cmd, "place_item");
    EXPECT_EQ(e.acts[1].arg1, "key");
    EXPECT_EQ(e.acts[1].arg2, "cellar");
    EXPECT_EQ(e.acts[2].cmd, "show_msg");
    EXPECT_EQ(e.acts[2].arg1, "");
    EXPECT_EQ(e.acts[2].arg2, "");
    EXPECT_EQ(e.acts[3].arg1, "e2");
    EXPECT_EQ(event(2).score, 65534);  // -2 in 16 bits
    EXPECT_FALSE(event(2).enabled);
}

// The reload resets only actcount and score. enabled, which this test sets as play would, stays
// true, and so does switch_. "act show_msg" replaces only the command, so slot 1 keeps old_t and
// second from the first load.
TEST_F(Loaders, EventsResetOnlyActionCountAndScore) {
    write("events.dat", "event e1\nenabled yes\nswitch on_take_item\nscore 5\nact show_msg old_t second\n");
    load_events(game());
    game().library.events[1].enabled = true;
    write("events.dat", "event e1\nact show_msg\n");
    load_events(game());
    const Event& e = event(1);
    EXPECT_TRUE(e.enabled);  // what play enabled stays enabled
    EXPECT_EQ(e.switch_, "on_take_item");
    EXPECT_EQ(e.score, 0);
    ASSERT_EQ(e.actcount, 1);
    EXPECT_EQ(e.acts[1].arg1, "old_t");  // an argument the line does not give stays
    EXPECT_EQ(e.acts[1].arg2, "second");
}

TEST_F(Loaders, ANinthActIsIgnoredAndNoted) {
    std::string file = "event e1\n";
    for (int k = 1; k <= 9; ++k) file += "act show_msg t" + std::to_string(k) + "\n";
    write("events.dat", file + "event e2\nact show_msg x\n");
    load_events(game());
    EXPECT_EQ(event(1).actcount, 8);
    EXPECT_EQ(event(1).acts[8].arg1, "t8");
    EXPECT_EQ(event(2).actcount, 1);
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0],
              "game/events.dat:10: more than 8 'act' lines in event 'e1'; this one is ignored");
}

// "1x" is not a digit string, so the message has no range suffix.
TEST_F(Loaders, ABadScoreStopsTheLoadNamingFileAndLine) {
    write("events.dat", "event e1\nscore 1x\n");
    try {
        load_events(game());
        ADD_FAILURE() << "loaded";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "game/events.dat:2: '1x' is not a number");
    }
}

// ---- texts.dat ------------------------------------------------------------------------------

TEST_F(Loaders, TextBlocksHoldTheirLines) {
    // Traced: a block line is stored as its first word, one space, then the rest of the line. "The
    // sea  is calm." becomes "The sea is calm.", "word" becomes "word ", and <br> gives " ".
    // Inside a block, comment lines are skipped, while "txt …" and "  total 5" are ordinary text.
    // Slots after the last line stay "".
    write("texts.dat",
          "total 3\nmax 4\n# blocks follow\n"
          "txt intro\nThe   sea  is calm.\n<br>\nword\n<end>\n"
          "txt second\ntxt is text here\n#hidden\nabc# hidden too\n  total 5\n<end>\n"
          "txt last\n" +
              std::string(60, 'a') + " " + std::string(60, 'b') + "\n");
    load_texts(game());
    EXPECT_EQ(texty().total, 3);
    EXPECT_EQ(texty().max, 4);
    ASSERT_EQ(texty().names.size(), 3u);
    EXPECT_EQ(texty().names[0], "intro");
    EXPECT_EQ(block_line(0, 0), "The sea is calm.");
    EXPECT_EQ(block_line(0, 1), " ");
    EXPECT_EQ(block_line(0, 2), "word ");
    EXPECT_EQ(block_line(0, 3), "");
    EXPECT_EQ(block_line(1, 0), "txt is text here");
    EXPECT_EQ(block_line(1, 1), "total 5");
    EXPECT_EQ(block_line(1, 2), "");
    EXPECT_EQ(texty().names[2], "last");  // no <end>: the lines read so far stay
    EXPECT_EQ(block_line(2, 0), std::string(30, 'a') + " " + std::string(30, 'b'));
    EXPECT_TRUE(game().load_notes.empty());
}

// "key" plus five groups of a space and 30 letters is 158 bytes; the stored line keeps the first
// 100.
TEST_F(Loaders, ABlockLineKeepsOneHundredBytes) {
    std::string words;
    for (int i = 0; i < 5; ++i) words += " " + std::string(30, static_cast<char>('a' + i));
    write("texts.dat", "total 1\nmax 1\ntxt t\nkey" + words + "\n<end>\n");
    load_texts(game());
    EXPECT_EQ(block_line(0, 0), ("key" + words).substr(0, 100));
}

TEST_F(Loaders, BlocksAndLinesBeyondTheSizesAreIgnoredAndNoted) {
    write("texts.dat",
          "total 1\ntxt early\nlost\n<end>\nmax 2\n"
          "txt one\nl1\nl2\nl3\n<end>\ntxt two\nx\n<end>\n");
    load_texts(game());
    ASSERT_EQ(texty().names.size(), 1u);
    EXPECT_EQ(texty().names[0], "one");
    EXPECT_EQ(block_line(0, 1), "l2 ");
    ASSERT_EQ(game().load_notes.size(), 3u);
    EXPECT_EQ(game().load_notes[0], "game/texts.dat:2: text block 'early' before 'max' is ignored");
    EXPECT_EQ(game().load_notes[1],
              "game/texts.dat:9: more than 2 lines in block 'one'; this line is ignored");
    EXPECT_EQ(game().load_notes[2], "game/texts.dat:11: more than 1 text blocks; block 'two' is ignored");
}

// Sizes keep eight bits: 258 - 256 = 2 blocks and 257 - 256 = 1 line. lines has one entry per
// block. A size that is not a number throws.
TEST_F(Loaders, TextSizesKeepEightBitsAndABadOneStops) {
    write("texts.dat", "total 258\nmax 257\n");
    load_texts(game());
    EXPECT_EQ(texty().total, 2);
    EXPECT_EQ(texty().max, 1);
    EXPECT_EQ(texty().lines.size(), 2u);
    write("texts.dat", "total 2\nmax many\n");
    EXPECT_THROW(load_texts(game()), DataFileError);
}

// Every `max` empties the arrays at the size it names, also when nothing changed since the last
// one: a file of many `max` lines (sized only when something changes) must hold the same.
TEST_F(Loaders, EveryMaxLineStartsTheBlocksAfreshAtItsSize) {
    // The blocks as "name:line|line;name:...".
    auto blocks = [&] {
        // Each block is written as "name:", then every line slot followed by "|", then ";", so
        // empty slots show as bare bars and the slot count is visible.
        std::string out;
        for (std::size_t b = 0; b < texty().names.size(); ++b) {
            out += texty().names[b].str() + ":";
            for (const auto& line : texty().lines.at(b)) out += line.str() + "|";
            out += ";";
        }
        return out;
    };
    std::string many_max;
    for (int i = 0; i < 1000; ++i) many_max += "max 3\n";
    // Traced: in case 3 the second max 3 empties block a, so b lands in block 0. In case 5, total
    // 1 and max 2 leave one block of two empty lines. In case 6, max 1 keeps "x " and drops y. In
    // case 8, the max after a empties everything again.
    const std::pair<std::string, std::string> cases[] = {
        {"total 2\nmax 3\nmax 3\ntxt a\nx\n<end>\n", "a:x |||;:|||;"},
        {"total 2\n" + many_max + "txt a\nx\n<end>\n", "a:x |||;:|||;"},
        {"total 2\nmax 3\ntxt a\nx\n<end>\nmax 3\ntxt b\ny\n<end>\n", "b:y |||;:|||;"},
        {"total 2\nmax 3\ntxt a\nx\n<end>\nmax 3\n", ":|||;:|||;"},
        {"total 2\nmax 3\ntxt a\nx\n<end>\ntotal 1\nmax 2\n", ":||;"},
        {"total 2\nmax 3\nmax 1\ntxt a\nx\ny\n<end>\n", "a:x |;:|;"},
        {"total 2\nmax 3\ntotal 3\nmax 3\n", ":|||;:|||;:|||;"},
        {"total 2\nmax 3\ntxt a\n<end>\nmax 3\n", ":|||;:|||;"},
    };
    for (const auto& [file, expected] : cases) {
        // Each starts over arrays that an earlier load filled: the first `max` sizes them anew.
        write("texts.dat", "total 2\nmax 3\ntxt old\nold\n<end>\ntxt older\nolder\n<end>\n");
        load_texts(game());
        write("texts.dat", file);
        load_texts(game());
        EXPECT_EQ(blocks(), expected) << file.substr(0, 80);
    }
}

// Under the data fuzz target a 16 KB texts.dat alternating `max 255` and `max 254` ran
// past its 10 s limit, each `max` emptying 255 x 255 lines. Only the last `max` decides what
// the arrays hold, so the file must cost about what one `max` costs, and hold the same.
TEST_F(Loaders, AlternatingMaxLinesCostNoMoreThanOne) {
    // Each of the 1500 rounds has a max 255, a block and a max 254: 3000 max lines. The last max
    // 254 empties the arrays, and the final block goes into block 0.
    std::string file = "total 255\n";
    for (int i = 0; i < 1500; ++i) file += "max 255\ntxt a\nx\n<end>\nmax 254\n";
    file += "txt last\nend line\n<end>\n";
    write("texts.dat", file);
    const auto start = std::chrono::steady_clock::now();
    load_texts(game());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));  // 3000 sizings took minutes under the sanitizers
    EXPECT_EQ(texty().total, 255);
    EXPECT_EQ(texty().max, 254);
    ASSERT_EQ(texty().names.size(), 255u);
    ASSERT_EQ(texty().lines.size(), 255u);
    EXPECT_EQ(texty().lines[0].size(), 254u);
    EXPECT_EQ(texty().names[0], "last");
    EXPECT_EQ(texty().lines[0][0], "end line");
    EXPECT_EQ(texty().lines[0][1], "");
    EXPECT_EQ(texty().names[1], "");
}

// A bad line stops the load; the blocks read before it are in the arrays, as before the stop.
TEST_F(Loaders, TextBlocksBeforeABadLineAreKept) {
    write("texts.dat", "total 2\nmax 3\ntxt a\nx\n<end>\nmax many\n");
    EXPECT_THROW(load_texts(game()), DataFileError);
    ASSERT_EQ(texty().names.size(), 2u);
    EXPECT_EQ(texty().names[0], "a");
    ASSERT_EQ(texty().lines[0].size(), 3u);
    EXPECT_EQ(texty().lines[0][0], "x ");
}

// ---- NPCs.dat and dialogs.dat ---------------------------------------------------------------

TEST_F(Loaders, CharactersFillTheirRowsAndKeepEverythingAcrossLoads) {
    // Traced: auto keeps 10 bytes, "once-and-a", and the name line collapses to "Old Bob". The
    // second load only gives row 1 the id ann; the other fields and enabled are left as they were.
    write("NPCs.dat",
          "npc bob\nenabled yes\nauto once-and-again\nname Old  Bob\ndialog d1\ndesc bob_t\n"
          "graph bobg\npos hall\n");
    load_npcs(game());
    ASSERT_EQ(lib().npccount, 1);
    EXPECT_TRUE(npc(1).enabled);
    EXPECT_EQ(npc(1).auto_, "once-and-a");  // cut to 10
    EXPECT_EQ(npc(1).name, "Old Bob");
    EXPECT_EQ(npc(1).dialog, "d1");
    EXPECT_EQ(npc(1).desc, "bob_t");
    EXPECT_EQ(npc(1).graph, "bobg");
    EXPECT_EQ(npc(1).pos, "hall");
    write("NPCs.dat", "npc ann\n");
    load_npcs(game());
    EXPECT_EQ(npc(1).id, "ann");
    EXPECT_EQ(npc(1).name, "Old Bob");  // nothing is emptied
    EXPECT_TRUE(npc(1).enabled);
}

// The path line is not a dialog key. It leaves y in slot 3, so "opt lonely", which has two words,
// must still give an empty next. Reloading resets both counts to 0 but keeps actor.
TEST_F(Loaders, DialogsKeepLinesAndAnswersInFileOrder) {
    write("dialogs.dat",
          "dialog d1\nactor bob\nenabled yes\ntxt l1\ntxt l2\nopt a1 d2\nopt a2 finish\n"
          "path x y z w\nopt lonely\n");
    load_dialogs(game());
    const Dialog& d = dialog(1);
    EXPECT_EQ(d.actor, "bob");
    EXPECT_TRUE(d.enabled);
    ASSERT_EQ(d.txtcount, 2);
    EXPECT_EQ(d.txt[2], "l2");
    ASSERT_EQ(d.optcount, 3);
    EXPECT_EQ(d.opts[1].text, "a1");
    EXPECT_EQ(d.opts[1].next, "d2");
    EXPECT_EQ(d.opts[2].next, "finish");
    EXPECT_EQ(d.opts[3].text, "lonely");
    EXPECT_EQ(d.opts[3].next, "");  // not the word an earlier line left in its slot
    write("dialogs.dat", "dialog d1\n");
    load_dialogs(game());
    EXPECT_EQ(dialog(1).txtcount, 0);
    EXPECT_EQ(dialog(1).optcount, 0);
    EXPECT_EQ(dialog(1).actor, "bob");
}

TEST_F(Loaders, DialogLinesAndAnswersBeyondTheirRoomAreIgnoredAndNoted) {
    std::string file = "dialog d1\n";
    for (int k = 1; k <= 9; ++k) file += "txt l" + std::to_string(k) + "\n";
    for (int k = 1; k <= 6; ++k) file += "opt a" + std::to_string(k) + " finish\n";
    write("dialogs.dat", file);
    load_dialogs(game());
    EXPECT_EQ(dialog(1).txtcount, 8);
    EXPECT_EQ(dialog(1).optcount, 5);
    EXPECT_EQ(dialog(1).opts[5].text, "a5");
    ASSERT_EQ(game().load_notes.size(), 2u);
    EXPECT_EQ(game().load_notes[0],
              "game/dialogs.dat:10: more than 8 'txt' lines in dialog 'd1'; this one is ignored");
    EXPECT_EQ(game().load_notes[1],
              "game/dialogs.dat:16: more than 5 'opt' lines in dialog 'd1'; this one is ignored");
}

// ---- maps.dat -------------------------------------------------------------------------------

TEST_F(Loaders, MapPlacesLieOnAGridOfHundredBySixtyFour) {
    // seen[3] is set first to show that load_maps clears it.
    game().seen[3] = true;
    // Traced: x = (column - 1) × 100 + 1 and y = (row - 1) × 64 + 1. "loc cellar 2 3 2" gives x
    // 201 and y 65. For far, the map keeps eight bits and x and y keep 16. "room x" is not a place
    // line and adds no row.
    write("maps.dat", "loc hall 1 1 1\nroom x\nloc cellar 2 3 2\nloc far 300 700 1100\n");
    load_maps(game());
    ASSERT_EQ(game().loccount, 3);
    EXPECT_EQ(loc(1).room, "hall");
    EXPECT_EQ(loc(1).map, 1);
    EXPECT_EQ(loc(1).x, 1);
    EXPECT_EQ(loc(1).y, 1);
    EXPECT_EQ(loc(1).width, 100);
    EXPECT_EQ(loc(1).height, 64);
    EXPECT_EQ(loc(2).x, 201);
    EXPECT_EQ(loc(2).y, 65);
    EXPECT_EQ(loc(3).map, 300 % 256);
    EXPECT_EQ(loc(3).x, (699 * 100 + 1) % 65536);
    EXPECT_EQ(loc(3).y, (1099 * 64 + 1) % 65536);
    EXPECT_EQ(loc(4).room, "");
    EXPECT_EQ(loc(4).width, 320);  // rows past the count are reset
    EXPECT_EQ(loc(4).height, 300);
    EXPECT_FALSE(game().seen[3]);
}

// A short `loc` line is ignored and noted; the places after it still load.
TEST_F(Loaders, AMapPlaceWithoutItsNumbersIsIgnoredAndNoted) {
    // Both short lines are noted. yard becomes row 2 and its column 2 gives x 101.
    write("maps.dat", "loc hall 1 1 1\nloc cellar 1\nloc\nloc yard 1 2 1\n");
    load_maps(game());
    ASSERT_EQ(game().loccount, 2);
    EXPECT_EQ(loc(2).room, "yard");
    EXPECT_EQ(loc(2).x, 101);
    ASSERT_EQ(game().load_notes.size(), 2u);
    EXPECT_EQ(game().load_notes[0],
              "game/maps.dat:2: a 'loc' line needs a room, a map, a column and a row; this one is ignored");
    EXPECT_EQ(game().load_notes[1].rfind("game/maps.dat:3: a 'loc' line needs", 0), 0u);
}

// Numbers beyond 32 bits stop the load as a word would; the largest that fit are placed with
// their low bits kept and no overflow on the way (the sanitizer build watches that).
TEST_F(Loaders, MapNumbersBeyondThirtyTwoBitsAreBadNumbersAndTheLargestOnesWrap) {
    game().seen[1] = true;
    write("maps.dat", "loc hall 1 2147483647 -2147483648\nloc far 1 999999999999999999 1\n");
    try {
        load_maps(game());
        ADD_FAILURE() << "loaded";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "game/maps.dat:2: '999999999999999999' is not a number (out of the 32-bit range)");
    }
    EXPECT_FALSE(game().seen[1]);  // the reset comes first
    ASSERT_EQ(game().loccount, 1);
    EXPECT_EQ(loc(1).x, static_cast<std::uint16_t>((2147483647LL - 1) * 100 + 1));
    EXPECT_EQ(loc(1).y, static_cast<std::uint16_t>((-2147483648LL - 1) * 64 + 1));
}

TEST_F(Loaders, MapPlacesBeyondSixtyFourAreIgnoredAndNoted) {
    std::string file;
    for (int i = 1; i <= 65; ++i) file += "loc r" + std::to_string(i) + " 1 1 1\n";
    write("maps.dat", file);
    load_maps(game());
    EXPECT_EQ(game().loccount, 64);
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0], "game/maps.dat:65: more than 64 map places; this one is ignored");
}

// ---- msg.txt --------------------------------------------------------------------------------

TEST_F(Loaders, MessagesAreTheKeptLinesAsWritten) {
    // Traced: the comment line and the empty line give no message, so "New game" is 1. "   Load
    // game " keeps its spaces, and "abc#x" is a comment. The 100 m's are cut to 80, CR LF ends
    // that line, and Ctrl-Z ends the file before "after". Message 6 was never set and reads "".
    folder_.write("msg.txt", "# interface texts\nNew game\n\n   Load  game \nabc#x\nab#\n" +
                                 std::string(100, 'm') +
                                 "\r\nlast\x1a"
                                 "after\n");
    load_messages(game());
    EXPECT_EQ(msg(game(), 1), "New game");
    EXPECT_EQ(msg(game(), 2), "   Load  game ");
    EXPECT_EQ(msg(game(), 3), "ab#");
    EXPECT_EQ(msg(game(), 4), std::string(80, 'm'));
    EXPECT_EQ(msg(game(), 5), "last");
    EXPECT_EQ(msg(game(), 6), "");
}

// The second read sets only message 1; messages 2 and 3 keep the first read's text.
TEST_F(Loaders, MessagesAreNumberedAfreshAndLaterOnesKeptOnEachRead) {
    folder_.write("msg.txt", "one\ntwo\nthree\n");
    load_messages(game());
    folder_.write("msg.txt", "uno\n");
    load_messages(game());
    EXPECT_EQ(msg(game(), 1), "uno");
    EXPECT_EQ(msg(game(), 2), "two");
    EXPECT_EQ(msg(game(), 3), "three");
}

TEST_F(Loaders, MessagesBeyondEightyAreIgnoredAndNoted) {
    std::string file;
    for (int i = 1; i <= 81; ++i) file += "m" + std::to_string(i) + "\n";
    folder_.write("msg.txt", file);
    load_messages(game());
    EXPECT_EQ(msg(game(), 80), "m80");
    ASSERT_EQ(game().load_notes.size(), 1u);
    EXPECT_EQ(game().load_notes[0], "msg.txt:81: more than 80 messages; this line is ignored");
}

// ---- every loader ---------------------------------------------------------------------------

TEST_F(Loaders, EveryLoaderClearsTheGameOverFlagEvenWhenItsFileIsMissing) {
    using Loader = void (*)(Game&, LoadObserver*);
    // Every loader is paired with the name it reports. None of the files exists in the fresh
    // folder, so each call must throw.
    const std::pair<const char*, Loader> loaders[] = {
        {"about.dat", load_about},     {"items.dat", load_items}, {"rooms.dat", load_rooms},
        {"events.dat", load_events},   {"texts.dat", load_texts}, {"NPCs.dat", load_npcs},
        {"dialogs.dat", load_dialogs}, {"maps.dat", load_maps},   {"msg.txt", load_messages}};
    for (const auto& [file, loader] : loaders) {
        SCOPED_TRACE(file);
        game().over = true;
        try {
            loader(game(), nullptr);
            ADD_FAILURE() << "a missing file loaded";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), 0u);
            // msg.txt lives at the folder root; every other file is reported under "game/".
            EXPECT_EQ(e.file(), std::string(file) == "msg.txt" ? "msg.txt" : "game/" + std::string(file));
        }
        EXPECT_FALSE(game().over);
    }
}

}  // namespace
}  // namespace zorvanka
