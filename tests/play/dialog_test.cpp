// Conversations: the node's content, paging with answer 1, the answers, finish, and the ends
// that a missing node or speaker brings.
#include "play/dialog.h"

#include <gtest/gtest.h>

#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::Journal;
using testing::PlayGame;

// Builds the journal entry for showing a node: the node's row from find_dialog, then the line
// number.
std::string dialog_line(const Game& game, std::string_view id, int line) {
    return "show_dialog " + std::to_string(find_dialog(game, id)) + ":" + std::to_string(line);
}

// The default guard: d1 has three lines and two options (d2, finish); d2 one line, one option.
TEST(DialogPaging, AnswerOnePagesThroughTheLinesThenFollowsOptionOne) {
    PlayGame g;
    g.play_in("cellar");
    start_conversation(g.ctx, find_npc(g.game, "guard"), false);
    click_answer(g.ctx, 1);
    click_answer(g.ctx, 1);
    click_answer(g.ctx, 1);
    EXPECT_EQ(g.journal, (Journal{dialog_line(g.game, "d1", 1), "effect 3", dialog_line(g.game, "d1", 2),
                                  "effect 3", dialog_line(g.game, "d1", 3), "effect 3",
                                  dialog_line(g.game, "d2", 1)}));
}

TEST(DialogPaging, OtherAnswersActOnlyOnTheLastLine) {
    PlayGame g;
    g.play_in("cellar");
    start_conversation(g.ctx, find_npc(g.game, "guard"), false);
    g.journal.clear();
    click_answer(g.ctx, 2);
    EXPECT_EQ(g.journal, (Journal{"effect 3"}));
    EXPECT_EQ(g.game.screen.dlgline, 1);
    click_answer(g.ctx, 1);
    click_answer(g.ctx, 1);
    g.journal.clear();
    click_answer(g.ctx, 2);  // option 2 is "finish"
    EXPECT_EQ(g.journal, (Journal{"effect 3", "close_dialog", "show_room cellar", "show_status "}));
    EXPECT_FALSE(g.game.screen.dialog_open);
}

TEST(DialogPaging, ANodeWithOneOptionKeepsThePagingCaptionAndFollowsIt) {
    PlayGame g;
    g.play_in("cellar");
    // The screen state is set by hand, without start_conversation, so the journal stays empty
    // until the click below.
    g.game.screen.dlgidx = static_cast<std::uint8_t>(find_dialog(g.game, "d2"));
    g.game.screen.dlgline = 1;
    g.game.screen.dialog_open = true;
    const DialogNodeView view = dialog_node_view(g.game);
    // Label 5 keeps the paging caption M36 even though d2's only line is its last. Labels 1 to 4
    // stay hidden, and answer 2 is not offered.
    EXPECT_TRUE(view.labels[5].visible);
    EXPECT_EQ(view.labels[5].text, "M36");
    for (int label = 1; label <= 4; ++label) EXPECT_FALSE(view.labels[label].visible) << label;
    EXPECT_FALSE(answer_offered(g.game, 2));
    click_answer(g.ctx, 1);  // the only line is the last one: option 1, finish
    EXPECT_EQ(g.journal, (Journal{"effect 3", "close_dialog", "show_room cellar", "show_status "}));
}

TEST(DialogPaging, ANodeWithoutLinesFollowsOptionOneInsteadOfPagingOn) {
    // A node with one option to finish and no txt line.
    PlayGame g({{"game/dialogs.dat", "dialog d1\nactor guard\nopt a_bye finish\n"}});
    g.play_in("cellar");
    start_conversation(g.ctx, find_npc(g.game, "guard"), false);
    // No lines means an empty block, so answer 1 has nothing to page through.
    EXPECT_EQ(dialog_node_view(g.game).line_block, "");
    g.journal.clear();
    click_answer(g.ctx, 1);
    EXPECT_EQ(g.journal, (Journal{"effect 3", "close_dialog", "show_room cellar", "show_status "}));
}

