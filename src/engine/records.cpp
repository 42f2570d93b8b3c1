// Byte writers and readers of the saved records: every field at its fixed offset, little-endian.
#include "engine/records.h"

#include <algorithm>

namespace zorvanka {

namespace {

// A cursor over one record; each field advances it by its own width, so a layout reads
// top to bottom like the table of offsets it implements.
class Writer {
public:
    // Each record function passes a span of exactly its record's size, and the last field of each
    // layout ends at that size, so the cursor finishes at the span's end.
    explicit Writer(std::span<std::uint8_t> out) : out_(out) {}

    template <std::size_t N>
    void text(const Text<N>& t) {
        // A Text<N> takes 1 + N bytes: the length byte, then all N character bytes whatever the
        // length. A Text<20> therefore spans 21 bytes, as the item offsets 0 and 21 show.
        out_[at_++] = t.length;
        std::copy(t.bytes.begin(), t.bytes.end(), out_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ += N;
    }
    void boolean(bool b) { out_[at_++] = b ? 1 : 0; }
    void byte(std::uint8_t b) { out_[at_++] = b; }
    void word(std::uint16_t w) {
        // Low byte first: 0x1234 is written as 0x34, then 0x12.
        out_[at_++] = static_cast<std::uint8_t>(w & 0xFF);
        out_[at_++] = static_cast<std::uint8_t>(w >> 8);
    }
    template <std::size_t N>
    void bytes(const std::array<std::uint8_t, N>& b) {
        std::copy(b.begin(), b.end(), out_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ += N;
    }
    // Padding is written as zero rather than left as it was, so the output does not depend on what
    // the buffer held before.
    void zeros(std::size_t n) {
        std::fill_n(out_.begin() + static_cast<std::ptrdiff_t>(at_), n, std::uint8_t{0});
        at_ += n;
    }
    std::size_t offset() const { return at_; }

private:
    std::span<std::uint8_t> out_;
    std::size_t at_ = 0;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    // The character bytes are copied as they stand, also those after the length, so that
    // loading and saving again gives the same bytes. A length beyond the capacity (a damaged
    // file) is cut to it, so no text ever claims more bytes than it has.
    template <std::size_t N>
    void text(Text<N>& t) {
        t.length = static_cast<std::uint8_t>(std::min<std::size_t>(in_[at_++], N));
        std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(at_), N, t.bytes.begin());
        at_ += N;
    }
    void boolean(bool& b) { b = in_[at_++] != 0; }
    void byte(std::uint8_t& b) { b = in_[at_++]; }
    void word(std::uint16_t& w) {
        // Same order as Writer::word: the first byte is the low one.
        w = static_cast<std::uint16_t>(in_[at_] | (in_[at_ + 1] << 8));
        at_ += 2;
    }
    // Reads the same two bytes and reinterprets them as signed, so 0xFFFB becomes -5.
    void word(std::int16_t& w) {
        std::uint16_t u = 0;
        word(u);
        w = static_cast<std::int16_t>(u);
    }
    template <std::size_t N>
    void bytes(std::array<std::uint8_t, N>& b) {
        std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(at_), N, b.begin());
        at_ += N;
    }
    // Padding is passed over unread; writing puts zero back there.
    void skip(std::size_t n) { at_ += n; }

private:
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
};

}  // namespace

void write_item(const Item& item, std::span<std::uint8_t, kItemBytes> out) {
    Writer w(out);
    // The offsets follow from the text sizes: id, desc, graph and pos take 21 bytes each and name
    // takes 41. The final flag at 125 ends the record at 126, which is kItemBytes.
    w.text(item.id);      // 0
    w.text(item.desc);    // 21
    w.text(item.graph);   // 42
    w.text(item.name);    // 63
    w.text(item.pos);     // 104
    w.boolean(item.mov);  // 125
}

// Reads in exactly the order write_item writes; the two must change together, or every later field
// shifts.
void read_item(std::span<const std::uint8_t, kItemBytes> in, Item& item) {
    Reader r(in);
    r.text(item.id);
    r.text(item.desc);
    r.text(item.graph);
    r.text(item.name);
    r.text(item.pos);
    r.boolean(item.mov);
}

void write_room(const Room& room, std::span<std::uint8_t, kRoomBytes> out) {
    Writer w(out);
    w.text(room.id);                                                    // 0
    w.text(room.name);                                                  // 21
    w.text(room.text);                                                  // 62
    w.text(room.graph);                                                 // 83
    // Rows run from 1, so direction 1 lands at 104 and the sixth at 109; index 0 of enabled and
    // exits is not written.
    for (int d = 1; d <= kDirections; ++d) w.boolean(room.enabled[d]);  // 104..109
    // Reserved blocks are copied as they stand, so their bytes survive a load and a save
    // unchanged.
    w.bytes(room.reserved1);                                            // 110..127
    // Each exit takes 21 bytes: 6 × 21 = 126 bytes fill 128..253.
    for (int d = 1; d <= kDirections; ++d) w.text(room.exits[d]);       // 128..253
    w.bytes(room.reserved2);                                            // 254..319
}

void read_room(std::span<const std::uint8_t, kRoomBytes> in, Room& room) {
    Reader r(in);
    r.text(room.id);
    r.text(room.name);
    r.text(room.text);
    r.text(room.graph);
    for (int d = 1; d <= kDirections; ++d) r.boolean(room.enabled[d]);
    r.bytes(room.reserved1);
    for (int d = 1; d <= kDirections; ++d) r.text(room.exits[d]);
    r.bytes(room.reserved2);
}

void write_event(const Event& event, std::span<std::uint8_t, kEventBytes> out) {
    Writer w(out);
    w.text(event.id);                      // 0
    w.boolean(event.enabled);              // 21
    w.text(event.switch_);                 // 22
    w.text(event.room);                    // 43
    w.text(event.item);                    // 64
    // This byte puts the score word at 86 rather than 85; read_event skips it the same way.
    w.zeros(1);                            // 85: alignment padding
    w.word(event.score);                   // 86
    // Each act is three 21-byte texts, 63 bytes. The eighth act therefore starts at 88 + 63 × 7 =
    // 529 and ends at 591, which leaves actcount at 592.
    for (int k = 1; k <= kMaxActs; ++k) {  // 88 + 63 * (k - 1)
        w.text(event.acts[k].cmd);
        w.text(event.acts[k].arg1);
        w.text(event.acts[k].arg2);
    }
    w.byte(event.actcount);  // 592
    w.zeros(1);              // 593: alignment padding
}

void read_event(std::span<const std::uint8_t, kEventBytes> in, Event& event) {
    Reader r(in);
    r.text(event.id);
    r.boolean(event.enabled);
    r.text(event.switch_);
    r.text(event.room);
    r.text(event.item);
    r.skip(1);
    r.word(event.score);
    for (int k = 1; k <= kMaxActs; ++k) {
        r.text(event.acts[k].cmd);
        r.text(event.acts[k].arg1);
        r.text(event.acts[k].arg2);
    }
    r.byte(event.actcount);
    r.skip(1);
}

void write_state(const State& state, std::span<std::uint8_t, kStateBytes> out) {
    Writer w(out);
    w.text(state.room);                               // 0
    w.text(state.selitem);                            // 21
    w.text(state.selnpc);                             // 42
    w.byte(state.selnpcidx);                          // 63
    w.byte(state.selkind);                            // 64
    w.byte(state.reserved);                           // 65
    w.byte(state.roomidx);                            // 66
    w.byte(state.selitemidx);                         // 67
    w.word(state.popupx);                             // 68
    w.word(state.popupy);                             // 70
    // The signed score is stored as its two's-complement bits: -5 becomes 0xFFFB, and the signed
    // read turns it back into -5.
    w.word(static_cast<std::uint16_t>(state.score));  // 72
    w.byte(state.relayout);                           // 74
    w.byte(state.abouttoggle);                        // 75
    // The status text runs from 76 to 176, 101 bytes, so it holds up to 100 characters.
    w.text(state.status);                             // 76
    w.byte(state.padding);                            // 177
}

void read_state(std::span<const std::uint8_t, kStateBytes> in, State& state) {
    Reader r(in);
    r.text(state.room);
    r.text(state.selitem);
    r.text(state.selnpc);
    r.byte(state.selnpcidx);
    r.byte(state.selkind);
    r.byte(state.reserved);
    r.byte(state.roomidx);
    r.byte(state.selitemidx);
    r.word(state.popupx);
    r.word(state.popupy);
    r.word(state.score);
    r.byte(state.relayout);
    r.byte(state.abouttoggle);
    r.text(state.status);
    r.byte(state.padding);
}

}  // namespace zorvanka
