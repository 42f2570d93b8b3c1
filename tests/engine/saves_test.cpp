// Saved games byte for byte, refused saves and loads, the documents folder and the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/errors.h"
#include "engine/records.h"
#include "engine/saves.h"
#include "engine/rules_game.h"
#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::RulesGame;
using testing::ScopedEnv;
using testing::TempFolder;

// Copies the saved image into a string, so that substr and first_difference can work on it byte by
// byte.
std::string bytes_of(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }
// Views the bytes of a file's text without copying them, so that the trailer after the image can
// be handed to decode_trailer.
std::span<const std::uint8_t> bytes_view(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The offset where two images first differ, -1 when they are equal (a readable failure for 66 KB).
long first_difference(const std::string& a, const std::string& b) {
    // The four-iterator form of std::mismatch stops at the end of the shorter string. When one
    // string is a prefix of the other, the offset returned is the length of the shorter one.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ia == a.end() && ib == b.end() ? -1 : static_cast<long>(ia - a.begin());
}

// Every saved field holds something that tells rows apart, also in the rows above the counts.
void fill_every_row(Game& game) {
    Library& lib = game.library;
    // Rows are filled up to the table sizes and not just up to the counts set below. A save or
    // load that stops at the count therefore loses data that the image comparison catches.
    for (int r = 1; r <= kMaxItems; ++r) {
        Item& i = lib.items[r];
        const std::string n = std::to_string(r);
        i.id = "item" + n;
        i.desc = "desc" + n;
        i.graph = "graph" + n;
        i.name = "Item number " + n;
        // Every third item is carried and the others lie in a room of their own number, so both
        // kinds of position get saved.
        i.pos = r % 3 == 0 ? "player" : "room" + n;
        i.mov = r % 2 == 0;
    }
    for (int r = 1; r <= kMaxRooms; ++r) {
        Room& room = lib.rooms[r];
        const std::string n = std::to_string(r);
        room.id = "room" + n;
        room.name = "Room number " + n;
        room.text = "text" + n;
        room.graph = "pic" + n;
        for (int d = 1; d <= kDirections; ++d) {
            room.enabled[d] = (r + d) % 2 == 0;
            // (r + d) % kMaxRooms + 1 always falls in 1..kMaxRooms, so each exit names a room ID
            // that exists.
            room.exits[d] = "room" + std::to_string((r + d) % kMaxRooms + 1);
        }
        // The cast wraps past 255, so the reserved bytes hold values that differ between rows and
        // between offsets.
        for (std::size_t b = 0; b < room.reserved1.size(); ++b) room.reserved1[b] = static_cast<std::uint8_t>(r + b);
        for (std::size_t b = 0; b < room.reserved2.size(); ++b) room.reserved2[b] = static_cast<std::uint8_t>(r * 3 + b);
    }
    for (int r = 1; r <= kMaxEvents; ++r) {
        Event& e = lib.events[r];
        const std::string n = std::to_string(r);
        e.id = "event" + n;
        e.enabled = r % 2 == 1;
        e.switch_ = "on_enter_room";
        e.room = "room" + n;
        e.item = "item" + n;
        e.score = static_cast<std::uint16_t>(1000 * r + 7);
        e.actcount = static_cast<std::uint8_t>(r % 9);
        for (int k = 1; k <= kMaxActs; ++k) e.acts[k] = Action{"add_item", Text<20>("item" + std::to_string(k)), Text<20>("a" + n)};
    }
    // These counts are below the table sizes, so the rows above them are saved even though the
    // game does not use them.
    lib.itemcount = 40;
    lib.roomcount = 33;
    lib.eventcount = 64;
    for (int r = 1; r <= kMaxRooms; ++r) game.seen[r] = r % 5 == 0;
    State& s = game.state;
    s.room = "room7";
    s.roomidx = 7;
    s.selitem = "item9";
    s.selitemidx = 9;
    s.selnpc = "monk";
    s.selnpcidx = 2;
    s.selkind = 1;
    // The reserved and padding bytes get non-zero values, so a load that skipped them would fail
    // the byte comparison.
    s.reserved = 0xAB;
    s.popupx = 0x1234;
    s.popupy = 0xBEEF;
    s.score = -1234;
    s.relayout = 1;
    s.abouttoggle = 1;
    s.status = "Before the save";
    s.padding = 0xCD;
}

class SavedGames : public ::testing::Test {
protected:
    TempFolder documents;
    // Points the documents folder at the temporary folder, so every save lands under
    // Zorvanka/saves inside it.
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
    RulesGame saved;
    RulesGame loaded;

    // Reads and writes by save name, relative to the saves folder that save_game uses.
    std::string file(const std::string& name) const { return documents.read("Zorvanka/saves/" + name); }
    void write_file(const std::string& name, const std::string& bytes) const {
        documents.write("Zorvanka/saves/" + name, bytes);
    }
};

TEST_F(SavedGames, WriteEveryRowAtItsPlaceAndReadItBackByteForByte) {
    fill_every_row(saved.game);

    save_game(saved.game, "slot1.sav");

    const std::string whole = file("slot1.sav");
    ASSERT_GT(whole.size(), kSaveBytes);  // the image, then the trailer
    // Only the first kSaveBytes are the game image. The offsets below index into it.
    const std::string bytes = whole.substr(0, kSaveBytes);
    // Where each block begins, so that a layout shifted on both sides still fails.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x05room7", 6));
    EXPECT_EQ(bytes.substr(72, 2), std::string("\x2e\xfb", 2));  // -1234, little-endian
    EXPECT_EQ(bytes.substr(76, 16), "\x0f" "Before the save");
    // The padding byte closes the state block. Byte 178 then holds the item count of 40, and item
    // row 1 starts at 179.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[177]), 0xCD);
    EXPECT_EQ(bytes[178], 40);
    EXPECT_EQ(bytes.substr(179, 6), "\x05item1");
    // Row 64 begins 63 row lengths after row 1. This shows that every row up to the table size is
    // written, not just the 40 counted ones.
    EXPECT_EQ(bytes.substr(179 + 63 * kItemBytes, 7), "\x06item64");
    EXPECT_EQ(bytes[8243], 33);
    EXPECT_EQ(bytes.substr(8244, 6), "\x05room1");
    // Byte 319 of room row 64 is reserved2[65]. 64 * 3 + 65 = 257, which wraps to 1 as a uint8_t.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[8244 + 63 * kRoomBytes + 319]), (64 * 3 + 65) % 256);
    EXPECT_EQ(bytes[28724], 64);
    EXPECT_EQ(bytes.substr(28725, 7), "\x06" "event1");
    // The seen flags end the image, one byte per room, with room r at byte 66740 + r. Rooms 1 to 4
    // are 0 and room 5, a multiple of 5, is 1.
    EXPECT_EQ(bytes.substr(66741, 5), std::string("\0\0\0\0\x01", 5));
    EXPECT_EQ(bytes.back(), 0);  // room 64 is no multiple of 5

    // The target game starts with other content, so a load that left any field untouched would
    // show up in the comparison.
    loaded.room("elsewhere");
    loaded.item("junk", "Junk", "player");
    load_game(loaded.game, "slot1.sav");

    // A load replaces the status with "M57". The test puts back the saved status so that the rest
    // of the image can be compared in full.
    EXPECT_EQ(loaded.game.state.status, "M57");
    loaded.game.state.status = "Before the save";
    // Encoding the loaded game again must give exactly the saved bytes. This proves that every
    // field, the reserved bytes and the rows above the counts all survive the round trip.
    EXPECT_EQ(first_difference(bytes_of(save_image(loaded.game)), bytes), -1);
    EXPECT_EQ(loaded.game.library.rooms[64].reserved2, saved.game.library.rooms[64].reserved2);
    EXPECT_EQ(loaded.game.library.items[64].name, "Item number 64");
    EXPECT_EQ(loaded.game.seen, saved.game.seen);
    EXPECT_EQ(loaded.game.state.roomidx, 7);
}

TEST_F(SavedGames, SavingSetsTheStatusAfterWritingAndReplacesAnOldSave) {
    fill_every_row(saved.game);
    write_file("slot", "an older save");

    save_game(saved.game, "slot");

    // The status names the save only after the file has been written. The file itself still holds
    // the status from before the save.
    EXPECT_EQ(saved.game.state.status, "M56 <slot>.");
    EXPECT_EQ(file("slot").substr(76, 16), "\x0f" "Before the save");
    // The bytes after the image must decode as a trailer.
    EXPECT_TRUE(decode_trailer(bytes_view(file("slot")).subspan(kSaveBytes)).has_value());
    EXPECT_EQ(list_saves(), std::vector<std::string>{"slot"});  // no temporary file is left
}

TEST_F(SavedGames, ALongerFileIsReadFromItsBeginning) {
    fill_every_row(saved.game);
    save_game(saved.game, "big");
    // Junk after the trailer does not make the load refuse the file. Only the leading image is
    // read.
    write_file("big", file("big") + "trailing bytes");

    load_game(loaded.game, "big");

    EXPECT_EQ(loaded.game.library.items[40].id, "item40");
    EXPECT_EQ(loaded.game.state.score, -1234);
}

TEST_F(SavedGames, ARefusedLoadLeavesTheGameAsItWas) {
    fill_every_row(saved.game);
    save_game(saved.game, "good");
    const std::string good = file("good");
    // These files fail in different ways: one byte short, empty, and a room count raised to 65 at
    // the count byte 8243.
    write_file("short", good.substr(0, kSaveBytes - 1));
    write_file("empty", "");
    std::string too_many_rooms = good;
    too_many_rooms[8243] = 65;
    write_file("damaged", too_many_rooms);
    // A folder that has the name of a save cannot be loaded.
    std::filesystem::create_directories(documents.path() / "Zorvanka/saves/folder");

    loaded.room("hall");
    loaded.item("lamp", "Lamp", "player");
    // The target holds a small game of its own. The image taken next is the state that every
    // refused load must leave unchanged.
    loaded.stand_in("hall");
    loaded.game.state.status = "playing";
    const auto before = save_image(loaded.game);

    // The names cover missing and malformed files, the empty name, the dot names, and names with
    // either kind of path separator, including ones that climb out of the saves folder.
    for (const char* name : {"missing", "short", "empty", "damaged", "folder", "", ".", "..", "../good",
                             "saves/good", "..\\good", "a/b"}) {
        EXPECT_THROW(check_loadable(name), SaveError) << name;
        EXPECT_THROW(load_game(loaded.game, name), SaveError) << name;
        // Each refusal happens before anything in the game changes, whether check_loadable or
        // load_game raised it.
        EXPECT_EQ(first_difference(bytes_of(save_image(loaded.game)), bytes_of(before)), -1) << name;
    }
    EXPECT_NO_THROW(check_loadable("good"));
    try {
        load_game(loaded.game, "short");
        ADD_FAILURE() << "a short file loaded";
    } catch (const SaveError& e) {
        // The message quotes the name and gives both sizes. The file is kSaveBytes - 1 = 66804
        // bytes, against 66805.
        EXPECT_NE(std::string(e.what()).find("\"short\": it is 66804 bytes long, a saved game is 66805"),
                  std::string::npos)
            << e.what();
    }
}

// A save keeps the current room twice, by ID and by row. When a damaged file makes them
// disagree, the ID wins: the exits shown and the move then belong to the same room.
TEST_F(SavedGames, TheCurrentRoomsRowComesFromItsIdOnLoad) {
    saved.room("hall");
    saved.room("cellar");
    saved.exit("cellar", kNorth, "hall");
    saved.stand_in("cellar");
    save_game(saved.game, "good");
    const std::string good = file("good");
    // Byte 66 holds the current room's row, which is 2 because the cellar was added second.
    ASSERT_EQ(good[66], 2);

    // The row is damaged three ways: pointing to the other room, to row 0, and to 200, beyond the
    // table.
    const std::pair<std::uint8_t, const char*> damaged_rows[] = {{1, "hall"}, {0, "none"}, {200, "past the table"}};
    for (const auto& [row, what] : damaged_rows) {
        std::string damaged = good;
        damaged[66] = static_cast<char>(row);
        write_file("damaged", damaged);
        // The same fixture game is loaded each time. Each load must set the row from the ID again,
        // whatever the earlier iteration left.
        load_game(loaded.game, "damaged");
        EXPECT_EQ(loaded.game.state.roomidx, 2) << what;
        // The north exit belongs to the cellar, so reaching the hall shows that the move used the
        // row found by the ID.
        move_player(loaded.ctx, kNorth);
        EXPECT_EQ(loaded.game.state.room, "hall") << what;
    }

    std::string unknown = good;
    // Byte 1 is the first character of the room ID, after the length byte at 0.
    unknown[1] = 'C';  // "Cellar": no room has that ID
    write_file("unknown", unknown);
    load_game(loaded.game, "unknown");
    // An ID that matches no room gives row 0.
    EXPECT_EQ(loaded.game.state.roomidx, 0);
}

TEST_F(SavedGames, ARefusedOrFailedSaveKeepsTheStatusAndWhatWasThere) {
    fill_every_row(saved.game);
    // A folder where the save would go cannot be replaced by a file.
    documents.write("Zorvanka/saves/slot/keep", "precious");

    for (const char* name : {"slot", "", ".", "..", "../escape", "a\\b", "x/y"}) {
        EXPECT_THROW(save_game(saved.game, name), SaveError) << name;
        // Every refused save leaves the status as it was. The status changes only after a
        // successful write.
        EXPECT_EQ(saved.game.state.status, "Before the save") << name;
    }
    EXPECT_EQ(documents.read("Zorvanka/saves/slot/keep"), "precious");
    // "../escape" would land next to the saves folder, and nothing may be written there.
    EXPECT_FALSE(std::filesystem::exists(documents.path() / "Zorvanka/escape"));
    EXPECT_EQ(list_saves(), std::vector<std::string>{"slot"});
}

TEST_F(SavedGames, FailWhenTheirFolderCannotBeMade) {
    // A file where the Zorvanka folder belongs keeps the saves folder from being made, so saving,
    // loading and listing all raise SaveError.
    documents.write("Zorvanka", "a file, not a folder");

    EXPECT_THROW(save_game(saved.game, "slot"), SaveError);
    EXPECT_THROW(load_game(saved.game, "slot"), SaveError);
    EXPECT_THROW(list_saves(), SaveError);
    // The failed save leaves the status that the fresh game started with.
    EXPECT_EQ(saved.game.state.status, "");
}

TEST_F(SavedGames, TheListHoldsEveryEntryOfTheSavesFolder) {
    EXPECT_TRUE(list_saves().empty());  // the folders are made on first use
    EXPECT_TRUE(std::filesystem::is_directory(documents.path() / "Zorvanka/saves"));
    write_file("one.sav", "1");
    write_file("two", "2");
    // Names that start with a dot are listed as well, and the list need not be sorted, hence the
    // sort below.
    write_file(".hidden.sav", "3");

    auto names = list_saves();
    std::sort(names.begin(), names.end());

    EXPECT_EQ(names, (std::vector<std::string>{".hidden.sav", "one.sav", "two"}));
}

// ---- The documents folder -----------------------------------------------------------------

class DocumentsFolder : public ::testing::Test {
protected:
    TempFolder home;
    ScopedEnv home_env{"HOME", home.path().string()};
    // An empty ZORVANKA_DOCUMENTS counts as unset: the first check below falls back to HOME.
    ScopedEnv documents_env{"ZORVANKA_DOCUMENTS", ""};
    // The platform folder is global state, so it is cleared after each test to keep it from
    // leaking into the next.
    void TearDown() override { set_documents_folder({}); }
};

TEST_F(DocumentsFolder, ComesFromTheEnvironmentThenThePlatformThenHome) {
    // Without a Documents subfolder, the home folder itself is used.
    EXPECT_EQ(documents_folder(), home.path());
    std::filesystem::create_directories(home.path() / "Documents");
    EXPECT_EQ(documents_folder(), home.path() / "Documents");
    set_documents_folder("/platform/docs/");
    // The trailing slash of the platform path is dropped.
    EXPECT_EQ(documents_folder(), std::filesystem::path("/platform/docs"));
    // A set environment variable takes precedence over the platform folder.
    ScopedEnv override{"ZORVANKA_DOCUMENTS", "/tests/docs"};
    EXPECT_EQ(documents_folder(), std::filesystem::path("/tests/docs"));
}

TEST_F(DocumentsFolder, UnknownRefusesSavesButReadsDefaultSettings) {
    // With neither the environment variable nor HOME set, no documents folder can be found.
    unsetenv("HOME");
    RulesGame g;

    EXPECT_THROW(documents_folder(), SaveError);
    EXPECT_THROW(save_game(g.game, "slot"), SaveError);
    EXPECT_THROW(write_settings(g.game), SaveError);
    // Reading settings does not raise here; it falls back to the defaults, with intro and sfx on.
    read_settings(g.game);
    EXPECT_TRUE(g.game.settings.intro);
    EXPECT_TRUE(g.game.settings.sfx);
}

// ---- The client settings file -------------------------------------------------------------

class SettingsFile : public ::testing::Test {
protected:
    TempFolder documents;
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
    RulesGame g;
};

// Turns the five settings into a string of '0' and '1', in the order noted on Case::flags, so each
// case can be checked in one comparison.
std::string flags(const Settings& s) {
    return std::string{s.fullscreen ? '1' : '0', s.intro ? '1' : '0', s.sfx ? '1' : '0', s.setscreen ? '1' : '0',
                       s.staticicons ? '1' : '0'};
}

TEST_F(SettingsFile, ReadsEachByteAsAFlagAndDefaultsWhatTheFileDoesNotHold) {
    struct Case {
        const char* name;
        std::string bytes;  // "missing" writes no file
        const char* flags;  // fullscreen intro sfx setscreen staticicons
    };
    // The defaults are "01100". A file supplies as many leading flags as it has bytes, up to five.
    // "short" sets only fullscreen and intro to 1 and 0, so the rest default to give "10100".
    // "long" is read only for its first five bytes, giving "00010".
    const std::vector<Case> cases = {
        {"missing", "missing", "01100"},
        {"empty", "", "01100"},
        {"all clear", std::string(5, '\0'), "00000"},
        {"mixed", std::string("\0\x01\0\0\x01", 5), "01001"},
        {"any non-zero byte", "\x07\xff\x02\x80\x01", "11111"},
        {"short", std::string("\x01\0", 2), "10100"},
        {"long", std::string("\0\0\0\x01\0\x01\x01", 7), "00010"},
    };
    for (const Case& c : cases) {
        // Each case starts without the Zorvanka folder, so a file from the previous case cannot
        // remain.
        std::filesystem::remove_all(documents.path() / "Zorvanka");
        if (c.bytes != "missing") documents.write("Zorvanka/oxuclient.cfg", c.bytes);
        // These are the opposite of the defaults, "10011", so every flag that the file does not
        // supply must be reset by read_settings.
        g.game.settings = {true, false, false, true, true};

        read_settings(g.game);

        EXPECT_EQ(flags(g.game.settings), c.flags) << c.name;
    }
}

TEST_F(SettingsFile, ReadingAMissingFileWritesNothing) {
    read_settings(g.game);

    // Reading a missing file creates not even the Zorvanka folder.
    EXPECT_FALSE(std::filesystem::exists(documents.path() / "Zorvanka"));
}

TEST_F(SettingsFile, WritesFiveBytesOfZeroOrOneAndReadsThemBack) {
    g.game.settings = {.fullscreen = true, .intro = false, .sfx = true, .setscreen = false, .staticicons = true};

    write_settings(g.game);  // the Zorvanka folder does not exist yet

    EXPECT_EQ(documents.read("Zorvanka/oxuclient.cfg"), std::string("\x01\0\x01\0\x01", 5));
    RulesGame fresh;
    read_settings(fresh.game);
    EXPECT_EQ(flags(fresh.game.settings), "10101");

    // Value-initialising clears all five flags, so the file must shrink to five zero bytes.
    g.game.settings = {};
    write_settings(g.game);
    EXPECT_EQ(documents.read("Zorvanka/oxuclient.cfg"), std::string(5, '\0'));
}

// A file that already holds the bytes is left as it is; one that holds others, or more, is replaced.
TEST_F(SettingsFile, TheSameSettingsAreNotWrittenAgain) {
    const std::filesystem::path file = documents.path() / "Zorvanka/oxuclient.cfg";
    // The file is backdated by two days before each write, so a rewrite shows as a changed
    // modification time.
    const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    struct Case {
        std::string held;
        bool replaced;
    };
    // Only an exact five-byte match is kept. A different byte, an extra byte or a missing byte
    // each cause a rewrite.
    const Case cases[] = {
        {std::string("\x01\0\x01\0\x01", 5), false},
        {std::string("\x01\0\x01\0\0", 5), true},
        {std::string("\x01\0\x01\0\x01\x01", 6), true},
        {std::string("\x01\0\x01\0", 4), true},
    };
    g.game.settings = {.fullscreen = true, .intro = false, .sfx = true, .setscreen = false, .staticicons = true};
    for (const Case& c : cases) {
        documents.write("Zorvanka/oxuclient.cfg", c.held);
        std::filesystem::last_write_time(file, long_ago);
        write_settings(g.game);
        EXPECT_EQ(documents.read("Zorvanka/oxuclient.cfg"), std::string("\x01\0\x01\0\x01", 5)) << c.held.size();
        EXPECT_EQ(std::filesystem::last_write_time(file) != long_ago, c.replaced) << c.held.size();
    }
}

TEST_F(SettingsFile, AWriteThatCannotBeDoneRaisesSaveError) {
    // A folder with the settings file's name, holding a file, blocks the write. It must still be
    // there after the failure.
    documents.write("Zorvanka/oxuclient.cfg/blocker", "");

    EXPECT_THROW(write_settings(g.game), SaveError);
    EXPECT_TRUE(std::filesystem::is_directory(documents.path() / "Zorvanka/oxuclient.cfg"));
}

}  // namespace
}  // namespace zorvanka
