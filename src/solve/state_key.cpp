// The solver's state key: encoding a Game's changeable part and writing it back.
#include "solve/state_key.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace zorvanka::solve {

std::uint32_t TextNumbers::number(std::string_view text) {
    if (const auto found = numbers_.find(text); found != numbers_.end()) return found->second;
    const auto n = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
    numbers_.emplace(texts_.back(), n);
    return n;
}

namespace {

enum TextKind : std::uint8_t { item_pos, item_desc, item_graph, item_name, room_name, room_text, room_graph, npc_auto };
enum FlagKind : std::uint8_t { event_enabled, item_mov, room_exit };

// The same changeable text of two games side by side.
template <typename A, typename B, typename F>
void with_texts(A& a, B& b, std::uint8_t kind, int row, F&& f) {
    auto& la = a.library;
    auto& lb = b.library;
    switch (kind) {
        case item_pos: return f(la.items[row].pos, lb.items[row].pos);
        case item_desc: return f(la.items[row].desc, lb.items[row].desc);
        case item_graph: return f(la.items[row].graph, lb.items[row].graph);
        case item_name: return f(la.items[row].name, lb.items[row].name);
        case room_name: return f(la.rooms[row].name, lb.rooms[row].name);
        case room_text: return f(la.rooms[row].text, lb.rooms[row].text);
        case room_graph: return f(la.rooms[row].graph, lb.rooms[row].graph);
        default: return f(la.npcs[row].auto_, lb.npcs[row].auto_);
    }
}

template <typename G>
auto& flag_of(G& game, std::uint8_t kind, int row, int sub) {
    auto& lib = game.library;
    switch (kind) {
        case event_enabled: return lib.events[row].enabled;
        case item_mov: return lib.items[row].mov;
        default: return lib.rooms[row].enabled[sub];
    }
}

// The changeable texts of `a` beside the same field of `b`, each with its number, in key order.
template <typename F>
void visit_texts(const Game& a, const Game& b, F&& f) {
    const Library& la = a.library;
    const Library& lb = b.library;
    std::uint32_t n = 0;
    for (int i = 1; i <= std::min<int>(la.itemcount, kMaxItems); ++i) {
        f(n++, item_pos, i, la.items[i].pos, lb.items[i].pos);
        f(n++, item_desc, i, la.items[i].desc, lb.items[i].desc);
        f(n++, item_graph, i, la.items[i].graph, lb.items[i].graph);
        f(n++, item_name, i, la.items[i].name, lb.items[i].name);
    }
    for (int r = 1; r <= std::min<int>(la.roomcount, kMaxRooms); ++r) {
        f(n++, room_name, r, la.rooms[r].name, lb.rooms[r].name);
        f(n++, room_text, r, la.rooms[r].text, lb.rooms[r].text);
        f(n++, room_graph, r, la.rooms[r].graph, lb.rooms[r].graph);
    }
    for (int c = 1; c <= std::min<int>(la.npccount, kMaxNpcs); ++c)
        f(n++, npc_auto, c, la.npcs[c].auto_, lb.npcs[c].auto_);
}

// The changeable flags, likewise: f(number, kind, row, sub, a's flag, b's flag).
template <typename F>
void visit_flags(const Game& a, const Game& b, F&& f) {
    const Library& la = a.library;
    const Library& lb = b.library;
    std::uint32_t n = 0;
    for (int e = 1; e <= std::min<int>(la.eventcount, kMaxEvents); ++e)
        f(n++, event_enabled, e, 0, la.events[e].enabled, lb.events[e].enabled);
    for (int i = 1; i <= std::min<int>(la.itemcount, kMaxItems); ++i)
        f(n++, item_mov, i, 0, la.items[i].mov, lb.items[i].mov);
    for (int r = 1; r <= std::min<int>(la.roomcount, kMaxRooms); ++r)
        for (int d = 1; d <= kDirections; ++d) f(n++, room_exit, r, d, la.rooms[r].enabled[d], lb.rooms[r].enabled[d]);
}

// Texts are zero-filled past their length when play writes them, so the whole record
// usually settles it; a save's stray bytes past the length still compare as text.
template <std::size_t N>
bool same(const Text<N>& a, const Text<N>& b) {
    // Eight bytes at a time, the last word overlapping, which compilers keep inline.
    static_assert(sizeof(Text<N>) >= 8);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t differ = 0;
    for (std::size_t at = 0;; at += 8) {
        if (at + 8 > sizeof(Text<N>)) at = sizeof(Text<N>) - 8;
        std::uint64_t wa, wb;
        std::memcpy(&wa, pa + at, 8);
        std::memcpy(&wb, pb + at, 8);
        differ |= wa ^ wb;
        if (at + 8 == sizeof(Text<N>)) break;
    }
    return differ == 0 || a.view() == b.view();
}

void put(std::vector<std::uint8_t>& out, std::uint32_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

// The same at `at`, returning the end of what was written.
std::uint8_t* put(std::uint8_t* at, std::uint32_t v) {
    while (v >= 0x80) {
        *at++ = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    *at++ = static_cast<std::uint8_t>(v);
    return at;
}

constexpr std::size_t kMaxNumberBytes = 5;  // a 32-bit number, seven bits a byte

struct Reader {
    std::span<const std::uint8_t> key;
    std::size_t at = 0;
    std::uint8_t byte() { return key[at++]; }
    std::uint32_t number() {
        std::uint32_t v = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = key[at++];
            v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
    }
};

// Where a conversation stands: closed, open in the current room, or open elsewhere (an event
// moved the player on without the redraw that would end it).
enum DialogPlace : std::uint8_t { closed = 0, here = 1, elsewhere = 2 };

// Calls flag(n) for each flag difference and text(n, number) for each text difference of a key
// whose fixed part `in` has just read.
template <typename Flag, typename TextDiff>
void read_differences(Reader& in, Flag&& flag, TextDiff&& text) {
    std::uint32_t count = in.number();
    std::uint32_t n = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        n += in.number();
        flag(n);
    }
    count = in.number();
    n = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        n += in.number();
        text(n, in.number());
    }
}

// The bytes of a row that play may change: the key's fields of the row, with the unchanging
// fields between them. Comparing only these, a word at a time, skips the ids, exits and
// reserved bytes that made up most of each row.
template <typename Row>
struct Changeable;
template <>
struct Changeable<Item> {
    static constexpr std::size_t from = offsetof(Item, desc), to = sizeof(Item);
    static_assert(from <= offsetof(Item, graph) && from <= offsetof(Item, name) && from <= offsetof(Item, pos) &&
                  offsetof(Item, mov) < to);
};
template <>
struct Changeable<Room> {
    static constexpr std::size_t from = offsetof(Room, name), to = offsetof(Room, reserved1);
    static_assert(from <= offsetof(Room, text) && from <= offsetof(Room, graph) &&
                  offsetof(Room, enabled) + sizeof(Room::enabled) <= to);
};

template <typename Row>
constexpr std::size_t kPacked = Changeable<Row>::to - Changeable<Row>::from;

// ORs the changeable bytes of `a` XOR `packed` into `differ`, 32 bytes at a time: unrolled over
// the span whose length is known here, the last block overlapping the one before.
using Block = std::uint64_t __attribute__((vector_size(32)));
template <typename Row>
[[gnu::always_inline]] inline void add_difference(Block& differ, const Row& a, const unsigned char* packed) {
    constexpr std::size_t from = Changeable<Row>::from, size = kPacked<Row>;
    static_assert(size >= sizeof(Block));
    constexpr std::size_t blocks = (size + sizeof(Block) - 1) / sizeof(Block);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a) + from;
#pragma GCC unroll 16
    for (std::size_t k = 0; k < blocks; ++k) {
        const std::size_t at = k + 1 == blocks ? size - sizeof(Block) : k * sizeof(Block);
        Block wa, wb;
        std::memcpy(&wa, pa + at, sizeof(Block));
        std::memcpy(&wb, packed + at, sizeof(Block));
        differ |= wa ^ wb;
    }
}

