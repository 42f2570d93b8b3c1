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
// holds: how the game ended; the current room and its row; the open conversation (node, line,
// and whether it is held in the current room); the items and exits strips as the last redraw
// left them (an action reads what the screen last showed; when they are what a redraw would
// build they follow from the rest, so storing them splits no state); then, as differences from
// the start, the events' enabled flags, the items' mov flags, the rooms' exit flags, and the
// changeable texts (item pos, desc, graph, name; room name, text, graph; a character's auto).
// Everything else in a Game is read but never written by play: data, dialogs, messages,
// settings. The text colour and size only steer drawing, and the backpack's cells and
// selection are rebuilt whenever the backpack opens.
class StateCodec {
public:
    explicit StateCodec(const Game& start);

    // The key of `game` in `out` (replaced).
    void encode(const Game& game, Ending ending, std::vector<std::uint8_t>& out);
    // Writes the state of `key` onto `game`, which holds the same data as the start.
    void decode(std::span<const std::uint8_t> key, Game& game);
    // Like decode, for a `game` that holds the state this codec last encoded, decoded or
    // restored: only the fields that it or the key moved away from the start are written.
    void restore(std::span<const std::uint8_t> key, Game& game);
    static Ending ending_of(std::span<const std::uint8_t> key) { return static_cast<Ending>(key[0]); }

private:
    struct Field {
        std::uint8_t kind;
        std::uint8_t row;
        std::uint8_t sub;
    };
    void write_fixed(std::span<const std::uint8_t> key, Game& game, std::size_t& at) const;
    void put_text(Game& game, std::uint32_t n, std::uint32_t number);
    void put_flag(Game& game, std::uint32_t n, bool flip);
    // Takes over from `game` what changed in the row since the mirror last matched it.
    void follow_text(const Game& game, std::uint32_t n);
    void follow_flag(const Game& game, std::uint32_t n);
    void set_number(std::uint32_t n, std::uint32_t number);
    void set_flag_bit(std::uint32_t n, bool differs);
    // Copies the changeable bytes of the mirror's row that holds a text or flag field of
    // `kind` into the packed copy.
    void pack_text_row(std::uint8_t kind, int row);
    void pack_flag_row(std::uint8_t kind, int row);

    // What the working game held when last encoded, decoded or restored: after an action only
    // the rows that differ from it are looked at field by field.
    Game mirror_;
    // The mirror's changeable bytes of each item and room row, and its events' enabled flags,
    // packed: an action is found out by comparing the game's rows with these, which touches
    // far fewer cache lines than comparing them with the mirror's whole rows.
    std::vector<unsigned char> packed_items_, packed_rooms_, packed_events_;
    std::vector<std::uint8_t> differences_;  // room for a key's differences at their longest
    // The key last restored and its differences from the start (fields as bits, and the
    // texts' numbers): the search restores the same key before each action it tries.
    std::vector<std::uint8_t> restored_key_;
    std::vector<std::uint64_t> restored_flags_, restored_texts_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> restored_numbers_;
    TextNumbers texts_;
    std::vector<Field> text_fields_;            // the changeable texts, in key order
    std::vector<Field> flag_fields_;            // the changeable flags, in key order
    std::vector<std::uint32_t> start_numbers_;  // the start's number for each changeable text
    std::vector<bool> start_flags_;             // the start's value of each changeable flag
    std::vector<std::uint32_t> numbers_;        // the mirror's number for each changeable text
    std::vector<std::uint64_t> text_differs_;   // bit n: text n differs from the start
    std::vector<std::uint64_t> flag_differs_;   // bit n: flag n differs from the start
    std::uint32_t text_count_ = 0, flag_count_ = 0;              // their set bits
    std::uint32_t room_texts_ = 0, npc_texts_ = 0;              // first text field of each table
    std::uint32_t item_flags_ = 0, room_flags_ = 0;             // first flag field of each table
    std::uint32_t room_number_ = 0;             // the number of mirror_.state.room
};

}  // namespace zorvanka::solve
