// Every action that raises events tests the game-over marker at its end: a game won or lost by
// any of them returns to the main menu at once, the same way.
#include <gtest/gtest.h>

#include <functional>

#include "play/backpack.h"
#include "play/game_screen.h"
#include "play/menus.h"
#include "play/popup.h"
#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::event_text;
using testing::Journal;
using testing::PlayGame;

// The last five journal entries of any return to the main menu: close the game screen, reload the
// icons, then load and start the menu music.
const Journal kReturn{"close_game_screen", "free_icons", "load_icons", "load_music start.wav", "start_music"};

TEST(GameOverReturn, EveryActionThatEndsTheGameReturnsToTheMenu) {
    struct Case {
        const char* action;
        const char* trigger;
        const char* item;
        std::function<void(PlayGame&)> run;
    };
    // Each case raises its trigger in any room, for the named item or for none, and the event ends
    // the game with loose_game. The popup cases target the room's lamp first, the backpack cases
    // its framed item.
    const Case cases[] = {
        {"examine room", "on_examine_room", "", [](PlayGame& g) { examine_room(g.ctx); }},
        {"take all", "on_take_item", "lamp", [](PlayGame& g) { take_all_action(g.ctx); }},
        {"popup examine", "on_examine_item", "lamp",
         [](PlayGame& g) {
             open_popup(g.ctx, 0, 0);
             popup_examine(g.ctx);
         }},
        {"popup take", "on_take_item", "lamp",
         [](PlayGame& g) {
             open_popup(g.ctx, 0, 0);
             popup_take_or_talk(g.ctx);
         }},
        {"backpack examine", "on_examine_item", "coin",
         [](PlayGame& g) {
             open_backpack(g.ctx);
             backpack_examine(g.ctx);
         }},
        {"backpack drop", "on_drop_item", "coin",
         [](PlayGame& g) {
             open_backpack(g.ctx);
             backpack_drop(g.ctx);
         }},
        {"backpack throw", "on_throw_item", "coin",
         [](PlayGame& g) {
             open_backpack(g.ctx);
             backpack_throw(g.ctx);
         }},
        {"new game with intro", "on_start_game", "",
         [](PlayGame& g) {
             // With the intro on, new_game raises on_start_game.
             g.game.settings.intro = true;
             new_game(g.ctx);
         }},
    };
    for (const Case& c : cases) {
        PlayGame g({{"game/events.dat", event_text("end", c.trigger, "any", c.item, {"loose_game won"})}});
        g.play_in("hall");
        c.run(g);
        // The tail below is taken as end() minus five. A shorter journal would put that iterator
        // before begin(), so the assert stops the case first.
        ASSERT_GE(g.journal.size(), kReturn.size()) << c.action;
        const Journal tail(g.journal.end() - static_cast<long>(kReturn.size()), g.journal.end());
        EXPECT_EQ(tail, kReturn) << c.action;
        // After the return the marker is cleared and the game screen is closed, whichever action
        // ended the game.
        EXPECT_FALSE(g.game.over) << c.action;
        EXPECT_FALSE(g.game.screen.game_screen_open) << c.action;
    }
}

}  // namespace
}  // namespace zorvanka::play
