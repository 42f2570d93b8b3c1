// The backpack window's controls, its drawing and its handlers; the rules are the play layer's.
#include "screens/backpack_window.h"


#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "play/backpack.h"
#include "play/layout.h"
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

constexpr int kWidth = 515;
constexpr int kHeight = 360;
const QColor kTitleGreen(0x00, 0x80, 0x00);
const QColor kFrameGrey(0x80, 0x80, 0x80);
constexpr int kFrameWidth = 2;

// The selection frame: a 2-pixel grey outline just inside the cell's 64 x 64 square.
void draw_frame(QPainter& painter, play::Point cell) {
    const int size = play::kSlotSize;
    painter.fillRect(cell.x, cell.y, size, kFrameWidth, kFrameGrey);
    painter.fillRect(cell.x, cell.y + size - kFrameWidth, size, kFrameWidth, kFrameGrey);
    painter.fillRect(cell.x, cell.y, kFrameWidth, size, kFrameGrey);
    painter.fillRect(cell.x + size - kFrameWidth, cell.y, kFrameWidth, size, kFrameGrey);
}

}  // namespace

// Frameless top-level window with no Qt parent; hide_with ties it to the game screen created
// before it, and does nothing if that pointer is still null.
BackpackWindow::BackpackWindow(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("backpackWindow"));
    set_black_background(*this);
    setFixedSize(kWidth, kHeight);
    hide_with(*this, session_.game_screen);

    // Created before the labels and buttons, so Qt stacks those later siblings above it; at 0,0
    // its coordinates are the window's own.
    picture_ = make_picture_box(this, "backpackPicture", {0, 0, kWidth, kHeight});

    title_label_ = make_label(this, "titleLabel", {144, 16}, arial(19, true), kTitleGreen);
    title_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_label_->setFixedSize(240, 23);
    // This text stands only until open() replaces it with message 69 of the game data.
    title_label_->setText(QStringLiteral("Batoh"));
    name_label_ = make_label(this, "nameLabel", {192, 320}, arial(16, true), Qt::black);
    score_label_ = make_label(this, "scoreLabel", {32, 320}, arial(16, true), Qt::black);

    // The five action buttons form one column at x 440, 64 pixels apart from y 24; their pictures
    // are set in open(), not here.
    use_button_ = make_picture_button(this, "useButton", {440, 24}, ButtonFace::flat);
    examine_button_ = make_picture_button(this, "examineButton", {440, 88}, ButtonFace::flat);
    drop_button_ = make_picture_button(this, "dropButton", {440, 152}, ButtonFace::flat);
    throw_button_ = make_picture_button(this, "throwButton", {440, 216}, ButtonFace::flat);
    close_button_ = make_picture_button(this, "closeButton", {440, 280}, ButtonFace::flat);
    // These built-in hints stay until apply_captions swaps in the game's own messages.
    set_hint(*use_button_, QStringLiteral("Použi"));
    set_hint(*examine_button_, QStringLiteral("Preskúmaj"));
    set_hint(*drop_button_, QStringLiteral("Polož"));
    set_hint(*throw_button_, QStringLiteral("Zahoď"));
    set_hint(*close_button_, QStringLiteral("Zatvor"));
    const std::pair<QWidget*, int> keys[] = {{use_button_, Qt::Key_U},   {examine_button_, Qt::Key_E},
                                             {drop_button_, Qt::Key_D},  {throw_button_, Qt::Key_R},
                                             {close_button_, Qt::Key_Escape}};
    // key_hint turns each key into the text a screen reader gives as the control's description,
    // within the backpack's key scope.
    for (const auto& [control, k] : keys) control->setAccessibleDescription(key_hint(KeyScope::backpack, k));
    // The carried things are painted in the grid: each cell is also an entry a screen reader lists.
    for (std::size_t k = 1; k < cell_entries_.size(); ++k) {
        // Parented to the picture box, so Qt deletes it with the window and places it in the
        // picture's coordinates.
        auto* entry = new StripEntry(picture_, "carriedEntry");
        const play::Point cell = play::backpack_cell_origin(static_cast<int>(k));
        entry->setGeometry(cell.x, cell.y, play::kSlotSize, play::kSlotSize);
        entry->setCheckable(true);  // the selected one is checked
        entry->setAccessibleDescription(key_hint(KeyScope::backpack, Qt::Key_Right));
        connect(entry, &QAbstractButton::clicked, this,
                [this, cell] { grid_released(cell.x + play::kSlotSize / 2, cell.y + play::kSlotSize / 2); });
        cell_entries_[k] = entry;
    }

    // play::backpack_select works out from the released point which cell, if any, was hit.
    connect(picture_, &PictureBox::released, this, &BackpackWindow::grid_released);
    connect(use_button_, &QToolButton::clicked, this, &BackpackWindow::use_clicked);
    connect(examine_button_, &QToolButton::clicked, this, &BackpackWindow::examine_clicked);
    connect(drop_button_, &QToolButton::clicked, this, &BackpackWindow::drop_clicked);
    connect(throw_button_, &QToolButton::clicked, this, &BackpackWindow::throw_clicked);
    connect(close_button_, &QToolButton::clicked, this, &BackpackWindow::close_clicked);
}

