// The breadth-first search over the player's actions and the analysis of the states it found.
#include "solve/solver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <span>

#include "engine/loaders.h"
#include "engine/null_frontend.h"
#include "engine/sound.h"
#include "play/game_screen.h"
#include "play/menus.h"
#include "solve/large_buffers.h"
#include "solve/state_key.h"

namespace zorvanka::solve {

namespace {

// Thrown where an ended game returns to the main menu: the state is final there, and the
// reload of every data file that follows would cost more than the rest of the search.
struct GameReturnedToMenu {};

// What the search learns beside the states: which text blocks, dialog nodes and items showed.
struct Coverage {
    std::vector<bool> blocks;   // by text block index
    std::vector<bool> dialogs;  // by dialog row
    std::vector<bool> items_seen, items_carried, items_movable, rooms_entered, events_run;
    std::vector<std::string> room_text_noted;  // per room row, the text block last marked

    // find_text_block's answer for each name, found once: the search shows texts millions of
    // times, and the text blocks do not change while it runs.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> block_rows;

    explicit Coverage(const Game& game)
        : blocks(game.library.texty.names.size()),
          dialogs(kMaxDialogs + 1),
          items_seen(kMaxItems + 1),
          items_carried(kMaxItems + 1),
          items_movable(kMaxItems + 1),
          rooms_entered(kMaxRooms + 1),
          events_run(kMaxEvents + 1),
          room_text_noted(kMaxRooms + 1) {
        const TextBlocks& t = game.library.texty;
        const std::size_t count = std::min<std::size_t>(t.total, t.names.size());
        for (std::size_t i = 0; i < count; ++i)  // a later block of the same name wins, as in the lookup
            block_rows.insert_or_assign(t.names[i].str(), static_cast<int>(i));
    }

    void block(std::string_view name) {
        const auto found = block_rows.find(name);
        if (found != block_rows.end()) blocks[static_cast<std::size_t>(found->second)] = true;
    }
};

// A front end that shows nothing; it notes what would have been shown.
class SolverFrontend final : public Frontend {
public:
    explicit SolverFrontend(Coverage& coverage) : coverage_(coverage) {}
    bool armed = false;  // only the actions of the search end at the main menu