[[gnu::always_inline]] inline bool any(const Block& b) { return (b[0] | b[1] | b[2] | b[3]) != 0; }

// Bit r - 1 for each of rows 1..count (at most 64) whose changeable bytes differ from the packed
// copy. An action changes a row or two, so eight rows are compared together first. Built twice
// where the compiler can, for processors with and without 32-byte vectors: this is the
// solver's most frequent loop.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ZORVANKA_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define ZORVANKA_VECTOR_CLONES
#endif
template <typename Row>
[[gnu::always_inline]] inline std::uint64_t changed_rows(const Row* rows, const unsigned char* packed, int count) {
    constexpr int kGroup = 8;
    std::uint64_t rows_changed = 0;
    for (int first = 1; first <= count; first += kGroup) {
        const int last = std::min(count, first + kGroup - 1);
        Block group{};
        for (int r = first; r <= last; ++r) add_difference(group, rows[r], packed + kPacked<Row> * static_cast<std::size_t>(r));
        if (!any(group)) continue;
        for (int r = first; r <= last; ++r) {
            Block row{};
            add_difference(row, rows[r], packed + kPacked<Row> * static_cast<std::size_t>(r));
            if (any(row)) rows_changed |= std::uint64_t{1} << (r - 1);
        }
    }
    return rows_changed;
}
ZORVANKA_VECTOR_CLONES std::uint64_t changed_items(const Item* rows, const unsigned char* packed, int count) {
    return changed_rows(rows, packed, count);
}
ZORVANKA_VECTOR_CLONES std::uint64_t changed_rooms(const Room* rows, const unsigned char* packed, int count) {
    return changed_rows(rows, packed, count);
}
std::uint64_t changed_rows_of(const Table<Item, kMaxItems>& rows, const unsigned char* packed, int count) {
    return changed_items(rows.data(), packed, count);
}
std::uint64_t changed_rows_of(const Table<Room, kMaxRooms>& rows, const unsigned char* packed, int count) {
    return changed_rooms(rows.data(), packed, count);
}

