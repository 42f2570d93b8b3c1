// The settings screen's controls and handlers; writing the file is the play layer's.
#include "screens/settings_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>

#include "play/menus.h"
#include "screens/companion_window.h"
#include "screens/data_text.h"
#include "screens/recording.h"

namespace zorvanka::screens {

namespace {

// The window's fixed size; fit_caption may widen boxes but never the window.
constexpr int kWidth = 368;
constexpr int kHeight = 254;

QCheckBox* make_box(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

// With autoDefault off, the button does not take the default-button role when it gets focus.
QPushButton* make_button(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

// A caption longer than its box's design width would be cut off: the box grows to the right.
void fit_caption(QCheckBox& box) {
    // The box only ever widens. A design width of 78 with a caption needing 95 gives 95; a caption
    // needing 60 keeps 78.
    box.resize(std::max(box.width(), box.sizeHint().width()), box.height());
}

}  // namespace

// The title bar shows only the title and the close button; CustomizeWindowHint drops the other
// default buttons.
SettingsWindow::SettingsWindow(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(QStringLiteral("Nastavenia"));
    setFixedSize(kWidth, kHeight);

    intro_box_ = make_box(this, "introBox", {16, 24, 78, 19}, "Povol intro");
    sound_box_ = make_box(this, "soundBox", {16, 49, 72, 19}, "Povol SFX");
    fullscreen_box_ = make_box(this, "fullscreenBox", {16, 101, 100, 19}, "Celá obrazovka");
    setscreen_box_ = make_box(this, "setscreenBox", {16, 125, 348, 19},
                              "Nastav obrazovku [ak nie je použité full HD nastavenie obrazu]");
    staticicons_box_ = make_box(this, "staticiconsBox", {19, 168, 150, 19}, "Statické ikony pre pohyb");
    close_button_ = make_button(this, "closeButton", {104, 216, 75, 25}, "Zatvoriť");
    save_button_ = make_button(this, "saveButton", {192, 216, 75, 25}, "Uložiť");
    // Stored and restored only: nothing reads it, so it cannot be changed here.
    setscreen_box_->setEnabled(false);

    // The Tab chain runs close, intro, SFX, fullscreen, screen, save, then static icons, whatever
    // the order of creation.
    setTabOrder(close_button_, intro_box_);
    setTabOrder(intro_box_, sound_box_);
    setTabOrder(sound_box_, fullscreen_box_);
    setTabOrder(fullscreen_box_, setscreen_box_);
    setTabOrder(setscreen_box_, save_button_);
    setTabOrder(save_button_, staticicons_box_);

    connect(close_button_, &QPushButton::clicked, this, &SettingsWindow::close_clicked);
    connect(save_button_, &QPushButton::clicked, this, &SettingsWindow::save_clicked);
}

void SettingsWindow::apply_captions() {
    const Game& game = session_.game;
    // The window title, box and button captions come from data messages 22 to 28 and 71; each box
    // is then widened to fit its new caption.
    setWindowTitle(from_data(msg(game, 22)));
    intro_box_->setText(from_data(msg(game, 23)));
    sound_box_->setText(from_data(msg(game, 24)));
    fullscreen_box_->setText(from_data(msg(game, 25)));
    setscreen_box_->setText(from_data(msg(game, 26)));
    staticicons_box_->setText(from_data(msg(game, 71)));
    save_button_->setText(from_data(msg(game, 27)));
    close_button_->setText(from_data(msg(game, 28)));
    for (QCheckBox* box : {intro_box_, sound_box_, fullscreen_box_, setscreen_box_, staticicons_box_}) fit_caption(*box);
}

// The boxes show the settings open_settings returns. If it throws, guarded reports the error over
// the opener and the window is not shown. The window is not modal; keep_above keeps it over the
// opener.
void SettingsWindow::open_over(QWidget& opener) {
    guarded(&opener, [&] {
        auto ctx = session_.context();
        const Settings settings = play::open_settings(ctx);
        intro_box_->setChecked(settings.intro);
        sound_box_->setChecked(settings.sfx);
        fullscreen_box_->setChecked(settings.fullscreen);
        setscreen_box_->setChecked(settings.setscreen);
        staticicons_box_->setChecked(settings.staticicons);
        centre_on(*this, opener.frameGeometry());
        keep_above(*this, &opener);
        show();
        raise();
        activateWindow();
    });
}

// The SFX box is rechecked on every showing: it is disabled whenever the nosound switch is set.
void SettingsWindow::showEvent(QShowEvent* event) {
    sound_box_->setEnabled(!session_.game.switches.nosound);
    QWidget::showEvent(event);
}

// The play layer decides the closing and calls back to hide the window.
void SettingsWindow::close_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::close_settings(ctx, [this] { hide(); });
    });
}

// The boxes are read into a fresh Settings. before is copied ahead of save_settings, so
// record_settings can write a set line for each recorded setting the save changed. setscreen has
// no walkthrough word and is never recorded. If save_settings throws, nothing is recorded.
void SettingsWindow::save_clicked() {
    guarded(this, [&] {
        Settings boxes;
        boxes.intro = intro_box_->isChecked();
        boxes.sfx = sound_box_->isChecked();
        boxes.fullscreen = fullscreen_box_->isChecked();
        boxes.setscreen = setscreen_box_->isChecked();
        boxes.staticicons = staticicons_box_->isChecked();
        auto ctx = session_.context();
        const Settings before = session_.game.settings;
        play::save_settings(ctx, boxes, [this] { hide(); });
        record_settings(session_, before);
    });
}

}  // namespace zorvanka::screens