TEST(DialogNode, LabelFiveIsOptionOneAndLabelOneOptionFive) {
    // Five options. Option k is shown on label 6 − k: option 1 (a_friend) is on label 5 and option
    // 5 (missing) is on label 1.
    PlayGame g({{"game/dialogs.dat", "dialog d1\nactor guard\ntxt l1\nopt a_friend d1\nopt a_bye d1\n"
                                     "opt l1 d1\nopt l2 d1\nopt missing finish\n"}});
    g.play_in("cellar");
    start_conversation(g.ctx, find_npc(g.game, "guard"), false);
    const DialogNodeView view = dialog_node_view(g.game);
    EXPECT_EQ(view.speaker, find_npc(g.game, "guard"));
    EXPECT_EQ(view.speaker_name, "Old Guard");
    EXPECT_EQ(view.line_block, "l1");
    const char* const expected[] = {"", "Welcome ", "Who goes there?", "Halt! ", "Goodbye ", "A friend"};
    for (int label = 1; label <= 5; ++label) {
        EXPECT_TRUE(view.labels[label].visible) << label;
        EXPECT_EQ(view.labels[label].text, expected[label]) << label;  // label 1: a missing block shows the first
    }
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(answer_offered(g.game, k));
    EXPECT_EQ(label_of_option(1), 5);
}

TEST(DialogEnds, ARowThatIsNoneEndsTheConversationCleanly) {
    struct Case {
        const char* what;
        const char* npcs;
        const char* dialogs;
        int clicks;  // answers 1 before the end
    };
    const Case cases[] = {
        {"first node", "npc guard\nname G\ndialog nowhere\npos cellar\n", "dialog d1\nactor guard\ntxt l1\n", 0},
        {"speaker", "npc guard\nname G\ndialog d1\npos cellar\n", "dialog d1\nactor nobody\ntxt l1\n", 0},
        {"next node", "npc guard\nname G\ndialog d1\npos cellar\n",
         "dialog d1\nactor guard\ntxt l1\nopt a_bye nowhere\n", 1},
    };
    for (const Case& c : cases) {
        PlayGame g({{"game/NPCs.dat", c.npcs}, {"game/dialogs.dat", c.dialogs}});
        g.play_in("cellar");
        // Each case's NPC file holds only guard, so row 1 is guard.
        start_conversation(g.ctx, 1, false);
        // Only the "next node" case clicks, to follow its option into the missing node.
        for (int i = 0; i < c.clicks; ++i) click_answer(g.ctx, 1);
        EXPECT_FALSE(g.game.screen.dialog_open) << c.what;
        EXPECT_EQ(g.journal.back(), "show_status ") << c.what;
        // rfind with position 0 tests for the prefix, so no node row 0 was ever shown. Each case
        // ends with an empty status line.
        for (const std::string& line : g.journal) EXPECT_NE(line.rfind("show_dialog 0", 0), 0u) << c.what;
    }
}

TEST(DialogLookups, FindTextFallsBackToTheFirstBlockAndAutostartTakesTheLastRow) {
    PlayGame g({{"game/NPCs.dat", "npc a\nauto once\npos cellar\nnpc b\nauto yes\npos cellar\n"
                                  "npc c\nauto no\npos cellar\nnpc d\nauto yes\npos hall\n"}});
    // An unknown block name gives 0, the same row as intro, the first block.
    EXPECT_EQ(find_text(g.game, "intro"), 0);
    EXPECT_EQ(find_text(g.game, "autor"), 1);
    EXPECT_EQ(find_text(g.game, "no such block"), 0);
    // In the cellar only a (once) and b (yes) have auto other than no, and the answer is b, row 2.
    // The hall's only NPC is d, row 4. The attic has none, which gives 0.
    EXPECT_EQ(find_autostart_npc(g.game, "cellar"), 2);
    EXPECT_EQ(find_autostart_npc(g.game, "hall"), 4);
    EXPECT_EQ(find_autostart_npc(g.game, "attic"), 0);
}

}  // namespace
}  // namespace zorvanka::play
