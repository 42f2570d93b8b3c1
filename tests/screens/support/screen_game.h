// A small game with pictures, written by the test, run through the real windows offscreen;
// and helpers to close modal windows from a timer and to read pixels of a window.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include "screens/app.h"
#include "support/fixture.h"
#include "support/recording.h"

class QWidget;

namespace zorvanka::testing {

// Colours of the fixture's pictures, so that a pixel tells which picture landed there.
namespace colours {
inline const QColor key(255, 0, 255);            // transparent background of icons
inline const QColor room_area(200, 0, 0);        // hall.bmp inside (0,0)-(576,324)
inline const QColor room_corner(0, 200, 0);      // hall.bmp's 32 x 32 top-left square
inline const QColor room_outside(0, 0, 200);     // hall.bmp outside the shown area
inline const QColor cellar(0, 120, 120);
inline const QColor text_panel(48, 32, 16);      // back5.bmp
inline const QColor message_back(224, 208, 160); // back4.bmp
inline const QColor lamp(255, 255, 0);
inline const QColor statue(128, 128, 128);
inline const QColor key_item(255, 128, 0);
inline const QColor guard_portrait(90, 60, 30);
inline const QColor guard_icon(30, 160, 200);
// Direction icons 1..6: the centre square of each.
QColor direction(int d);
}  // namespace colours

// The data files (every message reads "M<n>") and the pictures.
std::map<std::string, std::string> screen_game_files();
void write_screen_game_pictures(const TempFolder& folder);
// A BMP of that size filled with `fill`; `paint` may draw more on it.
void write_picture(const TempFolder& folder, const std::string& relative, QSize size, const QColor& fill,
                   const std::function<void(QImage&)>& paint = {});

struct ClientSettings {
    bool fullscreen = false;
    bool intro = false;
    bool sfx = true;
    bool staticicons = false;

    // The defaults in full screen, or windowed.
    static ClientSettings with_fullscreen(bool on) {
        ClientSettings settings;
        settings.fullscreen = on;
        return settings;
    }
};

// Fresh documents and configuration folders in place of the user's, for the object's lifetime,
// with the settings file written: every other preference at its default.
struct UserFolders {
    explicit UserFolders(ClientSettings settings = {});

    TempFolder documents;
    ScopedEnv documents_env;
    TempFolder config;  // the user's configuration folder, empty
    ScopedEnv config_env;
};

// Files of the fixture game replaced or added (a picture too), by their path in the game folder.
using FileChanges = std::vector<std::pair<std::string, std::string>>;
// The fixture game's data files and pictures, with `changes` replacing or adding files.
void write_screen_game(const TempFolder& folder, const FileChanges& changes = {});

// The whole program on a fixture game: the nine windows, a recording sound.
class ScreenGame : public UserFolders {
public:
    explicit ScreenGame(std::initializer_list<FileChanges::value_type> changes = {}, ClientSettings settings = {})
        : ScreenGame(FileChanges(changes), settings) {}
    explicit ScreenGame(const FileChanges& changes, ClientSettings settings = {});
    ~ScreenGame();

    TempFolder folder;
    Journal journal;
    std::unique_ptr<screens::Program> program;

    Game& game() { return program->game(); }
    screens::Session& session() { return program->session(); }
    bool journal_has(const std::string& line) const;
    // The main menu's new-game button, clicked.
    void start_new_game();
};

// Watches for modal windows and closes them: the message window through its close label, an
// error box through its button. Keeps what each showed.
class ModalCloser : public QObject {
public:
    ModalCloser();
    struct Seen {
        QString kind;   // "message" or "error"
        QString text;   // the error's text; empty for a message window
        QImage picture; // what the window showed
    };
    std::vector<Seen> seen;
    // Runs while the window is open, before it is closed.
    std::function<void(QWidget&)> while_open;

private:
    void poll();
    QTimer timer_;
};

// A key pressed on a window, as a player types it.
void key(QWidget* window, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The items-strip slot (1..8) showing thing `id`; 0 when none shows it.
int strip_slot(const Game& game, std::string_view id);
// The number key that picks the items-strip entry showing thing `id`; 0 when none shows it.
int strip_key(const Game& game, std::string_view id);

// The pixel at a point of a widget, as the widget draws itself.
QColor pixel(QWidget& widget, QPoint at);
// The colour is within a few steps of the expected one in every channel.
bool near(const QColor& actual, const QColor& expected, int tolerance = 8);

}  // namespace zorvanka::testing
