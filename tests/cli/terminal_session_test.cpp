// The terminal player's own rules: how things are named, what is refused, how data text prints.
#include "cli/terminal_session.h"

#include <gtest/gtest.h>

#include <sstream>

#include "play_game.h"

namespace zorvanka::cli {
namespace {

using testing::write_game_files;
using testing::ScopedEnv;
using testing::TempFolder;
using Kind = LineOutcome::Kind;

class TerminalSessionTest : public ::testing::Test {
protected:
    // The play tests' default game with `changes`; a session started on it.
    void start(testing::FileChanges changes = {}) {
        write_game_files(folder, changes);
        options.game_folder = folder.path();
        session = std::make_unique<TerminalSession>(options, out);
        session->start();
    }
    LineOutcome run(std::string_view line) { return session->run(line); }

    TempFolder documents;
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
    TempFolder folder;
    Options options;
    std::ostringstream out;
    std::unique_ptr<TerminalSession> session;
};

TEST_F(TerminalSessionTest, ThingsAreFoundByIdFirstThenByDisplayNameIgnoringCase) {
    // The statue is called "lamp", the lamp "Statue": an ID wins over a display name.
    start({{"game/items.dat", "item lamp\nname Statue\ndesc lamp_text\npos hall\nmov yes\n"
                              "item statue\nname lamp\ndesc statue_text\npos hall\nmov no\n"
                              "item coin\nname Old Coin\ndesc coin_text\npos player\n"}});
    ASSERT_EQ(run("new").kind, Kind::Done);
    run("look lamp");
    EXPECT_EQ(run("expect shown lamp_text").kind, Kind::Done);
    run("look STATUE");  // not an ID: the display name "Statue" of the lamp
    EXPECT_EQ(run("expect shown lamp_text").kind, Kind::Done);
    run("look statue");
    EXPECT_EQ(run("expect shown statue_text").kind, Kind::Done);
    run("inspect old coin");
    EXPECT_EQ(run("expect shown coin_text").kind, Kind::Done);
}

TEST_F(TerminalSessionTest, WhatTheScreensDoNotOfferNowIsRefused) {
    start();
    struct Case {
        const char* line;
        Kind kind;
    };
    const Case before_a_game[] = {{"go north", Kind::Refused}, {"examine", Kind::Refused},
                                  {"answer 1", Kind::Refused}, {"save x.sav", Kind::Refused},
                                  {"leave", Kind::Refused},    {"go nowhere", Kind::ScriptError},
                                  {"answer 6", Kind::ScriptError}, {"expect dance", Kind::ScriptError}};
    for (const Case& c : before_a_game) EXPECT_EQ(run(c.line).kind, c.kind) << c.line;
    ASSERT_EQ(run("new").kind, Kind::Done);
    const Case in_the_hall[] = {
        {"go south", Kind::Refused},      // no exit shown there
        {"take guard", Kind::Refused},    // the guard is in the cellar
        {"use lamp", Kind::Refused},      // the lamp is in the room, not in the backpack
        {"take coin", Kind::Refused},     // the coin is carried
        {"takeall", Kind::Done},          // lamp and statue: two entries
        {"takeall", Kind::Refused},       // the statue alone
        {"expect carried nothing", Kind::ScriptError},
    };
    for (const Case& c : in_the_hall) EXPECT_EQ(run(c.line).kind, c.kind) << c.line;
    ASSERT_EQ(run("go n").kind, Kind::Done);
    const Case in_the_cellar[] = {
        {"take Old Guard", Kind::Refused},  // a character, not an item
        {"talk key", Kind::Refused},
        {"answer 3", Kind::Refused},        // two options only
        {"answer 2", Kind::Done},
    };
    for (const Case& c : in_the_cellar) EXPECT_EQ(run(c.line).kind, c.kind) << c.line;
}

TEST_F(TerminalSessionTest, TheSoundSettingIsRefusedWhenTheGameSwitchesSoundOff) {
    start({{"game/about.dat", "name T\nstart hall\ndesc intro\nnosound\n"}});
    EXPECT_EQ(run("set sfx on").kind, Kind::Refused);
    EXPECT_EQ(run("set intro on").kind, Kind::Done);
    EXPECT_EQ(documents.read("Zorvanka/oxuclient.cfg").size(), 5u);
}

TEST_F(TerminalSessionTest, ErrorsArePrintedAndTheLastCommandsErrorIsKept) {
    start();
    run("new");
    EXPECT_EQ(run("expect error").kind, Kind::Failed);
    EXPECT_EQ(run("load nothing.sav").kind, Kind::Done);
    EXPECT_NE(out.str().find("error: "), std::string::npos);
    EXPECT_EQ(run("expect error nothing.sav").kind, Kind::Done);
    EXPECT_EQ(run("expect error something else").kind, Kind::Failed);
    EXPECT_EQ(run("expect playing").kind, Kind::Done);
    run("examine");
    EXPECT_EQ(run("expect error").kind, Kind::Failed);
}

TEST_F(TerminalSessionTest, ExpectStatusComparesTheWholeLine) {
    start();
    run("new");
    run("go north");
    EXPECT_EQ(run("expect status M40 M41").kind, Kind::Done);
    EXPECT_EQ(run("expect status M40").kind, Kind::Failed);
    EXPECT_EQ(run("expect pos key cellar").kind, Kind::Done);
    EXPECT_EQ(run("expect pos key").kind, Kind::Failed);
}

TEST_F(TerminalSessionTest, ARoomWithoutThingsOrWithoutExitsSaysSo) {
    // The hall holds nothing; the cellar holds the key and the guard but has no way out.
    start({{"game/items.dat", "item key\nname Key\ndesc key_text\npos cellar\nmov yes\n"},
           {"game/rooms.dat", "room hall\nname Great Hall\ntext hall_text\npath n e cellar\n"
                              "room cellar\nname Cellar\ntext cellar_text\n"}});
    run("new");
    EXPECT_NE(out.str().find("\nM6: nothing\nM7: M62\n"), std::string::npos) << out.str();
    out.str("");
    run("go north");
    EXPECT_NE(out.str().find("\nM6: Key, Old Guard\nM7: none\n"), std::string::npos) << out.str();
}

TEST(Lines, SpacesAtEitherEndAreDroppedAndCommentsCarryNoCommand) {
    const std::pair<const char*, const char*> trims[] = {
        {"  go north \t\r", "go north"}, {"\tsave  my game\r", "save  my game"}, {" \t\r ", ""}, {"", ""}};
    for (const auto& [line, trimmed] : trims) EXPECT_EQ(trimmed_line(line), trimmed) << line;

    for (const char* line : {"", "#", "# go north", "#go"}) EXPECT_TRUE(carries_no_command(line)) << line;
    for (const char* line : {"go north", "save #1", "x"}) EXPECT_FALSE(carries_no_command(line)) << line;
}

TEST(DisplayText, KeepsUtf8AndReadsOtherBytesAsWindows1250) {
    EXPECT_EQ(display_text("Vid\xc3\xad\xc5\xa1"), "Vid\xc3\xad\xc5\xa1");         // "Vidíš" in UTF-8
    EXPECT_EQ(display_text("Vid\xed\x9a"), "Vid\xc3\xad\xc5\xa1");                 // the same in Windows-1250
    EXPECT_EQ(display_text("\xc8" "ierny"), "\xc4\x8c" "ierny");                   // "Čierny"
    EXPECT_EQ(display_text("cut \xc3"), "cut \xc4\x82");  // nothing beyond ASCII before it: "Ă"
    EXPECT_EQ(display_text("P\xc5\x99\xc3\xadli\xc5"), "P\xc5\x99\xc3\xadli");  // "Příli" cut in "š"
    EXPECT_EQ(display_text("plain"), "plain");
}

}  // namespace
}  // namespace zorvanka::cli
