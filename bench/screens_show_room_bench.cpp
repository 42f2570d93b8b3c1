// The game screen's redraw of a room: the room picture read from disk and scaled, the text
// panel's background and text, both strips; windowed 1024 x 768 and full screen 1920 x 1080.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "play/game_screen.h"
#include "screens/game_screen.h"
#include "screens_bench_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

void redraw(benchmark::State& state, bool fullscreen, bool repaint) {
    ScreenGame g({}, ClientSettings::with_fullscreen(fullscreen));
    g.start_new_game();
    auto& screen = g.program->game_screen();
    QApplication::processEvents();
    auto ctx = g.session().context();
    for (auto _ : state) {
        play::show_room(ctx);
        if (repaint) screen.repaint();  // the pixels on the window, not only on the canvases
    }
    state.counters["width"] = screen.width();
}

void BM_ShowRoom_1024x768(benchmark::State& state) { redraw(state, false, false); }
void BM_ShowRoom_1920x1080(benchmark::State& state) { redraw(state, true, false); }
void BM_ShowRoomAndRepaint_1024x768(benchmark::State& state) { redraw(state, false, true); }
void BM_ShowRoomAndRepaint_1920x1080(benchmark::State& state) { redraw(state, true, true); }

BENCHMARK(BM_ShowRoom_1024x768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRoom_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRoomAndRepaint_1024x768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRoomAndRepaint_1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

ZORVANKA_SCREENS_BENCH_MAIN()
