// The game screen's controls, its arrangement for the screen size, the room redraw, and the
// handlers of its strips and buttons.
#include "screens/game_screen.h"

#include <algorithm>

#include <QBuffer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include "play/game_screen.h"
#include "play/menus.h"
#include "play/shown_text.h"
#include "screens/accessibility.h"
#include "screens/backpack_window.h"
#include "screens/data_text.h"
#include "screens/game_menu.h"
#include "screens/icon_set.h"
#include "screens/item_popup.h"
#include "screens/keyboard.h"
#include "screens/map_view.h"
#include "screens/picture_box.h"
#include "screens/text_drawing.h"
#include "screens/user_config.h"
#include "screens/widgets.h"
#include "screens/recording.h"
#include "solve/player_actions.h"

namespace zorvanka::screens {

namespace {

// The size the window is created at. prepare_and_show later fixes the real size from
// play::game_screen_size, and arrange moves the controls to fit it.
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 706;

const QColor kDarkGreen(0x00, 0x40, 0x00);

// The windowed look is a title bar with the window hints narrowed to the title alone. Full screen
// uses a frameless window. prepare_and_show switches between the two and only calls setWindowFlags
// when they differ.
constexpr Qt::WindowFlags kWindowedFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The bounding box for saved-game thumbnails, scaled with the aspect ratio kept. A 1000 x 706 grab
// is wider than 4:3, so it comes out 192 wide and less than 144 high.
constexpr QSize kThumbnailSize(192, 144);

constexpr Qt::WindowFlags kFullScreenFlags = Qt::Window | Qt::FramelessWindowHint;

// Turns a play::Rect's left, top, width and height into the placement that make_picture_box takes.
PictureBox* make_picture(QWidget* parent, const char* name, const play::Rect& place) {
    return make_picture_box(parent, name, {place.left, place.top, place.width, place.height});
}

}  // namespace

// Every control starts at its design position for a 1000 x 706 window. arrange, run from showEvent
// and prepare_and_show, moves and resizes those that depend on the screen size.
GameScreen::GameScreen(Session& session) : QWidget(nullptr, kWindowedFlags), session_(session) {
    setObjectName(QStringLiteral("gameScreen"));
    set_black_background(*this);
    setMouseTracking(true);
    resize(kDesignWidth, kDesignHeight);

    // Created bottom to top: the bar behind the bottom lines, the pictures behind the room name.
    bottom_bar_ = make_picture(this, "bottomBar", {16, 640, 962, 80});
    room_picture_ = make_picture(this, "roomPicture", {584, 72, 392, 408});
    text_panel_ = make_picture(this, "textPanel", {16, 72, 560, 408});
    items_strip_ = make_picture(this, "itemsStrip", play::kItemsStrip);
    exits_strip_ = make_picture(this, "exitsStrip", play::kExitsStrip);
    logo_ = make_picture(this, "logo", {144, 8, 74, 42});

    // The two headings and the three bottom lines are placed at design rows 496, 568, 648, 672 and
    // 696. arrange later changes the three lines' tops and keeps their x.
    items_heading_ = make_label(this, "itemsHeading", {24, 496}, arial(16, true), Qt::yellow);
    exits_heading_ = make_label(this, "exitsHeading", {24, 568}, arial(16, true), Qt::yellow);
    set_caption(*items_heading_, QStringLiteral("Vidíš"));
    set_caption(*exits_heading_, QStringLiteral("Môžeš ísť"));
    hover_line_ = make_label(this, "hoverLine", {88, 648}, arial(16, true), Qt::black);
    status_line_ = make_label(this, "statusLine", {88, 672}, arial(16, true), kDarkGreen);
    older_status_line_ = make_label(this, "olderStatusLine", {88, 696}, arial(16, true), kDarkGreen);
    room_name_ = make_label(this, "roomName", {80, 92}, arial(19, false, Slant::italic), Qt::yellow);
    room_name_->setFixedSize(546, 24);
    // Pointing at a caption is not pointing at the window's background: the hover line stays.
    for (QLabel* label : {items_heading_, exits_heading_, hover_line_, status_line_, older_status_line_, room_name_})
        label->setAttribute(Qt::WA_NoMousePropagation);

    // The five picture buttons sit 72 pixels apart on row 567, from the options button at the
    // right to take-all at the left.
    options_button_ = make_picture_button(this, "optionsButton", {920, 567});
    examine_button_ = make_picture_button(this, "examineButton", {848, 567});
    backpack_button_ = make_picture_button(this, "backpackButton", {776, 567});
    map_button_ = make_picture_button(this, "mapButton", {704, 567});
    take_all_button_ = make_picture_button(this, "takeAllButton", {632, 567});
    set_hint(*options_button_, QStringLiteral("Nastavenia"));
    set_hint(*examine_button_, QStringLiteral("Prehľadaj okolie"));
    set_hint(*backpack_button_, QStringLiteral("Batoh"));
    set_hint(*take_all_button_, QStringLiteral("Vezmi všetko"));
    // These are the accessibility hints for each control's shortcut. The room picture shares M
    // with the map button, and the text panel shares X with the examine button.
    const std::pair<QWidget*, int> keys[] = {{options_button_, Qt::Key_Escape}, {examine_button_, Qt::Key_X},
                                             {backpack_button_, Qt::Key_B},     {map_button_, Qt::Key_M},
                                             {take_all_button_, Qt::Key_T},     {room_picture_, Qt::Key_M},
                                             {text_panel_, Qt::Key_X}};
    for (const auto& [control, k] : keys) control->setAccessibleDescription(key_hint(KeyScope::game_screen, k));
    make_strip_entries();

    // Drawn over the strip, so the strip's own picture and the mouse are left as they are.
    thing_frame_ = new QWidget(this);
    thing_frame_->setObjectName(QStringLiteral("thingFrame"));
    thing_frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    thing_frame_->setAttribute(Qt::WA_StyledBackground);
    thing_frame_->setStyleSheet(QStringLiteral("#thingFrame { border: 3px solid #ffff00; background: transparent; }"));
    thing_frame_->hide();

    // Only the x of the pointer matters here, because a strip is one row of square slots and the
    // slot follows from x alone.
    connect(items_strip_, &PictureBox::pointer_moved, this, [this](int x, int) { items_hovered(x); });
    connect(exits_strip_, &PictureBox::pointer_moved, this, [this](int x, int) { exits_hovered(x); });
    connect(items_strip_, &PictureBox::released, this, &GameScreen::items_released);
    connect(exits_strip_, &PictureBox::released, this, [this](int x, int) { exits_released(x); });
    // Each wheel notch scrolls two rows, with the sign flipped. One notch, reported as +1, gives
    // scroll_text(-2) and moves two rows back toward the text's top.
    connect(text_panel_, &PictureBox::wheel_turned, this, [this](int notches) { scroll_text(-2 * notches); });
    connect(options_button_, &QToolButton::clicked, this, &GameScreen::options_clicked);
    connect(examine_button_, &QToolButton::clicked, this, &GameScreen::examine_clicked);
    connect(backpack_button_, &QToolButton::clicked, this, &GameScreen::backpack_clicked);
    connect(map_button_, &QToolButton::clicked, this, &GameScreen::map_clicked);
    connect(take_all_button_, &QToolButton::clicked, this, &GameScreen::take_all_clicked);
}

// The headings take their captions from messages 6 and 7, and the buttons' hints from messages 8
// to 11 and 72. The strips' accessible names are copied from the headings after those are set, so
// they follow the game's own wording.
void GameScreen::apply_captions() {
    const Game& game = session_.game;
    set_caption(*items_heading_, from_data(msg(game, 6)));
    set_caption(*exits_heading_, from_data(msg(game, 7)));
    set_hint(*backpack_button_, from_data(msg(game, 8)));
    set_hint(*examine_button_, from_data(msg(game, 9)));
    set_hint(*options_button_, from_data(msg(game, 10)));
    set_hint(*take_all_button_, from_data(msg(game, 11)));
    set_hint(*map_button_, from_data(msg(game, 72)));
    items_strip_->setAccessibleName(items_heading_->text());
    exits_strip_->setAccessibleName(exits_heading_->text());
}

// Gives one focusable entry per slot, stored from index 1 so slot k is entry k. Thing entry k
// announces the key for digit k, so k = 3 gives Qt::Key_3, and clicking it opens thing k. An exit
// entry's click passes the x in the middle of its slot: for k = 2 that is 1.5 slot widths.
// exits_released turns that x back into a slot through play::strip_slot.
void GameScreen::make_strip_entries() {
    for (int k = 1; k <= play::kStripSlots; ++k) {
        auto* entry = new StripEntry(items_strip_, "thingEntry");
        entry->setGeometry((k - 1) * play::kSlotSize, 0, play::kSlotSize, play::kSlotSize);
        entry->setAccessibleDescription(key_hint(KeyScope::game_screen, Qt::Key_0 + k));
        connect(entry, &QAbstractButton::clicked, this, [this, k] { open_thing(k); });
        thing_entries_[static_cast<std::size_t>(k)] = entry;
    }
    for (int k = 1; k <= kDirections; ++k) {
        auto* entry = new StripEntry(exits_strip_, "exitEntry");
        entry->setGeometry((k - 1) * play::kSlotSize, 0, play::kSlotSize, play::kSlotSize);
        entry->setAccessibleDescription(key_hint(KeyScope::game_screen, Qt::Key_N));
        connect(entry, &QAbstractButton::clicked, this,
                [this, k] { exits_released((k - 1) * play::kSlotSize + play::kSlotSize / 2); });
        exit_entries_[static_cast<std::size_t>(k)] = entry;
    }
}

// The entries follow what the strips show: a thing's display name, an exit's direction.
void GameScreen::update_strip_entries() {
    const Game& game = session_.game;
    // A thing entry is shown only for the first spotcount slots. Any later entry is hidden and its
    // name cleared, so a screen reader finds nothing in an empty slot.
    for (int k = 1; k <= play::kStripSlots; ++k) {
        StripEntry* entry = thing_entry(k);
        const bool shown = k <= game.screen.spotcount;
        entry->setAccessibleName(shown ? from_data(play::strip_entry_name(game, k)) : QString());
        entry->setVisible(shown);
    }
    for (int k = 1; k <= kDirections; ++k) {
        // A slot with no exit gives direction 0. That entry is hidden and left unnamed.
        StripEntry* entry = exit_entry(k);
        const int d = play::exit_direction_at_slot(game, k);
        entry->setAccessibleName(d != 0 ? from_data(play::direction_name(game, d)) : QString());
        entry->setVisible(d != 0);
    }
}

// Reads the fixed interface pictures from the game folder. showEvent runs it through
// first_opening_, once for the first showing.
void GameScreen::load_pictures() {
    const Game& game = session_.game;
    bottom_bar_->set_picture(load_picture(game, "graph/interface/back6.bmp"));
    logo_->set_picture(load_picture(game, "graph/interface/hlogo.bmp"));
    set_button_picture(*map_button_, load_picture(game, "graph/interface/mapa.bmp"));
    set_button_picture(*backpack_button_, load_picture(game, "graph/interface/batoh.bmp"));
    set_button_picture(*examine_button_, load_picture(game, "graph/interface/examine.bmp"));
    set_button_picture(*options_button_, load_picture(game, "graph/interface/options.bmp"));
    set_button_picture(*take_all_button_, load_picture(game, "graph/interface/pickup.bmp"));
}

// Works out the window size for the primary screen. It falls back to 1024 x 768 when Qt reports no
// screen. The size is stored in game.screen as 16-bit values, which arrange then reads back.
void GameScreen::prepare_and_show() {
    Game& game = session_.game;
    const bool fullscreen = game.settings.fullscreen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const auto size = play::game_screen_size(fullscreen, desktop.width(), desktop.height());
    game.screen.screenwidth = static_cast<std::uint16_t>(size.x);
    game.screen.screenheight = static_cast<std::uint16_t>(size.y);

    const Qt::WindowFlags flags = fullscreen ? kFullScreenFlags : kWindowedFlags;
    if (windowFlags() != flags) setWindowFlags(flags);  // this hides the window; shown below
    // Maximised and full-screen states are cleared before setFixedSize, so the new size takes
    // effect. Full screen is set again after show.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    setFixedSize(size.x, size.y);
    if (fullscreen) {
        move(desktop.topLeft());
    } else {
        // A windowed screen is centred on the desktop. On 1920 x 1080 with a 1000 x 706 window, it
        // moves to (460, 187).
        move(desktop.left() + (desktop.width() - size.x) / 2, desktop.top() + (desktop.height() - size.y) / 2);
    }
    setWindowTitle(from_data(game.library.name));
    arrange();
    show();
    // Full screen, not maximised: a window manager then puts it at the screen's corner over
    // its panels, where a maximised window of fixed size keeps its place below the title bar.
    if (fullscreen) setWindowState(windowState() | Qt::WindowFullScreen);
    raise();
    activateWindow();
    // Marks the screen as open, which is what makes closeEvent treat the close button as leaving
    // the game.
    game.screen.game_screen_open = true;
}

// The logo's width comes from its loaded picture, or from the design width before any picture is
// loaded. This is why showEvent calls arrange again after loading.
void GameScreen::arrange() {
    const Game& game = session_.game;
    const int logo_width = logo_->canvas().isNull() ? play::kDesignLogoWidth : logo_->canvas().width();
    const auto layout = play::arrange_game_screen(game.screen.screenwidth, game.screen.screenheight,
                                                  game.settings.fullscreen, logo_width);
    const auto place = [](PictureBox& box, const play::Rect& r) {
        box.move(r.left, r.top);
        box.resize_canvas(r.width, r.height);
    };
    place(*room_picture_, layout.room_picture);
    place(*text_panel_, layout.text_panel);
    bottom_bar_->setGeometry(layout.bottom_bar.left, layout.bottom_bar.top, layout.bottom_bar.width, layout.bottom_bar.height);
    hover_line_->move(hover_line_->x(), layout.hover_line_top);
    status_line_->move(status_line_->x(), layout.status_line_top);
    older_status_line_->move(older_status_line_->x(), layout.older_status_top);
    // The three bottom lines are emptied whenever the layout changes, so no caption is left from
    // an earlier arrangement.
    for (QLabel* line : {hover_line_, status_line_, older_status_line_}) set_caption(*line, {});
    logo_->move(layout.logo_left, logo_->y());
    room_name_->setFixedWidth(layout.room_name_width);
}

void GameScreen::close_screen() {
    hide();
    session_.game.screen.game_screen_open = false;
}

// Redraws everything that depends on the current room. find_room returns row 0 when the room has
// no row. Row 0 is still used for the name and text, but the picture is not redrawn.
void GameScreen::draw_room() {
    const Game& game = session_.game;
    const IconSet& icons = session_.icons;
    const int r = find_room(game, game.state.room.view());
    const Room& room = game.library.rooms[static_cast<std::size_t>(r)];

    items_strip_->canvas().fill(Qt::black);
    exits_strip_->canvas().fill(Qt::black);

    draw_text_panel();

    // No row for the current room: the picture keeps what it showed, as with nograph.
    if (!game.switches.nograph && r != 0) {
        const QImage picture = load_picture(game, "graph/" + room.graph.str() + ".bmp");
        QImage& canvas = room_picture_->canvas();
        QPainter painter(&canvas);
        // At its design width the canvas takes the room picture one to one. Any other width gets
        // the picture's design-sized region scaled smoothly into the whole canvas.
        if (canvas.width() == play::kRoomPictureWidth) {
            painter.drawImage(QPoint(0, 0), picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(canvas.rect(), picture, QRect(0, 0, play::kRoomPictureWidth, play::kRoomPictureHeight));
        }
        room_picture_->update();
    }

    room_name_->setText(from_data(room.name));
    describe(*room_picture_, room_name_->text(), room_picture_->accessibleDescription());

    const ScreenState& screen = game.screen;
    {
        QPainter painter(&items_strip_->canvas());
        // Slot k shows an item picture when its spot kind is 1, and a character icon otherwise.
        // The loop stops at the strip's slot count even if spotcount is larger.
        for (int k = 1; k <= screen.spotcount && k <= play::kStripSlots; ++k) {
            const int row = screen.spots[k];
            const QImage& picture = screen.spotkinds[k] == 1 ? icons.itempic(row) : icons.npcicon(row);
            painter.drawImage(QPoint((k - 1) * play::kSlotSize, 0), picture);
        }
    }
    items_strip_->update();
    take_all_button_->setVisible(play::take_all_offered(game));

    {
        QPainter painter(&exits_strip_->canvas());
        for (int k = 1; k <= screen.dircount && k <= kDirections; ++k) {
            const int d = screen.dirlist[k];
            // With static icons, direction d always sits in slot d. Otherwise the exits are packed
            // from the left in list order. For dirlist {3, 5}, static icons fill slots 3 and 5,
            // and packed icons fill slots 1 and 2.
            const int slot = game.settings.staticicons ? d : k;
            painter.drawImage(QPoint((slot - 1) * play::kSlotSize, 0), icons.diricon(d));
        }
    }
    // Packed exit icons can move between rooms, so a hover caption naming the icon that was under
    // the pointer is cleared.
    if (!game.settings.staticicons && screen.dircount > 0) set_hover({});
    exits_strip_->update();
    update_strip_entries();
    place_thing_frame();
}

// The text panel always starts from the back5 picture. The room text is drawn only when notext is
// off and the room has a row.
void GameScreen::draw_text_panel() {
    const Game& game = session_.game;
    const int r = find_room(game, game.state.room.view());
    const Room& room = game.library.rooms[static_cast<std::size_t>(r)];
    QImage& text = text_panel_->canvas();
    text.fill(Qt::black);
    {
        const QImage background = load_picture(game, "graph/interface/back5.bmp");
        QPainter painter(&text);
        painter.drawImage(QPoint(0, 0), background);
    }
    const bool shows_text = !game.switches.notext && r != 0;
    // The scroll position belongs to one room: entering another room starts its text at the top.
    // Redrawing the same room keeps the position.
    if (game.state.room.str() != text_room_id_) text_scroll_ = 0;
    text_room_id_ = game.state.room.str();
    // The layout is cleared first, so scroll_text finds no rows and does nothing while large text
    // is off.
    text_layout_ = {};
    if (shows_text && large_text_on()) {
        text_layout_ = lay_out_large_text(game, room.text.view(), text.width() - 2 * kTextLeftMargin);
        // The scroll is kept within the text's overflow. A layout 500 high in 392 rows of room can
        // scroll from 0 to 108.
        text_scroll_ = std::clamp(text_scroll_, 0, std::max(0, text_layout_.height() - text_room()));
        const int bottom = kTextTopMargin + text_room();
        draw_text_layout(text, kTextLeftMargin, kTextTopMargin - text_scroll_, text_layout_, game, kTextTopMargin - 4,
                         bottom);
        // Arrows at the right edge say there is more above or below.
        QPainter painter(&text);
        painter.setPen(Qt::yellow);
        painter.setFont(text_layout_.font);
        const QRect edge(text.width() - kTextLeftMargin - 4, kTextTopMargin - 4, kTextLeftMargin, text_room() + 8);
        if (text_scroll_ > 0) painter.drawText(edge, Qt::AlignRight | Qt::AlignTop, QStringLiteral("\u25B2"));
        if (text_scroll_ + text_room() < text_layout_.height())
            painter.drawText(edge, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("\u25BC"));
    } else if (shows_text) {
        draw_text_block(text, 0, 0, room.text.view(), game);
    }
    text_panel_->update();
    // The panel's readable text, given to accessibility, follows the same shows_text rule as the
    // drawing, and is empty when nothing is drawn.
    text_panel_->set_readable_text(shows_text ? readable_block(game, room.text.view()) : QStringLiteral(""));
}

// The panel rows the large text may use: the panel height minus the top margin and 8 more at the
// bottom.
int GameScreen::text_room() const { return text_panel_->height() - kTextTopMargin - 8; }

// Moves by whole rows and clamps to the overflow. With a row height of 20, a scroll of 0 and rows
// = -2, the target is -40, which clamps to 0. The result is false and nothing is redrawn.
bool GameScreen::scroll_text(int rows) {
    const int end = std::max(0, text_layout_.height() - text_room());
    const int to = std::clamp(text_scroll_ + rows * text_layout_.row_height, 0, end);
    if (text_layout_.rows.empty() || to == text_scroll_) return false;
    text_scroll_ = to;
    draw_text_panel();
    return true;
}

// The previous status moves down to the older line before the new one is set. Screen readers hear
// only a status that changed and is not empty.
void GameScreen::show_status() {
    set_caption(*older_status_line_, status_line_->text());
    const QString status = from_data(session_.game.state.status);
    const bool changed = status != status_line_->text();
    set_caption(*status_line_, status);
    if (changed && !status.isEmpty()) announce_name_change(*status_line_);
}

void GameScreen::draw_map() {
    screens::draw_map(room_picture_->canvas(), session_.game);
    room_picture_->update();
}

// Returns an empty vector when the PNG cannot be encoded.
std::vector<std::uint8_t> GameScreen::thumbnail_png() {
    const QImage shot = grab().toImage().scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!shot.save(&buffer, "PNG")) return {};
    return {png.begin(), png.end()};
}

// Moving over the window's own background clears the hover caption. The captions do not pass their
// mouse moves up, so pointing at them keeps it.
void GameScreen::mouseMoveEvent(QMouseEvent* event) {
    if (!hover_line_->text().isEmpty()) set_hover({});
    QWidget::mouseMoveEvent(event);
}

void GameScreen::closeEvent(QCloseEvent* event) {
    // The window manager's close button leaves the game as the in-game menu's end button does:
    // autosave, music, the reload and the main menu, not a bare hide.
    if (session_.game.screen.game_screen_open) {
        // The close is refused while the game runs. leave_game hides the in-game menu and takes
        // care of the window itself.
        event->ignore();
        guarded(this, [&] {
            auto ctx = session_.context();
            recorded(session_, "leave", [&] {
                play::leave_game(ctx, [this] {
                    if (session_.game_menu) session_.game_menu->hide();
                });
            });
        });
        return;
    }
    QWidget::closeEvent(event);
}

// Only showings the program asks for reload and rearrange, not those the window system reports on
// its own.
void GameScreen::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        first_opening_.load(this, [&] { load_pictures(); });
        arrange();  // the logo's width places it
    }
    QWidget::showEvent(event);
}

