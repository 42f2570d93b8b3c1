// The main menu, new game, the in-game menu, saving and loading, and the settings screen.
#include "play/menus.h"

#include <gtest/gtest.h>

#include "engine/errors.h"
#include "engine/saves.h"
#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::event_text;
using testing::Journal;
using testing::marker_text;
using testing::PlayGame;
using testing::ScopedEnv;
using testing::TempFolder;

// Every test keeps its per-user files in a folder of its own.
class MenusTest : public ::testing::Test {
protected:
    TempFolder documents;
    // The settings file and the saves are written under "Zorvanka" inside this folder, as the
    // tests read them back.
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
};

// From the settings file start-up takes intro and staticicons on and sfx off; it registers and
// loads the effects and starts the menu music before it loads the data and the icons, and it
// resets the text button to the game's text.
TEST_F(MenusTest, StartUpReadsTheSettingsRegistersTheSoundsLoadsTheDataAndTheIcons) {
    documents.write("Zorvanka/oxuclient.cfg", std::string("\0\1\0\0\1", 5));
    PlayGame g;
    Game fresh;
    fresh.folder = g.game.folder;
    // The fresh Game shares the recording front end and sound, so its calls land in the same
    // journal.
    ScriptContext ctx{fresh, g.frontend, g.sound};
    fresh.state.abouttoggle = 1;
    start_up(ctx);
    EXPECT_EQ(g.journal, (Journal{"add_effect bmenu.wav", "add_effect bmenu.wav", "add_effect bgame.wav",
                                  "add_effect take.wav", "add_effect walk.wav", "add_effect examine.wav",
                                  "add_effect use.wav", "load_effects", "load_music start.wav", "start_music",
                                  "load_icons"}));
    EXPECT_TRUE(fresh.settings.intro);
    EXPECT_TRUE(fresh.settings.staticicons);
    EXPECT_FALSE(fresh.settings.sfx);
    EXPECT_EQ(fresh.state.abouttoggle, 0);
    EXPECT_EQ(fresh.library.name, "Test Game");
    EXPECT_EQ(fresh.textcolor, kSilver);
    EXPECT_EQ(fresh.textsize, 12);
    EXPECT_EQ(main_menu_block(fresh), "intro");
}

// With the events file removed, start-up throws DataFileError after the music has started, so the
// icons are never loaded and the text size is never set.
TEST_F(MenusTest, StartUpStopsAtADataFileThatCannotBeRead) {
    PlayGame g;
    g.folder.write("game/rooms.dat", "room hall\npath n e hall\nroom x\n");
    std::filesystem::remove(g.folder.path() / "game/events.dat");
    Game fresh;
    fresh.folder = g.game.folder;
    ScriptContext ctx{fresh, g.frontend, g.sound};
    EXPECT_THROW(start_up(ctx), DataFileError);
    EXPECT_EQ(g.journal.back(), "start_music");  // no icons
    EXPECT_NE(fresh.textsize, 12);
}

// Each press plays effect 2 and flips the text block between "autor" and "intro".
TEST_F(MenusTest, TheTextButtonSwitchesBetweenTheGameAndTheAuthorText) {
    PlayGame g;
    EXPECT_EQ(toggle_about(g.ctx), "autor");
    EXPECT_EQ(toggle_about(g.ctx), "intro");
    EXPECT_EQ(toggle_about(g.ctx), "autor");
    EXPECT_EQ(g.journal, (Journal{"effect 2", "effect 2", "effect 2"}));
}

// Quit frees the icons, then the sounds, then closes the audio, and clears the text names.
TEST_F(MenusTest, QuitReleasesEverythingInOrder) {
    PlayGame g;
    quit(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 2", "free_icons", "free_sounds", "close_audio"}));
    EXPECT_EQ(g.game.library.texty.names.size(), 0u);
}

// For both intro settings the new game starts over in the start room with score 0, drawn before
// any intro event; the on_start_game event runs only with intro on, so only then is the key
// dropped into the hall.
TEST_F(MenusTest, NewGameDrawsTheStartRoomBeforeTheIntroEvents) {
    for (const bool intro : {false, true}) {
        PlayGame g({{"game/events.dat", event_text("intro", "on_start_game", "any", "", {"show_msg intro", "drop_item key"})}});
        g.game.settings.intro = intro;
        g.game.state.room = "cellar";
        g.game.state.score = 9;
        g.game.state.status = "old";
        g.game.over = true;
        new_game(g.ctx);
        Journal expected{"effect 2", "halt_music", "show_game_screen", "show_room hall", "show_status "};
        if (intro) expected.push_back("message intro");
        EXPECT_EQ(g.journal, expected) << intro;
        EXPECT_EQ(g.game.state.score, 0);
        EXPECT_FALSE(g.game.over);
        EXPECT_TRUE(g.game.screen.game_screen_open);
        EXPECT_EQ(g.item("key").pos, intro ? "hall" : "cellar");
    }
}

// A conversation left open is closed before the game screen is shown again, and the map view is
// cleared; leaving the game also closes it before the game screen closes.
TEST_F(MenusTest, AConversationOrMapOfTheLastGameDoesNotOutliveIt) {
    PlayGame g;
    g.play_in("cellar");
    g.game.screen.dialog_open = true;
    g.game.screen.mapshown = true;
    new_game(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 2", "halt_music", "close_dialog", "show_game_screen", "show_room hall",
                                  "show_status "}));
    EXPECT_FALSE(g.game.screen.dialog_open);
    EXPECT_FALSE(g.game.screen.mapshown);

    g.game.screen.dialog_open = true;
    g.journal.clear();
    leave_game(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 2", "close_dialog", "close_game_screen", "free_icons", "load_icons",
                                  "load_music start.wav", "start_music"}));
}

