// Byte layouts of the saved records: every field at its offset, and exact round trips.
#include "engine/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zorvanka {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A text as stored: its length byte, then the characters (the rest of its N bytes stay zero).
Bytes text_bytes(std::string_view s) {
    // A length byte, then the characters; for example "lamp" gives {4, 'l', 'a', 'm', 'p'}.
    Bytes b(s.size() + 1);
    b[0] = static_cast<std::uint8_t>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) b[i + 1] = static_cast<std::uint8_t>(s[i]);
    return b;
}

// One field under test: a name for the trace, where its bytes start, how to set it, and the bytes
// expected from that offset on.
template <typename Record>
struct FieldCase {
    const char* field;
    std::size_t offset;
    std::function<void(Record&)> set;
    Bytes expected;
};

// Each field set alone on an empty record must change exactly its own bytes; reading the bytes
// back and writing again gives the same bytes.
template <typename Record, std::size_t Size, typename Write, typename Read>
void check_layout(const std::vector<FieldCase<Record>>& cases, Write write, Read read) {
    // An all-default record must write all zeros. That baseline lets every case demand zero
    // outside its own bytes.
    std::array<std::uint8_t, Size> empty{};
    write(Record{}, std::span<std::uint8_t, Size>(empty));
    for (std::uint8_t b : empty) ASSERT_EQ(b, 0);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Record record{};
        c.set(record);
        std::array<std::uint8_t, Size> out{};
        write(record, std::span<std::uint8_t, Size>(out));
        for (std::size_t i = 0; i < Size; ++i) {
            // Only bytes from offset to offset + expected size - 1 may be non-zero. Every other
            // byte must be zero, including the unused tail of the field's own text.
            const bool inside = i >= c.offset && i < c.offset + c.expected.size();
            const std::uint8_t want = inside ? c.expected[i - c.offset] : 0;
            ASSERT_EQ(out[i], want) << "byte " << i;
        }
        Record back{};
        // Reading and writing again must reproduce the bytes, so read keeps everything write put
        // there.
        read(std::span<const std::uint8_t, Size>(out), back);
        std::array<std::uint8_t, Size> again{};
        write(back, std::span<std::uint8_t, Size>(again));
        EXPECT_EQ(out, again);
    }
}

TEST(RecordLayout, ItemFieldsSitAtTheirOffsets) {
    // Most texts take 21 bytes: one length and 20 characters. Name spans 63 to 103 and holds 40,
    // which the "name full" case fills exactly.
    const std::vector<FieldCase<Item>> cases = {
        {"id", 0, [](Item& r) { r.id = "lamp"; }, text_bytes("lamp")},
        {"desc", 21, [](Item& r) { r.desc = "lamp_t"; }, text_bytes("lamp_t")},
        {"graph", 42, [](Item& r) { r.graph = "lampg"; }, text_bytes("lampg")},
        {"name", 63, [](Item& r) { r.name = "Old lamp"; }, text_bytes("Old lamp")},
        {"pos", 104, [](Item& r) { r.pos = "player"; }, text_bytes("player")},
        {"mov", 125, [](Item& r) { r.mov = true; }, {1}},
        {"name full", 63, [](Item& r) { r.name = std::string(40, 'n'); }, text_bytes(std::string(40, 'n'))},
    };
    check_layout<Item, kItemBytes>(cases, write_item, read_item);
}

TEST(RecordLayout, RoomFieldsSitAtTheirOffsets) {
    // Offsets: id 0, name 21 to 61, text 62, graph 83, six flags 104 to 109, reserved1 110 to 127,
    // exits from 128, reserved2 from 254.
    std::vector<FieldCase<Room>> cases = {
        {"id", 0, [](Room& r) { r.id = "hall"; }, text_bytes("hall")},
        {"name", 21, [](Room& r) { r.name = "Great hall"; }, text_bytes("Great hall")},
        {"text", 62, [](Room& r) { r.text = "hall_t"; }, text_bytes("hall_t")},
        {"graph", 83, [](Room& r) { r.graph = "hall_g"; }, text_bytes("hall_g")},
        {"reserved1", 110, [](Room& r) { r.reserved1.fill(0xA5); }, Bytes(18, 0xA5)},
        {"reserved2", 254, [](Room& r) { r.reserved2.fill(0x5A); }, Bytes(66, 0x5A)},
    };
    // Directions run from 1 to kDirections, so element 0 of enabled and exits is never set here.
    for (int d = 1; d <= kDirections; ++d) {
        // Flag d sits at 103 + d, so direction 1 is byte 104.
        cases.push_back({"enabled",
                         static_cast<std::size_t>(103 + d),
                         [d](Room& r) { r.enabled[static_cast<std::size_t>(d)] = true; },
                         {1}});
        const std::string target = "to" + std::to_string(d);
        // Exit d starts at 128 + 21 × (d - 1). For d = 6 that is byte 233, ending at 253 just
        // before reserved2.
        cases.push_back({"exits", static_cast<std::size_t>(128 + 21 * (d - 1)),
                         [d, target](Room& r) { r.exits[static_cast<std::size_t>(d)] = target; },
                         text_bytes(target)});
    }
    check_layout<Room, kRoomBytes>(cases, write_room, read_room);
}

