// The windows' --record: the shared recorder around the play actions the windows call.
#include "screens/recording.h"

#include "solve/recorder.h"

namespace zorvanka::screens {

namespace {

struct SettingWord {
    const char* word;
    bool Settings::*flag;
};
// The settings a walkthrough can set, as walk names them.
constexpr SettingWord kSettingWords[] = {
    {"fullscreen", &Settings::fullscreen},
    {"intro", &Settings::intro},
    {"sfx", &Settings::sfx},
    {"staticicons", &Settings::staticicons},
};

std::string set_line(const char* word, bool on) { return std::string("set ") + word + (on ? " on" : " off"); }

}  // namespace

void recorded(Session& session, const std::string& command, const std::function<void()>& action) {
    if (session.recorder == nullptr || command.empty()) {
        action();
        return;
    }
    session.recorder->before(session.game);
    action();
    session.recorder->after(session.game, command);
}

void record_settings(Session& session, const Settings& before) {
    if (session.recorder == nullptr) return;
    for (const SettingWord& setting : kSettingWords)
        if (session.game.settings.*setting.flag != before.*setting.flag)
            session.recorder->write(set_line(setting.word, session.game.settings.*setting.flag));
}

void record_start(Session& session) {
    if (session.recorder == nullptr) return;
    session.recorder->write("# Recorded by the windows (zorvanka --record).");
    // A new game runs the start events only with the intro on; the exits strip follows the icons.
    session.recorder->write(set_line("intro", session.game.settings.intro));
    session.recorder->write(set_line("staticicons", session.game.settings.staticicons));
}

}  // namespace zorvanka::screens
