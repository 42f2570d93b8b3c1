// Saves as the player meets them: the rolling autosave, the report on a save from another
// version of the game, the list's times, and what closes when the player leaves a room.
#include <gtest/gtest.h>

#include <functional>

#include "engine/errors.h"
#include "engine/saves.h"
#include "play/autosave.h"
#include "play/dialog.h"
#include "play/menus.h"
#include "play/popup.h"
#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::event_text;
using testing::Journal;
using testing::PlayGame;
using testing::ScopedEnv;
using testing::TempFolder;

class SavesPlay : public ::testing::Test {
protected:
    TempFolder documents;
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};

    std::filesystem::path autosave_file() const {
        return documents.path() / "Zorvanka/saves" / std::string(kAutosaveName);
    }
    std::optional<SaveTrailer> autosave_trailer() const {
        for (SaveListing& entry : list_save_entries())
            if (entry.name == kAutosaveName) return entry.trailer;
        return std::nullopt;
    }
};

// The exits strip slot of the hall's way north (the packed layout: north is first).
constexpr int kNorthSlot = 1;

TEST_F(SavesPlay, TheAutosaveIsWrittenOnEnteringARoomAndOnLeavingOrQuittingAGame) {
    const struct {
        const char* what;
        std::function<void(PlayGame&)> action;
        const char* room;  // the room the autosave names; nullptr: none written
    } cases[] = {
        {"a move", [](PlayGame& g) { click_exit(g.ctx, kNorthSlot); }, "Cellar"},
        {"leaving through the menu", [](PlayGame& g) { leave_game(g.ctx); }, "Great Hall"},
        {"the end of the program", [](PlayGame& g) { end_of_run(g.ctx); }, "Great Hall"},
        {"examining the room (no move)", [](PlayGame& g) { examine_room(g.ctx); }, nullptr},
        {"the end of the program at the main menu",
         [](PlayGame& g) {
             return_to_menu(g.ctx);
             end_of_run(g.ctx);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(autosave_file());
        PlayGame g;
        g.game.autosave = true;
        g.play_in("hall");
        g.game.state.score = 7;

        c.action(g);

        const auto trailer = autosave_trailer();
        if (!c.room) {
            EXPECT_FALSE(std::filesystem::exists(autosave_file())) << c.what;
            continue;
        }
        ASSERT_TRUE(trailer.has_value()) << c.what;
        EXPECT_TRUE(trailer->autosave) << c.what;
        EXPECT_EQ(trailer->room_name, c.room) << c.what;
        EXPECT_EQ(trailer->score, 7) << c.what;
        EXPECT_EQ(trailer->thumbnail_png, g.frontend.thumbnail) << c.what;
    }
}

TEST_F(SavesPlay, NoAutosaveWhenSwitchedOffAfterTheEndOrOverThePlayersFile) {
    const std::string win = event_text("w", "on_enter_room", "cellar", "", {"win_game"});
    {
        PlayGame g;  // the preference is off
        g.play_in("hall");
        click_exit(g.ctx, kNorthSlot);
        leave_game(g.ctx);
        EXPECT_FALSE(std::filesystem::exists(autosave_file()));
    }
    {
        PlayGame g({{"game/events.dat", win}});
        g.game.autosave = true;
        g.play_in("hall");
        click_exit(g.ctx, kNorthSlot);  // won on arrival: back at the menu
        end_of_run(g.ctx);
        EXPECT_FALSE(std::filesystem::exists(autosave_file()));
    }
    {
        PlayGame g;
        g.game.autosave = true;
        g.play_in("hall");
        documents.write("Zorvanka/saves/autosave.sav", "the player's own file");
        click_exit(g.ctx, kNorthSlot);
        leave_game(g.ctx);
        EXPECT_EQ(documents.read("Zorvanka/saves/autosave.sav"), "the player's own file");
    }
}

TEST_F(SavesPlay, TheAutosaveIsListedButNotOfferedAsTheNameToSaveUnder) {
    PlayGame g;
    g.game.autosave = true;
    g.play_in("hall");
    EXPECT_EQ(initial_save_name(open_save_load(g.ctx)), "*.sav");
    save_from_screen(g.ctx, "mine.sav");
    click_exit(g.ctx, kNorthSlot);  // the autosave is now the newest

    const std::vector<SaveRow> rows = open_save_load(g.ctx);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, kAutosaveName);
    EXPECT_EQ(rows[0].room, "Cellar");
    EXPECT_EQ(initial_save_name(rows), "mine.sav");
    EXPECT_THROW(save_from_screen(g.ctx, kAutosaveName), SaveError);
    EXPECT_TRUE(save_exists("mine.sav"));
    EXPECT_FALSE(save_exists("other.sav"));
    EXPECT_FALSE(save_exists("../saves/mine.sav"));
}

TEST_F(SavesPlay, ASaveFromAnotherVersionIsReportedAndStillLoads) {
    PlayGame g;
    g.play_in("cellar");
    g.item("key").pos = "player";
    g.game.state.score = 5;
    save_from_screen(g.ctx, "old.sav");
    EXPECT_EQ(changed_game_report(g.game, "old.sav"), "");

    // Only a map changes: no row is missing, but the data are not the same.
    g.folder.write("game/maps.dat", "loc hall 1 1 1\nloc cellar 1 1 3\n");
    EXPECT_EQ(changed_game_report(g.game, "old.sav"),
              "\"old.sav\" was saved with other data files than this game has now.");

    // The cellar and the key are gone from this version, and the player stood in the cellar.
    g.folder.write("game/rooms.dat", "room hall\nname Great Hall\ntext hall_text\n");
    g.folder.write("game/items.dat",
                   "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n"
                   "item statue\nname Statue\ndesc statue_text\ngraph statue\npos hall\nmov no\n");
    EXPECT_EQ(changed_game_report(g.game, "old.sav"),
              "\"old.sav\" was saved with other data files than this game has now: rooms missing in this "
              "version: cellar; items missing: key, coin.");

    g.play_in("hall");
    load_from_screen(g.ctx, "old.sav");

    EXPECT_EQ(g.game.state.room, "cellar");
    EXPECT_EQ(g.game.state.score, 5);
    EXPECT_EQ(g.item("key").pos, "player");
    // The saved tables came back with the save, so the game goes on from there.
    click_exit(g.ctx, kNorthSlot);
    EXPECT_EQ(g.game.state.room, "hall");
}

TEST_F(SavesPlay, ASaveNamingRowsThisGameNeverHadPlaysOnWithoutThem) {
    // A save made by a game with more rooms and items than this one: its rows replace the tables,
    // and the characters and dialogs of this version stay, whatever the rows name.
    PlayGame big({{"game/rooms.dat",
                   "room hall\nname Great Hall\ntext hall_text\npath n e tower\n"
                   "room tower\nname Tower\ntext nothing\npath s e hall\npath u e nowhere\n"},
                  {"game/items.dat", "item sword\nname Sword\ndesc nothing\ngraph sword\npos tower\nmov yes\n"}});
    big.play_in("tower");
    save_from_screen(big.ctx, "big.sav");

    PlayGame g;
    g.play_in("hall");
    ASSERT_NE(changed_game_report(g.game, "big.sav"), "");
    load_from_screen(g.ctx, "big.sav");
    EXPECT_EQ(g.game.state.room, "tower");
    EXPECT_EQ(g.game.screen.spotcount, 1);

    take_all_action(g.ctx);
    EXPECT_EQ(g.item("sword").pos, "player");
    click_exit(g.ctx, 2);  // up, to a room no table has: the way is refused
    EXPECT_EQ(g.game.state.room, "tower");
    EXPECT_EQ(g.game.state.status, "M47");
    click_exit(g.ctx, 1);
    EXPECT_EQ(g.game.state.room, "hall");
    EXPECT_TRUE(g.game.screen.game_screen_open);
}

TEST(SaveTimes, TheListTellsTodayYesterdayOrTheDate) {
    const auto at = [](int year, int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        std::mktime(&t);
        return t;
    };
    const struct {
        std::tm saved;
        std::tm now;
        const char* shown;
    } cases[] = {
        {at(2026, 12, 15, 14, 5), at(2026, 12, 15, 18, 0), "today 14:05"},
        {at(2026, 12, 15, 0, 0), at(2026, 12, 15, 23, 59), "today 00:00"},
        {at(2026, 12, 14, 23, 59), at(2026, 12, 15, 0, 1), "yesterday 23:59"},
        {at(2026, 12, 31, 9, 30), at(2027, 1, 1, 10, 0), "yesterday 09:30"},
        {at(2026, 2, 28, 9, 30), at(2026, 3, 1, 10, 0), "yesterday 09:30"},
        {at(2026, 12, 3, 14, 5), at(2026, 12, 15, 10, 0), "3 Dec 2026"},
        {at(2025, 12, 15, 14, 5), at(2026, 12, 15, 10, 0), "15 Dec 2025"},
        {at(2027, 1, 2, 8, 0), at(2026, 12, 15, 10, 0), "2 Jan 2027"},  // a clock set back
    };
    for (const auto& c : cases) EXPECT_EQ(save_time_text(c.saved, c.now), c.shown);
}

TEST(LeavingARoom, ClosesThePopupOpenedThere) {
    PlayGame g;
    g.play_in("hall");
    ASSERT_TRUE(open_popup(g.ctx, 5, 5).open);  // the lamp
    examine_room(g.ctx);  // still in the hall: the popup stays
    EXPECT_TRUE(g.game.screen.popup_open);
    g.journal.clear();

    click_exit(g.ctx, kNorthSlot);

    ASSERT_GE(g.journal.size(), 2u);
    EXPECT_EQ(g.journal[0], "close_popup");  // before the new room is drawn
    EXPECT_EQ(g.journal[1], "show_room cellar");
    EXPECT_FALSE(g.game.screen.popup_open);
}

TEST(LeavingARoom, EndsTheConversationHeldThere) {
    PlayGame g;
    g.play_in("hall");
    click_exit(g.ctx, kNorthSlot);  // the guard speaks up by himself
    ASSERT_TRUE(g.game.screen.dialog_open);
    g.journal.clear();

    click_exit(g.ctx, kNorthSlot);  // back south to the hall: the only exit of the cellar

    EXPECT_EQ(g.game.state.room, "hall");
    EXPECT_FALSE(g.game.screen.dialog_open);
    ASSERT_GE(g.journal.size(), 2u);
    EXPECT_EQ(g.journal[0], "close_dialog");
    EXPECT_EQ(g.journal[1], "show_room hall");
    EXPECT_FALSE(answer_offered(g.game, 1));
}

TEST(LeavingARoom, AConversationInTheSameRoomGoesOn) {
    PlayGame g;
    g.play_in("hall");
    click_exit(g.ctx, kNorthSlot);
    ASSERT_TRUE(g.game.screen.dialog_open);
    examine_room(g.ctx);
    toggle_map(g.ctx);
    toggle_map(g.ctx);
    EXPECT_TRUE(g.game.screen.dialog_open);
}

}  // namespace
}  // namespace zorvanka::play
