// The save/load screen's controls and handlers; saving and loading are the play layer's.
#include "screens/save_load_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "engine/sound.h"
#include "play/menus.h"
#include "screens/accessibility.h"
#include "screens/companion_window.h"
#include "screens/data_text.h"
#include "screens/game_menu.h"
#include "screens/icon_set.h"
#include "screens/picture_box.h"
#include "screens/widgets.h"
#include "screens/recording.h"

namespace zorvanka::screens {

namespace {

constexpr int kWidth = 515;
constexpr int kHeight = 360;
// Two lines per save: its name, then when, where and the score.
constexpr int kEntryHeight = 44;
// Between the save and back buttons, beside the list: 3/4 of the saved 192 x 144.
constexpr QRect kThumbnailPlace(328, 148, 144, 108);
// The unselected save name is drawn in kNameColour, the line under it in kDetailsColour, and a
// selected row gets kSelectedBackground behind a yellow name.
const QColor kNameColour(0xFF, 0x30, 0x30);
const QColor kDetailsColour(0xC0, 0xC0, 0xC0);
const QColor kSelectedBackground(0x80, 0x00, 0x00);

// Draws a save's row: the name in the list's red (yellow when selected), the details under it.
class SaveRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each row is 44 pixels high and inset by 4 at the sides and 1 at top and bottom. The name's
    // baseline sits one ascent below the top, so it hugs the top edge. The details' baseline sits
    // one descent above the bottom, so they hug the bottom edge. Both lines are cut with an
    // ellipsis at the inset width. save and restore keep this row's font and pen from carrying
    // over to the next row painted.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? kSelectedBackground : QColor(Qt::black));
        const QRect text = option.rect.adjusted(4, 1, -4, -1);
        painter->setFont(arial(19, false));
        painter->setPen(selected ? QColor(Qt::yellow) : kNameColour);
        const QFontMetrics name_metrics(painter->font());
        painter->drawText(text.left(), text.top() + name_metrics.ascent(),
                          name_metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        painter->setFont(arial(13, false));
        painter->setPen(kDetailsColour);
        const QFontMetrics details_metrics(painter->font());
        painter->drawText(text.left(), text.bottom() - details_metrics.descent(),
                          details_metrics.elidedText(index.data(SaveLoadWindow::kDetailsRole).toString(), Qt::ElideRight,
                                                     text.width()));
        painter->restore();
    }
    // Width 0 lets the list stretch each row across its width; the fixed height matches the items'
    // own size hint and setUniformItemSizes.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, kEntryHeight}; }
};

// The time is always shown; the room only when not empty, the score only when present. With a room
// and score 120 this gives "<time> · <room> · score 120"; with neither, the time alone.
QString details_text(const play::SaveRow& row) {
    QStringList parts{QString::fromStdString(row.time)};
    if (!row.room.empty()) parts << from_data(row.room);
    if (row.score) parts << QStringLiteral("score %1").arg(*row.score);
    return parts.join(QStringLiteral(" \u00b7 "));
}

// An empty PNG, or one that does not decode, leaves the image null, and entry_selected then shows
// no thumbnail.
QImage thumbnail_image(const std::vector<std::uint8_t>& png) {
    QImage image;
    if (!png.empty()) image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
    return image;
}

// The same local 8-bit conversion is used in both directions, so a name listed from the folder
// goes back to the play layer as it was read.
QString file_name_text(const std::string& name) { return QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())); }
std::string file_name_bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

