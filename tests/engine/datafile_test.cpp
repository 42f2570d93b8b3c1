// The data-file reader: line ends, comments, words, the rest of a line, numbers.
#include "engine/datafile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.h"
#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::TempFolder;
using Lines = std::vector<std::vector<std::string>>;

// The words of every line the reader returns (an empty list for an empty or comment line).
Lines read_words(const std::string& content) {
    // Each call gets its own folder, so no case sees another's file. The second constructor
    // argument is the name the reader uses in errors; the later error tests show it as the prefix
    // of what() and as file().
    TempFolder folder;
    folder.write("t.dat", content);
    DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
    Lines lines;
    // Slots are read only from 1 up to wordcount(), so words an earlier line left in higher slots
    // never reach the result. The reader keeps such words, as SlotsAboveTheWordCount shows.
    while (reader.next_line()) {
        std::vector<std::string> words;
        for (int n = 1; n <= reader.wordcount(); ++n) words.emplace_back(reader.word(n));
        lines.push_back(words);
    }
    return lines;
}

// One table row. what names the rule in failure output, content is the file's bytes, and expected
// holds the words of each line the reader returns.
struct LineCase {
    const char* what;
    std::string content;
    Lines expected;
};

class ReaderLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReaderLines, SplitsAsAuthorsWriteThem) {
    EXPECT_EQ(read_words(GetParam().content), GetParam().expected) << GetParam().what;
}

// 35 bytes is five past the 30-byte word limit, so the cases and the rest-of-line test can see the
// cut.
const std::string k35 = "abcdefghijklmnopqrstuvwxyz123456789";  // 35 bytes

// Traced: "a\r\n\nb\n\rc" gives a (CR LF is one end), an empty line (LF), b, an empty line (LF
// then CR are two ends) and c, five lines in all. '#' makes a comment in the first or the fourth
// byte. So "abc# d" is one, while in "  #" the '#' is third and stays a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderLines,
    ::testing::Values(
        LineCase{"LF, CR and CRLF all end a line", "a 1\nb\rc\r\nd", {{"a", "1"}, {"b"}, {"c"}, {"d"}}},
        LineCase{
            "a CR LF pair is one line end, LF CR is two", "a\r\n\nb\n\rc", {{"a"}, {}, {"b"}, {}, {"c"}}},
        LineCase{"a final line break adds no line", "a\n", {{"a"}}},
        LineCase{"an empty file has no lines", "", {}},
        LineCase{"Ctrl-Z ends the file inside a line",
                 "a\nb c\x1a"
                 "d\ne f\n",
                 {{"a"}, {"b", "c"}}},
        LineCase{"a UTF-8 mark at the start is skipped", "\xEF\xBB\xBFname x\n", {{"name", "x"}}},
        LineCase{
            "a UTF-8 mark later is part of a word", "a\n\xEF\xBB\xBFname", {{"a"}, {"\xEF\xBB\xBFname"}}},
        LineCase{"'#' first is a comment", "#item key\nx", {{}, {"x"}}},
        LineCase{"'#' fourth is a comment", "abc# d\nab #x", {{}, {}}},
        LineCase{"a three-byte line ending in '#' is no comment", "ab#\n  #", {{"ab#"}, {"#"}}},
        LineCase{"'#' alone is a comment", "#", {{}}},
        LineCase{"'#' in the fifth place is a word", "abcd#", {{"abcd#"}}},
        LineCase{"spaces only give no words", "    \n ", {{}, {}}},
        LineCase{"a tab is part of a word", "name\tlamp x", {{"name\tlamp", "x"}}},
        LineCase{"runs of spaces give no empty words", "  name   Old   key  ", {{"name", "Old", "key"}}},
        LineCase{"words keep 30 bytes", "desc " + k35, {{"desc", k35.substr(0, 30)}}},
        LineCase{"lines of any length are read whole",
                 "name " + std::string(300, 'x') + " tail\nnext",
                 {{"name", std::string(30, 'x'), "tail"}, {"next"}}}));

