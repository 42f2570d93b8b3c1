// The windowed program: the nine windows, created once, and the event loop.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

class QApplication;
class QObject;

#include "engine/database.h"
#include "engine/modules.h"
#include "engine/sound.h"
#include "play/narration.h"
#include "play/transcript.h"
#include "screens/icon_set.h"
#include "screens/keyboard.h"
#include "screens/qt_frontend.h"
#include "screens/session.h"
#include "solve/recorder.h"

namespace zorvanka::screens {

using zorvanka::NarratorFactory;
using zorvanka::SoundFactory;

// When the windows after the main menu are built and the sound device opens.
enum class StartUp {
    all_at_once,  // before the constructor returns
    menu_first,   // right after the main menu's first paint, or at the first click before it
};

// Everything one run of the windows owns. Needs a QApplication.
class Program {
public:
    // Creates the windows in order: main menu (whose creation runs the start-up sequence),
    // game screen, room-item popup, backpack, in-game menu, save/load screen, message window,
    // settings screen, dialog window; each of the later ones then takes its captions. With a
    // `transcript` file, everything the windows show as text is written there too. With
    // menu_first, the sound device and the later windows wait for the menu to be on screen: the
    // calls the start-up makes on the sound layer are replayed in order when the device opens.
    // Narration is switched on with them when the user configuration says so.
    Program(const std::filesystem::path& game_folder, const SoundFactory& open_sound,
            const std::filesystem::path& transcript = {}, StartUp start_up = StartUp::all_at_once,
            const NarratorFactory& open_narrator = {},
            const std::filesystem::path& record = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // However the run ends: a game still on is autosaved.
    void end_of_run();

    Game& game() { return game_; }
    Session& session() { return session_; }
    MainMenu& main_menu() { return *session_.main_menu; }
    GameScreen& game_screen() { return *session_.game_screen; }
    MessageWindow& message_window() { return *session_.message_window; }

    // Opens the sound device and builds the windows after the main menu; runs once.
    void finish_start_up();

private:
    template <typename Window>
    Window* create();
    // The windows' front end, or the transcript in front of it when one is written.
    Frontend& shown_frontend(const std::filesystem::path& transcript);

    Game game_;
    SoundSwitch sound_;
    QtFrontend frontend_;
    std::ofstream transcript_file_;
    std::unique_ptr<play::TranscriptFrontend> transcript_;
    play::NarratorFrontend narration_;  // in front of both: what the play layer talks to
    std::ofstream record_file_;
    std::unique_ptr<solve::Recorder> recorder_;
    IconSet icons_;
    Session session_;
    // Top-level windows have no parent: the program owns them, in creation order.
    std::vector<std::unique_ptr<QWidget>> windows_;
    std::unique_ptr<KeyboardControl> keyboard_;
    bool started_ = false;
    std::unique_ptr<QObject> after_first_paint_;
};

// The event loop of a program whose main menu is shown, until the main menu closes or SIGINT or
// SIGTERM arrives; then end_of_run. Returns the loop's status (0 for a signal too).
int run_event_loop(QApplication& application, Program& program);

// Runs until the main menu closes; returns the exit code. Without any display it says so in
// one line and returns 1.
int run_app(int argc, char** argv, const std::filesystem::path& game_folder, const SoundFactory& open_sound,
            const std::filesystem::path& transcript = {}, const NarratorFactory& open_narrator = {},
            const std::filesystem::path& record = {}, const FontsRead& fonts_read = {});

}  // namespace zorvanka::screens