// A parentless, frameless dialog; open_over centres it on its opener and runs it modally.
SaveLoadWindow::SaveLoadWindow(Session& session)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("saveLoadWindow"));
    setWindowTitle(QStringLiteral("Save/Load"));
    setModal(true);
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);

    // Created first, the full-window picture stays beneath every later sibling.
    picture_ = make_picture_box(this, "saveLoadPicture", {0, 0, kWidth, kHeight});

    // These built-in captions hold until apply_captions replaces them with data messages 29 to 32.
    title_label_ = make_label(this, "titleLabel", {152, 16}, arial(16, false), Qt::yellow);
    set_caption(*title_label_, QStringLiteral("Nahrať/uložiť aktuálnu pozíciu v hre"));

    name_box_ = new QLineEdit(this);
    name_box_->setObjectName(QStringLiteral("nameBox"));
    name_box_->setGeometry(16, 48, 256, 30);
    name_box_->setFont(arial(19, false));
    // Maroon on black could not be read: the typed name is as bright as the title.
    name_box_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: yellow; border: 1px solid #404040; }"));

    saves_list_ = new QListWidget(this);
    saves_list_->setObjectName(QStringLiteral("savesList"));
    saves_list_->setGeometry(16, 80, 257, 224);
    saves_list_->setFont(arial(19, false));
    // Uniform sizes let the view measure one row for all, which holds because the delegate gives
    // every row the same height.
    saves_list_->setUniformItemSizes(true);
    saves_list_->setStyleSheet(QStringLiteral("QListWidget { background: black; color: red; border: 1px solid #404040; }"));
    // The delegate is parented to the list, so it is deleted with it.
    saves_list_->setItemDelegate(new SaveRowDelegate(saves_list_));
    // Reached by Tab only, so a click on it acts exactly as before.
    saves_list_->setFocusPolicy(Qt::TabFocus);

    thumbnail_ = new QLabel(this);
    thumbnail_->setObjectName(QStringLiteral("thumbnail"));
    thumbnail_->setGeometry(kThumbnailPlace);
    thumbnail_->setAlignment(Qt::AlignCenter);
    thumbnail_->setStyleSheet(QStringLiteral("QLabel { background: black; border: 1px solid #404040; }"));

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
    // Moving through the list by keys names the entry in the box, as a click does; the
    // selected entry's thumbnail shows beside the list.
    connect(saves_list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item, QListWidgetItem*) {
        entry_selected(item);
        // The name is copied only while the list has focus. The setCurrentItem in open_over
        // therefore keeps the initial name. A mouse click, which gives no focus under TabFocus, is
        // handled by entry_clicked instead.
        if (item && saves_list_->hasFocus()) name_box_->setText(item->text());
    });
    connect(name_box_, &QLineEdit::returnPressed, this, &SaveLoadWindow::enter_pressed);
    connect(load_button_, &QPushButton::clicked, this, &SaveLoadWindow::load_clicked);
    connect(save_button_, &QPushButton::clicked, this, &SaveLoadWindow::save_clicked);
    connect(back_button_, &QPushButton::clicked, this, &SaveLoadWindow::back_clicked);
}

// The name box is described by the save button's caption and the list by the load button's, each
// with the title as context.
void SaveLoadWindow::apply_captions() {
    const Game& game = session_.game;
    set_caption(*title_label_, from_data(msg(game, 29)));
    load_button_->setText(from_data(msg(game, 30)));
    save_button_->setText(from_data(msg(game, 31)));
    back_button_->setText(from_data(msg(game, 32)));
    // The name box is what the save button saves under; the list, what the load button loads.
    describe(*name_box_, save_button_->text(), title_label_->text());
    describe(*saves_list_, load_button_->text(), title_label_->text());
}