// A direction with no exit shown in the strip gives slot 0, and then nothing is run or recorded.
void GameScreen::walk(int direction) {
    guarded(this, [&] {
        auto ctx = session_.context();
        const int slot = play::exit_slot_of_direction(session_.game, direction);
        if (slot != 0) recorded(session_, solve::exit_command(session_.game, slot), [&] { play::click_exit(ctx, slot); });
    });
}

// Cycles the keyboard frame through the things shown, wrapping at both ends. With 4 things, +1
// from 4 gives ((3 + 1) % 4 + 4) % 4 + 1 = 1. -1 from 1 gives 4. From no focus, +1 starts at the
// first thing and -1 at the last.
void GameScreen::move_thing_focus(int step) {
    const int count = std::min<int>(session_.game.screen.spotcount, play::kStripSlots);
    if (count == 0) {
        focused_thing_ = 0;
    } else if (focused_thing_ == 0) {
        focused_thing_ = step > 0 ? 1 : count;
    } else {
        focused_thing_ = ((focused_thing_ - 1 + step) % count + count) % count + 1;
    }
    place_thing_frame();
    if (focused_thing_ != 0) {
        set_hover(from_data(play::strip_entry_name(session_.game, focused_thing_)));
        // Where the frame went, said aloud: the hover line names it.
        announce_name_change(*hover_line_);
    }
}

