// The main() of the window benchmarks that run in one process: an offscreen screen of
// 1920 x 1080, the application, then the benchmarks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include "support/offscreen_main.h"

#define ZORVANKA_SCREENS_BENCH_MAIN()                          \
    int main(int argc, char** argv) {                          \
        zorvanka::testing::use_offscreen_screen(1920, 1080);   \
        QApplication application(argc, argv);                  \
        benchmark::Initialize(&argc, argv);                    \
        benchmark::RunSpecifiedBenchmarks();                   \
        benchmark::Shutdown();                                 \
        return 0;                                              \
    }
