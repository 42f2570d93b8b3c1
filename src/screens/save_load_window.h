// The save/load screen: the saves folder's names, a name box, and load, save and back.
// Modal; a save or load that cannot be done is reported and the game goes on unchanged.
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

private:
    void entry_clicked(QListWidgetItem* item);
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
};

}  // namespace zorvanka::screens