// The listing runs under guarded. If open_save_load throws, the error is shown over the opener,
// listed stays false, and the window does not open. The background is read on the first opening
// only. exec blocks until done is called by back_clicked or close_both.
void SaveLoadWindow::open_over(QWidget& opener) {
    bool listed = false;
    guarded(&opener, [&] {
        auto ctx = session_.context();
        const std::vector<play::SaveRow> rows = play::open_save_load(ctx);
        saves_list_->clear();
        for (const play::SaveRow& row : rows) {
            auto* entry = new QListWidgetItem(file_name_text(row.name), saves_list_);
            entry->setSizeHint(QSize(0, kEntryHeight));
            entry->setData(kDetailsRole, details_text(row));
            entry->setData(kThumbnailRole, thumbnail_image(row.thumbnail_png));
        }
        // If the suggested name matches an entry exactly (case-sensitive), that entry is selected.
        // Otherwise nothing is selected and the thumbnail is cleared.
        const QString initial = file_name_text(play::initial_save_name(rows));
        name_box_->setText(initial);
        const QList<QListWidgetItem*> found = saves_list_->findItems(initial, Qt::MatchExactly);
        saves_list_->setCurrentItem(found.isEmpty() ? nullptr : found.front());
        entry_selected(saves_list_->currentItem());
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

// Returns whether Enter was handled here. On the list with no current entry, in the name box, or
// anywhere else it returns false.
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

// The picture is scaled to fit inside the frame less its 1-pixel border, 142 x 106, keeping its
// shape. A null item or a null image clears the pixmap.
void SaveLoadWindow::entry_selected(QListWidgetItem* item) {
    describe(*thumbnail_, item ? item->text() : QString());
    const QImage picture = item ? item->data(kThumbnailRole).value<QImage>() : QImage();
    thumbnail_->setPixmap(picture.isNull() ? QPixmap()
                                           : QPixmap::fromImage(picture.scaled(kThumbnailPlace.size() - QSize(2, 2),
                                                                               Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// With no save of that name it answers yes without asking. The question defaults to No, so Enter
// does not overwrite.
bool SaveLoadWindow::may_save_over(const QString& name) {
    if (!play::save_exists(file_name_bytes(name))) return true;
    return QMessageBox::question(this, QStringLiteral("Zorvanka"),
                                 QStringLiteral("A saved game named \"%1\" exists already. Replace it?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// An empty report means nothing differs, and the load goes ahead unasked. Otherwise only the "Load
// anyway" button answers yes; Cancel, the default, and closing the box answer no.
bool SaveLoadWindow::may_load(const QString& name) {
    const std::string report = play::changed_game_report(session_.game, file_name_bytes(name));
    if (report.empty()) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zorvanka"), from_data(report), QMessageBox::NoButton, this);
    box.setInformativeText(QStringLiteral("The game may not go on as it did. Load it anyway?"));
    QPushButton* anyway = box.addButton(QStringLiteral("Load anyway"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return box.clickedButton() == anyway;
}

void SaveLoadWindow::entry_double_clicked(QListWidgetItem* item) {
    // The first click of the double click has copied the entry already; no sound.
    if (item) name_box_->setText(item->text());
    // false: this load plays no click sound, unlike the load button.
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

// The button's load plays the click sound.
void SaveLoadWindow::load_clicked() { load(true); }

void SaveLoadWindow::save_clicked() { save(); }

// The play layer decides whether to close and calls back to reject the dialog, which ends exec in
// open_over.
void SaveLoadWindow::back_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::close_save_load(ctx, [this] { done(QDialog::Rejected); });
    });
}

// An empty name skips the question and is passed on as an empty file with an empty command, so
// recorded runs it without writing a line. On success the play layer calls close_both. If it
// throws, recorded writes nothing after it, and guarded shows the error with the window still
// open.
void SaveLoadWindow::load(bool click_sound) {
    guarded(this, [&] {
        const QString name = name_box_->text();
        if (!name.isEmpty() && !may_load(name)) return;
        auto ctx = session_.context();
        const std::string file = file_name_bytes(name_box_->text());
        recorded(session_, file.empty() ? "" : "load " + file,
                 [&] { play::load_from_screen(ctx, file, click_sound, [this] { close_both(); }); });
    });
}

// Mirrors load: only a non-empty name asks before replacing, and only a non-empty name is recorded
// as "save <name>".
void SaveLoadWindow::save() {
    guarded(this, [&] {
        const QString name = name_box_->text();
        if (!name.isEmpty() && !may_save_over(name)) return;
        auto ctx = session_.context();
        const std::string file = file_name_bytes(name_box_->text());
        recorded(session_, file.empty() ? "" : "save " + file,
                 [&] { play::save_from_screen(ctx, file, [this] { close_both(); }); });
    });
}

// done ends this dialog's exec first; the game menu behind it is hidden only if it has been
// created.
void SaveLoadWindow::close_both() {
    done(QDialog::Accepted);
    if (session_.game_menu) session_.game_menu->hide();
}

}  // namespace zorvanka::screens
