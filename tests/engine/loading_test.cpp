// Load-all with its diagnostic log, the new game's reload, and releasing the text blocks.
#include "engine/loading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/errors.h"
#include "engine/loaders.h"
#include "engine/log.h"
#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::TempFolder;

// A small game that touches every field the log prints.
void write_tiny_game(const TempFolder& f, bool log_on) {
    // The bare "log" line in about.dat turns on the diagnostic log. The name is written with two
    // spaces and the expected section shows one.
    f.write("game/about.dat",
            std::string("name Tiny  game\nauthor Me\ndate 2026\nver 1\nstart hall\ndesc intro\n") +
                (log_on ? "log\n" : ""));
    f.write("game/items.dat", "item key\ndesc key_t\nname Key\npos hall\nmov yes\n");
    // In the expected rooms section, "s e cellar" fills the second slot, enabled. "w x" fills the
    // third, disabled with target "No". The other four slots stay blank and disabled.
    f.write("game/rooms.dat", "room hall\nname Hall\ntext hall_t\npath s e cellar\npath w x\n");
    // Event e2's score of -1 is logged as 65535, its unsigned 16-bit form. The total 5 + 65535 =
    // 65540 is not wrapped back to 16 bits.
    f.write(
        "game/events.dat",
        "event e1\nenabled yes\nswitch on_take_item\nitem key\nscore 5\nact show_msg key_t\nact add_item\n"
        "event e2\nscore -1\n");
    // Only one block follows, yet the section reports 2 and 3, taken from the total and max lines
    // as written.
    f.write("game/texts.dat", "total 2\nmax 3\ntxt intro\nHi\n<end>\n");
    f.write("game/NPCs.dat",
            "npc bob\nname Bob\nenabled yes\ndesc bob_t\ngraph bob\npos hall\nauto once\ndialog d1\n");
    f.write("game/dialogs.dat", "dialog d1\nactor bob\ntxt l1\nopt a finish\nopt b d1\n");
    f.write("game/maps.dat", "loc hall 1 2 3\n");
    f.write("msg.txt", "m1\nm2\n");
}

// Each section is compared whole, CRLF breaks and separators included, so any change to a label or
// spacing fails.
const std::string kAboutSection =
    "\r\nAbout module init\r\n-----------------\r\nGame name: Tiny game\r\nAuthor name: Me\r\n"
    "Date: 2026\r\nVer: 1\r\nStart: hall\r\nDesc: intro\r\n";
const std::string kItemsSection =
    "\r\nItem module init\r\n----------//----\r\nItem name (ID): key\r\nDescription: key_t\r\n"
    "Position: hall\r\nMov: TRUE\r\n\r\nItems count:1\r\n";
const std::string kRoomsSection =
    "\r\nRoom module init\r\n----------------\r\nRoomm ID / name: hall / Hall\r\nDescription: hall_t\r\n"
    "Enabled (1-6): FALSE TRUE FALSE FALSE FALSE FALSE \r\n"
    "Paths (1-6): " +
    std::string(" ") + "cellar " + "No " + " " + " " + " " + "\r\n\r\n\r\nRooms count:1\r\n";
const std::string kEventsSection =
    "\r\nEvent module init\r\n-----------------\r\n"
    "Event name (ID): e1\r\nEnabled: TRUE\r\nSwitch: on_take_item\r\nRoom: \r\nItem: key\r\nScore: 5\r\n"
    "show_msg-key_t-\r\nadd_item--\r\n\r\n"
    "Event name (ID): e2\r\nEnabled: FALSE\r\nSwitch: \r\nRoom: \r\nItem: \r\nScore: 65535\r\n\r\n"
    "Total score:65540\r\nEvents count:2\r\n";
const std::string kTextsSection =
    "\r\nText module init\r\n----------------\r\nBlock count: 2\r\nMax. line count per block: 3\r\n";
const std::string kNpcsSection =
    "\r\nNPC module init\r\n----------//----\r\nNPC name (ID): bob\r\nNPC name: Bob\r\nEnabled: TRUE\r\n"
    "Description: bob_t\r\nGraph: bob\r\nPosition: hall\r\nAuto start dialog: once\r\nDialog: d1\r\n\r\n"
    "NPCs count:1\r\n";
const std::string kDialogsSection =
    "\r\nDialog module init\r\n----------//----\r\nDialog ID: d1\r\nEnabled: FALSE\r\nActor: bob\r\n"
    "Txt count: 1\r\nOptions count: 2\r\n\r\nDialogs count:1\r\n";
const std::string kMapsSection =
    "\r\nMaps module init\r\n----------//----\r\nRoom ID: hall\r\nMap no: 1\r\nPx,Py: 101 129\r\n"
    "Sx,Sy: 100 64\r\n\r\nMap locations count:1\r\n";
const std::string kWholeLog = kAboutSection + kItemsSection + kRoomsSection + kEventsSection + kTextsSection +
                              kNpcsSection + kDialogsSection + kMapsSection;