    void show_message(const Game&, std::string_view block, std::string_view) override {
        coverage_.block(block);
    }
    void show_game_screen(Game&) override {}
    void close_game_screen(Game&) override {}
    void show_room(const Game& game) override {
        const int r = game.state.roomidx;
        if (r >= 1 && r <= game.library.roomcount && game.library.rooms[r].id == game.state.room) {
            const Room& room = game.library.rooms[r];
            if (coverage_.room_text_noted[r] != room.text.view()) {
                coverage_.room_text_noted[r] = room.text.str();
                coverage_.block(room.text.view());
            }
        }
        for (int k = 1; k <= game.screen.spotcount; ++k)
            if (game.screen.spotkinds[k] == 1) coverage_.items_seen[game.screen.spots[k]] = true;
    }
    void show_status(const Game&) override {}
    void show_map(const Game&) override {}
    void show_dialog(const Game& game) override {
        const int d = game.screen.dlgidx;
        if (d < 1 || d > game.library.dialogcount) return;
        const Dialog& dialog = game.library.dialogs[d];
        coverage_.dialogs[d] = true;
        if (game.screen.dlgline >= 1 && game.screen.dlgline <= kMaxDialogLines)
            coverage_.block(dialog.txt[game.screen.dlgline].view());
        // With one option the label shows the paging caption instead of the answer's.
        if (dialog.optcount >= 2)
            for (int k = 1; k <= std::min<int>(dialog.optcount, kMaxOptions); ++k)
                coverage_.block(dialog.opts[k].text.view());
    }
    void close_dialog(const Game&) override {}
    void free_icons() override {
        if (armed) throw GameReturnedToMenu{};
    }
    void load_icons(const Game&) override {}

private:
    Coverage& coverage_;
};

class Watch final : public ScriptObserver {
public:
    explicit Watch(Coverage& coverage) : coverage_(coverage) {}
    Ending ending = Ending::playing;
    void event_ran(int row) override {
        if (row >= 1 && row <= kMaxEvents) coverage_.events_run[row] = true;
    }
    void game_ended(bool won) override {
        if (ending == Ending::playing) ending = won ? Ending::won : Ending::lost;
    }

private:
    Coverage& coverage_;
};

// The line that starts each record, for reports like check's: told by the start's load.
class RecordLines final : public LoadObserver {
public:
    void applied(const std::string& file, std::size_t line, std::string_view key, int row, int) override {
        if (row < 0) return;
        // The key that opens a record in each file; the same words name fields elsewhere.
        for (Records& records : records_)
            if (records.key == key && records.file == file) {
                if (records.lines.size() <= static_cast<std::size_t>(row))
                    records.lines.resize(static_cast<std::size_t>(row) + 1);
                records.lines[row] = line;
            }
    }
    void ignored(const std::string&, std::size_t, const std::string&) override {}
    bool go_on_after(const DataFileError&) override { return false; }  // the start stops, as unwatched
    std::size_t line(const std::string& file, int row) const {
        for (const Records& records : records_)
            if (records.file == file)
                return row >= 0 && static_cast<std::size_t>(row) < records.lines.size() ? records.lines[row] : 0;
        return 0;
    }

private:
    struct Records {
        std::string file;
        std::string_view key;
        std::vector<std::size_t> lines;  // by row; 0 where no record starts
    };
    std::array<Records, 5> records_{{{data_file_name("items.dat"), "item", {}},
                                     {data_file_name("rooms.dat"), "room", {}},
                                     {data_file_name("events.dat"), "event", {}},
                                     {data_file_name("texts.dat"), "txt", {}},
                                     {data_file_name("dialogs.dat"), "dialog", {}}}};
};

std::uint64_t hash_bytes(std::span<const std::uint8_t> key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, key.data() + i, 8);
        h = (h ^ v) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, key.data() + i, key.size() - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

// Every distinct key once, numbered in the order found (breadth first).
class StateSet {
public:
    std::size_t size() const { return starts_.size(); }
    std::span<const std::uint8_t> key(std::uint32_t id) const {
        const std::uint64_t start = starts_[id];
        return {chunks_[start / kChunk].data() + start % kChunk, lengths_[id]};
    }
    // The key's number and whether it was new; a new key is refused (kNone) unless `may_add`.
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::pair<std::uint32_t, bool> insert(std::span<const std::uint8_t> key, bool may_add = true) {
        if ((size() + 1) * 2 > slots_.size()) grow();
        const std::uint64_t h = hash_bytes(key);
        // The hash's high half beside the number in each slot: most misses end without reading a
        // key. Its top bits pick the slot, so growing needs no key read again.
        const std::uint64_t tag = h & 0xFFFFFFFF00000000ull;
        for (std::size_t at = home(tag);; at = (at + 1) & mask_) {
            const std::uint64_t slot = slots_[at];
            if (slot == 0) {
                if (!may_add) return {kNone, false};
                const auto id = static_cast<std::uint32_t>(size());
                slots_[at] = tag | (id + 1);
                store(key);
                return {id, true};
            }
            if ((slot & 0xFFFFFFFF00000000ull) == tag) {
                const auto id = static_cast<std::uint32_t>(slot) - 1;
                const auto known = this->key(id);
                if (known.size() == key.size() && std::memcmp(known.data(), key.data(), key.size()) == 0)
                    return {id, false};
            }
        }
    }

private:
    // Keys are stored in chunks that never move, so a growing set neither copies its keys nor
    // touches fresh memory twice; a key never straddles two chunks.
    static constexpr std::size_t kChunk = std::size_t{2} << 20;
    // The first chunk is small: a short search ends within it, and a whole chunk is a huge page
    // whose first touch clears 2 MiB.
    static constexpr std::size_t kFirstChunk = std::size_t{64} << 10;

    void store(std::span<const std::uint8_t> key) {
        if (chunks_.empty() || used_ + key.size() > chunk_size_) {
            // A key longer than a chunk (none is, at the codec's sizes) gets a chunk of its own.
            chunk_size_ = std::max(chunks_.empty() ? kFirstChunk : kChunk, key.size());
            chunks_.emplace_back().reserve(chunk_size_);
            used_ = 0;
        }
        // Within the chunk's capacity, so the bytes never move.
        chunks_.back().insert(chunks_.back().end(), key.begin(), key.end());
        starts_.push_back((chunks_.size() - 1) * kChunk + used_);
        lengths_.push_back(static_cast<std::uint32_t>(key.size()));
        used_ += key.size();
    }
    std::size_t home(std::uint64_t tag) const { return static_cast<std::size_t>(tag >> (64 - bits_)); }
    void grow() {
        const LargeVector<std::uint64_t> old = std::move(slots_);
        bits_ = std::max(10, bits_ + 1);
        slots_.assign(std::size_t{1} << bits_, 0);
        mask_ = slots_.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == 0) continue;
            std::size_t at = home(slot & 0xFFFFFFFF00000000ull);
            while (slots_[at] != 0) at = (at + 1) & mask_;
            slots_[at] = slot;
        }
    }
    std::vector<LargeVector<std::uint8_t>> chunks_;
    std::size_t used_ = 0;        // bytes in use of the last chunk
    std::size_t chunk_size_ = 0;  // and its size
    LargeVector<std::uint64_t> starts_;   // per key: chunk * kChunk + offset
    LargeVector<std::uint32_t> lengths_;  // per key
    LargeVector<std::uint64_t> slots_;
    int bits_ = 0;  // slots_ holds 2^bits_ slots, at most 2^32
    std::size_t mask_ = 0;
};

