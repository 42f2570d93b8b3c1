// Narration's choice of texts: what the play layer shows as text reaches the narrator in order,
// texts of one action follow each other, a text after a pause cuts in, and the switch and the
// repeat key act on the last narration.
#include "play/narration.h"

#include <gtest/gtest.h>

#include "play/dialog.h"
#include "play/popup.h"
#include "play_game.h"
#include "support/recording.h"

namespace zorvanka::play {
namespace {

using namespace std::chrono_literals;
using testing::PlayGame;
using testing::RecordingNarrator;

using Said = std::vector<std::string>;

// A play game whose view is narrated, on a clock the test moves: each action runs at once, and
// the player takes two seconds over every message window.
struct NarratedGame {
    explicit NarratedGame(testing::FileChanges changes = {}) : g(changes) {
        g.frontend.on_message = [this](const Game&, std::string_view) { now += 2s; };
    }

    PlayGame g;
    Said said;
    int opened = 0;
    std::chrono::steady_clock::time_point now{};
    NarratorFrontend narration{g.frontend,
                               [this] {
                                   ++opened;
                                   return std::make_unique<RecordingNarrator>(said);
                               },
                               [this] { return now; }};
    ScriptContext ctx{g.game, narration, g.sound};

    // The player waits a while, then does something.
    void later() { now += 5s; }
};

TEST(Narration, ReadsRoomsMessagesDialogLinesAndStatusLinesInTheOrderShown) {
    NarratedGame n;
    ASSERT_TRUE(n.narration.set_on(true));
    n.g.play_in("hall");
    show_room(n.ctx);

    n.later();
    examine_room(n.ctx);  // status line; the same room redrawn is not read again

    n.later();
    ASSERT_TRUE(open_popup(n.ctx, 0, 0).open);  // the lamp, first in the strip
    popup_examine(n.ctx);  // its text in a message window; the status line after the window closed

    n.later();
    ASSERT_TRUE(click_exit(n.ctx, exit_slot_of_direction(n.g.game, kNorth)));  // the guard talks at once

    n.later();
    click_answer(n.ctx, 1);  // the next line

    EXPECT_EQ(n.said, (Said{
                          "now: Great Hall.\nA great hall.",
                          "now: M59",
                          "now: A brass lamp.",
                          "now: M61 Brass Lamp.",
                          "now: Cellar.\nA damp cellar.",
                          "then: M40 M41",  // the status line of the walk
                          "then: Old Guard.\nHalt!",
                          "now: Old Guard.\nWho goes there?",
                      }));
    EXPECT_EQ(n.narration.last_narration(), (Said{"Old Guard.\nWho goes there?"}));
}

TEST(Narration, TheEndOfGameSummaryIsReadWithItsScore) {
    NarratedGame n;
    n.narration.set_on(true);
    n.g.play_in("hall");
    n.narration.show_message(n.g.game, "won", "M73: 10");
    EXPECT_EQ(n.said, (Said{"now: You won.\nM73: 10"}));
}

TEST(Narration, OffReadsNothingButKeepsTheLastNarrationForWhenItIsSwitchedOn) {
    NarratedGame n;
    n.g.play_in("hall");
    show_room(n.ctx);
    EXPECT_FALSE(n.narration.repeat());
    EXPECT_TRUE(n.said.empty());
    EXPECT_EQ(n.opened, 0);  // nothing of speech is loaded while narration is off

    n.later();
    ASSERT_TRUE(click_exit(n.ctx, exit_slot_of_direction(n.g.game, kNorth)));
    EXPECT_TRUE(n.said.empty());

    // Switched on, it reads what the last action showed, then everything new.
    EXPECT_TRUE(n.narration.set_on(true));
    const Said walk{"now: Cellar.\nA damp cellar.", "then: M40 M41", "then: Old Guard.\nHalt!"};
    EXPECT_EQ(n.said, walk);
    n.said.clear();
    EXPECT_TRUE(n.narration.repeat());
    EXPECT_EQ(n.said, walk);

    // Off stops the reading at once and reads nothing more; on again keeps the same narrator.
    n.said.clear();
    EXPECT_FALSE(n.narration.set_on(false));
    n.later();
    click_answer(n.ctx, 1);
    EXPECT_FALSE(n.narration.repeat());
    EXPECT_EQ(n.said, (Said{"stop"}));
    n.narration.set_on(true);
    EXPECT_EQ(n.opened, 1);
}

TEST(Narration, ANarratorThatCannotOpenLeavesNarrationOff) {
    PlayGame g;
    NarratorFrontend narration{g.frontend, [] { return std::unique_ptr<Narrator>(); }};
    EXPECT_FALSE(narration.set_on(true));
    EXPECT_FALSE(narration.on());
    EXPECT_FALSE(narration.repeat());
}

TEST(Narration, ATextLeftEmptyOrUnchangedIsNotRead) {
    NarratedGame n({{"game/rooms.dat", "room hall\nname Great Hall\ntext no_such_block\npath n e cellar\n"
                                       "room cellar\nname Cellar\ntext cellar_text\n"}});
    n.narration.set_on(true);
    n.g.play_in("hall");
    show_room(n.ctx);  // a room whose text block is missing: its name alone
    n.later();
    n.g.game.state.status = "Nothing here.";
    show_status(n.ctx);
    n.later();
    show_status(n.ctx);  // the same status line again
    n.g.game.state.status = "";
    show_status(n.ctx);  // an emptied one
    EXPECT_EQ(n.said, (Said{"now: Great Hall.", "now: Nothing here."}));
}

TEST(ReadingText, AHeadingEndsWithAStopAndParagraphsStayApart) {
    struct Case {
        const char* heading;
        std::vector<std::string> lines;
        const char* text;
    };
    const Case cases[] = {
        {"Great Hall", {"A hall,", "wide.", "", "Cold."}, "Great Hall.\nA hall,\nwide.\n\nCold."},
        {"Who? ", {"Me."}, "Who?\nMe."},
        {"", {"Only text."}, "Only text."},
        {"Name", {}, "Name."},
    };
    for (const Case& c : cases) EXPECT_EQ(reading_text(c.heading, c.lines), c.text) << c.heading;
}

}  // namespace
}  // namespace zorvanka::play
