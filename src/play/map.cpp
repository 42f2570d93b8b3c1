// Which map a room lies on, and the pieces the map view copies for a canvas size.
#include "play/map.h"

#include <algorithm>
#include <cmath>

namespace zorvanka::play {

namespace {

constexpr int kMapWidth = 576;
constexpr int kMapHeight = 324;

// The lookups scan as many location rows as there are rooms; rows past the loaded ones hold
// an empty room ID and match no room.
int last_loc(const Game& game, std::string_view id) {
    const int rows = std::min<int>(game.library.roomcount, kMaxLocs);
    for (int l = rows; l >= 1; --l)
        if (game.locs[l].room == id) return l;
    return 0;
}

int scaled(int v, double s) { return static_cast<int>(std::nearbyint(v * s)); }

}  // namespace

int map_of_room(const Game& game, std::string_view id) {
    const int l = last_loc(game, id);
    return l == 0 ? 0 : game.locs[l].map;
}

int find_loc(const Game& game, std::string_view id) { return last_loc(game, id); }

MapDrawing map_rectangles(const Game& game, int canvas_width, int canvas_height) {
    MapDrawing d;
    d.map = map_of_room(game, game.state.room.view());
    d.background = "graph/maps/map" + std::to_string(d.map) + "bg.bmp";
    d.full = "graph/maps/map" + std::to_string(d.map) + ".bmp";
    d.background_destination = {0, 0, canvas_width, canvas_height};

    const double sx = static_cast<double>(canvas_width) / kMapWidth;
    const double sy = static_cast<double>(canvas_height) / kMapHeight;
    for (int r = 1; r <= kMaxRooms; ++r) {
        if (!game.seen[r]) continue;
        const int l = find_loc(game, game.library.rooms[r].id.view());
        if (l == 0 || game.locs[l].map != d.map) continue;
        const Loc& loc = game.locs[l];
        const Corners source{loc.x, loc.y, loc.x + loc.width, loc.y + loc.height};
        d.pieces.push_back({source, {scaled(source.x1, sx), scaled(source.y1, sy), scaled(source.x2, sx),
                                     scaled(source.y2, sy)}});
    }
    return d;
}

}  // namespace zorvanka::play
