// Start-up to the first paint of the main menu, against an empty window with one label, each a
// fresh process of this same program (loading the libraries and the application included).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "audio/open_sound.h"
#include "screens/app.h"
#include "screens/main_menu.h"
#include "support/screen_game.h"

extern char** environ;

using namespace zorvanka;

namespace {

std::string self_path;
std::string game_folder;

// Reports the window's first paint on standard output and ends the process at once.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Told once the paint has been handled; the parent stops its clock on this line.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                // The shutdown (the audio thread's among it) is not part of the start-up.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

int child_label(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Zorvanka"));
    FirstPaint first_paint;
    label.installEventFilter(&first_paint);
    label.show();
    return application.exec();
}

int child_menu(int argc, char** argv, const char* folder) {
    QApplication application(argc, argv);
    screens::Program program(folder, [](const Settings& settings, std::string* why) {
        return audio::open_sound(settings, why);
    });
    FirstPaint first_paint;
    program.main_menu().installEventFilter(&first_paint);
    program.main_menu().show();
    return application.exec();
}

// Runs this program in a child mode; the time is from the start of the process to its report of
// the first paint. The children skip their shutdown: an orderly one closes the audio device,
// whose thread sleeps for a whole buffer, and that showed up in the next child's start.
void spawn(benchmark::State& state, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), self_path);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        int report[2];
        if (pipe(report) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, report[1], 1);
        posix_spawn_file_actions_addclose(&files, report[0]);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self_path.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(report[1]);
        char line[16] = {};
        const ssize_t got = spawned == 0 ? read(report[0], line, sizeof line) : -1;
        const auto painted = std::chrono::steady_clock::now();
        close(report[0]);
        int status = 0;
        if (spawned == 0) waitpid(pid, &status, 0);
        if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not paint");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    }
}

void BM_EmptyWindowWithLabel(benchmark::State& state) { spawn(state, {"--child-label"}); }
void BM_MainMenu(benchmark::State& state) { spawn(state, {"--child-menu", game_folder}); }

BENCHMARK(BM_EmptyWindowWithLabel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    if (argc >= 2 && std::strcmp(argv[1], "--child-label") == 0) return child_label(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--child-menu") == 0) return child_menu(argc, argv, argv[2]);

    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    self_path = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string(argv[0]);
    // The demo game when it is there (ZORVANKA_BENCH_GAME), else the window tests' fixture game.
    testing::TempFolder fixture;
    testing::ScopedEnv documents("ZORVANKA_DOCUMENTS", (fixture.path() / "documents").string());
    if (const char* demo = std::getenv("ZORVANKA_BENCH_GAME")) {
        game_folder = demo;
    } else {
        for (const auto& [name, content] : testing::screen_game_files()) fixture.write(name, content);
        testing::write_screen_game_pictures(fixture);
        game_folder = fixture.path().string();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