// Without saved settings, going back only runs the close callback. Once save_settings has asked
// for a relayout, going back shows the game screen again, redraws the room and hides the map.
TEST_F(MenusTest, BackToTheGameRelaysOutOnlyAfterSavedSettings) {
    PlayGame g;
    g.play_in("hall");
    open_game_menu(g.ctx);
    back_to_game(g.ctx, [&] { g.journal.push_back("close menu"); });
    EXPECT_EQ(g.journal, (Journal{"effect 3", "effect 2", "close menu"}));

    g.journal.clear();
    g.game.screen.mapshown = true;
    open_game_menu(g.ctx);
    save_settings(g.ctx, g.game.settings);
    back_to_game(g.ctx);
    EXPECT_EQ(g.journal, (Journal{"effect 3", "effect 2", "effect 2", "show_game_screen", "show_room hall",
                                  "show_status "}));
    EXPECT_FALSE(g.game.screen.mapshown);
}

// Music that is playing is halted before the menu closes, then the same return to the main menu
// follows.
TEST_F(MenusTest, LeavingStopsTheMusicAndReturnsToTheMenu) {
    PlayGame g;
    g.play_in("cellar");
    g.sound.playing_ = true;
    leave_game(g.ctx, [&] { g.journal.push_back("close menu"); });
    EXPECT_EQ(g.journal, (Journal{"effect 2", "halt_music", "close menu", "close_game_screen", "free_icons",
                                  "load_icons", "load_music start.wav", "start_music"}));
    EXPECT_FALSE(g.game.screen.game_screen_open);
}

// A save closes the windows and reports the file name in status M56, and that name is then offered
// first. Loading it over the hall game halts the music, shows the game screen and restores the
// cellar, the score of 12 and the carried lamp.
TEST_F(MenusTest, ASavedGameLoadsBackOverANewGame) {
    PlayGame g;
    g.play_in("cellar");
    g.item("lamp").pos = "player";
    g.game.state.score = 12;
    save_from_screen(g.ctx, "one.sav", [&] { g.journal.push_back("close windows"); });
    EXPECT_EQ(g.journal, (Journal{"effect 2", "close windows", "show_status M56 <one.sav>."}));
    EXPECT_EQ(initial_save_name(open_save_load(g.ctx)), "one.sav");

    g.play_in("hall");
    g.sound.playing_ = true;
    load_from_screen(g.ctx, "one.sav", true, [&] { g.journal.push_back("close windows"); });
    EXPECT_EQ(g.journal, (Journal{"effect 2", "halt_music", "show_game_screen", "close windows", "show_room cellar",
                                  "show_status M57"}));
    EXPECT_EQ(g.game.state.score, 12);
    EXPECT_EQ(g.item("lamp").pos, "player");
}

// A missing file, a name that leaves the saves folder and a file too short are each refused with
// SaveError after effect 2 only, and the room, the lamp and the music are all left as they were.
TEST_F(MenusTest, ALoadThatCannotSucceedIsRefusedBeforeTheGameIsThrownAway) {
    for (const char* name : {"missing.sav", "../escape.sav", "short.sav"}) {
        PlayGame g;
        documents.write("Zorvanka/saves/short.sav", "too short");
        g.play_in("cellar");
        g.item("lamp").pos = "player";
        g.sound.playing_ = true;
        EXPECT_THROW(load_from_screen(g.ctx, name, true, [&] { g.journal.push_back("close windows"); }), SaveError)
            << name;
        EXPECT_EQ(g.journal, (Journal{"effect 2"})) << name;
        EXPECT_EQ(g.game.state.room, "cellar");
        EXPECT_EQ(g.item("lamp").pos, "player");
        EXPECT_TRUE(g.sound.music_playing());
    }
}

// A name with a slash throws SaveError before the close callback runs.
TEST_F(MenusTest, ASaveThatFailsClosesNothing) {
    PlayGame g;
    g.play_in("hall");
    EXPECT_THROW(save_from_screen(g.ctx, "a/b", [&] { g.journal.push_back("close windows"); }), SaveError);
    EXPECT_EQ(g.journal, (Journal{"effect 2"}));
}

// Turning sound effects off halts the music after the settings window closes; the settings are
// written as five bytes and a relayout is requested.
TEST_F(MenusTest, SavingSettingsWritesTheFileStopsTheMusicWhenSoundIsOffAndAsksForARelayout) {
    PlayGame g;
    g.sound.playing_ = true;
    Settings boxes = open_settings(g.ctx);
    boxes.fullscreen = true;
    boxes.intro = true;
    boxes.sfx = false;
    boxes.staticicons = true;
    save_settings(g.ctx, boxes, [&] { g.journal.push_back("close settings"); });
    EXPECT_EQ(g.journal, (Journal{"effect 2", "effect 2", "close settings", "halt_music"}));
    EXPECT_EQ(documents.read("Zorvanka/oxuclient.cfg"), std::string("\1\1\0\0\1", 5));
    EXPECT_EQ(g.game.state.relayout, 1);
}

// A file where the "Zorvanka" folder should be makes the write fail, so the callback, the relayout
// and the music halt are all skipped.
TEST_F(MenusTest, SettingsThatCannotBeWrittenLeaveTheScreenOpenAndTheMusicOn) {
    PlayGame g;
    documents.write("Zorvanka", "a file where the folder should be");
    g.sound.playing_ = true;
    Settings boxes;
    EXPECT_THROW(save_settings(g.ctx, boxes, [&] { g.journal.push_back("close settings"); }), SaveError);
    EXPECT_EQ(g.journal, (Journal{"effect 2"}));
    EXPECT_EQ(g.game.state.relayout, 0);
    EXPECT_TRUE(g.sound.music_playing());
}

}  // namespace
}  // namespace zorvanka::play
