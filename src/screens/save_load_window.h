// The save/load screen: the saves folder's entries (name, time, room, score) newest first with
// the selected one's thumbnail, a name box, and load, save and back. Modal; saving over a save
// and loading a save from other data ask first; a save or load that cannot be done is reported
// and the game goes on unchanged.
#pragma once

#include <QDialog>

#include "screens/session.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zorvanka::screens {

class PictureBox;

class SaveLoadWindow : public QDialog {
    Q_OBJECT
public:
    explicit SaveLoadWindow(Session& session);
    void apply_captions();

    // Menu click, the list read from the saves folder, centred on the opener, shown modally;
    // returns when the window has closed.
    void open_over(QWidget& opener);

    // Keyboard Enter: in the name box it saves (the box's own Enter), on the list it loads the
    // chosen entry as a double click does, on a button it presses it.
    bool enter_by_key();

    QLabel* title_label() const { return title_label_; }
    QLineEdit* name_box() const { return name_box_; }
    QListWidget* saves_list() const { return saves_list_; }
    QPushButton* load_button() const { return load_button_; }
    QPushButton* save_button() const { return save_button_; }
    QPushButton* back_button() const { return back_button_; }
    QLabel* thumbnail() const { return thumbnail_; }

    // The list's item roles: the line under the name, and the thumbnail (a QImage, null if none).
    static constexpr int kDetailsRole = Qt::UserRole + 1;
    static constexpr int kThumbnailRole = Qt::UserRole + 2;

private:
    void entry_clicked(QListWidgetItem* item);
    void entry_selected(QListWidgetItem* item);
    // Whether the player agrees to save over `name`, when a save of that name exists.
    bool may_save_over(const QString& name);
    // Whether the player wants `name` loaded although it was saved with other data.
    bool may_load(const QString& name);
    void entry_double_clicked(QListWidgetItem* item);
    void enter_pressed();
    void load_clicked();
    void save_clicked();
    void back_clicked();
    void load(bool click_sound);
    void save();
    // Closes this window and the in-game menu behind it.
    void close_both();

    Session& session_;
    FirstOpening first_opening_;
    PictureBox* picture_;
    QLabel* title_label_;
    QLineEdit* name_box_;
    QListWidget* saves_list_;
    QPushButton* load_button_;
    QPushButton* save_button_;
    QPushButton* back_button_;
    QLabel* thumbnail_;
};

}  // namespace zorvanka::screens
