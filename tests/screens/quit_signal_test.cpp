// SIGTERM and SIGINT end the windowed program with status 0 after autosaving the game in
// progress, also while a modal window is open. The program runs as a child process: this test's
// own executable started with --child, which plays the fixture game through the real event loop.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "engine/saves.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// The child: a new game on the fixture, "ready" on standard output, then the program's own loop.
// With `modal`, the room is examined first, which opens a message window and waits in it.
int child_main(int argc, char** argv, bool modal) {
    use_offscreen_screen(1024, 768);
    QApplication application(argc, argv);
    TempFolder folder;
    for (const auto& [name, content] : screen_game_files()) folder.write(name, content);
    write_screen_game_pictures(folder);
    Journal journal;
    screens::Program program(folder.path(),
                             [&](const Settings&, std::string*) { return std::make_unique<RecordingSound>(journal); });
    program.main_menu().show();
    QTest::mouseClick(program.main_menu().new_game_button(), Qt::LeftButton);
    const auto ready = [] {
        std::puts("ready");
        std::fflush(stdout);
    };
    // Both run inside the program's loop, where the signals are handled.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, ready);
        if (modal) QTest::mouseClick(program.game_screen().examine_button(), Qt::LeftButton);
    });
    return screens::run_event_loop(application, program);
}

}  // namespace

class QuitSignalTest : public QObject {
    Q_OBJECT
private slots:
    void a_signal_autosaves_and_ends_the_program_with_status_0() {
        const struct {
            int signal;
            bool modal;
        } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGTERM, true}};
        for (const auto& c : cases) {
            const QByteArray what = QByteArray(strsignal(c.signal)) + (c.modal ? " in a message window" : "");
            TempFolder documents;
            TempFolder config;
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ZORVANKA_DOCUMENTS", QString::fromStdString(documents.path().string()));
            env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.path().string()));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {c.modal ? "--child-modal" : "--child"});
            QVERIFY2(child.waitForStarted(), what);
            QByteArray output;
            while (!output.contains("ready") && child.waitForReadyRead(20000)) output += child.readAllStandardOutput();
            QVERIFY2(output.contains("ready"), what);

            ::kill(static_cast<pid_t>(child.processId()), c.signal);

            QVERIFY2(child.waitForFinished(20000), what);
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            const auto autosave = documents.path() / "Zorvanka/saves" / std::string(kAutosaveName);
            QVERIFY2(std::filesystem::exists(autosave), what);
            std::optional<SaveTrailer> trailer;
            {
                ScopedEnv in_child_documents("ZORVANKA_DOCUMENTS", documents.path().string());
                for (SaveListing& entry : list_save_entries())
                    if (entry.name == kAutosaveName) trailer = entry.trailer;
            }
            QVERIFY2(trailer && trailer->autosave, what);
            QCOMPARE(trailer->room_name, std::string("Great Hall"));
            QVERIFY2(!trailer->thumbnail_png.empty(), what);
        }
    }
};

int main(int argc, char** argv) {
    for (const char* mode : {"--child", "--child-modal"})
        if (argc > 1 && std::strcmp(argv[1], mode) == 0) return child_main(argc, argv, std::strcmp(mode, "--child-modal") == 0);
    use_offscreen_screen(1024, 768);
    QApplication application(argc, argv);
    QuitSignalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "quit_signal_test.moc"
