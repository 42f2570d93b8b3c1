// The fixture game of the window tests and the helpers around it.
#include "screen_game.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "screens/click_label.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "play/game_screen.h"
#include "screens/picture_box.h"
#include "support/window_pictures.h"

namespace zorvanka::testing {

// Index 0 is a default, invalid QColor, so entries 1..6 line up with the direction names in
// write_screen_game_pictures and icon d gets direction(d). The argument is clamped: any d below 0
// returns the invalid entry, and any d above 6 returns entry 6, so direction(9) gives QColor(140,
// 20, 160).
QColor colours::direction(int d) {
    static const QColor kDirections[7] = {
        {}, QColor(10, 40, 250), QColor(20, 250, 40), QColor(250, 40, 20),
        QColor(240, 240, 20), QColor(250, 250, 250), QColor(140, 20, 160)};
    return kDirections[std::clamp(d, 0, 6)];
}

std::map<std::string, std::string> screen_game_files() {
    std::string messages;
    // Builds the message file one line per number, so n = 3 adds "M3\n" and the file ends with
    // "M80\n".
    for (int n = 1; n <= 80; ++n) messages += "M" + std::to_string(n) + "\n";
    return {
        {"game/about.dat", "name Test Game\nauthor Tester\nver 1.2\nstart hall\ndesc intro\n"},
        {"game/items.dat",
         "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n"
         "item statue\nname Statue\ndesc statue_text\ngraph statue\npos hall\nmov no\n"
         "item key\nname Key\ndesc key_text\ngraph key\npos cellar\nmov yes\n"},
        {"game/rooms.dat",
         "room hall\nname Great Hall\ntext hall_text\ngraph hall\npath n e cellar\npath d e cellar\n"
         "room cellar\nname Cellar\ntext cellar_text\ngraph cellar\npath s e hall\npath e e garden\n"
         "room garden\nname Garden\ntext garden_text\ngraph cellar\npath w e cellar\n"},
        {"game/events.dat",
         "event note\nenabled yes\nswitch on_examine_room\nroom hall\nact show_msg hall_note\n"
         "event victory\nenabled yes\nswitch on_enter_room\nroom garden\nact win_game won\n"},
        {"game/texts.dat",
         "total 10\nmax 4\n"
         "txt intro\nHHHHHH\n<br>\nHHHHHH\n<end>\n"
         "txt autor\nBy the tester\n<end>\n"
         "txt hall_text\nA great hall.\nWith a lamp.\n<end>\n"
         "txt cellar_text\nA damp cellar.\n<end>\n"
         "txt garden_text\nFlowers.\n<end>\n"
         "txt hall_note\nHHHHHH\n<br>\nHHHHHH\n<end>\n"
         "txt lamp_text\nA brass lamp.\n<end>\n"
         "txt won\nYou won.\n<end>\n"},
        {"game/NPCs.dat",
         "npc guard\nenabled yes\nauto no\nname Old Guard\ndesc lamp_text\ngraph guard\npos cellar\n"},
        {"game/dialogs.dat", ""},
        {"game/maps.dat", "loc hall 1 1 1\nloc cellar 1 1 2\n"},
        {"msg.txt", messages},
    };
}

// The optional paint callback draws over the filled image before saving. Parent folders are
// created first so that nested paths such as graph/chars/ can be written. A failed save aborts the
// process, so no test runs against a picture that is missing.
void write_picture(const TempFolder& folder, const std::string& relative, QSize size, const QColor& fill,
                   const std::function<void(QImage&)>& paint) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(fill);
    if (paint) paint(picture);
    const auto path = folder.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    if (!picture.save(QString::fromStdString(path.string()), "BMP")) std::abort();
}

namespace {

// An icon: the key colour around a coloured square (8 pixels in from each edge).
void write_icon(const TempFolder& folder, const std::string& relative, const QColor& colour) {
    // The 48 x 48 square covers (8,8)-(55,55), so the centre pixel (32,32) carries `colour` and
    // the corners keep colours::key.
    write_picture(folder, relative, {64, 64}, colours::key, [&](QImage& p) {
        QPainter(&p).fillRect(8, 8, 48, 48, colour);
    });
}

}  // namespace

void write_screen_game_pictures(const TempFolder& folder) {
    write_picture(folder, "graph/interface/glogo.bmp", {90, 90}, QColor(20, 20, 120));
    write_picture(folder, "graph/interface/hlogo.bmp", {74, 42}, QColor(120, 20, 20));
    write_picture(folder, "graph/interface/back4.bmp", {560, 408}, colours::message_back);
    write_picture(folder, "graph/interface/back5.bmp", {592, 408}, colours::text_panel);
    write_picture(folder, "graph/interface/back6.bmp", {962, 80}, QColor(150, 150, 150));
    // The empty entry at index 0 keeps directions[d] in step with colours::direction(d) for d =
    // 1..6.
    const char* directions[] = {"", "n", "s", "w", "e", "hore", "dole"};
    for (int d = 1; d <= 6; ++d)
        write_icon(folder, "graph/interface/" + std::string(directions[d]) + ".bmp", colours::direction(d));
    // The companion windows' backgrounds and buttons.
    for (const char* back : {"back1", "back2", "back3", "back7"})
        write_picture(folder, "graph/interface/" + std::string(back) + ".bmp", {400, 300}, QColor(70, 50, 30));
    // Every button icon gets the same colour, equal to window_colours::button.
    for (const char* button : {"mapa", "batoh", "examine", "options", "pickup", "exit", "drop", "talk", "throw", "use"})
        write_icon(folder, "graph/interface/" + std::string(button) + ".bmp", QColor(60, 60, 200));
    write_icon(folder, "graph/lamp.bmp", colours::lamp);
    write_icon(folder, "graph/statue.bmp", colours::statue);
    write_icon(folder, "graph/key.bmp", colours::key_item);
    // Portrait (0,0)-(128,128) and icon (128,0)-(192,64), each a square on the key colour.
    write_picture(folder, "graph/chars/guard.bmp", {192, 128}, colours::key, [](QImage& p) {
        QPainter painter(&p);
        painter.fillRect(8, 8, 112, 112, colours::guard_portrait);
        painter.fillRect(136, 8, 48, 48, colours::guard_icon);
    });
    // Larger than the area the game screen shows, so that scaling the whole picture shows.
    write_picture(folder, "graph/hall.bmp", {640, 360}, colours::room_outside, [](QImage& p) {
        QPainter painter(&p);
        // colours::room_area's comment puts the shown area at 576 x 324. Scaled by 0.9 to that
        // width, room_area's right edge at 576 would land near x = 518, with room_outside beyond
        // it.
        painter.fillRect(0, 0, 576, 324, colours::room_area);
        painter.fillRect(0, 0, 32, 32, colours::room_corner);
    });
    // Exactly 576 x 324 and a single colour. rooms.dat also gives the garden this picture.
    write_picture(folder, "graph/cellar.bmp", {576, 324}, colours::cellar);
    // Must stay last. It rewrites back1, back2, back3, back7 and the use, drop, throw, exit and
    // talk buttons written above, so their window colours win.
    write_window_pictures(folder);
}

