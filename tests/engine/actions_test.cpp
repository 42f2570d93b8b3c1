// Walking through exits, taking and dropping items: the events they raise and the status lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/rules_game.h"

namespace zorvanka {
namespace {

using testing::Journal;
using testing::RulesGame;

// ---- Moving -------------------------------------------------------------------------------

// Two rooms joined by an open exit in direction d, with the player standing in the first.
void way_out(RulesGame& g, std::string_view from, int d, std::string_view to) {
    g.room(from);
    g.room(to);
    g.exit(from, d, to);
    g.stand_in(from);
}

// The loop reads ways[d - 1] for d from 1 to kDirections, so the table must hold one trigger and
// status per direction, in direction-number order.
TEST(MovePlayer, RaisesTheDepartureInTheOldRoomThenArrivesWithTheDirectionsMessage) {
    const std::vector<std::pair<const char*, const char*>> ways = {
        {"on_go_north", "M40 M41"}, {"on_go_south", "M40 M42"}, {"on_go_west", "M40 M43"},
        {"on_go_east", "M40 M44"},  {"on_go_up", "M40 M45"},    {"on_go_down", "M40 M46"}};
    for (int d = 1; d <= kDirections; ++d) {
        const auto& [trigger, status] = ways[d - 1];
        // Each direction gets a fresh game so no journal or state carries over. The garden sits
        // between hall and tower so that the tower is the third room added, which the roomidx
        // check of 3 relies on.
        RulesGame g;
        g.room("hall");
        g.room("garden");
        g.room("tower");
        g.exit("hall", d, "tower");
        g.stand_in("hall");
        // Both markers wait on the same trigger, one tied to the hall and one to the tower; only
        // "leave" may be journaled, so the departure event is matched against the room being left.
        g.marker("leave", trigger, "hall");
        g.marker("elsewhere", trigger, "tower");
        std::string room_while_leaving;
        // Records the current room when the event's message is shown; it must still be the hall,
        // so the room changes only after the departure event has run.
        g.frontend.on_message = [&](const Game& game, std::string_view) { room_while_leaving = game.state.room.str(); };

        move_player(g.ctx, d);

        EXPECT_EQ(g.journal, Journal{"message leave"}) << trigger;
        EXPECT_EQ(room_while_leaving, "hall");
        EXPECT_EQ(g.game.state.room, "tower");
        EXPECT_EQ(g.game.state.roomidx, 3);
        EXPECT_EQ(g.game.state.status, status);
    }
}

TEST(MovePlayer, IsRefusedWithoutAnEventWhenThereIsNoWayOut) {
    struct Case {
        const char* name;
        const char* target;
        bool open;
        bool lost;  // the current room's ID names no room
    };
    const std::vector<Case> cases = {
        {"closed exit", "garden", false, false},
        {"open exit leading nowhere", "No", true, false},
        {"open exit into a missing room", "attic", true, false},
        {"current room not found", "garden", true, true},
    };
    for (const Case& c : cases) {
        RulesGame g;
        g.room("hall");
        g.room("garden");
        g.exit("hall", kEast, c.target, c.open);
        g.stand_in("hall");
        if (c.lost) g.stand_in("limbo");
        g.marker("leave", "on_go_east");
        // A status set beforehand shows that a refusal writes "M47" itself instead of leaving the
        // old status.
        g.game.state.status = "before";
        const State before = g.game.state;

        move_player(g.ctx, kEast);

        EXPECT_TRUE(g.journal.empty()) << c.name;
        EXPECT_EQ(g.game.state.room, before.room) << c.name;
        EXPECT_EQ(g.game.state.roomidx, before.roomidx) << c.name;
        EXPECT_EQ(g.game.state.status, "M47") << c.name;
    }
}

TEST(MovePlayer, AnExitClosedByItsOwnDepartureEventStillLetsThePlayerThrough) {
    RulesGame g;
    way_out(g, "hall", kDown, "cellar");
    // The departure event's row switches off the very exit in use, yet the move still finishes;
    // rooms[1] is the hall, the first room added, and its down exit is checked to confirm the
    // switch took effect.
    g.event("trapdoor", "on_go_down", "hall", "", {{"disable_road", "hall", "dole"}});

    move_player(g.ctx, kDown);

    EXPECT_EQ(g.game.state.room, "cellar");
    EXPECT_FALSE(g.game.library.rooms[1].enabled[kDown]);
    move_player(g.ctx, kUp);
    EXPECT_EQ(g.game.state.status, "M47");
}

TEST(MovePlayer, AGameEndedOnTheWayOutStillCompletesTheMove) {
    RulesGame g;
    way_out(g, "hall", kWest, "abyss");
    // The event matches "any" room and ends the game during the departure; game.over is set, but
    // the arrival still happens with the same west status the first test expects.
    g.event("fall", "on_go_west", "any", "", {{"loose_game", "fell", ""}});

    move_player(g.ctx, kWest);

    EXPECT_TRUE(g.game.over);
    EXPECT_EQ(g.game.state.room, "abyss");
    EXPECT_EQ(g.game.state.status, "M40 M43");
}

// With two rooms both called yard, a roomidx of 3 shows the exit leads into the later one.
TEST(MovePlayer, ArrivesInTheLastRoomOfADuplicatedId) {
    RulesGame g;
    g.room("hall");
    g.room("yard");
    g.room("yard");
    g.exit("hall", kNorth, "yard");
    g.stand_in("hall");

    move_player(g.ctx, kNorth);

    EXPECT_EQ(g.game.state.roomidx, 3);
}

// ---- Taking one item ----------------------------------------------------------------------

struct TakeCase {
    const char* name;
    const char* pos;
    bool mov;
    bool selected;
    bool taken;
    const char* status;
};

class TakeItem : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakeItem, TakesOnlyAMovableItemOfThisRoomAndSaysWhy) {
    const TakeCase& c = GetParam();
    RulesGame g;
    g.room("hall");
    g.item("vase", "Blue vase", c.pos, c.mov);
    g.stand_in("hall");
    g.select("vase");
    if (!c.selected) g.game.state.selitemidx = 0;
    // The marker names the cellar while the take happens in the hall, yet a successful take
    // journals it, so this trigger fires here regardless of that room argument.
    g.marker("took", "on_take_item", "cellar", "vase");
    std::string pos_while_taking;
    // Reads the vase's position while the event runs; it is still "hall", so the item moves to the
    // backpack only after its take event.
    g.frontend.on_message = [&](const Game& game, std::string_view) {
        pos_while_taking = game.library.items[1].pos.str();
    };