// "key" plus 24 words is 25 words. Only 20 slots are kept, and since slot 1 holds "key", slot 20
// holds w19. words_dropped() describes only the current line, so the next, short line clears it.
TEST(Reader, KeepsTwentyWordsAndSaysSoWhenItDropsMore) {
    TempFolder folder;
    std::string line = "key";
    for (int i = 1; i <= 24; ++i) line += " w" + std::to_string(i);
    folder.write("t.dat", line + "\nshort line\n");
    DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.wordcount(), 20);
    EXPECT_EQ(reader.word(20), "w19");
    EXPECT_TRUE(reader.words_dropped());
    ASSERT_TRUE(reader.next_line());
    EXPECT_FALSE(reader.words_dropped());
}

TEST(Reader, SlotsAboveTheWordCountKeepEarlierWordsButArgDoesNotReadThem) {
    TempFolder folder;
    folder.write("t.dat", "path s e hall\n# comment\npath n\n");
    DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
    ASSERT_TRUE(reader.next_line());
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.wordcount(), 0);
    EXPECT_EQ(reader.word(1), "path");  // a comment line leaves the slots alone
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.wordcount(), 2);
    EXPECT_EQ(reader.word(3), "e");
    EXPECT_EQ(reader.word(4), "hall");
    // arg() returns "" above wordcount(), unlike word(), which reads whatever the slot holds.
    EXPECT_EQ(reader.arg(3), "");
    EXPECT_EQ(reader.line_number(), 3u);
    EXPECT_FALSE(reader.next_line());
    EXPECT_EQ(reader.word(2), "n");  // the end of the file leaves them too
}

// The rest of the line is every word after the first, joined by one space. Runs of spaces
// collapse, a word cut to 30 bytes stays cut, and a one-word line gives "".
TEST(Reader, RestOfLineIsRebuiltFromWords) {
    TempFolder folder;
    folder.write("t.dat", "name   Old   rusty  key \nname\nname " + k35 + " end\n");
    DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.rest_of_line(), "Old rusty key");
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.rest_of_line(), "");
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.rest_of_line(), k35.substr(0, 30) + " end");
}

struct NumberCase {
    std::string word;
    long value;
};

// Leading zeros do not make octal: "070000" is 70000. Both ends of the signed 32-bit range are
// accepted. The lowest is written as -2147483647 - 1 because the literal 2147483648 does not fit
// in int before it is negated.
TEST(Reader, NumbersAreDecimalWithAnOptionalSign) {
    const NumberCase cases[] = {{"5", 5},          {"-2", -2},          {"+7", 7},
                                {"070000", 70000}, {"0", 0},            {"-0", 0},
                                {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const NumberCase& c : cases) {
        TempFolder folder;
        // The number line has no line break after it, and is still read as a line.
        folder.write("t.dat", "score " + c.word);
        DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
        ASSERT_TRUE(reader.next_line());
        EXPECT_EQ(reader.number(2), c.value) << c.word;
    }
}

// A number beyond 32 bits is the same error as a word, so that nothing computed from a data
// number can overflow.
TEST(Reader, ABadNumberNamesFileLineAndWord) {
    // Only words made of digits that lie outside the range carry this suffix; any other bad word
    // gets the bare message.
    const std::string out_of_range = " (out of the 32-bit range)";
    // The first seven are not decimal at all: letters, a fraction, hex, a lone sign, two signs,
    // trailing letters. The rest are digit strings one past each 32-bit end or far beyond,
    // including one too long even for 64 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"x1", ""}, {"1.5", ""}, {"0x10", ""}, {"+", ""}, {"-", ""}, {"+-1", ""}, {"12a", ""},
        {"2147483648", out_of_range}, {"-2147483649", out_of_range}, {"+999999999999999999", out_of_range},
        {"999999999999999999", out_of_range}, {"99999999999999999999999", out_of_range}};
    for (const auto& [bad, why] : cases) {
        TempFolder folder;
        folder.write("t.dat", "# first\nscore " + bad);
        DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
        ASSERT_TRUE(reader.next_line());
        ASSERT_TRUE(reader.next_line());
        try {
            reader.number(2);
            ADD_FAILURE() << bad << " was taken as a number";
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()), "game/t.dat:2: '" + bad + "' is not a number" + why);
            EXPECT_EQ(e.line(), 2u);
        }
    }
}

