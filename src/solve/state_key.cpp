// The solver's state key: encoding a Game's changeable part and writing it back.
#include "solve/state_key.h"

#include <algorithm>

#include "play/game_screen.h"

namespace zorvanka::solve {

std::uint32_t TextNumbers::number(std::string_view text) {
    if (const auto found = numbers_.find(text); found != numbers_.end()) return found->second;
    const auto n = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
    numbers_.emplace(texts_.back(), n);
    return n;
}

namespace {

// The changeable texts of the tables, each with its field number, in one fixed order.
template <typename G, typename F>
void visit_texts(G& game, F&& f) {
    auto& lib = game.library;
    std::uint32_t n = 0;
    for (int i = 1; i <= std::min<int>(lib.itemcount, kMaxItems); ++i) {
        auto& item = lib.items[i];
        f(n++, item.pos);
        f(n++, item.desc);
        f(n++, item.graph);
        f(n++, item.name);
    }
    for (int r = 1; r <= std::min<int>(lib.roomcount, kMaxRooms); ++r) {
        auto& room = lib.rooms[r];
        f(n++, room.name);
        f(n++, room.text);
        f(n++, room.graph);
    }
    for (int c = 1; c <= std::min<int>(lib.npccount, kMaxNpcs); ++c) f(n++, lib.npcs[c].auto_);
}

// The changeable flags of the tables, likewise.
template <typename G, typename F>
void visit_flags(G& game, F&& f) {
    auto& lib = game.library;
    std::uint32_t n = 0;
    for (int e = 1; e <= std::min<int>(lib.eventcount, kMaxEvents); ++e) f(n++, lib.events[e].enabled);
    for (int i = 1; i <= std::min<int>(lib.itemcount, kMaxItems); ++i) f(n++, lib.items[i].mov);
    for (int r = 1; r <= std::min<int>(lib.roomcount, kMaxRooms); ++r)
        for (int d = 1; d <= kDirections; ++d) f(n++, lib.rooms[r].enabled[d]);
}

void put(std::vector<std::uint8_t>& out, std::uint32_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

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

// The strip lists an action reads, as the last redraw left them.
struct Strips {
    std::array<std::uint8_t, 9> spots{};
    std::array<std::uint8_t, 9> spotkinds{};
    std::uint8_t spotcount = 0;
    std::array<std::uint8_t, kDirections + 1> dirlist{};
    std::uint8_t dircount = 0;
    std::array<bool, kDirections + 1> dirshown{};

    static Strips of(const ScreenState& s) {
        return {s.spots, s.spotkinds, s.spotcount, s.dirlist, s.dircount, s.dirshown};
    }
    void into(ScreenState& s) const {
        s.spots = spots;
        s.spotkinds = spotkinds;
        s.spotcount = spotcount;
        s.dirlist = dirlist;
        s.dircount = dircount;
        s.dirshown = dirshown;
    }
    friend bool operator==(const Strips&, const Strips&) = default;
};

}  // namespace

StateCodec::StateCodec(const Game& start) : start_(start) {
    visit_texts(start_, [&](std::uint32_t, const auto& text) { start_numbers_.push_back(texts_.number(text.view())); });
    visit_flags(start_, [&](std::uint32_t, bool flag) { start_bits_.push_back(flag); });
}

void StateCodec::encode(const Game& game_in, Ending ending, std::vector<std::uint8_t>& out) {
    // The strips are compared with a fresh build, done in place and undone.
    Game& game = const_cast<Game&>(game_in);
    out.clear();
    out.push_back(static_cast<std::uint8_t>(ending));

    const State& s = game.state;
    put(out, texts_.number(s.room.view()));
    out.push_back(s.roomidx);

    const ScreenState& screen = game.screen;
    out.push_back(screen.dialog_open ? 1 : 0);
    if (screen.dialog_open) {
        out.push_back(screen.dlgidx);
        out.push_back(screen.dlgline);
    }

    const Strips shown = Strips::of(screen);
    play::build_room_lists(game);
    const bool stale = !(Strips::of(game.screen) == shown);
    shown.into(game.screen);
    out.push_back(stale ? 1 : 0);
    if (stale) {
        out.push_back(shown.spotcount);
        for (int k = 1; k <= shown.spotcount; ++k) {
            out.push_back(shown.spots[k]);
            out.push_back(shown.spotkinds[k]);
        }
        out.push_back(shown.dircount);
        for (int k = 1; k <= shown.dircount; ++k) out.push_back(shown.dirlist[k]);
        std::uint8_t bits = 0;
        for (int d = 1; d <= kDirections; ++d) bits = static_cast<std::uint8_t>(bits | (shown.dirshown[d] << d));
        out.push_back(bits);
    }


    // Differences from the start: counted first, so each list is written after it is known.
    thread_local std::vector<std::uint32_t> diffs;
    diffs.clear();
    visit_flags(game, [&](std::uint32_t n, bool flag) {
        if (flag != start_bits_[n]) diffs.push_back(n);
    });
    put(out, static_cast<std::uint32_t>(diffs.size()));
    std::uint32_t last = 0;
    for (std::uint32_t n : diffs) {
        put(out, n - last);
        last = n;
    }

    diffs.clear();
    visit_texts(game, [&](std::uint32_t n, const auto& text) {
        if (text.view() != texts_.text(start_numbers_[n])) {
            diffs.push_back(n);
            diffs.push_back(texts_.number(text.view()));
        }
    });
    put(out, static_cast<std::uint32_t>(diffs.size() / 2));
    last = 0;
    for (std::size_t i = 0; i < diffs.size(); i += 2) {
        put(out, diffs[i] - last);
        put(out, diffs[i + 1]);
        last = diffs[i];
    }
}

void StateCodec::decode(std::span<const std::uint8_t> key, Game& game) const {
    Reader in{key};
    in.byte();  // the ending is the search's business
    State& s = game.state;
    s.room = texts_.text(in.number());
    s.roomidx = in.byte();

    ScreenState& screen = game.screen;
    screen.dialog_open = in.byte() != 0;
    if (screen.dialog_open) {
        screen.dlgidx = in.byte();
        screen.dlgline = in.byte();
    }
    const bool stale = in.byte() != 0;
    Strips shown;
    if (stale) {
        shown.spotcount = in.byte();
        for (int k = 1; k <= shown.spotcount; ++k) {
            shown.spots[k] = in.byte();
            shown.spotkinds[k] = in.byte();
        }
        shown.dircount = in.byte();
        for (int k = 1; k <= shown.dircount; ++k) shown.dirlist[k] = in.byte();
        const std::uint8_t bits = in.byte();
        for (int d = 1; d <= kDirections; ++d) shown.dirshown[d] = (bits >> d) & 1;
    }


    std::uint32_t count = in.number();
    std::uint32_t next = count > 0 ? in.number() : UINT32_MAX;
    visit_flags(game, [&](std::uint32_t n, bool& flag) {
        flag = start_bits_[n];
        if (n == next) {
            flag = !flag;
            next = --count > 0 ? next + in.number() : UINT32_MAX;
        }
    });

    count = in.number();
    next = count > 0 ? in.number() : UINT32_MAX;
    visit_texts(game, [&](std::uint32_t n, auto& text) {
        std::uint32_t number = start_numbers_[n];
        if (n == next) {
            number = in.number();
            next = --count > 0 ? next + in.number() : UINT32_MAX;
        }
        const std::string_view wanted = texts_.text(number);
        if (text.view() != wanted) text = wanted;
    });

    screen.game_screen_open = true;
    screen.mapshown = false;
    game.over = false;
    if (stale)
        shown.into(screen);
    else
        play::build_room_lists(game);
}

}  // namespace zorvanka::solve