    EXPECT_EQ(take_item(g.ctx), c.taken);

    EXPECT_EQ(g.game.state.status, c.status);
    EXPECT_EQ(g.game.library.items[1].pos, c.taken ? "player" : c.pos);
    EXPECT_EQ(g.journal, c.taken ? Journal{"message took"} : Journal{});
    if (c.taken) {
        EXPECT_EQ(pos_while_taking, "hall");
    }
}

// Success names the item by display name and a period; the refusals for an item elsewhere or
// already carried use its ID, and with no selection index the ID follows "M52" with no space.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TakeItem,
    ::testing::Values(TakeCase{"movable", "hall", true, true, true, "M48 Blue vase."},
                      TakeCase{"fixed", "hall", false, true, false, "M50"},
                      TakeCase{"elsewhere", "cellar", true, true, false, "M51 vase..."},
                      TakeCase{"already_carried", "player", true, true, false, "M51 vase..."},
                      TakeCase{"nothing_selected", "hall", true, false, false, "M52vase!"}),
    [](const ::testing::TestParamInfo<TakeCase>& param) { return std::string(param.param.name); });

TEST(TakeItemStatus, IsCutToOneHundredCharacters) {
    RulesGame g;
    g.room("hall");
    g.item("vase", std::string(40, 'v'), "hall");
    g.stand_in("hall");
    g.select("vase");
    g.game.msg[48] = std::string(80, 'm');

    take_item(g.ctx);

    // 80 message characters, 1 space and 19 of the 40 name characters make exactly 100, so the
    // closing period is cut too; replacing msg[48] shows the success status starts with that
    // message.
    EXPECT_EQ(g.game.state.status, std::string(80, 'm') + " " + std::string(19, 'v'));
}

TEST(TakeItemStatus, ShowsTheNameAnEventGaveTheItem) {
    RulesGame g;
    g.room("hall");
    g.item("vase", "Vase", "hall");
    g.stand_in("hall");
    g.select("vase");
    // The row renames the vase before removing it, and the status shows the new name, so the name
    // is read after the event runs.
    g.event("crack", "on_take_item", "any", "vase", {{"change_item_name", "vase", "Shards"}, {"remove_item", "vase", ""}});

    EXPECT_TRUE(take_item(g.ctx));

    // The take's own move comes after the row's, so the item still ends in the backpack.
    EXPECT_EQ(g.game.library.items[1].pos, "player");
    EXPECT_EQ(g.game.state.status, "M48 Shards.");
}

// ---- Taking everything --------------------------------------------------------------------

