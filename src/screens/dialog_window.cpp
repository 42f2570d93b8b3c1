// The dialog window's controls and drawing; what a node shows and what an answer does are the
// play layer's.
#include "screens/dialog_window.h"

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
#include "screens/widgets.h"

namespace zorvanka::screens {

namespace {

constexpr int kWidth = 770;
constexpr int kHeight = 405;
constexpr QPoint kPortraitPlace{24, 32};
constexpr int kPortraitSize = 128;
constexpr int kLineX = 150;
constexpr int kLineY = 10;

}  // namespace

DialogWindow::DialogWindow(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("dialogWindow"));
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);

    picture_ = make_picture_box(this, "dialogPicture", {0, 0, kWidth, kHeight});

    portrait_ = make_picture_box(this, "portrait", {kPortraitPlace, QSize(kPortraitSize, kPortraitSize)});

    speaker_label_ = make_label(this, "speakerLabel", {168, 32}, times(19, false, Slant::italic), Qt::red);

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
}

void DialogWindow::apply_captions() {
    answer_label(5)->setText(from_data(msg(session_.game, 36)));
    layout_labels();
}

void DialogWindow::layout_labels() {
    for (int n = 1; n <= 5; ++n) {
        const play::Rect place = play::dialog_answer_label(n, width(), height());
        answer_label(n)->setGeometry(place.left, place.top, place.width, place.height);
    }
}

void DialogWindow::show_node() {
    const Game& game = session_.game;
    const play::DialogNodeView view = play::dialog_node_view(game);

    const QImage background = load_picture(game, "graph/interface/back7.bmp");
    picture_->set_background(background);

    // The portrait's transparent parts show the window's background, not an earlier speaker.
    QImage& portrait = portrait_->canvas();
    {
        QPainter painter(&portrait);
        painter.fillRect(portrait.rect(), Qt::black);
        painter.drawImage(QPoint(0, 0), background, QRect(kPortraitPlace, QSize(kPortraitSize, kPortraitSize)));
        const QImage& face = session_.icons.npcportrait(view.speaker);
        if (!face.isNull()) painter.drawImage(QPoint(0, 0), face);
    }
    portrait_->update();
    set_caption(*speaker_label_, from_data(view.speaker_name));
    describe(*portrait_, speaker_label_->text());

    for (int n = 1; n <= 5; ++n) {
        const play::AnswerLabel& answer = view.labels[static_cast<std::size_t>(n)];
        answer_label(n)->setText(from_data(answer.text));
        answer_label(n)->setVisible(answer.visible);
    }
    layout_labels();

    draw_text_block(picture_->canvas(), kLineX, kLineY, view.line_block, game);
    picture_->update();
    picture_->set_readable_text(readable_block(game, view.line_block));

    if (!isVisible()) place();
    // Not kept above the game screen: the player may send it behind to look at the room.
    show();
    raise();
}

void DialogWindow::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desk = screen->availableGeometry();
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
    if (last_line && real_node && game.library.dialogs[d].optcount >= 2) return false;
    answer_clicked(play::label_of_option(1));
    return true;
}

void DialogWindow::answer_clicked(int label) {
    guarded(this, [&] {
        auto ctx = session_.context();
        // Label 5 is option 1 ... label 1 option 5.
        play::click_answer(ctx, 6 - label);
    });
}

}  // namespace zorvanka::screens