// k = 0 means the framed thing, and with no frame it returns false. A slot number past spotcount
// still reaches items_released but leaves the frame where it was.
bool GameScreen::open_thing(int k) {
    if (k == 0) k = focused_thing_;
    if (k < 1 || k > play::kStripSlots || !session_.item_popup) return false;
    if (k <= session_.game.screen.spotcount) {
        focused_thing_ = k;
        place_thing_frame();
    }
    // The middle of the slot, as if the mouse had been released there.
    items_released((k - 1) * play::kSlotSize + play::kSlotSize / 2, play::kSlotSize / 2);
    return true;
}

void GameScreen::place_thing_frame() {
    // The thing count may have shrunk since the frame was placed, so a focus past it is dropped.
    if (focused_thing_ > session_.game.screen.spotcount) focused_thing_ = 0;
    if (focused_thing_ == 0) {
        thing_frame_->hide();
        return;
    }
    // The frame is a child of the window, so the slot's place is offset by the strip's position in
    // the window.
    thing_frame_->setGeometry(items_strip_->x() + (focused_thing_ - 1) * play::kSlotSize, items_strip_->y(),
                              play::kSlotSize, play::kSlotSize);
    thing_frame_->raise();
    thing_frame_->show();
}

void GameScreen::set_hover(const QString& text) { set_caption(*hover_line_, text); }

