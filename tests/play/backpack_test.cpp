// The backpack: the grid and its selection, use, examine, drop and throw.
#include "play/backpack.h"

#include <gtest/gtest.h>

#include "play/layout.h"
#include "play/popup.h"
#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::event_text;
using testing::Journal;
using testing::marker_text;
using testing::PlayGame;

// `count` items named c1..cN, all carried, plus the default room items.
std::string carried_items(int count) {
    // The lamp row comes first and lies in the hall. Every cN row has pos player, so it is
    // carried, and the cN rows follow the lamp in table order.
    std::string text = "item lamp\nname Brass Lamp\ndesc lamp_text\npos hall\nmov yes\n";
    for (int i = 1; i <= count; ++i)
        text += "item c" + std::to_string(i) + "\nname C" + std::to_string(i) + "\ndesc lamp_text\npos player\n";
    return text;
}

// A game in the hall with the backpack open, the frame on `cell`, and an empty journal, so the
// journal then shows only what the button under test does.
void open_backpack_in_hall(PlayGame& g, int cell = 1) {
    // Opening the backpack frames cell 1, so only other cells need a click.
    g.play_in("hall");
    open_backpack(g.ctx);
    if (cell != 1) {
        // The click lands 6 right and 10 down from the cell's corner. The grid's edges count as
        // outside, so a click on the corner itself would miss the cell.
        const Point corner = backpack_cell_origin(cell);
        ASSERT_TRUE(backpack_select(g.ctx, corner.x + 6, corner.y + 10));
    }
    // Clearing here drops the "effect 3" entries that opening and selecting the cell log.
    g.journal.clear();
}

