// The game screen: the strip lists, both exit layouts, moves with their events and automatic
// conversations, examine, take all, the map button, the hover line and the game-over return.
#include "play/game_screen.h"

#include <gtest/gtest.h>

#include "engine/errors.h"
#include "play/layout.h"
#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::event_text;
using testing::Journal;
using testing::marker_text;
using testing::PlayGame;

// Nine items lie in the hall and the guard stands there too, but the strip keeps eight entries:
// positions 1 to 8 hold item rows 1 to 8 with kind 1 (item), so the ninth item and the guard are
// both left off.
TEST(RoomLists, ItemsComeFirstThenCharactersAndTheStripHoldsEight) {
    std::string items;
    // Each pass adds one item record, i1 to i9, all placed in the hall, and this text replaces the
    // default items file.
    for (int i = 1; i <= 9; ++i) items += "item i" + std::to_string(i) + "\nname I" + std::to_string(i) + "\npos hall\n";
    PlayGame g({{"game/items.dat", items},
                {"game/NPCs.dat", "npc guard\nname Guard\npos hall\n"}});
    g.play_in("hall");
    EXPECT_EQ(g.game.screen.spotcount, 8);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(g.game.screen.spots[k], k);
        EXPECT_EQ(g.game.screen.spotkinds[k], 1);
    }

    // With the default items, the hall holds the lamp and the statue (item rows 1 and 2), and the
    // guard is moved into the hall here.
    PlayGame two({{"game/NPCs.dat", "npc guard\nname Guard\npos hall\n"}});
    two.play_in("hall");
    ASSERT_EQ(two.game.screen.spotcount, 3);  // lamp, statue, then the guard
    // Kind 2 marks a character, so position 3 is the guard, after both items.
    EXPECT_EQ(two.game.screen.spotkinds[3], 2);
    // Three entries are enough for the take-all button to be offered.
    EXPECT_TRUE(take_all_offered(two.game));
    // Each entry's ID and name come from its own table; beyond the entries there is none.
    EXPECT_EQ(strip_entry_id(two.game, 1), "lamp");
    EXPECT_EQ(strip_entry_name(two.game, 1), "Brass Lamp");
    EXPECT_EQ(strip_entry_id(two.game, 3), "guard");
    EXPECT_EQ(strip_entry_name(two.game, 3), "Guard");
    // Position 4 is past the three entries and position 0 comes before the first, so both give an
    // empty string.
    EXPECT_EQ(strip_entry_name(two.game, 4), "");
    EXPECT_EQ(strip_entry_id(two.game, 0), "");
}

// A single movable lamp makes one entry, and one entry is too few for take all even though the
// lamp could be taken; the emptied characters file keeps the guard out of the count.
TEST(RoomLists, TakeAllIsOfferedOnlyFromTwoEntries) {
    PlayGame g({{"game/items.dat", "item lamp\nname Lamp\npos hall\nmov yes\n"}, {"game/NPCs.dat", ""}});
    g.play_in("hall");
    EXPECT_EQ(g.game.screen.spotcount, 1);
    EXPECT_FALSE(take_all_offered(g.game));
}

// The player stands in a room ID with no room row, so the strips stay empty and nothing is marked
// seen; the journal still records the redraw under the raw ID, with an empty status.
TEST(RoomLists, ARoomThatNamesNoRowShowsAnEmptyRoom) {
    PlayGame g({{"game/items.dat", "item lamp\nname Lamp\npos nowhere\n"}});
    g.play_in("hall");
    g.game.state.room = "nowhere";
    // Room index 0 selects no room row.
    g.game.state.roomidx = 0;
    // Clearing every seen flag first is what lets the loop further down show that show_room marked
    // none.
    g.game.seen.fill(false);
    show_room(g.ctx);
    EXPECT_EQ(g.game.screen.spotcount, 0);
    EXPECT_EQ(g.game.screen.dircount, 0);
    EXPECT_EQ(g.journal, (Journal{"show_room nowhere", "show_status "}));
    for (bool s : g.game.seen) EXPECT_FALSE(s);
    // Direction 0 stands for no exit in slot 1.
    EXPECT_EQ(exit_direction_at_slot(g.game, 1), 0);
}

