// One loader per data file, each reading its keys in the order its format lists them.
#pragma once

#include "database.h"

namespace zorvanka {

// Each reads game/<file> of game.folder, clears game.over, and throws DataFileError on failure.
void load_about(Game& game);    // about.dat
void load_items(Game& game);    // items.dat
void load_rooms(Game& game);    // rooms.dat
void load_events(Game& game);   // events.dat
void load_texts(Game& game);    // texts.dat
void load_npcs(Game& game);     // NPCs.dat
void load_dialogs(Game& game);  // dialogs.dat
void load_maps(Game& game);     // maps.dat
void load_messages(Game& game); // msg.txt in the game folder itself

}  // namespace zorvanka