TEST(RecordLayout, EventFieldsSitAtTheirOffsets) {
    // Score is little-endian: 0x1234 is stored as 0x34, 0x12 at 86 and 87. No case covers byte 85,
    // so it must stay zero.
    std::vector<FieldCase<Event>> cases = {
        {"id", 0, [](Event& r) { r.id = "e1"; }, text_bytes("e1")},
        {"enabled", 21, [](Event& r) { r.enabled = true; }, {1}},
        {"switch", 22, [](Event& r) { r.switch_ = "on_take_item"; }, text_bytes("on_take_item")},
        {"room", 43, [](Event& r) { r.room = "any"; }, text_bytes("any")},
        {"item", 64, [](Event& r) { r.item = "key"; }, text_bytes("key")},
        {"score", 86, [](Event& r) { r.score = 0x1234; }, {0x34, 0x12}},
        {"actcount", 592, [](Event& r) { r.actcount = 7; }, {7}},
    };
    for (int k = 1; k <= kMaxActs; ++k) {
        // Each action takes 63 bytes as three 21-byte texts. Action 1 starts at 88 and action 2 at
        // 151.
        const std::size_t base = 88 + 63 * static_cast<std::size_t>(k - 1);
        const auto at = static_cast<std::size_t>(k);
        cases.push_back(
            {"cmd", base, [at](Event& r) { r.acts[at].cmd = "show_msg"; }, text_bytes("show_msg")});
        cases.push_back({"arg1", base + 21, [at](Event& r) { r.acts[at].arg1 = "a1"; }, text_bytes("a1")});
        cases.push_back({"arg2", base + 42, [at](Event& r) { r.acts[at].arg2 = "b22"; }, text_bytes("b22")});
    }
    check_layout<Event, kEventBytes>(cases, write_event, read_event);
}

TEST(RecordLayout, StateFieldsSitAtTheirOffsets) {
    // Numbers are little-endian, and a score of -2 is stored in two's complement as 0xFE 0xFF.
    // Status runs from 76 up to padding at 177: one length byte and 100 characters.
    const std::vector<FieldCase<State>> cases = {
        {"room", 0, [](State& r) { r.room = "hall"; }, text_bytes("hall")},
        {"selitem", 21, [](State& r) { r.selitem = "key"; }, text_bytes("key")},
        {"selnpc", 42, [](State& r) { r.selnpc = "bob"; }, text_bytes("bob")},
        {"selnpcidx", 63, [](State& r) { r.selnpcidx = 3; }, {3}},
        {"selkind", 64, [](State& r) { r.selkind = 1; }, {1}},
        {"reserved", 65, [](State& r) { r.reserved = 0x77; }, {0x77}},
        {"roomidx", 66, [](State& r) { r.roomidx = 9; }, {9}},
        {"selitemidx", 67, [](State& r) { r.selitemidx = 11; }, {11}},
        {"popupx", 68, [](State& r) { r.popupx = 0x0102; }, {0x02, 0x01}},
        {"popupy", 70, [](State& r) { r.popupy = 0x0304; }, {0x04, 0x03}},
        {"score", 72, [](State& r) { r.score = -2; }, {0xFE, 0xFF}},
        {"relayout", 74, [](State& r) { r.relayout = 1; }, {1}},
        {"abouttoggle", 75, [](State& r) { r.abouttoggle = 1; }, {1}},
        {"status", 76, [](State& r) { r.status = "You took the key."; }, text_bytes("You took the key.")},
        {"padding", 177, [](State& r) { r.padding = 0x42; }, {0x42}},
    };
    check_layout<State, kStateBytes>(cases, write_state, read_state);
}

// Bytes written by another program: characters after a text's length, any non-zero boolean.
TEST(RecordLayout, ForeignBytesSurviveALoadAndSave) {
    std::array<std::uint8_t, kRoomBytes> in{};
    // Filling with the low 8 bits of i * 7 + 3 leaves non-zero leftovers after each text and in
    // the reserved areas.
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint8_t>(i * 7 + 3);
    in[0] = 4;                                          // id: length 4, then 20 bytes of leftovers
    for (std::size_t i = 104; i < 110; ++i) in[i] = 1;  // enabled flags as written by a save
    // Lengths for name, text and graph: 10, empty, and the full 20.
    in[21] = 10, in[62] = 0, in[83] = 20;
    // Every exit gets length 2, leaving 18 leftover bytes in each.
    for (int d = 0; d < 6; ++d) in[128 + 21 * static_cast<std::size_t>(d)] = 2;
    Room room{};
    read_room(in, room);
    // The id is the four bytes after its length: 1 × 7 + 3 = 10 up to 4 × 7 + 3 = 31.
    EXPECT_EQ(room.id, std::string_view("\x0a\x11\x18\x1f", 4));
    std::array<std::uint8_t, kRoomBytes> out{};
    write_room(room, out);
    // Writing must give back every leftover and reserved byte unchanged.
    EXPECT_EQ(in, out);
}

TEST(RecordLayout, AnyNonZeroByteReadsAsTrue) {
    std::array<std::uint8_t, kItemBytes> in{};
    // Offset 125 is the item's mov flag.
    in[125] = 0x80;
    Item item{};
    read_item(in, item);
    EXPECT_TRUE(item.mov);
}

// A damaged length byte must not let a text claim more bytes than it holds.
TEST(RecordLayout, ALengthBeyondTheCapacityIsCutToIt) {
    std::array<std::uint8_t, kItemBytes> in{};
    // 200 is far above the 20 characters an id can hold.
    in[0] = 200;
    for (std::size_t i = 1; i <= 20; ++i) in[i] = 'x';
    Item item{};
    read_item(in, item);
    // The read stops at the field's 20 characters.
    EXPECT_EQ(item.id.size(), 20u);
    EXPECT_EQ(item.id, std::string(20, 'x'));
}

}  // namespace
}  // namespace zorvanka
