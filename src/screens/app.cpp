// The windowed program's entry: the display check, the application, the windows, the loop.
#include "screens/app.h"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <QApplication>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTimer>

#include "engine/saves.h"
#include "play/menus.h"
#include "screens/backpack_window.h"
#include "screens/deferred_sound.h"
#include "screens/dialog_window.h"
#include "screens/game_chooser.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/quit_signals.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "screens/user_config.h"
#include "screens/recording.h"

namespace zorvanka::screens {

namespace {

bool has_display() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// With ZORVANKA_EXIT_AT_FIRST_PAINT set, the program prints one line when the main menu has
// painted and ends at once: how bench/startup times the start-up from outside.
class ExitAtFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// Runs `then` once, from the event loop just after the watched window's first paint has reached
// the screen; or after a second, should the window never be painted (mapped behind another).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : then_(std::move(then)) {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run() {
        if (then_) std::exchange(then_, nullptr)();
    }

    std::function<void()> then_;
};

}  // namespace

template <typename Window>
Window* Program::create() {
    auto owner = std::make_unique<Window>(session_);
    Window* window = owner.get();
    windows_.push_back(std::move(owner));
    return window;
}

Frontend& Program::shown_frontend(const std::filesystem::path& transcript) {
    if (transcript.empty()) return frontend_;
    transcript_file_.open(transcript, std::ios::binary | std::ios::trunc);
    if (!transcript_file_) {
        // The game is still worth playing without it; the player asked on a command line, so
        // the reason goes there.
        std::fprintf(stderr, "zorvanka: cannot write the transcript %s\n", transcript.string().c_str());
        return frontend_;
    }
    transcript_ = std::make_unique<play::TranscriptFrontend>(frontend_, transcript_file_);
    return *transcript_;
}

namespace {

// The narrator in the voice the user configuration names; a reason it cannot read goes to stderr.
play::NarratorFrontend::Open narrator_opener(const NarratorFactory& open_narrator) {
    return [open_narrator]() -> std::unique_ptr<Narrator> {
        if (!open_narrator) return nullptr;
        std::string why;
        auto narrator = open_narrator(user_config()->value(user_key::kVoice).toString().toStdString(), &why);
        if (!why.empty()) std::fprintf(stderr, "zorvanka: %s\n", why.c_str());
        return narrator;
    };
}

}  // namespace

Program::Program(const std::filesystem::path& game_folder, const SoundFactory& open_sound,
                 const std::filesystem::path& transcript, StartUp start_up, const NarratorFactory& open_narrator,
                 const std::filesystem::path& record)
    : narration_(shown_frontend(transcript), narrator_opener(open_narrator)), session_{game_, sound_, narration_, icons_} {
    QCoreApplication::setApplicationName(QStringLiteral("Zorvanka"));
    game_.folder = game_folder;
    game_.autosave = user_config()->value(user_key::kAutosave, true).toBool();
    frontend_.attach(session_);
    if (start_up == StartUp::menu_first) {
        sound_.replace(std::make_unique<DeferredSound>(open_sound, game_.settings));
    } else {
        std::string why_silent;
        sound_.replace(open_sound ? open_sound(game_.settings, &why_silent) : nullptr);
        if (!why_silent.empty()) std::fprintf(stderr, "zorvanka: %s\n", why_silent.c_str());
    }
    session_.finish_start_up = [this] { finish_start_up(); };
    session_.narration = &narration_;

    if (!record.empty()) {
        record_file_.open(record, std::ios::binary | std::ios::trunc);
        if (record_file_) {
            recorder_ = std::make_unique<solve::Recorder>(record_file_);
            session_.recorder = recorder_.get();
            session_.observer = recorder_.get();
        } else {
            std::fprintf(stderr, "zorvanka: cannot write the walkthrough %s\n", record.string().c_str());
        }
    }

    session_.main_menu = create<MainMenu>();
    session_.main_menu->start_up();
    record_start(session_);  // the settings are read now
    if (start_up == StartUp::all_at_once) {
        finish_start_up();
    } else {
        after_first_paint_ = std::make_unique<AfterFirstPaint>(*session_.main_menu, [this] { finish_start_up(); });
    }
}

