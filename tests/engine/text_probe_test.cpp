// The quick row lookups: a probe must answer exactly as == does, and the find_* lookups keep
// finding the last matching row.
#include <gtest/gtest.h>

#include <string>

#include "engine/database.h"
#include "engine/text_probe.h"

namespace zorvanka {
namespace {

// A text whose bytes past its length are not zero, as a saved game may leave them.
Text<20> with_stray_bytes(std::string_view s) {
    Text<20> t(s);
    for (std::size_t i = t.size(); i < t.bytes.size(); ++i) t.bytes[i] = 'x';
    return t;
}

TEST(TextProbe, AnswersAsEqualityDoes) {
    const std::string long_id(20, 'k');
    const std::vector<Text<20>> texts{
        Text<20>(""),          Text<20>("a"),          Text<20>("r0_0"),   Text<20>("r0_1"),
        Text<20>("player"),    Text<20>("players"),    Text<20>("abcdefg"), Text<20>("abcdefgh"),
        Text<20>("abcdefgX"),  Text<20>("abcdefgh_1"), Text<20>(long_id),  with_stray_bytes("r0_0"),
        with_stray_bytes(""),  with_stray_bytes("abcdefgh"),
    };
    const std::vector<std::string> sought{
        "",         "a",          "r0_0",     "r0_1",         "r0_",     "player", "playe",
        "abcdefg",  "abcdefgh",   "abcdefgX", "abcdefgh_1",   "abcdefgh_2", long_id,
        long_id + "k",  // longer than the field: never equal
        std::string(256 + 4, 'r'),  // its length does not fit the length byte
        std::string("r0_0\0", 5),
    };
    for (const std::string& s : sought) {
        const TextProbe probe(s);
        for (const Text<20>& t : texts)
            EXPECT_EQ(probe.matches(t), t == s) << "'" << s.substr(0, 24) << "' vs '" << t.view() << "'";
    }
    // Fields shorter than the probe's word are compared in full.
    const Text<5> short_field("yes");
    EXPECT_TRUE(TextProbe("yes").matches(short_field));
    EXPECT_FALSE(TextProbe("ye").matches(short_field));
}

TEST(TextProbe, LookupsFindTheLastMatchingRow) {
    Game game;
    Library& lib = game.library;
    lib.roomcount = 4;
    lib.rooms[1].id = "hall";
    lib.rooms[2].id = "hall_long_name";
    lib.rooms[3].id = with_stray_bytes("hall");
    lib.rooms[4].id = "hall_long_nameX";
    lib.rooms[5].id = "hall";  // past the count: not a row
    EXPECT_EQ(find_room(game, "hall"), 3);
    EXPECT_EQ(find_room(game, "hall_long_name"), 2);
    EXPECT_EQ(find_room(game, "hall_long_nameX"), 4);
    EXPECT_EQ(find_room(game, "hall_long_nam"), 0);
    EXPECT_EQ(find_room(game, ""), 0);
    lib.itemcount = 2;
    lib.items[1].id = "key";
    lib.items[2].id = "key";
    EXPECT_EQ(find_item(game, "key"), 2);
    EXPECT_EQ(find_item(game, "ke"), 0);
}

}  // namespace
}  // namespace zorvanka