TEST(Reader, AMissingNumberIsAnErrorEvenWhenAnEarlierLineLeftOneInItsSlot) {
    TempFolder folder;
    folder.write("t.dat", "loc hall 1 2 3\nloc hall 1\n");
    DataFileReader reader(folder.path() / "t.dat", "game/maps.dat");
    ASSERT_TRUE(reader.next_line());
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(reader.number(3), 1);
    try {
        reader.number(4);
        ADD_FAILURE() << "a leftover word was taken";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), "game/maps.dat");
        EXPECT_EQ(e.line(), 2u);
    }
}

TEST(Reader, AMissingFileIsAnErrorAtLineZero) {
    TempFolder folder;
    try {
        DataFileReader reader(folder.path() / "none.dat", "game/none.dat");
        ADD_FAILURE() << "opened a missing file";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), "game/none.dat");
        EXPECT_EQ(e.line(), 0u);
        EXPECT_NE(e.message().find("cannot open"), std::string::npos);
    }
    // Passing the folder itself must throw as well.
    EXPECT_THROW(DataFileReader(folder.path(), "game"), DataFileError);  // a folder is no file
}

// What Notepad saves as "Unicode" would read as words full of NUL bytes; it is refused whole.
TEST(Reader, RefusesUtf16Text) {
    // Two cases start with a byte-order mark; the third has none and is recognised by its NUL
    // bytes alone. Explicit lengths keep the embedded NUL bytes, which would otherwise end the
    // literal.
    const std::pair<const char*, std::string> cases[] = {
        {"little-endian mark", std::string("\xFF\xFEn\0a\0m\0e\0 \0x\0\r\0\n\0", 18)},
        {"big-endian mark", std::string("\xFE\xFF\0n\0a\0m\0e\0 \0x", 14)},
        {"no mark, mostly NUL bytes", std::string("s\0t\0a\0r\0t\0 \0h\0a\0l\0l\0\n\0", 22)},
    };
    for (const auto& [what, content] : cases) {
        TempFolder folder;
        folder.write("t.dat", content);
        try {
            DataFileReader reader(folder.path() / "t.dat", "game/about.dat");
            ADD_FAILURE() << what << ": read";
        } catch (const DataFileError& e) {
            EXPECT_STREQ(e.what(),
                         "game/about.dat:0: UTF-16 text is not supported; save it as UTF-8 or Windows-1250")
                << what;
        }
    }
    // UTF-8 and Windows-1250 text, even with a stray NUL byte, is read.
    TempFolder folder;
    // The length 26 keeps the single NUL byte in the second line; one NUL among ordinary bytes
    // must not count as UTF-16.
    folder.write("t.dat", std::string("name P\xC5\x99\xC3\xADli\xC5\xA1\nname \xE8\0ierny\n", 26));
    DataFileReader reader(folder.path() / "t.dat", "game/t.dat");
    EXPECT_TRUE(reader.next_line());
    EXPECT_TRUE(reader.next_line());
}

// is_comment_line looks only within the view's length.
TEST(Reader, CommentRuleNeverLooksPastAShortLine) {
    EXPECT_FALSE(is_comment_line(""));
    EXPECT_FALSE(is_comment_line("ab"));
    // The view is two bytes long, so the '#' stored at index 2 lies outside it and must not be
    // read.
    EXPECT_FALSE(is_comment_line(std::string_view("ab#", 2)));  // the '#' lies beyond the line
    EXPECT_TRUE(is_comment_line("#"));
    EXPECT_TRUE(is_comment_line("abc#"));
}

}  // namespace
}  // namespace zorvanka
