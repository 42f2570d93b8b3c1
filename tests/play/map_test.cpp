// The map view's arithmetic: which map, which pieces, and where they land on a canvas.
#include "play/map.h"

#include <gtest/gtest.h>

#include "play_game.h"

namespace zorvanka::play {
namespace {

using testing::PlayGame;

// Three rooms in row order hall, cellar, tower.
const char* const kThreeRooms =
    "room hall\nname Hall\nroom cellar\nname Cellar\nroom tower\nname Tower\n";

// Map cells are 100 by 64 pixels, starting at 1, so hall at column 2, row 2 takes source {101, 65,
// 201, 129}. At 864 wide the scale is 1.5: 151.5, 97.5, 301.5 and 193.5 round to the even 152, 98,
// 302 and 194.
TEST(MapPieces, ScaleWithTheCanvasRoundingHalvesToEven) {
    PlayGame g({{"game/rooms.dat", kThreeRooms}, {"game/maps.dat", "loc hall 1 2 2\n"}});
    g.game.state.room = "hall";
    g.game.seen[find_room(g.game, "hall")] = true;
    struct Case {
        int w, h;
        Corners expected;
    };
    const Case cases[] = {
        {864, 486, {152, 98, 302, 194}},  // 151.5, 97.5, 301.5, 193.5
        {576, 324, {101, 65, 201, 129}},
        {1152, 648, {202, 130, 402, 258}},
    };
    for (const Case& c : cases) {
        const MapDrawing d = map_rectangles(g.game, c.w, c.h);
        ASSERT_EQ(d.pieces.size(), 1u);
        EXPECT_EQ(d.pieces[0].source, (Corners{101, 65, 201, 129}));
        EXPECT_EQ(d.pieces[0].destination, c.expected) << c.w;
        EXPECT_EQ(d.background_destination, (Corners{0, 0, c.w, c.h}));
    }
}

// The tower has been seen but lies on map 2 and the cellar is unseen, so only the hall's piece at
// {1, 1, 101, 65} is uncovered; the map number also picks both file names.
TEST(MapPieces, OnlySeenRoomsOfTheCurrentMapAreUncovered) {
    PlayGame g({{"game/rooms.dat", kThreeRooms},
                {"game/maps.dat", "loc hall 1 1 1\nloc cellar 1 2 1\nloc tower 2 1 1\n"}});
    g.game.state.room = "hall";
    g.game.seen[find_room(g.game, "hall")] = true;
    g.game.seen[find_room(g.game, "tower")] = true;  // on map 2
    const MapDrawing d = map_rectangles(g.game, 576, 324);
    EXPECT_EQ(d.map, 1);
    EXPECT_EQ(d.background, "graph/maps/map1bg.bmp");
    EXPECT_EQ(d.full, "graph/maps/map1.bmp");
    ASSERT_EQ(d.pieces.size(), 1u);
    EXPECT_EQ(d.pieces[0].source, (Corners{1, 1, 101, 65}));
}

// Only as many location rows as there are rooms (two) are scanned and the last match wins, so hall
// is found in row 2 on map 3; attic in row 3 is never reached, and the cellar without a row gets
// map 0.
TEST(MapLookups, ScanTheLocationsUpToTheRoomCountAndTakeTheLast) {
    PlayGame g({{"game/rooms.dat", "room hall\nroom cellar\n"},
                {"game/maps.dat", "loc hall 1 1 1\nloc hall 3 1 1\nloc attic 5 1 1\n"}});
    EXPECT_EQ(find_loc(g.game, "hall"), 2);
    EXPECT_EQ(map_of_room(g.game, "hall"), 3);
    EXPECT_EQ(find_loc(g.game, "attic"), 0);  // row 3, beyond the two rooms
    EXPECT_EQ(map_of_room(g.game, "cellar"), 0);
    g.game.state.room = "cellar";
    EXPECT_EQ(map_rectangles(g.game, 576, 324).background, "graph/maps/map0bg.bmp");
}

}  // namespace
}  // namespace zorvanka::play