class Loading : public ::testing::Test {
protected:
    // Each test gets a fresh Game pointed at its own temporary folder.
    Loading() : game_(std::make_unique<Game>()) { game_->folder = folder_.path(); }
    Game& game() { return *game_; }
    // log.txt sits in the game folder itself, not under game/.
    bool log_exists() const { return std::filesystem::exists(folder_.path() / "log.txt"); }

    TempFolder folder_;
    std::unique_ptr<Game> game_;
};

// Keeps each append as its own element, so a test can check that every section arrives in one call
// and in order.
class Collect : public LogSink {
public:
    void append(const std::string& bytes) override { sections.push_back(bytes); }
    std::vector<std::string> sections;
};

TEST_F(Loading, EachSectionIsWrittenByteForByte) {
    write_tiny_game(folder_, false);
    Collect sink;
    // Given its own sink, the load sends all eight sections there even though about.dat leaves the
    // log switch off.
    load_all_data(game(), sink);
    const std::vector<std::string> expected = {kAboutSection, kItemsSection, kRoomsSection,   kEventsSection,
                                               kTextsSection, kNpcsSection,  kDialogsSection, kMapsSection};
    ASSERT_EQ(sink.sections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sink.sections[i], expected[i]) << i;
    EXPECT_FALSE(log_exists());  // a sink of its own: the file is left alone
    EXPECT_EQ(log_section(game(), "Items"), "");
    EXPECT_EQ(log_section(game(), "msg"), "");
}

TEST_F(Loading, WithTheLogSwitchedOnEachLoadAppendsTheEightSections) {
    write_tiny_game(folder_, true);
    // The earlier run's text must stay in front, because a load appends to the log.
    folder_.write("log.txt", "earlier run\r\n");
    load_all_data(game());
    EXPECT_EQ(folder_.read("log.txt"), "earlier run\r\n" + kWholeLog);
    load_all_data(game());  // back at the main menu after a game
    EXPECT_EQ(folder_.read("log.txt"), "earlier run\r\n" + kWholeLog + kWholeLog);
}

TEST_F(Loading, AMissingLogFileIsCreated) {
    write_tiny_game(folder_, true);
    load_all_data(game());
    // With no log file, the first load creates one holding exactly the eight sections.
    EXPECT_EQ(folder_.read("log.txt"), kWholeLog);
}

TEST_F(Loading, WithTheLogOffNoLogFileIsTouched) {
    write_tiny_game(folder_, false);
    load_all_data(game());
    EXPECT_FALSE(log_exists());
    // The catalogue still loads with logging off. Messages are 1-based, so 2 is the second line.
    EXPECT_EQ(msg(game(), 2), "m2");
}

TEST_F(Loading, TheFirstFailingFileStopsTheSequence) {
    write_tiny_game(folder_, true);
    // events.dat is fourth in the sequence, so about, items and rooms load before the failure.
    std::filesystem::remove(folder_.path() / "game/events.dat");
    try {
        load_all_data(game());
        ADD_FAILURE() << "loaded";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), "game/events.dat");
        EXPECT_EQ(e.line(), 0u);
    }
    // Rows loaded before the failure are kept.
    EXPECT_EQ(game().library.roomcount, 1);
    EXPECT_EQ(game().library.texty.total, 0);  // texts.dat was never read
    EXPECT_EQ(msg(game(), 1), "");
    // Each section is appended as its file finishes, so the three finished before the failure are
    // already in the log.
    EXPECT_EQ(folder_.read("log.txt"), kAboutSection + kItemsSection + kRoomsSection);
}

TEST_F(Loading, AMissingCatalogueFailsAfterAllGameData) {
    write_tiny_game(folder_, false);
    std::filesystem::remove(folder_.path() / "msg.txt");
    EXPECT_THROW(load_all_data(game()), DataFileError);
    // loccount of 1 shows maps.dat, the last game file, was loaded before the catalogue failed.
    EXPECT_EQ(game().loccount, 1);
}

TEST_F(Loading, NotesStartAfreshAndFollowTheirFilesSection) {
    write_tiny_game(folder_, false);
    // A note from an earlier load must be dropped when a new load starts.
    game().load_notes.push_back("game/old.dat:1: stale");
    // The "pos" line comes before any "item", so it is set aside with a note. The key keeps empty
    // fields and mov FALSE.
    folder_.write("game/items.dat", "pos nowhere\nitem key\n");
    Collect sink;
    load_all_data(game(), sink);
    ASSERT_EQ(game().load_notes.size(), 1u);
    // The note follows the count line of the section for the file it came from.
    EXPECT_EQ(sink.sections[1],
              "\r\nItem module init\r\n----------//----\r\nItem name (ID): key\r\nDescription: \r\n"
              "Position: \r\nMov: FALSE\r\n\r\nItems count:1\r\n"
              "Ignored: game/items.dat:1: 'pos' before the first 'item' is ignored\r\n");
}