constexpr std::uint32_t kNoParent = UINT32_MAX;
constexpr std::size_t kNearest = 5;

// The game as the windows start it, started once for both searches.
struct StartedGame {
    Game game;
    SilentSound sound;
    std::vector<std::string> setup;  // the walkthrough's first lines
};

// On the heap, which starts on a huge page: a Game is 119 KB, and each fresh page of stack costs
// a fault.
std::unique_ptr<StartedGame> start_game(const SolveOptions& options, RecordLines& lines) {
    auto start = std::make_unique<StartedGame>();
    Game& game = start->game;
    game.folder = options.game_folder;
    start->sound.open_audio();
    // The views are not built yet: starting needs only that they note nothing.
    NullFrontend views;
    ScriptContext ctx{game, views, start->sound};
    play::start_up(ctx, &lines);
    game.settings.intro = false;
    start->setup = {"set intro off", std::string("set staticicons ") + (game.settings.staticicons ? "on" : "off")};
    if (options.from.empty()) {
        play::new_game(ctx);
        start->setup.push_back("new");
    } else {
        play::load_from_screen(ctx, options.from, false);
        start->setup.push_back("load " + options.from);
    }
    return start;
}

class Search {
public:
    // A probe only looks for a win, highest score first, and stops at the first one. The search
    // plays on `game`, which holds the start; the codec may have served an earlier search, as its
    // first encode brings it to this game.
    Search(Game& game, const StartedGame& start, StateCodec& codec, bool probe)
        : game_(game),
          sound_(start.sound),
          coverage_(game),
          frontend_(coverage_),
          watch_(coverage_),
          codec_(codec),
          probe_(probe) {
        result_.setup = start.setup;
    }

    SolveResult run(std::size_t budget, const RecordLines& lines);

private:
    void note_state(const Game& game) {
        const int r = find_room(game, game.state.room.view());
        coverage_.rooms_entered[r] = true;
        for (int i = 1; i <= std::min<int>(game.library.itemcount, kMaxItems); ++i) {
            const Item& item = game.library.items[i];
            if (item.pos == "player") coverage_.items_carried[i] = true;
            if (item.mov) coverage_.items_movable[i] = true;
        }
    }

    Path path_to(std::uint32_t id, StateCodec& codec, Game& work);
    void find_never(const RecordLines& lines);

    Game& game_;
    SilentSound sound_;
    SolveResult result_;
    Coverage coverage_;
    SolverFrontend frontend_;
    Watch watch_;
    StateCodec& codec_;
    StateSet states_;
    LargeVector<std::uint32_t> parents_;
    LargeVector<PlayerAction> actions_;
    LargeVector<std::int16_t> scores_;  // as the first way in left it; the score steers no rule
    bool probe_ = false;
    LargeVector<std::pair<std::uint32_t, std::uint32_t>> edges_;  // (from, to) of every action tried
};

Path Search::path_to(std::uint32_t id, StateCodec& codec, Game& work) {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t at = id; parents_[at] != kNoParent; at = parents_[at]) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    Path path;
    for (std::uint32_t at : chain) {
        codec.decode(states_.key(parents_[at]), work);
        path.commands.push_back(command_text(work, actions_[at]));
    }
    return path;
}