template <typename Row>
void pack(const Row& row, unsigned char* packed) {
    std::memcpy(packed, reinterpret_cast<const unsigned char*>(&row) + Changeable<Row>::from, kPacked<Row>);
}

}  // namespace

StateCodec::StateCodec(const Game& start) : mirror_(start) {
    const Library& lib = start.library;
    visit_texts(start, start, [&](std::uint32_t, std::uint8_t kind, int row, const auto& text, const auto&) {
        if (kind == room_name && room_texts_ == 0) room_texts_ = static_cast<std::uint32_t>(text_fields_.size());
        if (kind == npc_auto && npc_texts_ == 0) npc_texts_ = static_cast<std::uint32_t>(text_fields_.size());
        text_fields_.push_back({kind, static_cast<std::uint8_t>(row), 0});
        start_numbers_.push_back(texts_.number(text.view()));
    });
    numbers_ = start_numbers_;
    visit_flags(start, start, [&](std::uint32_t, std::uint8_t kind, int row, int sub, bool flag, bool) {
        flag_fields_.push_back({kind, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(sub)});
        start_flags_.push_back(flag);
    });
    item_flags_ = static_cast<std::uint32_t>(std::min<int>(lib.eventcount, kMaxEvents));
    room_flags_ = item_flags_ + static_cast<std::uint32_t>(std::min<int>(lib.itemcount, kMaxItems));
    text_differs_.assign(text_fields_.size() / 64 + 1, 0);
    flag_differs_.assign(flag_fields_.size() / 64 + 1, 0);
    room_number_ = texts_.number(mirror_.state.room.view());
    packed_items_.resize(kPacked<Item> * (kMaxItems + 1));
    packed_rooms_.resize(kPacked<Room> * (kMaxRooms + 1));
    packed_events_.resize(kMaxEvents + 1);
    differences_.resize(kMaxNumberBytes * (2 + flag_fields_.size() + 2 * text_fields_.size()));
    for (int i = 1; i <= kMaxItems; ++i) pack_text_row(item_pos, i);
    for (int r = 1; r <= kMaxRooms; ++r) pack_text_row(room_name, r);
    for (int e = 1; e <= kMaxEvents; ++e) pack_flag_row(event_enabled, e);
}

