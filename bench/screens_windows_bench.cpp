// Opening the companion windows on the fixture game: the room-item popup, the backpack with
// 24 items, the dialog window on a node, and the map over the room picture; each shown and
// painted, then hidden again.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "play/dialog.h"
#include "screens/backpack_window.h"
#include "screens/dialog_window.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/picture_box.h"
#include "screens_bench_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// 24 carried items, the lamp and the statue in the hall, the guard beside them with a dialog;
// twenty rooms on map 1, all seen, so the map copies twenty pieces.
std::unique_ptr<ScreenGame> bench_game() {
    std::string items;
    for (int n = 1; n <= 24; ++n)
        items += "item t" + std::to_string(n) + "\nname Thing " + std::to_string(n) + "\ngraph " +
                 (n % 2 ? "key" : "lamp") + "\npos player\nmov yes\n";
    items += "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n";
    std::string rooms = "room hall\nname Great Hall\ntext hall_text\ngraph hall\npath n e cellar\n";
    std::string maps = "loc hall 1 1 1\n";
    for (int n = 2; n <= 20; ++n) {
        rooms += "room r" + std::to_string(n) + "\nname Room\ntext hall_text\ngraph hall\n";
        maps += "loc r" + std::to_string(n) + " 1 " + std::to_string((n - 1) % 5 + 1) + " " + std::to_string((n - 1) / 5 + 1) + "\n";
    }
    auto g = std::make_unique<ScreenGame>(std::initializer_list<std::pair<std::string, std::string>>{
        {"game/items.dat", items},
        {"game/rooms.dat", rooms},
        {"game/maps.dat", maps},
        {"game/NPCs.dat", "npc guard\nenabled yes\nname Old Guard\ndesc lamp_text\ngraph guard\npos hall\ndialog d1\n"},
        {"game/dialogs.dat", "dialog d1\nactor guard\ntxt hall_text\ntxt lamp_text\nopt won finish\nopt autor finish\nopt intro finish\n"},
    });
    g->start_new_game();
    for (int r = 1; r <= 20; ++r) g->game().seen[static_cast<std::size_t>(r)] = true;
    QApplication::processEvents();
    return g;
}

void BM_OpenPopup(benchmark::State& state) {
    auto g = bench_game();
    auto& popup = *g->session().item_popup;
    for (auto _ : state) {
        popup.open_from_strip(20, 30);
        popup.repaint();
        popup.hide();
    }
}

void BM_OpenBackpack24(benchmark::State& state) {
    auto g = bench_game();
    auto& backpack = *g->session().backpack;
    for (auto _ : state) {
        backpack.open();
        backpack.repaint();
        backpack.hide();
    }
    state.counters["carried"] = g->game().screen.carriedcount;
}

void BM_OpenDialog(benchmark::State& state) {
    auto g = bench_game();
    auto ctx = g->session().context();
    auto& dialog = *g->session().dialog_window;
    const int guard = find_npc(g->game(), "guard");
    for (auto _ : state) {
        play::start_conversation(ctx, guard, false);
        dialog.repaint();
        dialog.hide();
    }
}

void BM_ShowMap(benchmark::State& state) {
    auto g = bench_game();
    auto& screen = g->program->game_screen();
    for (auto _ : state) {
        screen.draw_map();
        screen.room_picture()->repaint();
    }
}

BENCHMARK(BM_OpenPopup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBackpack24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMap)->Unit(benchmark::kMillisecond);

}  // namespace

ZORVANKA_SCREENS_BENCH_MAIN()
