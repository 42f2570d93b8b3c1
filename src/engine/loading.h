// The load-all sequence, the new-game reload, and releasing the text blocks.
#pragma once

#include <string>

#include "database.h"
#include "loaders.h"

namespace zorvanka {

// Where the diagnostic log goes. The default appends to <game folder>/log.txt when the
// about.dat switch `log` is on; `zorvanka log` passes a sink that prints every section.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void append(const std::string& section_bytes) = 0;
};

// about, items, rooms, events, texts, NPCs, dialogs, maps (each followed by its log section
// when the log is on), then msg.txt. Stops at the first DataFileError, which propagates.
void load_all_data(Game& game);
void load_all_data(Game& game, LogSink& log);
// The same, each file's lines told to `observer`, whose go_on_after decides as for the loaders.
void load_all_data(Game& game, LoadObserver& observer);

// The new game's reload: items, rooms, events, NPCs, dialogs; nothing is logged.
void reload_content(Game& game);

// Releases the text blocks (quitting).
void free_text_blocks(Game& game);

}  // namespace zorvanka
