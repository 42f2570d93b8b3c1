// The in-game menu: back to the game, save/load, settings, and end the game.
#pragma once

#include <QWidget>

#include "screens/session.h"

class QPushButton;

namespace zorvanka::screens {

class PictureBox;

// The text buttons of the in-game menu and the save/load screen: 176 x 48, Arial bold 13,
// black caption on a grey face.
QPushButton* make_menu_button(QWidget* parent, const char* name, QPoint place);

class GameMenu : public QWidget {
    Q_OBJECT
public:
    explicit GameMenu(Session& session);
    void apply_captions();

    // The game screen's options button: click, centred on the game screen, shown (not modal).
    void open();

    PictureBox* picture() const { return picture_; }
    QPushButton* back_button() const { return back_button_; }
    QPushButton* save_load_button() const { return save_load_button_; }
    QPushButton* settings_button() const { return settings_button_; }
    QPushButton* end_button() const { return end_button_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void back_clicked();
    void save_load_clicked();
    void settings_clicked();
    void end_clicked();

    Session& session_;
    PictureBox* picture_;
    QPushButton* back_button_;
    QPushButton* save_load_button_;
    QPushButton* settings_button_;
    QPushButton* end_button_;
};

}  // namespace zorvanka::screens