void StateCodec::pack_text_row(std::uint8_t kind, int row) {
    const Library& lib = mirror_.library;
    if (kind == npc_auto) return;  // characters' rows are compared field by field
    if (kind == room_name || kind == room_text || kind == room_graph)
        pack(lib.rooms[row], &packed_rooms_[kPacked<Room> * static_cast<std::size_t>(row)]);
    else
        pack(lib.items[row], &packed_items_[kPacked<Item> * static_cast<std::size_t>(row)]);
}

void StateCodec::pack_flag_row(std::uint8_t kind, int row) {
    const Library& lib = mirror_.library;
    if (kind == event_enabled)
        packed_events_[static_cast<std::size_t>(row)] = lib.events[row].enabled;
    else if (kind == item_mov)
        pack(lib.items[row], &packed_items_[kPacked<Item> * static_cast<std::size_t>(row)]);
    else
        pack(lib.rooms[row], &packed_rooms_[kPacked<Room> * static_cast<std::size_t>(row)]);
}

namespace {

// Sets or clears bit n, keeping the count of set bits.
void set_bit(std::vector<std::uint64_t>& bits, std::uint32_t& count, std::uint32_t n, bool on) {
    std::uint64_t& word = bits[n / 64];
    const std::uint64_t bit = std::uint64_t{1} << (n % 64);
    if (((word & bit) != 0) == on) return;
    word ^= bit;
    if (on)
        ++count;
    else
        --count;
}

}  // namespace

void StateCodec::set_number(std::uint32_t n, std::uint32_t number) {
    numbers_[n] = number;
    set_bit(text_differs_, text_count_, n, number != start_numbers_[n]);
}

void StateCodec::set_flag_bit(std::uint32_t n, bool differs) { set_bit(flag_differs_, flag_count_, n, differs); }

void StateCodec::follow_text(const Game& game, std::uint32_t n) {
    const Field f = text_fields_[n];
    with_texts(mirror_, game, f.kind, f.row, [&](auto& mirrored, const auto& text) {
        if (same(text, mirrored)) return;
        mirrored = text;
        set_number(n, texts_.number(text.view()));
    });
}

void StateCodec::follow_flag(const Game& game, std::uint32_t n) {
    const Field f = flag_fields_[n];
    bool& mirrored = flag_of(mirror_, f.kind, f.row, f.sub);
    const bool flag = flag_of(game, f.kind, f.row, f.sub);
    if (flag == mirrored) return;
    mirrored = flag;
    set_flag_bit(n, flag != start_flags_[n]);
}

namespace {

// Calls follow(row) for each of rows 1..count whose changeable bytes differ from the mirror's
// packed copy, then copies the row over to both.
template <typename Row, std::size_t N, typename F>
void follow_rows(const std::array<Row, N>& rows, std::array<Row, N>& mirrored, std::vector<unsigned char>& packed,
                 int count, F&& follow) {
    static_assert(N <= 65, "one bit per row");
    for (std::uint64_t bits = changed_rows_of(rows, packed.data(), count); bits != 0; bits &= bits - 1) {
        const int row = __builtin_ctzll(bits) + 1;
        follow(row);
        mirrored[row] = rows[row];
        pack(rows[row], &packed[kPacked<Row> * static_cast<std::size_t>(row)]);
    }
}

// Calls f(n) for each set bit, in order.
template <typename F>
void each_bit(const std::vector<std::uint64_t>& bits, F&& f) {
    for (std::size_t w = 0; w < bits.size(); ++w)
        for (std::uint64_t word = bits[w]; word != 0; word &= word - 1)
            f(static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(word))));
}


}  // namespace