// Pairs each button with its message; the message numbers do not follow the buttons' order, so
// each line stands on its own.
void BackpackWindow::apply_captions() {
    const Game& game = session_.game;
    set_hint(*use_button_, from_data(msg(game, 14)));
    set_hint(*examine_button_, from_data(msg(game, 13)));
    set_hint(*drop_button_, from_data(msg(game, 15)));
    set_hint(*throw_button_, from_data(msg(game, 16)));
    set_hint(*close_button_, from_data(msg(game, 12)));
}

// The play layer opens the backpack first, so game.screen's lists are set before the redraw at the
// end; the window is centred on the game screen's frame, decoration included.
void BackpackWindow::open() {
    auto ctx = session_.context();
    play::open_backpack(ctx);
    if (session_.game_screen) centre_on(*this, session_.game_screen->frameGeometry());
    title_label_->setText(from_data(msg(session_.game, 69)));
    // The lambda captures by reference and reads session_.game at the moment it runs.
    first_opening_.load(this, [&] {
        const Game& game = session_.game;
        set_button_picture(*use_button_, load_picture(game, "graph/interface/use.bmp"), ButtonFace::flat);
        set_button_picture(*examine_button_, load_picture(game, "graph/interface/examine.bmp"), ButtonFace::flat);
        set_button_picture(*drop_button_, load_picture(game, "graph/interface/drop.bmp"), ButtonFace::flat);
        set_button_picture(*throw_button_, load_picture(game, "graph/interface/throw.bmp"), ButtonFace::flat);
        set_button_picture(*close_button_, load_picture(game, "graph/interface/exit.bmp"), ButtonFace::flat);
    });
    // Above the game screen, and among its companions the one opened last is in front.
    keep_above(*this, session_.game_screen);
    // keep_above must come before show; keep_above does nothing until the game screen has a native
    // window. redraw comes last so it paints the state open_backpack left.
    show();
    raise();
    activateWindow();
    redraw();
}

