// The trailer Zorvanka writes after a save's image: what it holds, files without one or with a
// damaged one, the save list's order, play time, and the rolling autosave's own file.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/rules_game.h"
#include "engine/saves.h"
#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::RulesGame;
using testing::ScopedEnv;
using testing::TempFolder;

// Copies the bytes into a string so images and trailers can be joined and sliced.
std::string text(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

// Seconds since the Unix epoch, the scale saved_at is compared on.
std::int64_t now_utc() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Every field is non-default, the score is negative and the thumbnail contains zero bytes. A round
// trip that drops or truncates any of them fails.
SaveTrailer sample_trailer() {
    SaveTrailer t;
    t.autosave = true;
    t.saved_at = 1'796'000'000;
    t.play_seconds = 3'725;
    t.score = -42;
    t.data_hash = 0x0123456789ABCDEFull;
    t.title = "The Last Light";
    t.room_name = "Seal Cove \xc5\xa1";  // bytes as stored, here UTF-8
    t.thumbnail_png = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    return t;
}

class SaveTrailers : public ::testing::Test {
protected:
    TempFolder documents;
    // documents is declared first, so the folder exists before the variable points at it. Saves
    // then go under Zorvanka/saves inside it.
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
    RulesGame g;

    SaveTrailers() {
        g.room("hall", "Great Hall");
        g.item("lamp", "Lamp", "hall");
        g.stand_in("hall");
        g.game.library.name = "Test Game";
        g.game.state.score = 17;
    }
    std::string file(const std::string& name) const { return documents.read("Zorvanka/saves/" + name); }
    void write_file(const std::string& name, const std::string& bytes) const {
        documents.write("Zorvanka/saves/" + name, bytes);
    }
    // Finds a file by name in the full listing, or nullopt if none matches.
    std::optional<SaveListing> listing(const std::string& name) const {
        for (SaveListing& entry : list_save_entries())
            if (entry.name == name) return entry;
        return std::nullopt;
    }
};

TEST(SaveTrailer, ReadsBackEveryFieldItWrote) {
    const SaveTrailer t = sample_trailer();
    const std::vector<std::uint8_t> bytes = encode_trailer(t);

    // The trailer opens with four magic letters and two more fixed bytes.
    EXPECT_EQ(text(bytes).substr(0, 6), std::string("ZVKT\x01\x00", 6));
    // Bytes 6 to 9 hold the trailer's total length, little-endian.
    EXPECT_EQ(bytes[6] | bytes[7] << 8 | bytes[8] << 16 | bytes[9] << 24, static_cast<int>(bytes.size()));
    const auto back = decode_trailer(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
}

TEST(SaveTrailer, AnyCutOrAnyChangedByteMakesItAbsent) {
    const std::vector<std::uint8_t> bytes = encode_trailer(sample_trailer());
    // Every shorter prefix, down to empty, must be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(decode_trailer(std::span(bytes).first(n)).has_value()) << "cut to " << n;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> damaged = bytes;
        // One bit flipped at each position in turn, the checksum bytes included, must also be
        // refused.
        damaged[at] ^= 0x20;
        EXPECT_FALSE(decode_trailer(damaged).has_value()) << "byte " << at;
    }
}

TEST(SaveTrailer, LengthsThatPointOutsideAreRefusedNotFollowed) {
    // A well-checksummed trailer whose own fields claim more than it holds.
    SaveTrailer t = sample_trailer();
    std::vector<std::uint8_t> bytes = encode_trailer(t);
    // The test takes offset 33 as the title's two length bytes. 0xFFFF is far beyond the whole
    // trailer.
    const std::size_t title_length_at = 33;
    bytes[title_length_at] = 0xFF;
    bytes[title_length_at + 1] = 0xFF;
    // Recompute the checksum so that only the length is wrong.
    const std::size_t checked = bytes.size() - 4;
    std::uint32_t c = 0xFFFFFFFFu;
    // Standard CRC-32 (reflected, polynomial 0xEDB88320, start and final value all ones) over
    // every byte but the last four, which hold it little-endian.
    for (std::size_t i = 0; i < checked; ++i) {
        c ^= bytes[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    c ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) bytes[checked + i] = static_cast<std::uint8_t>(c >> (8 * i));

    // A valid checksum is not enough: each length must also fit inside the bytes present.
    EXPECT_FALSE(decode_trailer(bytes).has_value());
}

TEST_F(SaveTrailers, ASaveHoldsTheImageThenWhatTheListShows) {
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 9, 9};
    const std::int64_t before = now_utc();
    // The image is taken before saving so the file's first kSaveBytes can be compared with it.
    const std::string image = text(save_image(g.game));

    save_game(g.game, "slot.sav", png);

    EXPECT_EQ(file("slot.sav").substr(0, kSaveBytes), image);
    const auto entry = listing("slot.sav");
    ASSERT_TRUE(entry && entry->trailer);
    const SaveTrailer& t = *entry->trailer;
    EXPECT_FALSE(t.autosave);
    // saved_at must fall between the clock readings taken around the save.
    EXPECT_GE(t.saved_at, before);
    EXPECT_LE(t.saved_at, now_utc());
    // With a trailer present, the listing's time is its saved_at.
    EXPECT_EQ(entry->time, t.saved_at);
    EXPECT_EQ(t.title, "Test Game");
    // room_name holds the current room's name, not its id.
    EXPECT_EQ(t.room_name, "Great Hall");
    EXPECT_EQ(t.score, 17);
    EXPECT_EQ(t.data_hash, game_data_hash(g.game));
    EXPECT_EQ(t.thumbnail_png, png);
}

// What follows the image decides only whether the list shows a trailer; the load always works.
TEST_F(SaveTrailers, TheImageLoadsWhateverFollowsIt) {
    save_game(g.game, "source");
    const std::string good = file("source");
    const std::string image = good.substr(0, kSaveBytes);
    const std::string trailer = good.substr(kSaveBytes);
    std::string wrong_magic = trailer;
    wrong_magic[0] = 'X';
    std::string damaged = trailer;
    damaged[trailer.size() / 2] ^= 0x55;

    const struct {
        const char* name;
        std::string bytes;
        bool has_trailer;
    } cases[] = {
        {"ours", good, true},
        {"other program's", image, false},
        {"damaged", image + damaged, false},
        {"truncated", image + trailer.substr(0, trailer.size() - 7), false},
        {"only the magic", image + "ZVKT", false},
        {"wrong magic", image + wrong_magic, false},
        {"more bytes after ours", good + "tail", true},
    };
    for (const auto& c : cases) {
        write_file("case", c.bytes);
        RulesGame loaded;
        // The loaded game starts elsewhere, so ending in hall proves the state came from the file.
        loaded.room("elsewhere");
        loaded.stand_in("elsewhere");

        ASSERT_NO_THROW(load_game(loaded.game, "case")) << c.name;

        EXPECT_EQ(loaded.game.state.room, "hall") << c.name;
        EXPECT_EQ(loaded.game.state.score, 17) << c.name;
        // The loaded game had no items of its own, so the lamp row comes from the image.
        EXPECT_EQ(loaded.game.library.items[1].id, "lamp") << c.name;
        const auto entry = listing("case");
        ASSERT_TRUE(entry.has_value()) << c.name;
        // Bytes after a complete trailer do not hide it; damage to it does.
        EXPECT_EQ(entry->trailer.has_value(), c.has_trailer) << c.name;
    }
}

TEST_F(SaveTrailers, PlayTimeComesBackWithTheLoadAndStartsAtZeroInANewGame) {
    SaveTrailer t = sample_trailer();
    t.play_seconds = 3'600;
    const std::vector<std::uint8_t> trailer = encode_trailer(t);
    write_file("played", text(save_image(g.game)) + text(trailer));

    load_game(g.game, "played");
    // The saved time resumes and keeps running, so up to a minute extra is allowed.
    EXPECT_GE(play_seconds(g.game), 3'600u);
    EXPECT_LT(play_seconds(g.game), 3'660u);

    write_file("plain", text(save_image(g.game)));
    // A file with no trailer starts play time from zero.
    load_game(g.game, "plain");
    EXPECT_LT(play_seconds(g.game), 60u);

    load_game(g.game, "played");
    // A new game restarts the count even after a timed save was loaded.
    new_game_reset(g.game);
    EXPECT_LT(play_seconds(g.game), 60u);
}

TEST_F(SaveTrailers, TheListIsNewestFirstByTrailerElseByFileTime) {
    const auto save_at = [&](const std::string& name, std::int64_t when) {
        SaveTrailer t = sample_trailer();
        t.saved_at = when;
        write_file(name, text(save_image(g.game)) + text(encode_trailer(t)));
    };
    // Alphabetical order disagrees with age here, proving the list is sorted by time.
    save_at("b-older.sav", 1'000'000'000);
    save_at("a-newest.sav", 1'900'000'000);
    save_at("c-middle.sav", 1'500'000'000);
    save_at("d-same-as-middle.sav", 1'500'000'000);
    // With no trailer, its place comes from the file's modification time set below.
    write_file("plain.sav", text(save_image(g.game)));
    const auto plain = documents.path() / "Zorvanka/saves/plain.sav";
    // 2019: between the middle ones (2017) and the newest (2030).
    std::filesystem::last_write_time(
        plain, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1'560'000'000))));

    // Newest first. c and d share a time and are expected in name order.
    EXPECT_EQ(list_saves(), (std::vector<std::string>{"a-newest.sav", "plain.sav", "c-middle.sav",
                                                      "d-same-as-middle.sav", "b-older.sav"}));
    EXPECT_EQ(listing("plain.sav")->time, 1'560'000'000);
}

TEST_F(SaveTrailers, TheAutosaveKeepsItsOwnFileAndNeverTakesAPlayersOne) {
    g.game.state.status = "walking";

    // True means it wrote its file, and the status line is left as it was.
    ASSERT_TRUE(autosave_game(g.game));

    EXPECT_EQ(g.game.state.status, "walking");
    const auto first = listing(std::string(kAutosaveName));
    ASSERT_TRUE(first && first->trailer);
    EXPECT_TRUE(first->trailer->autosave);
    g.game.state.score = 99;
    // A second autosave replaces the first, whose trailer is marked autosave.
    EXPECT_TRUE(autosave_game(g.game));
    EXPECT_EQ(listing(std::string(kAutosaveName))->trailer->score, 99);

    // The player cannot save under its name...
    EXPECT_THROW(save_game(g.game, kAutosaveName), SaveError);
    EXPECT_EQ(g.game.state.status, "walking");

    // ...and a file of that name from elsewhere (no trailer, or one the player's save wrote) stays.
    const std::string image_only = text(save_image(g.game));
    SaveTrailer players = sample_trailer();
    players.autosave = false;
    // Two foreign files: an image only, and an image with a trailer not marked autosave.
    for (const std::string& theirs : {image_only, image_only + text(encode_trailer(players))}) {
        write_file(std::string(kAutosaveName), theirs);
        // false means the autosave declined to overwrite a file it did not write, and its bytes
        // stay as they were.
        EXPECT_FALSE(autosave_game(g.game));
        EXPECT_EQ(file(std::string(kAutosaveName)), theirs);
    }
}

}  // namespace
}  // namespace zorvanka
