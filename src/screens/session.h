// What every window of the Qt front end shares: the game, the sound layer, the front end,
// the icon set and the nine windows; plus the error boundary of event handlers.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/database.h"
#include "engine/errors.h"
#include "engine/frontend.h"
#include "engine/script.h"
#include "engine/sound.h"

class QWidget;

namespace zorvanka::play {
class NarratorFrontend;
}
namespace zorvanka::solve {
class Recorder;
}

namespace zorvanka::screens {

class IconSet;
class MainMenu;
class GameScreen;
class ItemPopup;
class BackpackWindow;
class GameMenu;
class SaveLoadWindow;
class MessageWindow;
class SettingsWindow;
class DialogWindow;
class KeyboardControl;

// The sound layer is opened during the main menu's start-up, after the settings are read,
// but the windows hold a reference from the start: they all talk to this forwarder.
class SoundSwitch final : public Sound {
public:
    void replace(std::unique_ptr<Sound> inner) { inner_ = inner ? std::move(inner) : std::make_unique<SilentSound>(); }
    Sound& inner() { return *inner_; }

    bool open_audio() override { return inner_->open_audio(); }
    void add_effect(const std::filesystem::path& file) override { inner_->add_effect(file); }
    bool load_effects() override { return inner_->load_effects(); }
    void play_effect(std::uint8_t n) override { inner_->play_effect(n); }
    std::uint8_t effect_count() const override { return inner_->effect_count(); }
    bool load_music(const std::filesystem::path& file) override { return inner_->load_music(file); }
    void start_music() override { inner_->start_music(); }
    void halt_music() override { inner_->halt_music(); }
    bool music_playing() const override { return inner_->music_playing(); }
    void free_music() override { inner_->free_music(); }
    void free_sounds() override { inner_->free_sounds(); }
    void close_audio() override { inner_->close_audio(); }

private:
    std::unique_ptr<Sound> inner_ = std::make_unique<SilentSound>();
};

// Every window is built as `Window(Session&)`, a top-level widget, and reads and writes the
// game only through this. A window pointer is null until that window has been created.
struct Session {
    Game& game;
    SoundSwitch& sound;
    Frontend& frontend;  // the Qt front end (QtFrontend)
    IconSet& icons;

    MainMenu* main_menu = nullptr;
    GameScreen* game_screen = nullptr;
    ItemPopup* item_popup = nullptr;
    BackpackWindow* backpack = nullptr;
    GameMenu* game_menu = nullptr;
    SaveLoadWindow* save_load = nullptr;
    MessageWindow* message_window = nullptr;
    SettingsWindow* settings_window = nullptr;
    DialogWindow* dialog_window = nullptr;
    KeyboardControl* keyboard = nullptr;  // the key table's filter, once the windows exist
    // Builds the windows after the main menu and opens the sound device, if not done yet: a
    // click on the menu before its first paint has been followed up needs them.
    std::function<void()> finish_start_up = nullptr;
    play::NarratorFrontend* narration = nullptr;  // reads texts aloud when on (F2)

    // --record: the walkthrough the player's actions are written to (recording.h); else null.
    solve::Recorder* recorder = nullptr;
    ScriptObserver* observer = nullptr;  // the recorder, which watches for the game's end

    ScriptContext context() { return ScriptContext{game, frontend, sound, observer}; }
};

// The application's standard error report: a message box with the error's text (a data
// error names its file and line). Defined in session.cpp.
void show_error(QWidget* parent, const std::string& message);

// Runs one event handler's work; an error from the engine or the play layer ends that work
// at the step reached, is shown once, and the program goes on.
template <typename Action>
void guarded(QWidget* parent, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const DataFileError& e) {
        // Line 0 stands for the file as a whole (missing, unreadable): no line to name.
        show_error(parent, e.line() == 0 ? e.file() + ": " + e.message() : std::string(e.what()));
    } catch (const std::exception& e) {
        show_error(parent, e.what());
    }
}

// A window's pictures are read when it first opens, not at start, so that a window never opened
// costs nothing. Runs `load` the first time only; an error is shown then, once, and the window
// opens without the pictures it did not get.
class FirstOpening {
public:
    template <typename Load>
    void load(QWidget* parent, Load&& pictures) {
        if (done_) return;
        done_ = true;
        guarded(parent, std::forward<Load>(pictures));
    }

private:
    bool done_ = false;
};

}  // namespace zorvanka::screens
