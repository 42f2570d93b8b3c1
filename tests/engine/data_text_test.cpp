// Data text as every view shows it: UTF-8, a character cut by a field dropped, else Windows-1250.
#include "engine/data_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text.h"

namespace zorvanka {
namespace {

struct ShownCase {
    const char* what;
    std::string stored;
    std::string shown;  // UTF-8
};

TEST(DataText, IsShownAsUtf8WhenItIsElseAsWindows1250) {
    const ShownCase cases[] = {
        {"plain ASCII", "plain", "plain"},
        {"UTF-8", "Vid\xC3\xAD\xC5\xA1", "Vid\xC3\xAD\xC5\xA1"},
        {"Windows-1250", "Vid\xED\x9A", "Vid\xC3\xAD\xC5\xA1"},
        {"Windows-1250 capital", "\xC8ierny", "\xC4\x8Cierny"},
        {"UTF-8 cut inside a two-byte character", "P\xC5\x99\xC3\xADli\xC5", "P\xC5\x99\xC3\xADli"},
        {"UTF-8 cut inside a three-byte character", "\xE2\x80\x9EQuote\xE2\x80", "\xE2\x80\x9EQuote"},
        {"UTF-8 cut inside a four-byte character", "\xC3\xA9 \xF0\x9F\x98", "\xC3\xA9 "},
        // A Windows-1250 word may end in a byte that could start a UTF-8 character ("Meč",
        // "máš"): with nothing beyond ASCII before it, it is no cut UTF-8 text.
        {"Windows-1250 ending in a lead byte", "Me\xE8", "Me\xC4\x8D"},
        {"Windows-1250 ending in a lead and a continuation byte", "m\xE1\x9A", "m\xC3\xA1\xC5\xA1"},
        {"a broken character before the end is no cut", "P\xC5 x\xC5", "P\xC4\xB9 x\xC4\xB9"},
        {"overlong forms are no UTF-8", "\xC0\xAF", "\xC5\x94\xC5\xBB"},
        {"surrogates are no UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"bytes the code page lacks", "\x81", "\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    for (const ShownCase& c : cases) EXPECT_EQ(display_text(c.stored), c.shown) << c.what;
}

// The field keeps its bytes; only the display drops the cut character.
TEST(DataText, AFieldCutInsideACharacterKeepsItsBytesAndShowsTheWholeCharactersBeforeIt) {
    Text<10> name("P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD");  // "Příliš žluťoučký"
    ASSERT_EQ(name.size(), 10u);
    EXPECT_EQ(name.view(), std::string_view("P\xC5\x99\xC3\xADli\xC5\xA1 \xC5", 10));
    EXPECT_EQ(display_text(name.view()), "P\xC5\x99\xC3\xADli\xC5\xA1 ");
    EXPECT_TRUE(is_utf8(display_text(name.view())));
}

}  // namespace
}  // namespace zorvanka
