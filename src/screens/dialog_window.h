// The dialog window: the speaking character's portrait and name, the line it says, and up to
// five answers from the bottom up; the lowest one also pages through the character's lines.
#pragma once

#include <array>

#include <QWidget>

#include "screens/session.h"
#include "screens/text_drawing.h"

class QLabel;

namespace zorvanka::screens {

class ClickLabel;
class PictureBox;

class DialogWindow : public QWidget {
    Q_OBJECT
public:
    explicit DialogWindow(Session& session);
    void apply_captions();

    // Draws node game.screen.dlgidx at line game.screen.dlgline and shows the window (not
    // modal); the play layer calls it through the front end.
    void show_node();
    // The conversation is over: the window hides.
    void close_conversation();

    // Keyboard: answer k (1..5) as a click on its label, when that label is offered.
    bool choose_answer(int k);
    // Keyboard: the next line as a click on the lowest label; on the last line only when that
    // label offers no choice (it reads "go on"), so a page key never picks an answer by itself.
    bool turn_page();

    PictureBox* picture() const { return picture_; }
    PictureBox* portrait() const { return portrait_; }
    QLabel* speaker_label() const { return speaker_label_; }
    // Large text longer than its place above the answers: moves it by `rows` rows.
    bool scroll_text(int rows);
    const TextLayout& text_layout() const { return text_layout_; }
    int text_scroll() const { return text_scroll_; }
    // The window's rows the character's line may take (from its top to the answers).
    int line_top() const;
    int line_bottom() const;
    // Answer label n (1..5); label 5 is the lowest and shows option 1.
    ClickLabel* answer_label(int n) const { return answerLabels_.at(static_cast<std::size_t>(n)); }

private:
    void layout_labels();
    void draw_line();
    // On the desktop, leaving the game screen's strips free where there is room.
    void place();
    void answer_clicked(int label);

    Session& session_;
    PictureBox* picture_;
    PictureBox* portrait_;
    QLabel* speaker_label_;
    std::array<ClickLabel*, 6> answerLabels_{};  // [1..5]
    bool large_ = false;      // large text when the node was drawn
    TextLayout text_layout_;  // the line as large text lays it out; no rows otherwise
    int text_scroll_ = 0;
    QImage background_;
};

}  // namespace zorvanka::screens