// The ScopedEnv initializers read documents.path() and config.path(). This works only because each
// TempFolder is declared before its ScopedEnv, so it is constructed first.
UserFolders::UserFolders(ClientSettings settings)
    : documents_env("ZORVANKA_DOCUMENTS", documents.path().string()),
      config_env("XDG_CONFIG_HOME", config.path().string()) {
    // Five raw bytes, each 0 or 1, with the fourth fixed at 0. Defaults give 0,0,1,0,0. The
    // explicit length keeps the zero bytes in the written file.
    const char flags[5] = {settings.fullscreen, settings.intro, settings.sfx, false, settings.staticicons};
    documents.write("Zorvanka/oxuclient.cfg", std::string_view(flags, 5));
}

void write_screen_game(const TempFolder& folder, const FileChanges& changes) {
    write_screen_game_pictures(folder);
    auto files = screen_game_files();
    // Changes are applied after the defaults, so an existing name is replaced and a new name is
    // added. Data files are written after the pictures, so a BMP path here overwrites the
    // generated picture.
    for (const auto& [name, content] : changes) files[name] = content;  // a picture too
    for (const auto& [name, content] : files) folder.write(name, content);
}

// The base UserFolders is constructed first, so the environment overrides and settings file exist
// before Program starts. The sound factory ignores its arguments and writes into `journal` through
// `this`.
ScreenGame::ScreenGame(const FileChanges& changes, ClientSettings settings)
    : UserFolders(settings) {
    write_screen_game(folder, changes);
    program = std::make_unique<screens::Program>(
        folder.path(), [this](const Settings&, std::string*) { return std::make_unique<RecordingSound>(journal); });
}

// The program, whose sound holds `journal`, is destroyed while journal, folder and the base
// class's environment overrides still exist.
ScreenGame::~ScreenGame() { program.reset(); }

bool ScreenGame::journal_has(const std::string& line) const {
    // Only an exact whole-line match counts.
    return std::find(journal.begin(), journal.end(), line) != journal.end();
}

void ScreenGame::start_new_game() {
    // Clicks the real button through QTest and returns without waiting for any window to appear.
    QTest::mouseClick(program->main_menu().new_game_button(), Qt::LeftButton);
}

ModalCloser::ModalCloser() {
    connect(&timer_, &QTimer::timeout, this, &ModalCloser::poll);
    // Polls every 5 ms. A timer still fires inside a modal window's nested event loop, which is
    // how a test blocked in exec() gets the window closed.
    timer_.start(5);
}

// Only a visible active modal of the two known kinds is handled; any other modal is left open. The
// picture is grabbed before while_open runs and before closing, so it shows the window as it first
// appeared.
void ModalCloser::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* message = qobject_cast<screens::MessageWindow*>(modal)) {
        seen.push_back({QStringLiteral("message"), {}, message->grab().toImage()});
        if (while_open) while_open(*message);
        QTest::mouseClick(message->close_label(), Qt::LeftButton);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.push_back({QStringLiteral("error"), box->text(), box->grab().toImage()});
        if (while_open) while_open(*box);
        box->done(0);
    }
}

QColor pixel(QWidget& widget, QPoint at) {
    // grab() renders the widget's own painting of a 1 x 1 rectangle, so no real screen is read.
    return widget.grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// Alpha is ignored. With the default tolerance of 8, (200,5,0) is near (200,0,0), but (200,9,0) is
// not.
bool near(const QColor& actual, const QColor& expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

void key(QWidget* window, int k, Qt::KeyboardModifiers modifiers) {
    // Takes an int so computed keys such as strip_key's Qt::Key_0 + k can be passed.
    QTest::keyClick(window, static_cast<Qt::Key>(k), modifiers);
}

int strip_slot(const Game& game, std::string_view id) {
    // Walks slots 1..spotcount in order and returns the first whose entry id matches.
    for (int k = 1; k <= game.screen.spotcount; ++k)
        if (play::strip_entry_id(game, k) == id) return k;
    return 0;
}

int strip_key(const Game& game, std::string_view id) {
    const int k = strip_slot(game, id);
    // Qt's digit keys are consecutive, so slot 3 maps to Qt::Key_3.
    return k == 0 ? 0 : Qt::Key_0 + k;
}

}  // namespace zorvanka::testing