TEST(TakeAll, TakesTheMovableItemsAndRaisesTheTriggerForEveryItem) {
    RulesGame g;
    g.room("hall");
    g.item("rope", "Rope", "hall");
    g.item("statue", "Statue", "hall", false);
    g.item("lamp", "Lamp", "hall");
    g.game.library.npccount = 1;
    g.game.library.npcs[1].id = "monk";
    g.stand_in("hall");
    // Strip: rope, statue, lamp, then the monk (row 1 of the characters).
    g.game.screen.spots = {0, 1, 2, 3, 1};
    g.game.screen.spotkinds = {0, 1, 1, 1, 2};
    g.game.screen.spotcount = 4;
    g.marker("rope", "on_take_item", "cellar", "rope");
    g.marker("statue", "on_take_item", "any", "statue");
    g.marker("lamp", "on_take_item", "any", "lamp");
    std::vector<std::string> while_taking;
    // find_item turns the message block back into an item row, which works because each marker
    // here is named after its item.
    g.frontend.on_message = [&](const Game& game, std::string_view block) {
        const int row = find_item(game, block);
        while_taking.push_back(game.state.selitem.str() + "/" + std::to_string(game.state.selitemidx) + " " +
                               game.library.items[row].pos.str());
    };

    take_all(g.ctx);

    // No redraw here: the caller rebuilds the strip and redraws.
    EXPECT_EQ(g.journal, (Journal{"effect 3", "message rope", "message statue", "message lamp"}));
    // Unlike take_item, the rope and lamp are already carried when their events run; the selection
    // moves to each item in turn with indexes 1, 2 and 3, and the fixed statue stays in the hall.
    EXPECT_EQ(while_taking, (std::vector<std::string>{"rope/1 player", "statue/2 hall", "lamp/3 player"}));
    EXPECT_EQ(g.game.library.items[2].pos, "hall");
    EXPECT_EQ(g.game.state.status, "M60");
}

TEST(TakeAll, AnEmptyRoomOnlyClicksAndSaysSo) {
    RulesGame g;
    g.room("hall");
    g.stand_in("hall");
    g.marker("any", "on_take_item", "any", "");

    take_all(g.ctx);

    EXPECT_EQ(g.journal, Journal{"effect 3"});
    EXPECT_EQ(g.game.state.status, "M60");
}

TEST(TakeAll, ARowThatMovesTheItemHasTheLastWord) {
    RulesGame g;
    g.room("hall");
    g.item("egg", "Egg", "hall");
    g.stand_in("hall");
    g.game.screen.spots = {0, 1};
    g.game.screen.spotkinds = {0, 1};
    g.game.screen.spotcount = 1;
    g.event("break", "on_take_item", "any", "egg", {{"remove_item", "egg", ""}});

    take_all(g.ctx);

    // The row empties the egg's position after take_all has moved it, so here the row has the last
    // word, whereas take_item moves the item after the row.
    EXPECT_EQ(g.game.library.items[1].pos, "");
}

// ---- Dropping -----------------------------------------------------------------------------

TEST(DropCarriedItem, LaysTheItemHereBeforeItsEventAndSaysSo) {
    RulesGame g;
    g.room("hall");
    g.room("cellar");
    g.item("key", "Brass key", "player");
    g.stand_in("cellar");
    g.select("key");
    // This marker names the hall while the drop happens in the cellar and still fires; the lamp's
    // marker stays silent because another item is dropped.
    g.marker("dropped", "on_drop_item", "hall", "key");
    g.marker("other", "on_drop_item", "any", "lamp");
    std::string pos_while_dropping;
    g.frontend.on_message = [&](const Game& game, std::string_view) {
        pos_while_dropping = game.library.items[1].pos.str();
    };

    drop_carried_item(g.ctx, 1);

    EXPECT_EQ(g.journal, Journal{"message dropped"});
    // The position is already the cellar while the event runs: a drop lays the item down before
    // its event, the reverse of taking.
    EXPECT_EQ(pos_while_dropping, "cellar");
    EXPECT_EQ(g.game.library.items[1].pos, "cellar");
    EXPECT_EQ(g.game.state.status, "M68 Brass key.");
}

TEST(DropCarriedItem, AnItemTakenInOneRoomAndDroppedInAnotherStaysThere) {
    RulesGame g;
    g.room("hall");
    g.room("cellar");
    g.item("key", "Key", "hall");
    g.exit("hall", kDown, "cellar");
    g.stand_in("hall");
    g.select("key");

    ASSERT_TRUE(take_item(g.ctx));
    move_player(g.ctx, kDown);
    drop_carried_item(g.ctx, 1);

    EXPECT_EQ(g.game.library.items[1].pos, "cellar");
}

}  // namespace
}  // namespace zorvanka
