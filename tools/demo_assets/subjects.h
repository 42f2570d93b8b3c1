// Each subject of the demo's pictures and sounds, written under an output folder.
#pragma once

#include "kit.h"

namespace demo_assets {

void make_rooms(Output& out);       // graph/ROOM.bmp
void make_items(Output& out);       // graph/ITEM.bmp
void make_characters(Output& out);  // graph/chars/
void make_interface(Output& out);   // graph/interface/
void make_maps(Output& out);        // graph/maps/
void make_sounds(Output& out);      // sound/

// The program's icon in the hicolor theme: hicolor/NxN/apps/zorvanka.png for each size.
void make_icons(Output& out);

}  // namespace demo_assets