SolveResult Search::run(std::size_t budget, const RecordLines& lines) {
    StateCodec& codec = codec_;
    Game& work = game_;
    ScriptContext ctx{work, frontend_, sound_, &watch_};
    std::vector<std::uint8_t> key;

    codec.encode(work, Ending::playing, key);
    states_.insert(key);
    parents_.push_back(kNoParent);
    actions_.push_back({});
    scores_.push_back(work.state.score);
    note_state(work);
    frontend_.show_room(work);

    bool budget_left = true;
    // Breadth first takes the states in the order found; the probe takes the highest score
    // first, then the fewest actions.
    struct Queued {
        std::int16_t score;
        std::uint32_t depth;
        std::uint32_t id;
        bool operator<(const Queued& o) const { return std::tie(score, o.depth, o.id) < std::tie(o.score, depth, id); }
    };
    std::priority_queue<Queued> best;
    LargeVector<std::uint32_t> depths{0};
    if (probe_) best.push({work.state.score, 0, 0});
    std::uint32_t next = 0;
    bool won = false;
    while (budget_left && !won) {
        std::uint32_t id = 0;
        if (probe_) {
            if (best.empty()) break;
            id = best.top().id;
            best.pop();
        } else {
            if (next >= states_.size()) break;
            id = next++;
        }
        const auto stored = states_.key(id);
        if (StateCodec::ending_of(stored) != Ending::playing) continue;
        // The working game holds the state last encoded: only what differs is written.
        codec.restore(stored, work);
        work.state.score = scores_[id];
        const std::vector<PlayerAction> offered = offered_actions(work);
        for (std::size_t a = 0; a < offered.size(); ++a) {
            if (a > 0) {
                codec.restore(stored, work);
                work.state.score = scores_[id];
            }
            watch_.ending = Ending::playing;
            frontend_.armed = true;
            try {
                perform(ctx, offered[a]);
            } catch (const GameReturnedToMenu&) {
            } catch (const std::exception&) {
                // As walk does: the error is the action's outcome, and play goes on from there.
            }
            frontend_.armed = false;
            ++result_.transitions;
            codec.encode(work, watch_.ending, key);
            const auto [child, fresh] = states_.insert(key, states_.size() < budget);
            if (child == StateSet::kNone) {
                budget_left = false;
                break;
            }
            edges_.emplace_back(id, child);
            if (!fresh) continue;
            parents_.push_back(id);
            actions_.push_back(offered[a]);
            scores_.push_back(work.state.score);
            note_state(work);
            if (probe_) {
                depths.push_back(depths[id] + 1);
                best.push({work.state.score, depths[child], child});
                if (watch_.ending == Ending::won) won = true;
            }
        }
    }
    result_.states = states_.size();
    result_.complete = budget_left && !won;
    if (probe_) {
        for (std::uint32_t id = 0; id < states_.size(); ++id)
            if (StateCodec::ending_of(states_.key(id)) == Ending::won) {
                result_.winnable = true;
                result_.win = path_to(id, codec, work);
                break;
            }
        find_never(lines);
        return std::move(result_);
    }

    // Which states can still reach a win: backwards from every won state.
    const std::size_t n = states_.size();
    std::vector<std::uint32_t> first(n + 1, 0);
    for (const auto& [from, to] : edges_) ++first[to + 1];
    for (std::size_t i = 0; i < n; ++i) first[i + 1] += first[i];
    std::vector<std::uint32_t> into(edges_.size());
    {
        std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
        for (const auto& [from, to] : edges_) into[fill[to]++] = from;
    }
    edges_ = {};
    std::vector<bool> live(n);
    std::vector<std::uint32_t> queue;
    std::uint32_t first_win = kNoParent;
    std::vector<std::uint32_t> losses;
    for (std::uint32_t id = 0; id < n; ++id) {
        const Ending ending = StateCodec::ending_of(states_.key(id));
        if (ending == Ending::won) {
            ++result_.won_states;
            if (first_win == kNoParent) first_win = id;
            live[id] = true;
            queue.push_back(id);
        } else if (ending == Ending::lost) {
            ++result_.lost_states;
            if (losses.size() < kNearest) losses.push_back(id);
        }
    }
    for (std::size_t q = 0; q < queue.size(); ++q)
        for (std::uint32_t e = first[queue[q]]; e < first[queue[q] + 1]; ++e)
            if (!live[into[e]]) {
                live[into[e]] = true;
                queue.push_back(into[e]);
            }

    result_.winnable = first_win != kNoParent;
    if (result_.winnable) result_.win = path_to(first_win, codec, work);
    for (std::uint32_t id : losses) result_.losses.push_back(path_to(id, codec, work));
    if (result_.complete) {
        std::vector<std::uint32_t> nearest;
        for (std::uint32_t id = 0; id < n; ++id) {
            if (live[id] || StateCodec::ending_of(states_.key(id)) != Ending::playing) continue;
            ++result_.dead_ends;
            // The states where a win was lost: their way in comes from a state that could still win.
            if (nearest.size() < kNearest && parents_[id] != kNoParent && live[parents_[id]]) nearest.push_back(id);
        }
        for (std::uint32_t id : nearest) result_.nearest_dead_ends.push_back(path_to(id, codec, work));
    }
    find_never(lines);
    return std::move(result_);
}

