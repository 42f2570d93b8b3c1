// The solver's state key on the demo game: restoring a state by writing only what two keys
// moved away from the start gives the same game as the state had, along a long random walk.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/null_frontend.h"
#include "engine/sound.h"
#include "play/menus.h"
#include "solve/player_actions.h"
#include "solve/state_key.h"
#include "support/fixture.h"

namespace zorvanka::solve {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

struct GameEnded {};

// Shows nothing; stops an action where an ended game would return to the main menu.
struct Silent final : NullFrontend {
    bool armed = false;
    void free_icons() override {
        if (armed) throw GameEnded{};
    }
};

// The parts of a game a state consists of, compared field by field so a failure names one.
void expect_same_state(const Game& a, const Game& b, std::size_t step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_EQ(a.state.room.view(), b.state.room.view());
    EXPECT_EQ(a.state.roomidx, b.state.roomidx);
    EXPECT_EQ(a.screen.dialog_open, b.screen.dialog_open);
    if (a.screen.dialog_open) {
        EXPECT_EQ(a.screen.dlgidx, b.screen.dlgidx);
        EXPECT_EQ(a.screen.dlgline, b.screen.dlgline);
    }
    EXPECT_EQ(a.screen.spotcount, b.screen.spotcount);
    EXPECT_EQ(a.screen.dircount, b.screen.dircount);
    const Library& la = a.library;
    const Library& lb = b.library;
    for (int i = 1; i <= la.itemcount; ++i) {
        const Item& x = la.items[i];
        const Item& y = lb.items[i];
        EXPECT_EQ(x.pos.view(), y.pos.view()) << x.id.view();
        EXPECT_EQ(x.desc.view(), y.desc.view()) << x.id.view();
        EXPECT_EQ(x.graph.view(), y.graph.view()) << x.id.view();
        EXPECT_EQ(x.name.view(), y.name.view()) << x.id.view();
        EXPECT_EQ(x.mov, y.mov) << x.id.view();
    }
    for (int r = 1; r <= la.roomcount; ++r) {
        EXPECT_EQ(la.rooms[r].name.view(), lb.rooms[r].name.view());
        EXPECT_EQ(la.rooms[r].text.view(), lb.rooms[r].text.view());
        EXPECT_EQ(la.rooms[r].graph.view(), lb.rooms[r].graph.view());
        EXPECT_EQ(la.rooms[r].enabled, lb.rooms[r].enabled) << la.rooms[r].id.view();
    }
    for (int e = 1; e <= la.eventcount; ++e) EXPECT_EQ(la.events[e].enabled, lb.events[e].enabled) << la.events[e].id.view();
    for (int c = 1; c <= la.npccount; ++c) EXPECT_EQ(la.npcs[c].auto_.view(), lb.npcs[c].auto_.view());
}

TEST(StateKey, RestoringAfterEachActionGivesBackTheStateAlongARandomWalk) {
    TempFolder documents;
    ScopedEnv env("ZORVANKA_DOCUMENTS", documents.path().string());
    Game game;
    game.folder = std::string(ZORVANKA_SOURCE_DIR) + "/games/demo";
    SilentSound sound;
    Silent view;
    ScriptContext ctx{game, view, sound};
    play::start_up(ctx);
    game.settings.intro = false;
    play::new_game(ctx);

    StateCodec codec(game);
    std::vector<std::uint8_t> here, there, again;
    codec.encode(game, Ending::playing, here);
    std::mt19937 random(13);
    std::size_t moved_on = 0, restored = 0;
    for (std::size_t step = 0; step < 400 && !HasFailure(); ++step) {
        const Game before = game;
        const std::vector<PlayerAction> offered = offered_actions(game);
        ASSERT_FALSE(offered.empty());
        // Every action in turn, each undone by restore, the way the search tries them.
        std::vector<std::vector<std::uint8_t>> playing;
        for (const PlayerAction& action : offered) {
            view.armed = true;
            Ending ending = Ending::playing;
            try {
                perform(ctx, action);
            } catch (const GameEnded&) {
                ending = Ending::lost;  // which end does not matter here, only that it is not played on
            }
            view.armed = false;
            codec.encode(game, ending, there);
            if (ending == Ending::playing) playing.push_back(there);
            codec.restore(here, game);
            ++restored;
            expect_same_state(before, game, step);
            codec.encode(game, Ending::playing, again);
            EXPECT_EQ(again, here) << "step " << step << ": the key of the restored game";
        }
        if (playing.empty()) break;
        // On to one of the states reached, again by restore, and its game must be that state's.
        const std::vector<std::uint8_t> next = playing[random() % playing.size()];
        codec.restore(next, game);
        codec.encode(game, Ending::playing, again);
        EXPECT_EQ(again, next) << "step " << step;
        here = next;
        ++moved_on;
    }
    // The walk must have gone somewhere, or it showed nothing.
    EXPECT_GT(moved_on, 50u);
    EXPECT_GT(restored, 500u);
}

}  // namespace
}  // namespace zorvanka::solve
