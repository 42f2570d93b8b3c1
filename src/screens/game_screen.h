// The game screen: the room picture and text, the two strips, five picture buttons and the
// three bottom lines; a view over the game that forwards every click to the play layer.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "play/layout.h"
#include "screens/session.h"
#include "screens/text_drawing.h"

class QLabel;
class QToolButton;

namespace zorvanka::screens {

class PictureBox;
class StripEntry;

class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(Session& session);
    void apply_captions();

    // Window mode and size from the fullscreen setting, the controls arranged, then shown.
    void prepare_and_show();
    // Sizes and places the controls for game.screen's size and clears the bottom lines.
    void arrange();
    void close_screen();

    // Draws the room from game.screen's lists (the play layer has rebuilt them).
    void draw_room();
    // The room's text again, as the large-text setting says now.
    void draw_text_panel();
    // Large text longer than the panel: moves it by `rows` rows (negative: back up); false when
    // it cannot move that way.
    bool scroll_text(int rows);
    const TextLayout& text_layout() const { return text_layout_; }
    int text_scroll() const { return text_scroll_; }
    // The panel's height that rows of text may take.
    int text_room() const;
    void show_status();
    void draw_map();
    // The screen as it shows now, scaled to fit 192 x 144, as PNG bytes.
    std::vector<std::uint8_t> thumbnail_png();

    // Keyboard play. Walks in direction d (1..6) as a click on its exit icon would; nothing
    // when that exit is not shown.
    void walk(int direction);
    // Moves the focus frame over the items strip (1 next, -1 previous, wrapping; from no frame
    // to the first or last entry).
    void move_thing_focus(int step);
    // Opens the popup on strip entry k (1..8) as a click on its slot would; k = 0 the framed
    // entry (false when there is none).
    bool open_thing(int k);
    int focused_thing() const { return focused_thing_; }
    QWidget* thing_frame() const { return thing_frame_; }

    PictureBox* room_picture() const { return room_picture_; }
    PictureBox* text_panel() const { return text_panel_; }
    PictureBox* items_strip() const { return items_strip_; }
    PictureBox* exits_strip() const { return exits_strip_; }
    QLabel* room_name() const { return room_name_; }
    QLabel* hover_line() const { return hover_line_; }
    QLabel* status_line() const { return status_line_; }
    QLabel* older_status_line() const { return older_status_line_; }
    QToolButton* options_button() const { return options_button_; }
    QToolButton* examine_button() const { return examine_button_; }
    QToolButton* backpack_button() const { return backpack_button_; }
    QToolButton* map_button() const { return map_button_; }
    QToolButton* take_all_button() const { return take_all_button_; }
    // The strips' entries as screen readers list them: thing k (1..8), exit slot k (1..6).
    StripEntry* thing_entry(int k) const { return thing_entries_.at(static_cast<std::size_t>(k)); }
    StripEntry* exit_entry(int k) const { return exit_entries_.at(static_cast<std::size_t>(k)); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load_pictures();
    void set_hover(const QString& text);
    void items_hovered(int x);
    void exits_hovered(int x);
    void items_released(int x, int y);
    void exits_released(int x);
    void options_clicked();
    void examine_clicked();
    void backpack_clicked();
    void map_clicked();
    void take_all_clicked();
    void place_thing_frame();
    void make_strip_entries();
    void update_strip_entries();

    Session& session_;
    FirstOpening first_opening_;
    PictureBox* room_picture_;
    PictureBox* text_panel_;
    PictureBox* bottom_bar_;
    PictureBox* items_strip_;
    PictureBox* exits_strip_;
    PictureBox* logo_;
    QLabel* items_heading_;
    QLabel* exits_heading_;
    QLabel* hover_line_;
    QLabel* status_line_;
    QLabel* older_status_line_;
    QLabel* room_name_;
    QToolButton* options_button_;
    QToolButton* examine_button_;
    QToolButton* backpack_button_;
    QToolButton* map_button_;
    QToolButton* take_all_button_;
    QWidget* thing_frame_;
    std::array<StripEntry*, 9> thing_entries_{};  // [1..8]
    std::array<StripEntry*, 7> exit_entries_{};   // [1..6]
    int focused_thing_ = 0;  // items-strip entry under the focus frame, 0 for none
    TextLayout text_layout_;  // the room's text as large text lays it out; no rows otherwise
    int text_scroll_ = 0;     // pixels of it scrolled off the top
    std::string text_room_id_;  // the room whose text is laid out, so a redraw keeps the place
};

}  // namespace zorvanka::screens
