// The main menu's controls, the start-up sequence, and its five buttons.
#include "screens/main_menu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "play/menus.h"
#include "screens/accessibility.h"
#include "screens/data_text.h"
#include "screens/deferred_sound.h"
#include "screens/icon_set.h"
#include "screens/picture_box.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "screens/text_drawing.h"
#include "screens/widgets.h"
#include "screens/recording.h"

namespace zorvanka::screens {

namespace {
// The fixed window size, also used below to centre the window on the primary screen's free area.
constexpr int kWidth = 751;
constexpr int kHeight = 681;
const QColor kBlue(0x00, 0x00, 0xFF);

QPushButton* make_button(QWidget* parent, const char* name, const char* caption, QPoint place) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place.x(), place.y(), 75, 25);
    return button;
}
}  // namespace

MainMenu::MainMenu(Session& session) : session_(session) {
    setObjectName(QStringLiteral("mainMenu"));
    setWindowTitle(QStringLiteral("Zorvanka"));
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Example: a 1920x1040 free area at (0,0) puts the window at ((1920-751)/2, (1040-681)/2)
        // = (584, 179).
        move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
    }

    name_label_ = make_label(this, "nameLabel", {121, 19}, arial(27, true), kBlue);
    author_label_ = make_label(this, "authorLabel", {121, 48}, arial(21, true), kBlue);
    version_label_ = make_label(this, "versionLabel", {656, 53}, arial(16, true), kBlue);

    logo_ = make_picture_box(this, "logo", {137, 88, 90, 90});
    text_box_ = make_picture_box(this, "textBox", {56, 416, 640, 248});

    // These captions stay only until apply_captions replaces them with the game's messages 1 to 5.
    new_game_button_ = make_button(this, "newGameButton", "Nová hra", {16, 88});
    load_button_ = make_button(this, "loadButton", "Nahrať", {16, 144});
    settings_button_ = make_button(this, "settingsButton", "Nastavenia", {16, 176});
    about_button_ = make_button(this, "aboutButton", "O autorovi", {16, 208});
    quit_button_ = make_button(this, "quitButton", "Koniec", {15, 264});
    // Tab goes new game, quit, load, settings, about, which differs from the top-to-bottom order
    // of the buttons on screen.
    setTabOrder(new_game_button_, quit_button_);
    setTabOrder(quit_button_, load_button_);
    setTabOrder(load_button_, settings_button_);
    setTabOrder(settings_button_, about_button_);

    connect(new_game_button_, &QPushButton::clicked, this, &MainMenu::new_game_clicked);
    connect(quit_button_, &QPushButton::clicked, this, &MainMenu::quit_clicked);
    connect(load_button_, &QPushButton::clicked, this, &MainMenu::load_clicked);
    connect(settings_button_, &QPushButton::clicked, this, &MainMenu::settings_clicked);
    connect(about_button_, &QPushButton::clicked, this, &MainMenu::about_clicked);
}

void MainMenu::start_up() {
    // An error thrown inside the guarded block ends the start-up at that step, so the captions,
    // title, labels, logo and text box after it are not set.
    guarded(this, [&] {
        auto ctx = session_.context();
        try {
            // The play layer's start-up comes first because every step below reads the game data
            // it leaves in the session.
            play::start_up(ctx);
        } catch (...) {
            // The music asked for before the error plays while its message is shown, as it
            // would had the device opened at once.
            if (auto* deferred = dynamic_cast<DeferredSound*>(&session_.sound.inner())) deferred->open_now();
            throw;
        }
        apply_captions();
        Game& game = session_.game;
        setWindowTitle(from_data(game.library.name));
        set_caption(*name_label_, from_data(game.library.name));
        set_caption(*author_label_, QStringLiteral("By ") + from_data(game.library.author));
        set_caption(*version_label_, QStringLiteral("v") + from_data(game.library.ver));
        logo_->set_picture(load_picture(game, "graph/interface/glogo.bmp"));
        // The logo's screen-reader description is the game name just set on the name label, so
        // this must follow set_caption.
        describe(*logo_, name_label_->text());
        draw_text_box(play::main_menu_block(game));
    });
}

void MainMenu::apply_captions() {
    const Game& game = session_.game;
    new_game_button_->setText(from_data(msg(game, 1)));
    load_button_->setText(from_data(msg(game, 2)));
    settings_button_->setText(from_data(msg(game, 3)));
    about_button_->setText(from_data(msg(game, 4)));
    quit_button_->setText(from_data(msg(game, 5)));
}

void MainMenu::draw_text_box(const std::string& block) {
    // Blackened first so a shorter block, such as the one toggle_about swaps in, leaves nothing of
    // the one drawn before.
    text_box_->canvas().fill(Qt::black);
    draw_text_block(text_box_->canvas(), 0, 0, block, session_.game);
    text_box_->update();
    // Screen readers are given the same block as text, matching what was just drawn.
    text_box_->set_readable_text(readable_block(session_.game, block));
}

void MainMenu::finish_start_up() {
    // Does nothing when the session has no finish_start_up callback; every button calls this
    // before its own action.
    if (session_.finish_start_up) session_.finish_start_up();
}

void MainMenu::new_game_clicked() {
    finish_start_up();
    guarded(this, [&] {
        auto ctx = session_.context();
        // The play layer's new game runs inside recorded(), tagged "new".
        recorded(session_, "new", [&] { play::new_game(ctx); });
    });
}

void MainMenu::quit_clicked() {
    finish_start_up();
    guarded(this, [&] {
        auto ctx = session_.context();
        play::quit(ctx);
    });
    // The window is closed after the play layer's quit, and closing it emits closed() through
    // closeEvent.
    close();
}

void MainMenu::load_clicked() {
    finish_start_up();
    // Load and settings open their windows centred over the menu; a window the session has not
    // made yet is skipped.
    if (session_.save_load) session_.save_load->open_over(*this);
}

void MainMenu::settings_clicked() {
    finish_start_up();
    if (session_.settings_window) session_.settings_window->open_over(*this);
}

void MainMenu::about_clicked() {
    finish_start_up();
    guarded(this, [&] {
        auto ctx = session_.context();
        // toggle_about returns the block to show, so each click redraws the text box with whatever
        // block it gives.
        draw_text_box(play::toggle_about(ctx));
    });
}

void MainMenu::closeEvent(QCloseEvent* event) {
    // The base handling runs first, then closed() tells listeners the menu has gone.
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace zorvanka::screens
