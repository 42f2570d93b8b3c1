// The message window's drawing and its closing label.
#include "screens/message_window.h"

#include <QLabel>

#include "engine/sound.h"
#include "screens/accessibility.h"
#include "screens/click_label.h"
#include "screens/companion_window.h"
#include "screens/data_text.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/picture_box.h"
#include "screens/text_drawing.h"
#include "screens/widgets.h"

namespace zorvanka::screens {

namespace {
// The fixed window size; the picture box below is laid over all of it.
constexpr int kWidth = 560;
constexpr int kHeight = 408;
const QColor kMaroon(0x80, 0x00, 0x00);
}  // namespace

MessageWindow::MessageWindow(Session& session)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), session_(session) {
    setObjectName(QStringLiteral("messageWindow"));
    setWindowTitle(QStringLiteral("Messages"));
    // Modal, so show_message's exec() keeps the player in this window until it is closed.
    setModal(true);
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);

    picture_ = make_picture_box(this, "messagePicture", {0, 0, kWidth, kHeight});

    first_line_ = make_label(this, "firstLine", {248, 328}, arial(13, true), kMaroon);
    score_label_ = make_label(this, "scoreLine", {248, 344}, arial(13, true), kMaroon);
    third_line_ = make_label(this, "thirdLine", {248, 360}, arial(13, true), kMaroon);
    // The close label is a clickable label, styled in yellow under the three maroon lines.
    close_label_ = new ClickLabel(this);
    close_label_->setObjectName(QStringLiteral("closeLabel"));
    style_label(*close_label_, {248, 376}, arial(15, true), Qt::yellow);
    close_label_->setCursor(Qt::PointingHandCursor);
    // The first and third lines start hidden and show_message hides them again; only the score
    // line between them is ever shown.
    first_line_->hide();
    score_label_->hide();
    third_line_->hide();
    connect(close_label_, &ClickLabel::clicked, this, &MessageWindow::close_clicked);
}

void MessageWindow::apply_captions() {
    set_caption(*close_label_, from_data(msg(session_.game, 36)));
}

void MessageWindow::show_message(std::string_view block, std::string_view score_line) {
    // The background is reloaded every time, so nothing of an earlier message remains.
    picture_->set_picture(load_picture(session_.game, "graph/interface/back4.bmp"));
    first_line_->hide();
    third_line_->hide();
    // With an empty score_line the score label is hidden, so a plain message shows only its block
    // and the close label.
    if (score_line.empty()) {
        score_label_->hide();
    } else {
        set_caption(*score_label_, from_data(score_line));
        score_label_->show();
    }
    // The caption is set again on every show, from the game's message 36, just as apply_captions
    // sets it.
    set_caption(*close_label_, from_data(msg(session_.game, 36)));
    close_label_->show();
    draw_text_block(picture_->canvas(), 0, 0, block, session_.game);
    picture_->update();
    QString readable = readable_block(session_.game, block);
    // A screen reader hears the block's readable text and then, on a new line, the score line when
    // there is one.
    if (!score_line.empty()) readable += QLatin1Char('\n') + from_data(score_line);
    picture_->set_readable_text(readable);

    // On the whole window, title bar included, as every other window is centred on it.
    if (session_.game_screen) centre_on(*this, session_.game_screen->frameGeometry());
    // exec() blocks here until accept() in close_clicked ends it, so show_message returns only
    // once the player has closed the window.
    exec();
}

// Escape goes through close_clicked, so it also plays the click and ends exec() as accepted.
void MessageWindow::reject() { close_clicked(); }

void MessageWindow::close_clicked() {
    session_.sound.play_effect(kEffectGameClick);
    accept();
}

}  // namespace zorvanka::screens