void Search::find_never(const RecordLines& lines) {
    const Library& lib = game_.library;
    const std::string items = data_file_name("items.dat"), rooms = data_file_name("rooms.dat"),
                      events = data_file_name("events.dat"), texts = data_file_name("texts.dat"),
                      dialogs = data_file_name("dialogs.dat");
    auto report = [&](const std::string& file, int row, std::string message) {
        result_.never.push_back({file, lines.line(file, row), std::move(message)});
    };
    // "KIND 'ID' WHAT", made in one piece.
    auto said = [](std::string_view kind, std::string_view id, std::string_view what) {
        std::string text;
        text.reserve(kind.size() + id.size() + what.size() + 4);
        text.append(kind).append(" '").append(id).append("' ").append(what);
        return text;
    };
    // File by file in the order of their names, so that the sort below mostly finds them in order.
    for (int d = 1; d <= std::min<int>(lib.dialogcount, kMaxDialogs); ++d)
        if (!coverage_.dialogs[d]) report(dialogs, d, said("dialog", lib.dialogs[d].id.view(), "is never reached"));
    for (int e = 1; e <= std::min<int>(lib.eventcount, kMaxEvents); ++e) {
        // Start-of-game rows run only with the intro setting on, which a solved walkthrough turns off.
        if (lib.events[e].switch_ == "on_start_game") continue;
        if (!coverage_.events_run[e]) report(events, e, said("event", lib.events[e].id.view(), "never runs"));
    }
    for (int i = 1; i <= std::min<int>(lib.itemcount, kMaxItems); ++i) {
        if (!coverage_.items_seen[i] && !coverage_.items_carried[i])
            report(items, i, said("item", lib.items[i].id.view(), "is never seen"));
        else if (!coverage_.items_carried[i] && coverage_.items_movable[i])
            report(items, i, said("item", lib.items[i].id.view(), "is never taken"));
    }
    for (int r = 1; r <= std::min<int>(lib.roomcount, kMaxRooms); ++r)
        if (!coverage_.rooms_entered[r]) report(rooms, r, said("room", lib.rooms[r].id.view(), "is never entered"));
    // The main menu shows the game's text and the author text.
    coverage_.block(lib.desc.view());
    coverage_.block("autor");
    for (std::size_t b = 0; b < coverage_.blocks.size(); ++b)
        if (!coverage_.blocks[b])
            report(texts, static_cast<int>(b), said("text block", lib.texty.names[b].view(), "is never shown"));
    const auto by_place = [](const Problem& a, const Problem& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    };
    if (!std::is_sorted(result_.never.begin(), result_.never.end(), by_place))
        std::stable_sort(result_.never.begin(), result_.never.end(), by_place);
}

// The problems of `a` that `b` reports too, word for word. Both are in the order of file and line,
// so one pass pairs them, and only the words of problems of the same place are compared.
std::vector<Problem> reported_by_both(std::vector<Problem> a, const std::vector<Problem>& b) {
    const auto place = [](const Problem& p) { return std::tie(p.file, p.line); };
    std::vector<Problem> both;
    auto from = b.begin();
    for (Problem& p : a) {
        while (from != b.end() && place(*from) < place(p)) ++from;
        for (auto q = from; q != b.end() && place(*q) == place(p); ++q)
            if (q->message == p.message && q->warning == p.warning) {
                both.push_back(std::move(p));
                break;
            }
    }
    return both;
}

}  // namespace

SolveResult solve_game(const SolveOptions& options) {
    RecordLines lines;
    const auto start = start_game(options, lines);
    // Built once, on the heap: it keeps a copy of the game.
    const auto codec = std::make_unique<StateCodec>(start->game);
    // Breadth first plays on a copy: a probe may follow, and plays on the start as it was.
    const auto copy = std::make_unique<Game>(start->game);
    SolveResult result = Search(*copy, *start, *codec, false).run(options.budget, lines);
    if (result.winnable || result.complete) return result;
    // The budget ran out before breadth first reached a win: a probe that follows the score
    // may still find one, which proves the game winnable though not by the shortest way.
    SolveResult probe = Search(start->game, *start, *codec, true).run(options.budget, lines);
    if (probe.winnable) {
        result.winnable = true;
        result.shortest_proven = false;
        result.win = std::move(probe.win);
        result.probe_states = probe.states;
    }
    // Never reached in the states explored: by neither search.
    result.never = reported_by_both(std::move(result.never), probe.never);
    return result;
}

std::string walkthrough_text(const SolveResult& result, const Path& path, std::string_view last) {
    std::string text;
    for (const std::string& line : result.setup) text += line + "\n";
    for (const std::string& line : path.commands) text += line + "\n";
    if (!last.empty()) text += std::string(last) + "\n";
    return text;
}

}  // namespace zorvanka::solve
