// The backpack: the carried items in a 6 x 4 grid with a frame on the selected one, and use,
// examine, drop, throw away and close. Not modal; stays above the game screen.
#pragma once

#include <QWidget>

#include <array>

#include "screens/session.h"

class QLabel;
class QToolButton;

namespace zorvanka::screens {

class PictureBox;
class StripEntry;

class BackpackWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackpackWindow(Session& session);
    void apply_captions();

    // The game screen's backpack button: click, centred on the game screen, selection on the
    // first cell, drawn and shown.
    void open();
    // Draws the grid, the frame and both labels from game.screen's backpack lists.
    void redraw();
    // Keyboard: moves the selection frame by `step` cells (1 right, -1 left, 6 down, -6 up) as a
    // click on that cell would; false when nothing is carried or the step leaves the items.
    bool move_selection(int step);

    PictureBox* picture() const { return picture_; }
    QLabel* title_label() const { return title_label_; }
    QLabel* name_label() const { return name_label_; }
    QLabel* score_label() const { return score_label_; }
    QToolButton* use_button() const { return use_button_; }
    QToolButton* examine_button() const { return examine_button_; }
    QToolButton* drop_button() const { return drop_button_; }
    QToolButton* throw_button() const { return throw_button_; }
    QToolButton* close_button() const { return close_button_; }
    // Cell k (1..24) of the grid as screen readers list it.
    StripEntry* cell_entry(int k) const { return cell_entries_.at(static_cast<std::size_t>(k)); }

private:
    void grid_released(int x, int y);
    void use_clicked();
    void examine_clicked();
    void drop_clicked();
    void throw_clicked();
    void close_clicked();

    Session& session_;
    FirstOpening first_opening_;
    PictureBox* picture_;
    QLabel* title_label_;
    QLabel* name_label_;
    QLabel* score_label_;
    QToolButton* use_button_;
    QToolButton* examine_button_;
    QToolButton* drop_button_;
    QToolButton* throw_button_;
    QToolButton* close_button_;
    std::array<StripEntry*, 25> cell_entries_{};  // [1..24], one per cell of the grid
};

}  // namespace zorvanka::screens