void StateCodec::encode(const Game& game, Ending ending, std::vector<std::uint8_t>& out) {
    out.clear();
    out.push_back(static_cast<std::uint8_t>(ending));

    const State& s = game.state;
    if (!same(s.room, mirror_.state.room)) {
        mirror_.state.room = s.room;
        room_number_ = texts_.number(s.room.view());
    }
    put(out, room_number_);
    out.push_back(s.roomidx);

    const ScreenState& screen = game.screen;
    if (!screen.dialog_open) {
        out.push_back(closed);
    } else {
        const bool in_room = screen.dialog_room == s.room;
        out.push_back(in_room ? here : elsewhere);
        if (!in_room) put(out, texts_.number(screen.dialog_room.view()));
        out.push_back(screen.dlgidx);
        out.push_back(screen.dlgline);
    }

    out.push_back(screen.spotcount);
    for (int k = 1; k <= std::min<int>(screen.spotcount, 8); ++k) {
        out.push_back(screen.spots[k]);
        out.push_back(screen.spotkinds[k]);
    }
    out.push_back(screen.dircount);
    for (int k = 1; k <= std::min<int>(screen.dircount, kDirections); ++k) out.push_back(screen.dirlist[k]);
    std::uint8_t bits = 0;
    for (int d = 1; d <= kDirections; ++d) bits = static_cast<std::uint8_t>(bits | (screen.dirshown[d] << d));
    out.push_back(bits);

    // Only rows that differ from the mirror are looked at field by field; then the mirror's row
    // takes the game's bytes whole, so the next comparison starts clean.
    const Library& lib = game.library;
    Library& was = mirror_.library;
    follow_rows(lib.items, was.items, packed_items_, std::min<int>(lib.itemcount, kMaxItems), [&](int i) {
        for (std::uint32_t k = 0; k < 4; ++k) follow_text(game, static_cast<std::uint32_t>(i - 1) * 4 + k);
        follow_flag(game, item_flags_ + static_cast<std::uint32_t>(i - 1));
    });
    follow_rows(lib.rooms, was.rooms, packed_rooms_, std::min<int>(lib.roomcount, kMaxRooms), [&](int r) {
        for (std::uint32_t k = 0; k < 3; ++k) follow_text(game, room_texts_ + static_cast<std::uint32_t>(r - 1) * 3 + k);
        for (std::uint32_t d = 0; d < kDirections; ++d)
            follow_flag(game, room_flags_ + static_cast<std::uint32_t>(r - 1) * kDirections + d);
    });
    for (int c = 1; c <= std::min<int>(lib.npccount, kMaxNpcs); ++c)
        if (!same(lib.npcs[c].auto_, was.npcs[c].auto_)) follow_text(game, npc_texts_ + static_cast<std::uint32_t>(c - 1));
    for (int e = 1; e <= std::min<int>(lib.eventcount, kMaxEvents); ++e)
        if (lib.events[e].enabled != packed_events_[static_cast<std::size_t>(e)]) {
            follow_flag(game, static_cast<std::uint32_t>(e - 1));
            pack_flag_row(event_enabled, e);
        }

    // Differences from the start, as gaps between their numbers, written into a buffer with
    // room for the most there can be and appended at once.
    std::uint8_t* at = differences_.data();
    at = put(at, flag_count_);
    std::uint32_t last = 0;
    each_bit(flag_differs_, [&](std::uint32_t n) {
        at = put(at, n - last);
        last = n;
    });
    at = put(at, text_count_);
    last = 0;
    each_bit(text_differs_, [&](std::uint32_t n) {
        at = put(at, n - last);
        at = put(at, numbers_[n]);
        last = n;
    });
    out.insert(out.end(), differences_.data(), at);
}

void StateCodec::write_fixed(std::span<const std::uint8_t> key, Game& game, std::size_t& at) const {
    Reader in{key, at};
    in.byte();  // the ending is the search's business
    State& s = game.state;
    s.room = texts_.text(in.number());
    s.roomidx = in.byte();

    ScreenState& screen = game.screen;
    const auto place = static_cast<DialogPlace>(in.byte());
    screen.dialog_open = place != closed;
    if (place == here) screen.dialog_room = s.room;
    if (place == elsewhere) screen.dialog_room = texts_.text(in.number());
    if (place != closed) {
        screen.dlgidx = in.byte();
        screen.dlgline = in.byte();
    }

    screen.spots.fill(0);
    screen.spotkinds.fill(0);
    screen.dirlist.fill(0);
    screen.spotcount = in.byte();
    for (int k = 1; k <= std::min<int>(screen.spotcount, 8); ++k) {
        screen.spots[k] = in.byte();
        screen.spotkinds[k] = in.byte();
    }
    screen.dircount = in.byte();
    for (int k = 1; k <= std::min<int>(screen.dircount, kDirections); ++k) screen.dirlist[k] = in.byte();
    const std::uint8_t bits = in.byte();
    for (int d = 1; d <= kDirections; ++d) screen.dirshown[d] = (bits >> d) & 1;

    screen.game_screen_open = true;
    screen.mapshown = false;
    game.over = false;
    at = in.at;
}

