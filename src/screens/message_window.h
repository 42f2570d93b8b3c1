// The message window: one text block over the message background, modal, closed by its label.
#pragma once

#include <string_view>

#include <QDialog>

#include "screens/session.h"

class QLabel;

namespace zorvanka::screens {

class ClickLabel;
class PictureBox;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageWindow(Session& session);
    void apply_captions();

    // Shows block `block` (drawn with the game's current text colour and size) and returns
    // when the player has closed the window. A non-empty `score_line` is the end-of-game
    // summary's score, shown under the text.
    void show_message(std::string_view block, std::string_view score_line);

    // Keyboard: closes it as its label does.
    void close_message() { close_clicked(); }

    PictureBox* picture() const { return picture_; }
    ClickLabel* close_label() const { return close_label_; }
    QLabel* score_label() const { return score_label_; }

protected:
    // Escape closes it like its label does.
    void reject() override;

private:
    void close_clicked();

    Session& session_;
    PictureBox* picture_;
    QLabel* first_line_;
    QLabel* score_label_;
    QLabel* third_line_;
    ClickLabel* close_label_;
};

}  // namespace zorvanka::screens
