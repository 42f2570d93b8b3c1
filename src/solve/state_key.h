// The solver's state key: everything a saved game stores and everything else that steers later
// play, packed small enough for millions of states, and written back onto a Game on demand.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/database.h"

namespace zorvanka::solve {

// Every text that play wrote into a changeable field, numbered in the order first met.
class TextNumbers {
public:
    std::uint32_t number(std::string_view text);
    std::string_view text(std::uint32_t number) const { return texts_[number]; }
    std::size_t size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::deque<std::string> texts_;  // a deque keeps the map's views valid as it grows
    std::unordered_map<std::string_view, std::uint32_t, Hash, std::equal_to<>> numbers_;
};

// How a game ended in a state; playing states go on.
enum class Ending : std::uint8_t { playing = 0, won = 1, lost = 2 };

// Encodes the changeable part of a Game relative to the state a search starts from. The key
// holds: how the game ended; the whole saved state record (texts as numbers); the open
// conversation (node and line); the items and exits strips when they differ from what a redraw
// of the current room would build (an action reads what the screen last showed); the map's
// seen flags; then, as differences from the start, the events' enabled flags, the items' mov
// flags, the rooms' exit flags, and the changeable texts (item pos, desc, graph, name; room
// name, text, graph; a character's auto). Everything else in a Game is read but never written
// by play: data, dialogs, messages, settings. The text colour and size only steer drawing, and
// the backpack's cells and selection are rebuilt whenever the backpack opens.
class StateCodec {
public:
    explicit StateCodec(const Game& start);

    // The key of `game` in `out` (replaced).
    void encode(const Game& game, Ending ending, std::vector<std::uint8_t>& out);
    // Writes the state of `key` onto `game`, which holds the same data as the start.
    void decode(std::span<const std::uint8_t> key, Game& game) const;
    static Ending ending_of(std::span<const std::uint8_t> key) { return static_cast<Ending>(key[0]); }

private:
    Game start_;  // only the tables and state are read; one copy per search
    TextNumbers texts_;
    std::vector<std::uint32_t> start_numbers_;  // the start's number for each changeable text
    std::vector<bool> start_bits_;               // the start's event, mov and exit flags
};

}  // namespace zorvanka::solve