void Program::finish_start_up() {
    if (started_) return;
    started_ = true;
    // The music the start-up asked for begins now, with the menu on screen.
    if (auto* deferred = dynamic_cast<DeferredSound*>(&sound_.inner())) deferred->open_now();
    if (user_config()->value(user_key::kNarration, false).toBool()) narration_.set_on(true);

    // The catalogue is loaded now: each later window takes its captions as it is created.
    const auto captioned = [](auto* window) {
        guarded(nullptr, [&] { window->apply_captions(); });
        return window;
    };
    session_.game_screen = captioned(create<GameScreen>());
    session_.item_popup = captioned(create<ItemPopup>());
    session_.backpack = captioned(create<BackpackWindow>());
    session_.game_menu = captioned(create<GameMenu>());
    session_.save_load = captioned(create<SaveLoadWindow>());
    session_.message_window = captioned(create<MessageWindow>());
    session_.settings_window = captioned(create<SettingsWindow>());
    session_.dialog_window = captioned(create<DialogWindow>());
    keyboard_ = std::make_unique<KeyboardControl>(session_);
}

Program::~Program() {
    after_first_paint_.reset();
    session_.finish_start_up = nullptr;
    keyboard_.reset();
    // Later windows first, while the game and the sound they point at still exist.
    session_.main_menu = nullptr;
    session_.game_screen = nullptr;
    session_.item_popup = nullptr;
    session_.backpack = nullptr;
    session_.game_menu = nullptr;
    session_.save_load = nullptr;
    session_.message_window = nullptr;
    session_.settings_window = nullptr;
    session_.dialog_window = nullptr;
    while (!windows_.empty()) windows_.pop_back();
}

void Program::end_of_run() {
    guarded(nullptr, [&] {
        auto ctx = session_.context();
        play::end_of_run(ctx);
    });
}

int run_event_loop(QApplication& application, Program& program) {
    QuitOnSignals quit_on_signals;
    const int status = application.exec();
    program.end_of_run();
    return status;
}

int run_app(int argc, char** argv, const std::filesystem::path& game_folder, const SoundFactory& open_sound,
            const std::filesystem::path& transcript, const NarratorFactory& open_narrator,
            const std::filesystem::path& record, const FontsRead& fonts_read) {
    if (!has_display()) {
        std::fprintf(stderr, "zorvanka: no display to open windows on (neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM is set); try `zorvanka play` to play in the terminal\n");
        return 1;
    }
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    // Qt reads the font configuration when it first draws text; until the executable's reading of
    // it has ended, nothing here draws any.
    const auto await_fonts = [&] {
        if (fonts_read) fonts_read();
    };
    // Qt fills its font database when the first text is drawn, the main menu's; a second core
    // fills it while the menu reads the game and its icons (the database takes its own lock).
    std::jthread fill_font_database([&] {
        await_fonts();
        QFontDatabase::families();
    });
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) set_documents_folder(documents.toStdString());

    const std::filesystem::path folder = game_to_open(
        game_folder,
        [&](const QString& start) {
            await_fonts();
            return choose_folder_in_dialog(start);
        },
        [&](const QString& message) {
            await_fonts();
            complain_in_message_box(message);
        });
    if (folder.empty()) return 0;  // the player chose no game
    remember_game(folder);

    await_fonts();
    Program program(folder, open_sound, transcript, StartUp::menu_first, open_narrator, record);
    QObject::connect(&program.main_menu(), &MainMenu::closed, &application, &QApplication::quit);
    ExitAtFirstPaint first_paint;
    if (std::getenv("ZORVANKA_EXIT_AT_FIRST_PAINT") != nullptr) program.main_menu().installEventFilter(&first_paint);
    program.main_menu().show();
    return run_event_loop(application, program);
}

}  // namespace zorvanka::screens