void GameScreen::items_hovered(int x) {
    // A hover over no named thing leaves the caption as it was.
    if (const auto name = play::items_hover(session_.game, x)) set_hover(from_data(*name));
}

void GameScreen::exits_hovered(int x) {
    if (const auto name = play::exits_hover(session_.game, x)) set_hover(from_data(*name));
}

void GameScreen::items_released(int x, int y) {
    if (session_.item_popup) guarded(this, [&] { session_.item_popup->open_from_strip(x, y); });
}

void GameScreen::exits_released(int x) {
    guarded(this, [&] {
        auto ctx = session_.context();
        const int slot = play::strip_slot(x);
        // The slot comes from the release x. Both the click and the command recorded for it use
        // that same slot.
        recorded(session_, solve::exit_command(session_.game, slot), [&] { play::click_exit(ctx, slot); });
    });
}

void GameScreen::options_clicked() {
    if (session_.game_menu) guarded(this, [&] { session_.game_menu->open(); });
}

void GameScreen::examine_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        recorded(session_, "examine", [&] { play::examine_room(ctx); });
    });
}

void GameScreen::backpack_clicked() {
    if (session_.backpack) guarded(this, [&] { session_.backpack->open(); });
}

// Toggling the map runs through the play layer like the other buttons but, unlike them, is not
// recorded.
void GameScreen::map_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        play::toggle_map(ctx);
    });
}

void GameScreen::take_all_clicked() {
    guarded(this, [&] {
        auto ctx = session_.context();
        // The take-all action runs either way. The recorded name is empty when take-all is not
        // offered.
        recorded(session_, play::take_all_offered(session_.game) ? "takeall" : "", [&] { play::take_all_action(ctx); });
    });
}

}  // namespace zorvanka::screens
