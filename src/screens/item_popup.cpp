// The room-item popup's controls, its placing beside the game screen and its three buttons.
#include "screens/item_popup.h"


#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "play/popup.h"
#include "screens/accessibility.h"
#include "screens/companion_window.h"
#include "screens/data_text.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/keyboard.h"
#include "screens/picture_box.h"
#include "screens/widgets.h"
#include "screens/recording.h"
#include "solve/player_actions.h"

namespace zorvanka::screens {

namespace {

// The popup's fixed size; the background picture box is made exactly this size, so back2.bmp is
// drawn over the whole window.
constexpr int kWidth = 300;
constexpr int kHeight = 200;
// Top-left corner on the background canvas where the item picture or character icon is painted at
// each opening.
constexpr QPoint kObjectPicture{20, 20};

}  // namespace

// A frameless top-level window with no parent; every control sits at fixed coordinates inside the
// 300 x 200 area, and the button pictures are set only once the popup opens.
ItemPopup::ItemPopup(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("itemPopup"));
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);
    hide_with(*this, session_.game_screen);

    picture_ = make_picture_box(this, "popupPicture", {0, 0, kWidth, kHeight});

    name_label_ = make_label(this, "nameLabel", {93, 17}, arial(21, true), Qt::black);
    examine_button_ = make_picture_button(this, "examineButton", {136, 103}, ButtonFace::flat);
    take_or_talk_button_ = make_picture_button(this, "takeOrTalkButton", {208, 103}, ButtonFace::flat);
    close_button_ = make_picture_button(this, "closeButton", {21, 104}, ButtonFace::flat);

    connect(examine_button_, &QToolButton::clicked, this, &ItemPopup::examine_clicked);
    connect(take_or_talk_button_, &QToolButton::clicked, this, &ItemPopup::take_or_talk_clicked);
    connect(close_button_, &QToolButton::clicked, this, &ItemPopup::close_clicked);
}

// Hints and key descriptions come from the game's messages and the key table; the take-or-talk
// button's key description is set again at each opening, since it depends on the entry.
void ItemPopup::apply_captions() {
    const Game& game = session_.game;
    set_hint(*close_button_, from_data(msg(game, 12)));
    set_hint(*examine_button_, from_data(msg(game, 13)));
    set_hint(*take_or_talk_button_, from_data(msg(game, 17)));
    close_button_->setAccessibleDescription(key_hint(KeyScope::item_popup, Qt::Key_Escape));
    examine_button_->setAccessibleDescription(key_hint(KeyScope::item_popup, Qt::Key_E));
}

// play::open_popup decides from the strip coordinates what was hit; when its content is not open,
// the popup's controls and position stay as they were and it is not shown.
void ItemPopup::open_from_strip(int x, int y) {
    auto ctx = session_.context();
    const play::PopupContent content = play::open_popup(ctx, x, y);
    if (!content.open) return;

    const Game& game = session_.game;
    // Placed at the game screen's frame corner plus an offset that depends on the fullscreen
    // setting; without a game screen the popup keeps its last position.
    if (session_.game_screen) {
        const QPoint corner = session_.game_screen->frameGeometry().topLeft();
        const play::Point offset = play::popup_offset(game.settings.fullscreen);
        move(corner.x() + offset.x, corner.y() + offset.y);
    }

    // The second button's picture is read at every opening, below.
    first_opening_.load(this, [&] {
        // These two pictures are the same for every entry, unlike the take-or-talk picture, so
        // they are given to first_opening_ rather than set each time.
        set_button_picture(*examine_button_, load_picture(game, "graph/interface/examine.bmp"), ButtonFace::flat);
        set_button_picture(*close_button_, load_picture(game, "graph/interface/exit.bmp"), ButtonFace::flat);
    });
    // Any kind other than Item is treated as a character: its icon, the talk picture and the K key
    // hint.
    const bool item = content.kind == play::PopupKind::Item;
    // The background is set again before painting, so the previous entry's picture does not stay
    // under the new one.
    picture_->set_background(load_picture(game, "graph/interface/back2.bmp"));
    {
        // The painter lives in its own block so it has finished with the canvas before update()
        // asks for a repaint.
        QPainter painter(&picture_->canvas());
        // A row outside the icon set gives a null picture, which is skipped and leaves only the
        // background.
        const QImage& object = item ? session_.icons.itempic(content.row) : session_.icons.npcicon(content.row);
        if (!object.isNull()) painter.drawImage(kObjectPicture, object);
    }
    picture_->update();
    set_caption(*name_label_, from_data(content.name));
    describe(*picture_, name_label_->text());
    set_button_picture(*take_or_talk_button_,
                     load_picture(game, item ? "graph/interface/pickup.bmp" : "graph/interface/talk.bmp"), ButtonFace::flat);
    set_hint(*take_or_talk_button_, from_data(msg(game, content.second_button_hint)));
    take_or_talk_button_->setAccessibleDescription(key_hint(KeyScope::item_popup, item ? Qt::Key_T : Qt::Key_K));

    // Shown, raised and activated so the popup's window has the keys, which makes the keyboard
    // filter use the item_popup scope.
    keep_above(*this, session_.game_screen);
    show();
    raise();
    activateWindow();
}

// Examine is run through recorded with solve::popup_command(game, true); the hide callback lets
// the play layer decide when the popup goes away.
void ItemPopup::examine_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        recorded(session_, solve::popup_command(session_.game, true), [&] { play::popup_examine(ctx, [this] { hide(); }); });
    });
}

void ItemPopup::take_or_talk_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        recorded(session_, solve::popup_command(session_.game, false),
                 [&] { play::popup_take_or_talk(ctx, [this] { hide(); }); });
    });
}

// Unlike examine and take or talk, closing is not passed through recorded.
void ItemPopup::close_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::popup_close(ctx, [this] { hide(); });
    });
}

}  // namespace zorvanka::screens
