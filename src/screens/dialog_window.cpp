// The dialog window's controls and drawing; what a node shows and what an answer does are the
// play layer's.
#include "screens/dialog_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "play/dialog.h"
#include "play/layout.h"
#include "screens/accessibility.h"
#include "screens/click_label.h"
#include "screens/data_text.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/picture_box.h"
#include "screens/text_drawing.h"
#include "screens/user_config.h"
#include "screens/widgets.h"
#include "screens/recording.h"

namespace zorvanka::screens {

namespace {

constexpr int kWidth = 770;
constexpr int kHeight = 405;
constexpr QPoint kPortraitPlace{24, 32};
constexpr int kPortraitSize = 128;
constexpr int kLineX = 150;
constexpr int kLineY = 10;
constexpr int kLargeAnswerPitch = 30;  // 1.5 times the 20 pixels between answers, at least

}  // namespace

// Unlike the backpack, this window is not tied to the game screen with hide_with.
DialogWindow::DialogWindow(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("dialogWindow"));
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);

    picture_ = make_picture_box(this, "dialogPicture", {0, 0, kWidth, kHeight});

    portrait_ = make_picture_box(this, "portrait", {kPortraitPlace, QSize(kPortraitSize, kPortraitSize)});

    speaker_label_ = make_label(this, "speakerLabel", {168, 32}, times(19, false, Slant::italic), Qt::red);

    // Labels go in answerLabels_ at 1 to 5, slot 0 unused; each click passes its label number,
    // which answer_clicked turns into an option.
    for (int n = 1; n <= 5; ++n) {
        auto* label = new ClickLabel(this);
        label->setObjectName(QStringLiteral("answerLabel%1").arg(n));
        style_label(*label, {5, 0}, times(19, true), Qt::yellow);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickLabel::clicked, this, [this, n] { answer_clicked(n); });
        answerLabels_[static_cast<std::size_t>(n)] = label;
    }
    layout_labels();
    // One notch forward gives -2 rows, moving the text two rows toward its start, clamped at 0 by
    // scroll_text.
    connect(picture_, &PictureBox::wheel_turned, this, [this](int notches) { scroll_text(-2 * notches); });
}

void DialogWindow::apply_captions() {
    // Only label 5 gets a fixed caption here; the layout is redone because the text changed.
    answer_label(5)->setText(from_data(msg(session_.game, 36)));
    layout_labels();
}

void DialogWindow::layout_labels() {
    // Each answer its own row, as high as the larger face needs, up from the same bottom.
    const int pitch = std::max(kLargeAnswerPitch, QFontMetrics(answer_label(1)->font()).height());
    for (int n = 1; n <= 5; ++n) {
        play::Rect place = play::dialog_answer_label(n, width(), height());
        if (large_) {
            place.height = pitch;
            place.top = height() - 8 - pitch * (6 - n);
        }
        answer_label(n)->setGeometry(place.left, place.top, place.width, place.height);
    }
}

int DialogWindow::line_top() const {
    // The larger name takes more of the room above the line.
    const int below_name = speaker_label_->y() + speaker_label_->sizeHint().height() + 2;
    return large_ ? std::max(kLineY + kTextTopMargin - 4, below_name) : kLineY + kTextTopMargin - 4;
}

// Scans from label 1, which in the large layout is the highest; the text ends 4 pixels above the
// first shown answer, or 8 above the bottom when none is shown.
int DialogWindow::line_bottom() const {
    for (int n = 1; n <= 5; ++n)
        if (!answer_label(n)->isHidden()) return answer_label(n)->y() - 4;
    return height() - 8;
}

void DialogWindow::draw_line() {
    const Game& game = session_.game;
    const play::DialogNodeView view = play::dialog_node_view(game);
    picture_->set_background(background_);
    // Cleared so that in the small face scroll_text finds no rows and refuses.
    text_layout_ = {};
    if (large_) {
        const int left = kLineX + kTextLeftMargin;
        text_layout_ = lay_out_large_text(game, view.line_block, width() - left - kTextLeftMargin);
        const int room = line_bottom() - line_top() - 4;
        // Example: layout 300 high, room 200: scroll stays within 0..100; a layout shorter than
        // the room always gives 0.
        text_scroll_ = std::clamp(text_scroll_, 0, std::max(0, text_layout_.height() - room));
        draw_text_layout(picture_->canvas(), left, line_top() + 4 - text_scroll_, text_layout_, game, line_top(),
                         line_bottom());
    } else {
        draw_text_block(picture_->canvas(), kLineX, kLineY, view.line_block, game);
    }
    picture_->update();
}

