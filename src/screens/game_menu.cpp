// The in-game menu's controls and handlers; what each button does is the play layer's.
#include "screens/game_menu.h"

#include <QPushButton>
#include <QShowEvent>

#include "play/menus.h"
#include "screens/backpack_window.h"
#include "screens/companion_window.h"
#include "screens/data_text.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/picture_box.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "screens/widgets.h"
#include "screens/recording.h"

namespace zorvanka::screens {

namespace {

constexpr int kWidth = 515;
constexpr int kHeight = 360;

}  // namespace

QPushButton* make_menu_button(QWidget* parent, const char* name, QPoint place) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place.x(), place.y(), 176, 48);
    button->setFont(arial(13, true));
    // Reached by Tab and the arrow keys only, so a click leaves no frame behind.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    // A black caption on a black face could not be read: the face is the grey of a raised
    // button, darker while pressed.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: black; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4e4e4, stop:1 #a8a8a8);"
        " border: 1px solid #202020; border-radius: 2px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, stop:1 #c0c0c0); }"
        "QPushButton:pressed { background: #909090; }"
        "QPushButton:focus { border: 3px solid #ffff00; }"));
    return button;
}

GameMenu::GameMenu(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("gameMenu"));
    setWindowTitle(QStringLiteral("Nastavenia"));
    set_black_background(*this);
    setFont(arial(13, true));
    setFixedSize(kWidth, kHeight);
    hide_with(*this, session_.game_screen);
    // The window itself holds the focus when it opens, so no button shows a frame until a key
    // moves to one.
    setFocusPolicy(Qt::ClickFocus);

    picture_ = make_picture_box(this, "menuPicture", {0, 0, kWidth, kHeight});

    back_button_ = make_menu_button(this, "backButton", {160, 80});
    save_load_button_ = make_menu_button(this, "saveLoadButton", {160, 128});
    settings_button_ = make_menu_button(this, "settingsButton", {160, 176});
    end_button_ = make_menu_button(this, "endButton", {160, 224});
    back_button_->setText(QStringLiteral("Návrat do hry"));
    save_load_button_->setText(QStringLiteral("Uložiť/Nahrať"));
    settings_button_->setText(QStringLiteral("Nastavenia"));
    end_button_->setText(QStringLiteral("Koniec"));

    connect(back_button_, &QPushButton::clicked, this, &GameMenu::back_clicked);
    connect(save_load_button_, &QPushButton::clicked, this, &GameMenu::save_load_clicked);
    connect(settings_button_, &QPushButton::clicked, this, &GameMenu::settings_clicked);
    connect(end_button_, &QPushButton::clicked, this, &GameMenu::end_clicked);
}

void GameMenu::apply_captions() {
    const Game& game = session_.game;
    back_button_->setText(from_data(msg(game, 18)));
    save_load_button_->setText(from_data(msg(game, 19)));
    settings_button_->setText(from_data(msg(game, 20)));
    end_button_->setText(from_data(msg(game, 21)));
}

void GameMenu::open() {
    auto ctx = session_.context();
    play::open_game_menu(ctx);
    // The menu covers the backpack's place: the backpack goes, the menu is in front.
    if (session_.backpack) session_.backpack->hide();
    if (session_.game_screen) centre_on(*this, session_.game_screen->frameGeometry());
    keep_above(*this, session_.game_screen);
    show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void GameMenu::showEvent(QShowEvent* event) {
    // The background is read again at every showing.
    if (!event->spontaneous()) {
        guarded(this, [&] {
            picture_->set_background(load_picture(session_.game, "graph/interface/back1.bmp"));
        });
    }
    QWidget::showEvent(event);
}

void GameMenu::back_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::back_to_game(ctx, [this] { hide(); });
    });
}

void GameMenu::save_load_clicked() {
    if (!session_.save_load) return;
    QWidget* opener = session_.game_screen ? static_cast<QWidget*>(session_.game_screen) : this;
    session_.save_load->open_over(*opener);
}

void GameMenu::settings_clicked() {
    if (!session_.settings_window) return;
    QWidget* opener = session_.game_screen ? static_cast<QWidget*>(session_.game_screen) : this;
    session_.settings_window->open_over(*opener);
}

void GameMenu::end_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        recorded(session_, "leave", [&] { play::leave_game(ctx, [this] { hide(); }); });
    });
}

}  // namespace zorvanka::screens
