// The room-item popup: opening on a strip slot, examine, take, talk.
#include "play/popup.h"

#include <gtest/gtest.h>

#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::Journal;
using testing::marker_text;
using testing::PlayGame;

// An NPC record that puts the guard in the hall with desc guard_text and dialog d1. The popup
// tests find him on strip slot 3, after the lamp (slot 1) and the statue (slot 2).
const char* const kGuardInHall = "npc guard\nauto no\nname Old Guard\ndialog d1\ndesc guard_text\npos hall\n";

// A game in the hall with the popup open on strip slot `slot` and an empty journal, so the
// journal then shows only what the button under test does.
void open_popup_in_hall(PlayGame& g, int slot) {
    g.play_in("hall");
    // Slots are numbered from 1, so (slot - 1) * kSlotSize is the slot's left edge. For example,
    // slot 3 opens at x = 2 * kSlotSize, y = 0. The assert stops only this helper, not the calling
    // test.
    ASSERT_TRUE(open_popup(g.ctx, (slot - 1) * kSlotSize, 0).open);
    g.journal.clear();
}

TEST(PopupOpening, AnEmptySlotOnlyClicks) {
    PlayGame g;
    g.play_in("hall");
    // x = 64 * 2 + 5 falls in the slot that holds the guard in the other tests. Without an
    // NPCs.dat that slot is empty, so the click sound plays and no popup position is stored.
    const PopupContent c = open_popup(g.ctx, 64 * 2 + 5, 5);
    EXPECT_FALSE(c.open);
    EXPECT_EQ(g.journal, (Journal{"effect 3"}));
    EXPECT_EQ(g.game.state.popupx, 0);
}

TEST(PopupOpening, AnItemSelectsTheItemAndLeavesTheCharacterSelection) {
    PlayGame g({{"game/NPCs.dat", kGuardInHall}});
    g.play_in("hall");
    // These values are set beforehand so the test can show that picking an item does not reset the
    // character selection.
    g.game.state.selnpc = "someone";
    g.game.state.selnpcidx = 7;
    const PopupContent c = open_popup(g.ctx, 64 + 10, 20);
    EXPECT_TRUE(c.open);
    EXPECT_EQ(c.kind, PopupKind::Item);
    EXPECT_EQ(c.name, "Statue");
    EXPECT_EQ(c.second_button_hint, 17);
    EXPECT_EQ(g.game.state.selitem, "statue");
    EXPECT_EQ(g.game.state.selitemidx, find_item(g.game, "statue"));
    EXPECT_EQ(g.game.state.selkind, 1);
    // The popup is placed at a fixed base plus the click point. The click at (74, 20) gives popupx
    // = 112 + 74 = 186 and popupy = 496 + 20 = 516.
    EXPECT_EQ(g.game.state.popupx, 112 + 74);
    EXPECT_EQ(g.game.state.popupy, 496 + 20);
    EXPECT_EQ(g.game.state.selnpc, "someone");
    EXPECT_EQ(g.game.state.selnpcidx, 7);
}

TEST(PopupOpening, ACharacterSelectsTheCharacterAndLeavesTheItemSelection) {
    PlayGame g({{"game/NPCs.dat", kGuardInHall}});
    g.play_in("hall");
    g.game.state.selitem = "coin";
    const PopupContent c = open_popup(g.ctx, 64 * 2, 0);
    EXPECT_EQ(c.kind, PopupKind::Character);
    EXPECT_EQ(c.name, "Old Guard");
    // The hint differs from an item's value of 17, so the popup's second button can tell a
    // character from an item.
    EXPECT_EQ(c.second_button_hint, 74);
    EXPECT_EQ(g.game.state.selnpc, "guard");
    EXPECT_EQ(g.game.state.selkind, 2);
    EXPECT_EQ(g.game.state.selitem, "coin");
}

TEST(PopupExamine, AnItemsEventRunsOnlyAfterItsMessageClosed) {
    PlayGame g({{"game/events.dat", marker_text("examined", "on_examine_item", "any", "lamp")}});
    open_popup_in_hall(g, 1);
    popup_examine(g.ctx, [&] { g.journal.push_back("close popup"); });
    // The "close popup" entry comes before both messages. The event's own message "examined"
    // follows "lamp_text", so the examine event runs only after the item's description was shown.
    EXPECT_EQ(g.journal, (Journal{"effect 6", "close popup", "message lamp_text", "message examined",
                                  "show_room hall", "show_status M61 Brass Lamp."}));
    EXPECT_EQ(g.game.textcolor, kSilver);
}

TEST(PopupExamine, ACharacterShowsItsDescriptionAndRaisesNothing) {
    PlayGame g({{"game/NPCs.dat", kGuardInHall},
                {"game/events.dat", marker_text("examined", "on_examine_item", "any", "guard")}});
    open_popup_in_hall(g, 3);
    popup_examine(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 6", "message guard_text", "show_room hall", "show_status M77 Old Guard."}));
}

TEST(PopupTake, AMovableItemIsTakenWithTheTakeSound) {
    PlayGame g({{"game/events.dat", marker_text("took", "on_take_item", "any", "lamp")}});
    open_popup_in_hall(g, 1);
    popup_take_or_talk(g.ctx, [&] { g.journal.push_back("close popup"); });
    // For a movable item the event's message comes before the take sound and the closing of the
    // popup. The status line names the item that was taken.
    EXPECT_EQ(g.journal, (Journal{"message took", "effect 4", "close popup", "show_room hall",
                                  "show_status M48 Brass Lamp."}));
    EXPECT_EQ(g.item("lamp").pos, "player");
}

TEST(PopupTake, AFixedItemStaysWithoutTheTakeSound) {
    PlayGame g;
    open_popup_in_hall(g, 2);
    popup_take_or_talk(g.ctx);
    // A fixed item plays no sound and does not close the popup. It only redraws the room and shows
    // a status without a name.
    EXPECT_EQ(g.journal, (Journal{"show_room hall", "show_status M50"}));
    EXPECT_EQ(g.item("statue").pos, "hall");
}

TEST(PopupTalk, OpensTheConversationAndLeavesMessage75ForTheNextRedraw) {
    PlayGame g({{"game/NPCs.dat", kGuardInHall}});
    open_popup_in_hall(g, 3);
    popup_take_or_talk(g.ctx, [&] { g.journal.push_back("close popup"); });
    // The dialog index comes from find_dialog, so the expected text follows the table's order.
    // ":1" is the starting line the conversation opens on.
    EXPECT_EQ(g.journal, (Journal{"effect 3", "close popup", "show_dialog " + std::to_string(find_dialog(g.game, "d1")) + ":1",
                                  "show_room hall", "show_status M76"}));
    // The status shown now (M76) and the one left in the state (M75) differ. This is the message
    // the test name says is kept for the next redraw.
    EXPECT_EQ(g.game.state.status, "M75");
    EXPECT_EQ(g.npc("guard").auto_, "no");  // a talk that the player asked for changes nothing
}

TEST(PopupClose, OnlyClicksAndCloses) {
    PlayGame g;
    g.play_in("hall");
    popup_close(g.ctx, [&] { g.journal.push_back("close popup"); });
    // Closing the popup plays the click sound and closes it; no redraw follows.
    EXPECT_EQ(g.journal, (Journal{"effect 3", "close popup"}));
}

}  // namespace
}  // namespace zorvanka::play
