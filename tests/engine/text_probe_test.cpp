// The quick row lookups: a probe must answer exactly as == does, and the find_* lookups keep
// finding the last matching row.
#include <gtest/gtest.h>

#include <string>

#include "engine/database.h"
#include "engine/text_probe.h"

namespace zorvanka {
namespace {

// A text whose bytes past its length are not zero, as a saved game may leave them.
template <std::size_t N>
Text<N> with_stray_bytes(std::string_view s) {
    Text<N> t(s);
    for (std::size_t i = t.size(); i < t.bytes.size(); ++i) t.bytes[i] = 'x';
    return t;
}

// Every sought text against every stored one, in a field of capacity N.
template <std::size_t N>
void expect_probe_answers_as_equality(const std::vector<std::string>& stored, const std::vector<std::string>& sought) {
    std::vector<Text<N>> texts;
    for (const std::string& s : stored) {
        texts.emplace_back(s);
        texts.push_back(with_stray_bytes<N>(s));
    }
    for (const std::string& s : sought) {
        const TextProbe probe(s);
        for (const Text<N>& t : texts)
            EXPECT_EQ(probe.matches(t), t == s) << "Text<" << N << "> '" << s.substr(0, 24) << "' vs '" << t.view() << "'";
    }
}

TEST(TextProbe, AnswersAsEqualityDoesInFieldsOfEverySize) {
    const std::string k20(20, 'k'), k40(40, 'k'), k80(80, 'k');
    // Texts that differ in the first word, in a later one, only in the last byte, or in length.
    const std::vector<std::string> stored{
        "",         "a",          "r0_0",       "r0_1",      "player",   "players",  "abcdefg",
        "abcdefgh", "abcdefgX",   "abcdefgh_1", k20,         k20.substr(0, 19) + "X", k40, k80,
    };
    std::vector<std::string> sought = stored;
    for (const std::string s : {"r0_", "playe", "abcdefgh_2", "kkkkkkkkkkkkkkkkkkk"}) sought.emplace_back(s);
    sought.push_back(k20 + "k");              // longer than a Text<20>: never equal to one
    sought.push_back(std::string(256 + 4, 'r'));  // its length does not fit the length byte
    sought.push_back(std::string("r0_0\0", 5));
    expect_probe_answers_as_equality<5>(stored, sought);
    expect_probe_answers_as_equality<10>(stored, sought);
    expect_probe_answers_as_equality<20>(stored, sought);
    expect_probe_answers_as_equality<40>(stored, sought);
    expect_probe_answers_as_equality<80>(stored, sought);
}

TEST(TextProbe, LookupsFindTheLastMatchingRow) {
    Game game;
    Library& lib = game.library;
    lib.roomcount = 4;
    lib.rooms[1].id = "hall";
    lib.rooms[2].id = "hall_long_name";
    lib.rooms[3].id = with_stray_bytes<20>("hall");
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
