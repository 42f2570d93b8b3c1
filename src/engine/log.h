// The diagnostic log: one section per data file, CRLF line ends, labels exactly as authors know them.
#pragma once

#include <string>
#include <string_view>

#include "database.h"

namespace zorvanka {

// The bytes of section "about", "items", "rooms", "events", "texts", "NPCs", "dialogs" or
// "maps"; empty for any other name.
std::string log_section(const Game& game, std::string_view section);

}  // namespace zorvanka