void BackpackWindow::redraw() {
    const Game& game = session_.game;
    const ScreenState& screen = game.screen;
    picture_->set_background(load_picture(game, "graph/interface/back3.bmp"));
    {
        QPainter painter(&picture_->canvas());
        // carried is 1-based up to carriedcount; an item whose picture is null leaves its cell
        // empty but still counts for the selection.
        for (int k = 1; k <= screen.carriedcount; ++k) {
            const QImage& item = session_.icons.itempic(screen.carried[k]);
            const play::Point cell = play::backpack_cell_origin(k);
            if (!item.isNull()) painter.drawImage(QPoint(cell.x, cell.y), item);
        }
        // The frame is drawn only when something is carried; carriedsel is then used as a cell
        // number from 1 to carriedcount.
        if (screen.carriedcount > 0) draw_frame(painter, play::backpack_cell_origin(screen.carriedsel));
    }
    picture_->update();
    set_caption(*name_label_, from_data(play::backpack_name_line(game)));
    describe(*picture_, title_label_->text());
    // Entries past carriedcount are hidden and nameless, so a screen reader lists only carried
    // things; for those, library item 0 is looked up but its name is not used. Example:
    // carriedcount 3, carriedsel 2 gives entries 1 to 3 shown, only 2 checked, 4 to 24 hidden.
    for (std::size_t k = 1; k < cell_entries_.size(); ++k) {
        const bool carried = static_cast<int>(k) <= screen.carriedcount;
        const Item& item = game.library.items[carried ? screen.carried[k] : 0];
        cell_entries_[k]->setAccessibleName(carried ? from_data(item.name) : QString());
        cell_entries_[k]->setChecked(carried && static_cast<int>(k) == screen.carriedsel);
        cell_entries_[k]->setVisible(carried);
    }
    set_caption(*score_label_, from_data(play::backpack_score_line(game)));
}

// Bounds are checked against the carried items only, not the grid's rows, so with six cells to a
// row, step 1 from cell 6 goes to cell 7. Example: carriedsel 5, step 6, carriedcount 8 gives 11,
// so false and nothing changes.
bool BackpackWindow::move_selection(int step) {
    const ScreenState& screen = session_.game.screen;
    const int k = screen.carriedsel + step;
    if (screen.carriedcount == 0 || k < 1 || k > screen.carriedcount) return false;
    const play::Point cell = play::backpack_cell_origin(k);
    // Going through grid_released with the cell's centre keeps selection and redraw identical to a
    // mouse click.
    grid_released(cell.x + play::kSlotSize / 2, cell.y + play::kSlotSize / 2);
    return true;
}

void BackpackWindow::grid_released(int x, int y) {
    guarded(this, [&] {
        auto ctx = session_.context();
        // Redraws only when backpack_select returns true, so a click between cells repaints
        // nothing.
        if (play::backpack_select(ctx, x, y)) redraw();
    });
}

void BackpackWindow::use_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        // The command text is built from the game state before the action runs; the hide callback
        // lets the play layer close the backpack when using an item calls for it.
        recorded(session_, solve::backpack_command(session_.game, solve::ActionKind::use),
                 [&] { play::backpack_use(ctx, [this] { hide(); }); });
    });
}

void BackpackWindow::examine_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        // No redraw follows, unlike drop and throw.
        recorded(session_, solve::backpack_command(session_.game, solve::ActionKind::inspect),
                 [&] { play::backpack_examine(ctx); });
    });
}

void BackpackWindow::drop_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        // Read before the action because a drop can empty the list: with carriedcount 1 the redraw
        // then clears the last cell and the frame; with 0 nothing is redrawn.
        const bool carried = session_.game.screen.carriedcount > 0;
        recorded(session_, solve::backpack_command(session_.game, solve::ActionKind::drop),
                 [&] { play::backpack_drop(ctx); });
        if (carried) redraw();
    });
}

void BackpackWindow::throw_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        // Same reasoning as in drop_clicked: the count is taken before the throw so the redraw
        // depends on whether anything was there.
        const bool carried = session_.game.screen.carriedcount > 0;
        recorded(session_, solve::backpack_command(session_.game, solve::ActionKind::throw_),
                 [&] { play::backpack_throw(ctx); });
        if (carried) redraw();
    });
}

void BackpackWindow::close_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        // The play layer is handed hide() and decides whether the window closes.
        play::backpack_close(ctx, [this] { hide(); });
    });
}

}  // namespace zorvanka::screens
