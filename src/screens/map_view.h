// The map view: the current room's map drawn over the room picture, seen rooms uncovered.
#pragma once

#include "engine/database.h"

class QImage;

namespace zorvanka::screens {

// Draws the map of the current room onto the whole canvas: the background stretched over it,
// then each seen room's piece of the full map. Both pictures are read from disk on every call;
// a missing one throws DataFileError naming it, and the canvas is left as it was.
void draw_map(QImage& canvas, const Game& game);

}  // namespace zorvanka::screens
