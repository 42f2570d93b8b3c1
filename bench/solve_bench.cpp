// How fast `zorvanka solve` explores: the demo game, and a generated full-capacity game (64
// rooms on a grid, 64 items, 64 events with mixed triggers) to a 1,000,000-state budget.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include <filesystem>
#include <string>
#include <string_view>

#include "solve/solver.h"
#include "support/fixture.h"

namespace {

using zorvanka::testing::TempFolder;

std::string room_id(int x, int y) { return "r" + std::to_string(x) + "_" + std::to_string(y); }

// An 8 x 8 grid of rooms with every fifth east exit closed; 64 items, the even ones movable;
// 64 events in rotation: taking opens an exit, using an item in its room gives another,
// entering shows a text once, examining a room or an item unlocks an item; the last wins.
void write_full_game(const TempFolder& folder) {
    std::string messages;
    for (int n = 1; n <= 80; ++n) messages += "M" + std::to_string(n) + "\n";
    folder.write("msg.txt", messages);
    folder.write("game/about.dat", "name Grid\nauthor Bench\nver 1\nstart r0_0\ndesc intro\n");
    std::string rooms, items, events, texts = "total 66\nmax 2\ntxt intro\nA grid.\n<end>\ntxt won\nWon.\n<end>\n";
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int k = y * 8 + x;
            rooms += "room " + room_id(x, y) + "\nname Room" + std::to_string(k) + "\ntext t" + std::to_string(k) + "\n";
            if (y > 0) rooms += "path n e " + room_id(x, y - 1) + "\n";
            if (y < 7) rooms += "path s e " + room_id(x, y + 1) + "\n";
            if (x > 0) rooms += "path w e " + room_id(x - 1, y) + "\n";
            if (x < 7) rooms += std::string("path e ") + (k % 5 == 0 ? "c " : "e ") + room_id(x + 1, y) + "\n";
            texts += "txt t" + std::to_string(k) + "\nRoom " + std::to_string(k) + ".\n<end>\n";
        }
    for (int i = 0; i < 64; ++i)
        items += "item i" + std::to_string(i) + "\nname Item" + std::to_string(i) + "\ndesc t" + std::to_string(i) +
                 "\ngraph g\npos " + room_id(i % 8, (i * 3) % 8) + "\nmov " + (i % 2 == 0 ? "yes" : "no") + "\n";
    for (int e = 0; e < 64; ++e) {
        const int i = e % 64;
        const std::string item = "i" + std::to_string(i);
        const std::string room = room_id(i % 8, (i * 3) % 8);
        const std::string other = "i" + std::to_string((i + 1) % 64);
        const std::string closed = room_id((e * 5 % 64) % 8, (e * 5 % 64) / 8);
        events += "event e" + std::to_string(e) + "\nenabled yes\n";
        if (e == 63) {
            events += "switch on_use_item\nroom " + room_id(7, 7) + "\nitem i0\nscore 10\nact win_game won\n";
            continue;
        }
        switch (e % 5) {
            case 0:
                events += "switch on_take_item\nroom any\nitem " + item + "\nscore 1\nact enable_road " + closed + " east\n";
                break;
            case 1:
                events += "switch on_use_item\nroom " + room + "\nitem " + item + "\nscore 2\nact add_item " + other + "\n";
                break;
            case 2:
                events += "switch on_enter_room\nroom " + room + "\nact show_msg " + "t" + std::to_string(i) +
                          "\nact disable_event e" + std::to_string(e) + "\n";
                break;
            case 3:
                events += "switch on_examine_room\nroom " + room + "\nscore 1\nact enable_mov " + other +
                          "\nact disable_event e" + std::to_string(e) + "\n";
                break;
            default:
                events += "switch on_examine_item\nroom any\nitem " + item + "\nact enable_mov " + item + "\n";
                break;
        }
    }
    folder.write("game/rooms.dat", rooms);
    folder.write("game/items.dat", items);
    folder.write("game/events.dat", events);
    folder.write("game/texts.dat", texts);
    folder.write("game/NPCs.dat", "");
    folder.write("game/dialogs.dat", "");
    folder.write("game/maps.dat", "");
}

void solve_counters(benchmark::State& state, const zorvanka::solve::SolveResult& result, double seconds) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["states"] = static_cast<double>(result.states);
    // A budget that runs out before a win starts a second search that follows the score.
    state.counters["probe_states"] = static_cast<double>(result.probe_states);
    state.counters["states_per_s"] = static_cast<double>(result.states) / seconds;
    state.counters["actions_per_s"] = static_cast<double>(result.transitions) / seconds;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void run(benchmark::State& state, const std::filesystem::path& game, std::size_t budget) {
    TempFolder documents;
    zorvanka::testing::ScopedEnv env("ZORVANKA_DOCUMENTS", documents.path().string());
    zorvanka::solve::SolveResult result;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        result = zorvanka::solve::solve_game({game, "", budget});
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(result.states);
    }
    solve_counters(state, result, seconds);
}

void BM_SolveDemo20000(benchmark::State& state) {
    run(state, std::string(ZORVANKA_SOURCE_DIR) + "/games/demo", 20000);
}
BENCHMARK(BM_SolveDemo20000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The budget is the argument: 20,000 for a profile, 100,000 for a quick look, 1,000,000 for the figure that counts.
void BM_SolveFullCapacity(benchmark::State& state) {
    TempFolder game;
    write_full_game(game);
    run(state, game.path(), static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(BM_SolveFullCapacity)->Arg(20'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

// `solve_bench --write-game DIR` writes the generated game to DIR instead, for `zorvanka solve`.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--write-game") {
        TempFolder game;
        write_full_game(game);
        std::filesystem::copy(game.path(), argv[2], std::filesystem::copy_options::recursive);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