TEST(BackpackGrid, CellsUnderThePointerUseExclusiveBounds) {
    struct Case {
        int x, y, cell;
    };
    // Together the cases describe cells 64 pixels square, six to a row, starting at (30,50). A
    // point strictly inside 30 < x < 414 and 50 < y < 306 takes column (x−30)/64 and row
    // (y−50)/64. For example, (413,305) gives column 5, row 3, so cell 3 × 6 + 5 + 1 = 24, and
    // (94,51) gives cell 2.
    const Case cases[] = {
        {94, 50, 0},  {94, 51, 2},   {413, 305, 24}, {31, 51, 1},  {30, 100, 0},
        {414, 100, 0}, {100, 306, 0}, {93, 51, 1},   {31, 114, 7}, {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(backpack_cell_at(c.x, c.y), c.cell) << c.x << "," << c.y;
    EXPECT_EQ(backpack_cell_origin(1), (Point{30, 50}));
    EXPECT_EQ(backpack_cell_origin(7), (Point{30, 114}));
    EXPECT_EQ(backpack_cell_origin(24), (Point{350, 242}));
}

TEST(BackpackGrid, ShowsTheFirst24CarriedItemsInTableOrder) {
    PlayGame g({{"game/items.dat", carried_items(26)}});
    g.play_in("hall");
    open_backpack(g.ctx);
    // The 26 carried items are cut to 24 cells. carried[] is 1-based and holds the item row of
    // each cell.
    EXPECT_EQ(g.game.screen.carriedcount, 24);
    EXPECT_EQ(g.game.screen.carried[1], find_item(g.game, "c1"));
    EXPECT_EQ(g.game.screen.carried[24], find_item(g.game, "c24"));
    EXPECT_EQ(g.journal, (Journal{"effect 3"}));
    EXPECT_TRUE(backpack_select(g.ctx, 413, 305));
    EXPECT_EQ(g.game.state.selitem, "c24");
}

TEST(BackpackGrid, SelectingAnEmptyCellOnlyClicks) {
    PlayGame g({{"game/items.dat", carried_items(1)}});
    g.play_in("hall");
    open_backpack(g.ctx);
    // Cell 2 is empty when only one item is carried. The click is refused, and the frame and the
    // selected item stay on c1.
    EXPECT_FALSE(backpack_select(g.ctx, 94, 51));
    EXPECT_EQ(g.game.screen.carriedsel, 1);
    EXPECT_EQ(g.game.state.selitem, "c1");

    PlayGame two({{"game/items.dat", carried_items(2)}});
    two.play_in("hall");
    open_backpack(two.ctx);
    EXPECT_TRUE(backpack_select(two.ctx, 94, 51));
    EXPECT_EQ(two.game.screen.carriedsel, 2);
    EXPECT_EQ(two.game.state.selitem, "c2");
    EXPECT_EQ(backpack_name_line(two.game), "C2");
    // One effect comes from opening and one from the successful selection.
    EXPECT_EQ(two.journal, (Journal{"effect 3", "effect 3"}));
}

TEST(BackpackGrid, NothingCarriedShowsMessage70AndTheScore) {
    PlayGame g({{"game/items.dat", carried_items(0)}});
    g.play_in("hall");
    // A negative score is shown as it is, sign and all, after message 73.
    g.game.state.score = -3;
    open_backpack(g.ctx);
    EXPECT_EQ(backpack_name_line(g.game), "M70");
    EXPECT_EQ(backpack_score_line(g.game), "M73: -3");
    g.journal.clear();
    // With nothing carried, none of the four actions logs anything, and use never calls its close
    // callback.
    EXPECT_FALSE(backpack_use(g.ctx, [&] { g.journal.push_back("close backpack"); }));
    backpack_examine(g.ctx);
    backpack_drop(g.ctx);
    backpack_throw(g.ctx);
    EXPECT_TRUE(g.journal.empty());
}

TEST(BackpackUse, ClosesBeforeTheEventAndRedrawsAfter) {
    PlayGame g({{"game/items.dat", carried_items(2)},
                {"game/events.dat", marker_text("used", "on_use_item", "hall", "c2")}});
    open_backpack_in_hall(g, 2);
    // The callback runs after the use sound and before the event's message, so the backpack is
    // closed before the event shows anything. false means the game goes on.
    EXPECT_FALSE(backpack_use(g.ctx, [&] { g.journal.push_back("close backpack"); }));
    EXPECT_EQ(g.journal, (Journal{"effect 7", "close backpack", "message used", "show_room hall",
                                  "show_status M37 C2."}));
}

TEST(BackpackUse, ActsOnTheFramedItemEvenAfterThePopupSelectedAnother) {
    PlayGame g({{"game/items.dat", carried_items(1)},
                {"game/events.dat", marker_text("used", "on_use_item", "hall", "c1")}});
    g.play_in("hall");
    open_backpack(g.ctx);
    // The popup at (0,0) targets the lamp in the room. Use still acts on c1, the item framed in
    // the backpack.
    open_popup(g.ctx, 0, 0);  // the lamp in the room
    g.journal.clear();
    backpack_use(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 7", "message used", "show_room hall", "show_status M37 C1."}));
}

TEST(BackpackUse, AGameEndedByTheUseReturnsToTheMenu) {
    PlayGame g({{"game/items.dat", carried_items(1)},
                {"game/events.dat", event_text("win", "on_use_item", "hall", "c1", {"win_game won"})}});
    open_backpack_in_hall(g);
    // true reports that the game ended. The summary pairs the win text with the score line, and
    // then the menu return follows.
    EXPECT_TRUE(backpack_use(g.ctx, [&] { g.journal.push_back("close backpack"); }));
    EXPECT_EQ(g.journal, (Journal{"effect 7", "close backpack", "summary won | M73: 0", "close_game_screen",
                                  "free_icons", "load_icons", "load_music start.wav", "start_music"}));
    // The game-over marker is cleared once the return to the menu is done.
    EXPECT_FALSE(g.game.over);
}

TEST(BackpackExamine, ShowsTheDescriptionThenRaisesThenRedrawsAndStaysOpen) {
    PlayGame g({{"game/items.dat", carried_items(1)},
                {"game/events.dat", marker_text("examined", "on_examine_item", "any", "c1")}});
    open_backpack_in_hall(g);
    // No close callback is taken: examining leaves the backpack open. The item's own description,
    // lamp_text, is shown before the event's message.
    backpack_examine(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 6", "message lamp_text", "message examined", "show_room hall",
                                  "show_status M61 C1."}));
}

TEST(BackpackDrop, DropsTheFramedItemAndReturnsTheFrameToCellOne) {
    PlayGame g({{"game/items.dat", carried_items(3)},
                {"game/events.dat", marker_text("dropped", "on_drop_item", "any", "c2")}});
    open_backpack_in_hall(g, 2);
    backpack_drop(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 3", "message dropped", "show_room hall", "show_status M68 C2."}));
    // The dropped item lands in the room the player is in.
    EXPECT_EQ(g.item("c2").pos, "hall");
    // With c2 gone the grid closes up: the count falls from 3 to 2, and the frame and the selected
    // item go back to cell 1 and c1.
    EXPECT_EQ(g.game.screen.carriedsel, 1);
    EXPECT_EQ(g.game.screen.carriedcount, 2);
    EXPECT_EQ(g.game.state.selitem, "c1");
}

TEST(BackpackThrow, TheEventSeesTheItemStillCarriedThenItLeavesTheGame) {
    PlayGame g({{"game/items.dat", carried_items(2)},
                {"game/events.dat", marker_text("thrown", "on_throw_item", "any", "c2")}});
    open_backpack_in_hall(g, 2);
    std::string pos_during_event;
    // The event's message is the moment to check c2's position while the event is still running.
    g.frontend.on_message = [&](const Game& game, std::string_view) {
        pos_during_event = game.library.items[find_item(game, "c2")].pos.str();
    };
    backpack_throw(g.ctx);
    EXPECT_EQ(pos_during_event, "player");
    EXPECT_EQ(g.item("c2").pos, "none");
    // Unlike drop, no show_room follows, and the item's pos ends as none.
    EXPECT_EQ(g.journal, (Journal{"effect 3", "message thrown", "show_status M53 C2."}));
    EXPECT_EQ(g.game.screen.carriedsel, 1);
    EXPECT_EQ(g.game.screen.carriedcount, 1);
}

}  // namespace
}  // namespace zorvanka::play
