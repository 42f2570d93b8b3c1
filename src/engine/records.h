// Byte layouts of the saved records, written and read field by field, little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "database.h"

namespace zorvanka {

// Sizes in bytes of one record of each kind. Each must equal the end of the last field its writer
// puts down; for example, an item's flag at 125 ends the item at 126.
inline constexpr std::size_t kItemBytes = 126;
inline constexpr std::size_t kRoomBytes = 320;
inline constexpr std::size_t kEventBytes = 594;
inline constexpr std::size_t kStateBytes = 178;

// Each writer fills its whole span, and the matching reader takes the fields back in the same
// order.
void write_item(const Item& item, std::span<std::uint8_t, kItemBytes> out);
void read_item(std::span<const std::uint8_t, kItemBytes> in, Item& item);
void write_room(const Room& room, std::span<std::uint8_t, kRoomBytes> out);
void read_room(std::span<const std::uint8_t, kRoomBytes> in, Room& room);
void write_event(const Event& event, std::span<std::uint8_t, kEventBytes> out);
void read_event(std::span<const std::uint8_t, kEventBytes> in, Event& event);
void write_state(const State& state, std::span<std::uint8_t, kStateBytes> out);
void read_state(std::span<const std::uint8_t, kStateBytes> in, State& state);

}  // namespace zorvanka
