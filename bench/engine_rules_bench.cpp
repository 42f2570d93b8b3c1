// How long the rules take: one trigger dispatched over a full event table, and a save plus a load.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/rules_game.h"
#include "engine/saves.h"
#include "engine/script.h"
#include "support/fixture.h"

namespace {

using zorvanka::testing::RulesGame;

// 64 rooms and items and 64 event rows; `matching` of the rows answer on_enter_room in the hall,
// the rest wait for other triggers or other rooms, so the dispatcher walks all 64 either way.
void build_full_table(RulesGame& g, int matching) {
    for (int r = 1; r <= zorvanka::kMaxRooms; ++r) g.room(r == 1 ? "hall" : "room" + std::to_string(r));
    for (int i = 1; i <= zorvanka::kMaxItems; ++i) g.item("item" + std::to_string(i), "Item", "hall");
    g.stand_in("hall");
    for (int e = 1; e <= zorvanka::kMaxEvents; ++e) {
        const std::string n = std::to_string(e);
        const bool answers = e <= matching;
        g.event("event" + n, e % 2 == 0 ? "on_enter_room" : "on_examine_room", answers ? "any" : "room" + n,
                "item" + n, {{"enable_mov", zorvanka::Text<20>("item" + n), ""}, {"enable_road", "hall", "east"}}, 1);
        if (answers) g.game.library.events[e].switch_ = "on_enter_room";
    }
}

void BM_RaiseEventFullTable(benchmark::State& state) {
    RulesGame g;
    build_full_table(g, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        zorvanka::raise_event(g.ctx, "on_enter_room");
        benchmark::DoNotOptimize(g.game.state.score);
    }
}
// 0: no row runs (the walk alone); 8: a busy room; 64: every row runs its two actions.
BENCHMARK(BM_RaiseEventFullTable)->Arg(0)->Arg(8)->Arg(64);

void BM_SaveThenLoad(benchmark::State& state) {
    zorvanka::testing::TempFolder documents;
    zorvanka::testing::ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
    RulesGame g;
    build_full_table(g, 64);
    for (auto _ : state) {
        zorvanka::save_game(g.game, "bench.sav");
        zorvanka::load_game(g.game, "bench.sav");
        benchmark::DoNotOptimize(g.game.state.status);
    }
}
BENCHMARK(BM_SaveThenLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