// A `loc` line without its numbers once ended load-all before msg.txt, leaving every caption
// empty for the whole run.
TEST_F(Loading, AShortMapPlaceIsLoggedAndTheCatalogueStillLoads) {
    write_tiny_game(folder_, false);
    // The first loc line lacks its numbers and is skipped with a note. The second still counts.
    folder_.write("game/maps.dat", "loc hall\nloc hall 1 2 3\n");
    Collect sink;
    load_all_data(game(), sink);
    EXPECT_EQ(msg(game(), 2), "m2");
    EXPECT_EQ(game().loccount, 1);
    // Index 7 is the maps section, eighth in load order.
    EXPECT_EQ(sink.sections[7],
              kMapsSection + "Ignored: game/maps.dat:1: a 'loc' line needs a room, a map, a column and a row; "
                             "this one is ignored\r\n");
}

// A file saved by Notepad as "Unicode" stops the sequence with a message that says so.
TEST_F(Loading, AUtf16FileStopsTheLoadSayingWhatItIs) {
    // One file from the middle of the game data and the catalogue, read last, must both detect the
    // encoding.
    for (const char* file : {"game/rooms.dat", "msg.txt"}) {
        // Rewriting the tiny game restores the file spoiled by the previous pass.
        write_tiny_game(folder_, false);
        // The explicit length of 8 keeps the embedded zero bytes, which would otherwise end the
        // literal.
        folder_.write(file, std::string("\xFF\xFEm\0\x31\0\n\0", 8));
        try {
            load_all_data(game());
            ADD_FAILURE() << file << " loaded";
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(file) + ":0: UTF-16 text is not supported; save it as UTF-8 or Windows-1250");
        }
    }
}

// Games made on Windows name their files in any case.
TEST_F(Loading, DataFilesAndTheCatalogueAreFoundIgnoringCase) {
    write_tiny_game(folder_, false);
    const std::pair<const char*, const char*> renames[] = {
        {"game/NPCs.dat", "game/npcs.dat"}, {"game/items.dat", "game/Items.DAT"}, {"msg.txt", "Msg.txt"}};
    // Each file is copied to its new spelling and the old one removed. After that, the game folder
    // itself is renamed to Game.
    for (const auto& [from, to] : renames) {
        folder_.write(to, folder_.read(from));
        std::filesystem::remove(folder_.path() / from);
    }
    std::filesystem::rename(folder_.path() / "game", folder_.path() / "Game");
    load_all_data(game());
    // Rows are 1-based, so [1] is the first and only row.
    EXPECT_EQ(game().library.npcs[1].id, "bob");
    EXPECT_EQ(game().library.items[1].id, "key");
    EXPECT_EQ(msg(game(), 2), "m2");
}

TEST_F(Loading, ReloadingContentReadsFiveFilesAndLogsNothing) {
    write_tiny_game(folder_, true);
    load_all_data(game());
    const std::string log = folder_.read("log.txt");
    folder_.write("game/items.dat", "item lamp\n");
    folder_.write("game/NPCs.dat", "npc ann\n");
    folder_.write("game/texts.dat", "total 9\nmax 9\n");
    folder_.write("game/maps.dat", "");
    folder_.write("msg.txt", "changed\n");
    // Progress set before the reload: seen must survive it and over must be cleared.
    game().seen[1] = true;
    game().over = true;
    reload_content(game());
    // items.dat and NPCs.dat are reread and replace their rows.
    EXPECT_EQ(game().library.items[1].id, "lamp");
    EXPECT_EQ(game().library.npcs[1].id, "ann");
    // texts.dat, maps.dat and msg.txt are not reread, so the total, loccount and message keep the
    // first load's values.
    EXPECT_EQ(game().library.texty.total, 2);
    EXPECT_EQ(game().loccount, 1);
    EXPECT_TRUE(game().seen[1]);
    EXPECT_EQ(msg(game(), 1), "m1");
    EXPECT_FALSE(game().over);
    // The log switch is on, yet the reload adds nothing to log.txt.
    EXPECT_EQ(folder_.read("log.txt"), log);
}

TEST_F(Loading, FreeingTextBlocksReleasesThemAndIsSafeBeforeAnyLoad) {
    // Freeing before any load must not fail.
    free_text_blocks(game());
    write_tiny_game(folder_, false);
    load_all_data(game());
    // Text blocks are found by name at 0-based positions, and intro is the first.
    ASSERT_EQ(find_text_block(game(), "intro"), 0);
    free_text_blocks(game());
    EXPECT_TRUE(game().library.texty.names.empty());
    EXPECT_TRUE(game().library.texty.lines.empty());
    // Capacity 0 shows the storage was released, not just emptied.
    EXPECT_EQ(game().library.texty.names.capacity(), 0u);
    // -1 means no block has that name.
    EXPECT_EQ(find_text_block(game(), "intro"), -1);
}

}  // namespace
}  // namespace zorvanka
