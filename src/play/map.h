// The map view's arithmetic: which map the room lies on and which pieces are copied where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/layout.h"
#include "engine/database.h"

namespace zorvanka::play {

// The map of the last location (rows 1..roomcount) whose room is id; 0 when none.
int map_of_room(const Game& game, std::string_view id);
// The last location row (rows 1..roomcount) whose room is id; 0 when none.
int find_loc(const Game& game, std::string_view id);

// A rectangle given by its corners, right and bottom excluded.
struct Corners {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Corners&, const Corners&) = default;
};

struct MapPiece {
    Corners source;       // in the full map picture (576 x 324 space)
    Corners destination;  // on the canvas, each corner scaled and rounded half to even
};

// What draw_map copies for a canvas of width x height: the background's 576 x 324 stretched
// over the canvas, then one piece per seen room on the current room's map.
struct MapDrawing {
    int map = 0;
    std::string background;  // "graph/maps/map<m>bg.bmp"
    std::string full;        // "graph/maps/map<m>.bmp"
    Corners background_source{0, 0, 576, 324};
    Corners background_destination;
    std::vector<MapPiece> pieces;
};
MapDrawing map_rectangles(const Game& game, int canvas_width, int canvas_height);

}  // namespace zorvanka::play