bool DialogWindow::scroll_text(int rows) {
    const int end = std::max(0, text_layout_.height() - (line_bottom() - line_top() - 4));
    // Rows become pixels through row_height. Example: row_height 20, scroll 0, rows -2 clamp to 0,
    // equal to the current value, so false and no redraw.
    const int to = std::clamp(text_scroll_ + rows * text_layout_.row_height, 0, end);
    if (text_layout_.rows.empty() || to == text_scroll_) return false;
    text_scroll_ = to;
    draw_line();
    return true;
}

void DialogWindow::show_node() {
    const Game& game = session_.game;
    const play::DialogNodeView view = play::dialog_node_view(game);

    const QImage background = load_picture(game, "graph/interface/back7.bmp");
    // Kept so draw_line can repaint on scroll without reading the file again.
    background_ = background;
    // Read per node, so a changed setting takes effect from the next node; the scroll restarts at
    // the top.
    large_ = large_text_on();
    text_scroll_ = 0;

    // The portrait's transparent parts show the window's background, not an earlier speaker.
    QImage& portrait = portrait_->canvas();
    {
        QPainter painter(&portrait);
        painter.fillRect(portrait.rect(), Qt::black);
        // Copies the same rectangle of the background that the portrait box covers, at
        // kPortraitPlace, under the face.
        painter.drawImage(QPoint(0, 0), background, QRect(kPortraitPlace, QSize(kPortraitSize, kPortraitSize)));
        const QImage& face = session_.icons.npcportrait(view.speaker);
        if (!face.isNull()) painter.drawImage(QPoint(0, 0), face);
    }
    portrait_->update();
    speaker_label_->setFont(times(large_ ? 28 : 19, false, Slant::italic));
    set_caption(*speaker_label_, from_data(view.speaker_name));
    describe(*portrait_, speaker_label_->text());

    for (int n = 1; n <= 5; ++n) {
        const play::AnswerLabel& answer = view.labels[static_cast<std::size_t>(n)];
        answer_label(n)->setFont(times(large_ ? 28 : 19, true));
        answer_label(n)->setText(from_data(answer.text));
        answer_label(n)->setVisible(answer.visible);
    }
    // Fonts, texts and visibility are set before layout_labels, and line_bottom and draw_line then
    // read those places and visibility.
    layout_labels();

    draw_line();
    picture_->set_readable_text(readable_block(game, view.line_block));

    // Placed only when it becomes visible, so a window the player moved stays where it is between
    // nodes.
    if (!isVisible()) place();
    // Not kept above the game screen: the player may send it behind to look at the room.
    show();
    raise();
}

void DialogWindow::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desk = screen->availableGeometry();
    // A zero rectangle when the game screen is not shown; otherwise kStripsArea moved into screen
    // coordinates.
    play::Rect strips{0, 0, 0, 0};
    if (session_.game_screen && session_.game_screen->isVisible()) {
        const QPoint corner = session_.game_screen->mapToGlobal(QPoint(0, 0));
        strips = play::kStripsArea;
        strips.left += corner.x();
        strips.top += corner.y();
    }
    // The frame the window manager adds counts too.
    const QSize frame = frameGeometry().size().expandedTo(size());
    const play::Point at = play::dialog_window_place({desk.left(), desk.top(), desk.width(), desk.height()}, strips,
                                                     frame.width(), frame.height());
    move(at.x, at.y);
}

void DialogWindow::close_conversation() { hide(); }

bool DialogWindow::choose_answer(int k) {
    // k is an option number; label_of_option turns it into a label and answer_clicked turns it
    // back with 6 - label.
    if (!isVisible() || !play::answer_offered(session_.game, k)) return false;
    answer_clicked(play::label_of_option(k));
    return true;
}

bool DialogWindow::turn_page() {
    const Game& game = session_.game;
    const int d = game.screen.dlgidx;
    if (!isVisible() || !play::answer_offered(game, 1)) return false;
    const bool real_node = d >= 1 && d <= game.library.dialogcount;
    const bool last_line = !real_node || game.screen.dlgline >= game.library.dialogs[d].txtcount;
    // On the last line of a real node with two or more options, paging would pick an answer, so it
    // refuses. Example: dlgline 3, txtcount 3, optcount 2 gives false.
    if (last_line && real_node && game.library.dialogs[d].optcount >= 2) return false;
    answer_clicked(play::label_of_option(1));
    return true;
}

void DialogWindow::answer_clicked(int label) {
    guarded(this, [&] {
        auto ctx = session_.context();
        // Label 5 is option 1 ... label 1 option 5.
        const int k = 6 - label;
        // When option k is not offered the recorded command is empty, but click_answer still runs.
        recorded(session_, play::answer_offered(session_.game, k) ? "answer " + std::to_string(k) : "",
                 [&] { play::click_answer(ctx, k); });
    });
}

}  // namespace zorvanka::screens