void StateCodec::put_text(Game& game, std::uint32_t n, std::uint32_t number) {
    const Field f = text_fields_[n];
    const std::string_view wanted = texts_.text(number);
    with_texts(game, mirror_, f.kind, f.row, [&](auto& text, auto& mirrored) {
        if (text.view() != wanted) text = wanted;
        mirrored = text;
    });
    pack_text_row(f.kind, f.row);
    set_number(n, number);
}

void StateCodec::put_flag(Game& game, std::uint32_t n, bool flip) {
    const Field f = flag_fields_[n];
    const bool flag = flip != start_flags_[n];
    flag_of(game, f.kind, f.row, f.sub) = flag;
    flag_of(mirror_, f.kind, f.row, f.sub) = flag;
    pack_flag_row(f.kind, f.row);
    set_flag_bit(n, flip);
}

void StateCodec::decode(std::span<const std::uint8_t> key, Game& game) {
    std::size_t at = 0;
    write_fixed(key, game, at);
    mirror_.state.room = game.state.room;
    room_number_ = texts_.number(game.state.room.view());
    for (std::uint32_t n = 0; n < flag_fields_.size(); ++n) put_flag(game, n, false);
    for (std::uint32_t n = 0; n < text_fields_.size(); ++n) put_text(game, n, start_numbers_[n]);
    Reader in{key, at};
    read_differences(in, [&](std::uint32_t n) { put_flag(game, n, true); },
                     [&](std::uint32_t n, std::uint32_t number) { put_text(game, n, number); });
}

void StateCodec::restore(std::span<const std::uint8_t> key, Game& game) {
    std::size_t at = 0;
    write_fixed(key, game, at);
    room_number_ = Reader{key, 1}.number();
    mirror_.state.room = game.state.room;
    if (!std::equal(key.begin(), key.end(), restored_key_.begin(), restored_key_.end())) {
        restored_key_.assign(key.begin(), key.end());
        restored_flags_.assign(flag_differs_.size(), 0);
        restored_texts_.assign(text_differs_.size(), 0);
        restored_numbers_.clear();
        Reader in{key, at};
        read_differences(
            in, [&](std::uint32_t n) { restored_flags_[n / 64] |= std::uint64_t{1} << (n % 64); },
            [&](std::uint32_t n, std::uint32_t number) {
                restored_texts_[n / 64] |= std::uint64_t{1} << (n % 64);
                restored_numbers_.emplace_back(n, number);
            });
    }

    // The mirror's differences are those of the state the game holds: a flag is written where
    // they and the key's disagree, a text goes back to the start where only the mirror's
    // differs, and takes the key's number where that is not the mirror's.
    for (std::size_t w = 0; w < flag_differs_.size(); ++w)
        for (std::uint64_t toggle = flag_differs_[w] ^ restored_flags_[w]; toggle != 0; toggle &= toggle - 1) {
            const auto n = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(toggle)));
            put_flag(game, n, (restored_flags_[w] >> (n % 64)) & 1);
        }
    for (std::size_t w = 0; w < text_differs_.size(); ++w)
        for (std::uint64_t back = text_differs_[w] & ~restored_texts_[w]; back != 0; back &= back - 1) {
            const auto n = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(back)));
            put_text(game, n, start_numbers_[n]);
        }
    for (const auto& [n, number] : restored_numbers_)
        if (numbers_[n] != number) put_text(game, n, number);
}

}  // namespace zorvanka::solve
