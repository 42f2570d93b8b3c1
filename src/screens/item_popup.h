// The room-item popup: an item's or a character's picture and name with examine, take or
// talk, and close; opened by a release over the game screen's items strip.
#pragma once

#include <QWidget>

#include "screens/session.h"

class QLabel;
class QToolButton;

namespace zorvanka::screens {

class PictureBox;

class ItemPopup : public QWidget {
    Q_OBJECT
public:
    explicit ItemPopup(Session& session);
    void apply_captions();

    // A release at (x, y) of the items strip: the click sounds; over an entry the popup fills
    // with it and opens beside the game screen's corner, over an empty slot nothing else.
    void open_from_strip(int x, int y);

    PictureBox* picture() const { return picture_; }
    QLabel* name_label() const { return name_label_; }
    QToolButton* examine_button() const { return examine_button_; }
    QToolButton* take_or_talk_button() const { return take_or_talk_button_; }
    QToolButton* close_button() const { return close_button_; }

private:
    void examine_clicked();
    void take_or_talk_clicked();
    void close_clicked();

    Session& session_;
    FirstOpening first_opening_;
    PictureBox* picture_;
    QLabel* name_label_;
    QToolButton* examine_button_;
    QToolButton* take_or_talk_button_;
    QToolButton* close_button_;
};

}  // namespace zorvanka::screens