// The text size follows the screen width: 1920 gives 14 and 1280 gives 10.
TEST(RoomLists, ShowRoomMarksTheRoomSeenAndPicksTheTextSize) {
    PlayGame g;
    g.play_in("cellar");
    g.game.seen.fill(false);
    g.game.screen.screenwidth = 1920;
    show_room(g.ctx);
    EXPECT_TRUE(g.game.seen[find_room(g.game, "cellar")]);
    EXPECT_EQ(g.game.textsize, 14);
    g.game.screen.screenwidth = 1280;
    show_room(g.ctx);
    EXPECT_EQ(g.game.textsize, 10);
}

// Exits north and down: packed they sit in slots 1 and 2, fixed in slots 1 and 6.
TEST(ExitsStrip, PackedAndFixedLayoutsPutTheExitsInTheirSlots) {
    struct Case {
        bool staticicons;
        // Index 0 is unused and is always 0, so each row can be read by slot number.
        std::array<int, 9> direction_at_slot;  // [1..8]
    };
    const Case cases[] = {
        {false, {0, 1, 6, 0, 0, 0, 0, 0, 0}},
        {true, {0, 1, 0, 0, 0, 0, 6, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayGame g;
        g.game.settings.staticicons = c.staticicons;
        g.play_in("hall");
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(exit_direction_at_slot(g.game, slot), c.direction_at_slot[slot])
                << "staticicons " << c.staticicons << " slot " << slot;
        // This is the reverse lookup: down (6) sits in slot 6 in the fixed layout and in slot 2 in
        // the packed one.
        EXPECT_EQ(exit_slot_of_direction(g.game, 6), c.staticicons ? 6 : 2);
    }
}

// In the packed layout the hall's two exits fill slots 1 and 2, so slot 3 is empty: click_exit
// returns false, nothing is journaled and the player stays in the hall.
TEST(ExitsStrip, AReleaseOverAnEmptySlotDoesNothingAtAll) {
    PlayGame g;
    g.play_in("hall");
    EXPECT_FALSE(click_exit(g.ctx, 3));
    EXPECT_TRUE(g.journal.empty());
    EXPECT_EQ(g.game.state.room, "hall");
}

// The order is: the hall's on_go_north event, the cellar drawn with the walk status, walk effect
// 5, the cellar's on_enter_room event, then on_check_item for the coin the player carries, and
// finally the guard's conversation.
TEST(ExitClick, RunsTheMoveThenTheRedrawTheWalkSoundTheEventsAndTheAutomaticConversation) {
    PlayGame g({{"game/events.dat", marker_text("leaving", "on_go_north", "hall") +
                                        marker_text("entering", "on_enter_room", "cellar") +
                                        marker_text("checking", "on_check_item", "any", "coin")}});
    g.play_in("hall");
    g.game.screen.mapshown = true;
    EXPECT_TRUE(click_exit(g.ctx, 1));
    // The journal names a conversation as dialog index and line, so d1 opened at its first line
    // reads "<index>:1".
    const int d1 = find_dialog(g.game, "d1");
    EXPECT_EQ(g.journal, (Journal{"message leaving", "show_room cellar", "show_status M40 M41", "effect 5",
                                  "message entering", "message checking",
                                  "show_dialog " + std::to_string(d1) + ":1"}));
    // A move hides the map view.
    EXPECT_FALSE(g.game.screen.mapshown);
    EXPECT_EQ(g.game.state.selnpc, "guard");
    // Once the guard has talked, his "once" becomes "no", so the next visit starts nothing.
    EXPECT_EQ(g.npc("guard").auto_, "no");
    EXPECT_TRUE(g.game.screen.dialog_open);
}

// With staticicons set, the move still redraws and plays the walk effect, but the guard stays
// silent and keeps "once".
TEST(ExitClick, TheFixedLayoutStartsNoConversationByItself) {
    PlayGame g;
    g.game.settings.staticicons = true;
    g.play_in("hall");
    EXPECT_TRUE(click_exit(g.ctx, 1));
    EXPECT_EQ(g.journal, (Journal{"show_room cellar", "show_status M40 M41", "effect 5"}));
    EXPECT_EQ(g.npc("guard").auto_, "once");
}

// "once" talks on the first move into the room only, "yes" on every move, anything else never.
TEST(ExitClick, AutomaticConversationsFollowTheCharactersAutoValue) {
    struct Case {
        const char* auto_value;
        int conversations;
    };
    // "Yes" with a capital Y gives no conversation, so the value must match exactly; the three
    // moves reach the cellar twice, giving 1 for "once" and 2 for "yes".
    for (const Case& c : {Case{"once", 1}, Case{"yes", 2}, Case{"no", 0}, Case{"Yes", 0}}) {
        PlayGame g({{"game/NPCs.dat", std::string("npc guard\nauto ") + c.auto_value +
                                          "\nname Guard\ndialog d1\npos cellar\n"}});
        g.play_in("hall");
        click_exit(g.ctx, 1);  // north into the cellar
        click_exit(g.ctx, 1);  // south back to the hall
        // In the packed layout slot 2 of the hall is down.
        click_exit(g.ctx, 2);  // down into the cellar
        int shown = 0;
        // rfind with start position 0 only matches at the front, so this counts the lines that
        // begin with "show_dialog".
        for (const std::string& line : g.journal) shown += line.rfind("show_dialog", 0) == 0;
        EXPECT_EQ(shown, c.conversations) << c.auto_value;
    }
}

// Both characters in the cellar talk by themselves on every entry, and the one in the later row is
// the one chosen, with its dialog d2 open.
TEST(ExitClick, TheLaterOfTwoAutomaticCharactersTalks) {
    PlayGame g({{"game/NPCs.dat", "npc first\nauto yes\nname A\ndialog d1\npos cellar\n"
                                  "npc second\nauto yes\nname B\ndialog d2\npos cellar\n"}});
    g.play_in("hall");
    click_exit(g.ctx, 1);
    EXPECT_EQ(g.game.state.selnpc, "second");
    EXPECT_EQ(g.game.screen.dlgidx, find_dialog(g.game, "d2"));
}

// North is closed after the strip was built, so the click is still accepted, but the player stays
// in the hall: it is redrawn with status M47, the walk effect plays, and the hall's on_enter_room
// event still runs.
TEST(ExitClick, ARefusedMoveStillRedrawsAndRaisesTheRoomsEvents) {
    PlayGame g({{"game/events.dat", marker_text("entering", "on_enter_room", "hall") +
                                        event_text("close", "on_start_game", "any", "", {"disable_road hall n"})}});
    g.play_in("hall");
    // The strip still shows north, but the exit closed after the redraw.
    g.game.library.rooms[find_room(g.game, "hall")].enabled[kNorth] = false;
    EXPECT_TRUE(click_exit(g.ctx, 1));
    EXPECT_EQ(g.journal, (Journal{"show_room hall", "show_status M47", "effect 5", "message entering"}));
}

// A win in the hall's on_go_north event shows the summary with score 0, then goes back to the
// menu; the cellar is never drawn and its enter event never runs.
TEST(GameOverReturn, AWinWhileLeavingARoomReturnsToTheMenuWithoutEntering) {
    PlayGame g({{"game/events.dat", event_text("win", "on_go_north", "hall", "", {"win_game won"}) +
                                        marker_text("entering", "on_enter_room")}});
    g.play_in("hall");
    g.item("lamp").pos = "player";  // the reload brings it back
    // With the music marked as stopped, no halt_music entry comes before the return.
    g.sound.playing_ = false;
    click_exit(g.ctx, 1);
    EXPECT_EQ(g.journal, (Journal{"summary won | M73: 0", "close_game_screen", "free_icons", "load_icons",
                                  "load_music start.wav", "start_music"}));
    // The return clears the game-over flag and reloads the game data, which is why the lamp is
    // back in the hall.
    EXPECT_FALSE(g.game.over);
    EXPECT_FALSE(g.game.screen.game_screen_open);
    EXPECT_EQ(g.item("lamp").pos, "hall");
}

// The win comes from the cellar's enter event, whose next act opens a message window after the
// summary; the return to the menu follows that window.
TEST(GameOverReturn, AMessageClosingTheGameScreenEndsInTheSameReturn) {
    PlayGame g({{"game/events.dat",
                 event_text("win", "on_enter_room", "cellar", "", {"win_game won", "show_msg lamp_text"})}});
    g.play_in("hall");
    click_exit(g.ctx, 1);
    // The message window closes the game screen; no conversation starts in a finished game.
    EXPECT_EQ(g.journal, (Journal{"show_room cellar", "show_status M40 M41", "effect 5", "summary won | M73: 0",
                                  "message lamp_text", "close_game_screen", "free_icons", "load_icons",
                                  "load_music start.wav", "start_music"}));
    EXPECT_FALSE(g.game.screen.game_screen_open);
    EXPECT_FALSE(g.game.screen.dialog_open);
    EXPECT_EQ(g.npc("guard").auto_, "once");
}

// After the win in the enter event, the coin's on_check_item event still runs, after the summary
// and before the screen closes.
TEST(GameOverReturn, AWinOnEnteringARoomReturnsToTheMenuAtOnce) {
    PlayGame g({{"game/events.dat", event_text("win", "on_enter_room", "cellar", "", {"win_game won"}) +
                                        marker_text("checking", "on_check_item", "any", "coin")}});
    g.play_in("hall");
    click_exit(g.ctx, 1);
    EXPECT_EQ(g.journal, (Journal{"show_room cellar", "show_status M40 M41", "effect 5", "summary won | M73: 0",
                                  "message checking", "close_game_screen", "free_icons", "load_icons",
                                  "load_music start.wav", "start_music"}));
}

// The rooms file is emptied and the texts file removed, so the reload after the win throws
// DataFileError; by then the screen is closed and the icons freed, and neither icon loading nor
// music is reached.
TEST(GameOverReturn, AReloadThatFailsPropagatesAfterTheScreenClosed) {
    PlayGame g({{"game/events.dat", event_text("win", "on_go_north", "hall", "", {"win_game won"})}});
    g.play_in("hall");
    g.folder.write("game/rooms.dat", "");
    std::filesystem::remove(g.folder.path() / "game/texts.dat");
    EXPECT_THROW(click_exit(g.ctx, 1), DataFileError);
    EXPECT_FALSE(g.game.screen.game_screen_open);
    EXPECT_EQ(g.journal, (Journal{"summary won | M73: 0", "close_game_screen", "free_icons"}));
}

// Examine plays effect 6, runs the hall's on_examine_room events, then redraws the hall with
// status M59.
TEST(GameScreenButtons, ExamineRoomSetsTheStatusBeforeItsEventsAndRedrawsAfter) {
    PlayGame g({{"game/events.dat", marker_text("look", "on_examine_room", "hall")}});
    g.play_in("hall");
    examine_room(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 6", "message look", "show_room hall", "show_status M59"}));
}

// One take sound plays, then on_take_item runs for the lamp and for the statue, though the
// immovable statue stays in the hall; a single redraw with status M60 follows.
TEST(GameScreenButtons, TakeAllTakesTheMovableItemsAndRaisesForEach) {
    PlayGame g({{"game/events.dat", marker_text("took_lamp", "on_take_item", "any", "lamp") +
                                        marker_text("took_statue", "on_take_item", "any", "statue")},
                {"game/NPCs.dat", "npc guard\nname Guard\npos hall\n"}});
    g.play_in("hall");
    take_all_action(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 3", "message took_lamp", "message took_statue", "show_room hall",
                                  "show_status M60"}));
    EXPECT_EQ(g.item("lamp").pos, "player");
    EXPECT_EQ(g.item("statue").pos, "hall");
    // Only the lamp left the strip.
    EXPECT_EQ(g.game.screen.spotcount, 2);  // the statue and the guard
}

TEST(GameScreenButtons, TheMapButtonShowsTheMapThenTheRoomAgain) {
    PlayGame g;
    g.play_in("hall");
    toggle_map(g.ctx);
    EXPECT_TRUE(g.game.screen.mapshown);
    toggle_map(g.ctx);
    EXPECT_FALSE(g.game.screen.mapshown);
    EXPECT_EQ(g.journal, (Journal{"effect 3", "show_map", "effect 3", "show_room hall", "show_status M75"}));
}

// Strip icons are 64 pixels wide: x 0 is entry 1, x 138 (138 / 64 = 2) is entry 3, and x 192 is
// entry 4, past the last one, which gives nullopt.
TEST(HoverLine, NamesWhatThePointerIsOver) {
    PlayGame g({{"game/NPCs.dat", "npc guard\nname Old Guard\npos hall\n"}});
    g.play_in("hall");
    EXPECT_EQ(items_hover(g.game, 0), "Brass Lamp");
    EXPECT_EQ(items_hover(g.game, 64 * 2 + 10), "Old Guard");
    EXPECT_EQ(items_hover(g.game, 64 * 3), std::nullopt);

    // Packed: north, down; beyond the last icon the line stays.
    EXPECT_EQ(exits_hover(g.game, 70), "M67");
    EXPECT_EQ(exits_hover(g.game, 200), std::nullopt);
    g.game.settings.staticicons = true;
    // An empty string, unlike nullopt, does change the line; 5 * 64 + 1 is slot 6, which is down.
    EXPECT_EQ(exits_hover(g.game, 70), "");  // slot 2, south, closed
    EXPECT_EQ(exits_hover(g.game, 5 * 64 + 1), "M67");
    // Each direction name is one of the numbered messages.
    EXPECT_EQ(direction_name(g.game, kWest), "M65");
    EXPECT_EQ(direction_name(g.game, kEast), "M64");
}

// In every case the room picture ends 10 pixels from the right edge (612 + 402 = 1014 of 1024),
// the text panel is 20 pixels narrower than the picture's left edge, and the logo sits 37 pixels
// left of the centre.
TEST(Layout, ArrangesTheGameScreenForEachSize) {
    struct Case {
        int w, h;
        bool fullscreen;
        Rect room;
        int panel_width;
        int logo_left;
    };
    const Case cases[] = {
        {1024, 768, false, {612, 72, 402, 225}, 592, 512 - 37},
        {1280, 1024, true, {694, 72, 576, 324}, 674, 640 - 37},  // widened to the pictures' size
        {1920, 1080, true, {1137, 72, 773, 432}, 1117, 960 - 37},
    };
    for (const Case& c : cases) {
        const GameScreenLayout l = arrange_game_screen(c.w, c.h, c.fullscreen);
        EXPECT_EQ(l.room_picture, c.room) << c.w;
        EXPECT_EQ(l.text_panel, (Rect{16, 72, c.panel_width, 408})) << c.w;
        EXPECT_EQ(l.room_name_width, c.panel_width);
        // The bottom bar starts 100 pixels above the bottom and its three text lines are 25 pixels
        // apart, at h - 95, h - 70 and h - 45.
        EXPECT_EQ(l.bottom_bar, (Rect{16, c.h - 100, c.w - 40, 80}));
        EXPECT_EQ(l.hover_line_top, c.h - 95);
        EXPECT_EQ(l.status_line_top, c.h - 70);
        EXPECT_EQ(l.older_status_top, c.h - 45);
        EXPECT_EQ(l.logo_left, c.logo_left);
    }
    // Windowed, the screen is always 1024 by 768, whatever the desktop; fullscreen takes the
    // desktop size.
    EXPECT_EQ(game_screen_size(false, 1920, 1080), (Point{1024, 768}));
    EXPECT_EQ(game_screen_size(true, 1920, 1080), (Point{1920, 1080}));
    EXPECT_EQ(popup_offset(true), (Point{25, 280}));
    EXPECT_EQ(popup_offset(false), (Point{25, 310}));
}

}  // namespace
}  // namespace zorvanka::play
