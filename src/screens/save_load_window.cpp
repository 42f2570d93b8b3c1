// The save/load screen's controls and handlers; saving and loading are the play layer's.
#include "screens/save_load_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/sound.h"
#include "play/menus.h"
#include "screens/companion_window.h"
#include "screens/data_text.h"
#include "screens/game_menu.h"
#include "screens/icon_set.h"
#include "screens/picture_box.h"
#include "screens/widgets.h"

namespace zorvanka::screens {

namespace {

constexpr int kWidth = 515;
constexpr int kHeight = 360;
constexpr int kEntryHeight = 22;

QString file_name_text(const std::string& name) { return QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())); }
std::string file_name_bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

SaveLoadWindow::SaveLoadWindow(Session& session)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("saveLoadWindow"));
    setWindowTitle(QStringLiteral("Save/Load"));
    setModal(true);
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);

    picture_ = make_picture_box(this, "saveLoadPicture", {0, 0, kWidth, kHeight});

    title_label_ = make_label(this, "titleLabel", {152, 16}, arial(16, false), Qt::yellow);
    set_caption(*title_label_, QStringLiteral("Nahrať/uložiť aktuálnu pozíciu v hre"));

    name_box_ = new QLineEdit(this);
    name_box_->setObjectName(QStringLiteral("nameBox"));
    name_box_->setGeometry(16, 48, 256, 30);
    name_box_->setFont(arial(19, false));
    name_box_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: #800000; border: 1px solid #404040; }"));

    saves_list_ = new QListWidget(this);
    saves_list_->setObjectName(QStringLiteral("savesList"));
    saves_list_->setGeometry(16, 80, 257, 224);
    saves_list_->setFont(arial(19, false));
    saves_list_->setUniformItemSizes(true);
    saves_list_->setStyleSheet(QStringLiteral(
        "QListWidget { background: black; color: red; border: 1px solid #404040; }"
        "QListWidget::item { height: 22px; }"
        "QListWidget::item:selected { background: #800000; color: yellow; }"));
    // Reached by Tab only, so a click on it acts exactly as before.
    saves_list_->setFocusPolicy(Qt::TabFocus);

    load_button_ = make_menu_button(this, "loadButton", {312, 48});
    save_button_ = make_menu_button(this, "saveButton", {312, 96});
    back_button_ = make_menu_button(this, "backButton", {312, 256});
    load_button_->setText(QStringLiteral("Nahraj"));
    save_button_->setText(QStringLiteral("Ulož"));
    back_button_->setText(QStringLiteral("Nazad do hry"));
    load_button_->setToolTip(QStringLiteral("Nahraj uloženú pozíciu"));
    save_button_->setToolTip(QStringLiteral("Ulož aktuálnu pozíciu"));
    back_button_->setToolTip(QStringLiteral("Zatvor"));

    connect(saves_list_, &QListWidget::itemClicked, this, &SaveLoadWindow::entry_clicked);
    connect(saves_list_, &QListWidget::itemDoubleClicked, this, &SaveLoadWindow::entry_double_clicked);
    // Moving through the list by keys names the entry in the box, as a click does.
    connect(saves_list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && saves_list_->hasFocus()) name_box_->setText(item->text());
    });
    connect(name_box_, &QLineEdit::returnPressed, this, &SaveLoadWindow::enter_pressed);
    connect(load_button_, &QPushButton::clicked, this, &SaveLoadWindow::load_clicked);
    connect(save_button_, &QPushButton::clicked, this, &SaveLoadWindow::save_clicked);
    connect(back_button_, &QPushButton::clicked, this, &SaveLoadWindow::back_clicked);
}

void SaveLoadWindow::apply_captions() {
    const Game& game = session_.game;
    set_caption(*title_label_, from_data(msg(game, 29)));
    load_button_->setText(from_data(msg(game, 30)));
    save_button_->setText(from_data(msg(game, 31)));
    back_button_->setText(from_data(msg(game, 32)));
}

void SaveLoadWindow::open_over(QWidget& opener) {
    bool listed = false;
    guarded(&opener, [&] {
        auto ctx = session_.context();
        const std::vector<std::string> names = play::open_save_load(ctx);
        saves_list_->clear();
        for (const std::string& name : names) {
            auto* entry = new QListWidgetItem(file_name_text(name), saves_list_);
            entry->setSizeHint(QSize(0, kEntryHeight));
        }
        name_box_->setText(file_name_text(play::initial_save_name(names)));
        listed = true;
    });
    if (!listed) return;
    first_opening_.load(&opener, [&] {
        picture_->set_background(load_picture(session_.game, "graph/interface/back1.bmp"));
    });
    centre_on(*this, opener.frameGeometry());
    name_box_->setFocus();
    exec();
}

bool SaveLoadWindow::enter_by_key() {
    QWidget* focus = focusWidget();
    if (focus == saves_list_) {
        QListWidgetItem* item = saves_list_->currentItem();
        if (!item) return false;
        entry_double_clicked(item);
        return true;
    }
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
        return true;
    }
    return false;  // the name box saves on its own Enter
}

void SaveLoadWindow::entry_clicked(QListWidgetItem* item) {
    if (item) name_box_->setText(item->text());
}

void SaveLoadWindow::entry_double_clicked(QListWidgetItem* item) {
    // The first click of the double click has copied the entry already; no sound.
    if (item) name_box_->setText(item->text());
    load(false);
}

void SaveLoadWindow::enter_pressed() {
    // Enter saves, and only when there is a name; with an empty box it only sounds.
    if (name_box_->text().isEmpty()) {
        session_.sound.play_effect(kEffectMenuClick);
        return;
    }
    save();
}

void SaveLoadWindow::load_clicked() { load(true); }

void SaveLoadWindow::save_clicked() { save(); }

void SaveLoadWindow::back_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::close_save_load(ctx, [this] { done(QDialog::Rejected); });
    });
}

void SaveLoadWindow::load(bool click_sound) {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::load_from_screen(ctx, file_name_bytes(name_box_->text()), click_sound, [this] { close_both(); });
    });
}

void SaveLoadWindow::save() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::save_from_screen(ctx, file_name_bytes(name_box_->text()), [this] { close_both(); });
    });
}

void SaveLoadWindow::close_both() {
    done(QDialog::Accepted);
    if (session_.game_menu) session_.game_menu->hide();
}

}  // namespace zorvanka::screens
