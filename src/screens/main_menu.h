// The main menu: the program's main window; its creation runs the start-up sequence.
#pragma once

#include <QWidget>

#include "screens/session.h"

class QLabel;
class QPushButton;

namespace zorvanka::screens {

class PictureBox;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(Session& session);

    // Settings, sound, the game data, the icon set, captions, logo and text box. An error
    // stops it at that step; it is reported and the menu stays as far as it got.
    void start_up();
    void apply_captions();

    QPushButton* new_game_button() const { return new_game_button_; }
    QPushButton* quit_button() const { return quit_button_; }
    QPushButton* load_button() const { return load_button_; }
    QPushButton* settings_button() const { return settings_button_; }
    QPushButton* about_button() const { return about_button_; }
    PictureBox* text_box() const { return text_box_; }
    QLabel* name_label() const { return name_label_; }
    QLabel* author_label() const { return author_label_; }
    QLabel* version_label() const { return version_label_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void draw_text_box(const std::string& block);
    void finish_start_up();
    void new_game_clicked();
    void quit_clicked();
    void load_clicked();
    void settings_clicked();
    void about_clicked();

    Session& session_;
    QLabel* name_label_;
    QLabel* author_label_;
    QLabel* version_label_;
    PictureBox* logo_;
    PictureBox* text_box_;
    QPushButton* new_game_button_;
    QPushButton* load_button_;
    QPushButton* settings_button_;
    QPushButton* about_button_;
    QPushButton* quit_button_;
};

}  // namespace zorvanka::screens
