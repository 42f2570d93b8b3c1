// Each request of the play layer goes to the window that shows it; a window not created
// yet (start-up) is skipped.
#include "screens/qt_frontend.h"

#include "screens/dialog_window.h"
#include "screens/game_screen.h"
#include "screens/icon_set.h"
#include "screens/item_popup.h"
#include "screens/message_window.h"
#include "screens/session.h"

namespace zorvanka::screens {

void QtFrontend::show_message(const Game&, std::string_view block, std::string_view score_line) {
    // Each request checks both the session and the target window, since either can be absent while
    // start-up is still running.
    if (session_ && session_->message_window) session_->message_window->show_message(block, score_line);
}

void QtFrontend::show_game_screen(Game&) {
    if (session_ && session_->game_screen) session_->game_screen->prepare_and_show();
}

void QtFrontend::close_game_screen(Game& game) {
    if (session_ && session_->game_screen) session_->game_screen->close_screen();
    // The game's flag is cleared even when there is no game screen window to close.
    game.screen.game_screen_open = false;
}

void QtFrontend::show_room(const Game&) {
    if (session_ && session_->game_screen) session_->game_screen->draw_room();
}

void QtFrontend::show_status(const Game&) {
    if (session_ && session_->game_screen) session_->game_screen->show_status();
}

void QtFrontend::show_map(const Game&) {
    if (session_ && session_->game_screen) session_->game_screen->draw_map();
}

void QtFrontend::show_dialog(const Game&) {
    if (session_ && session_->dialog_window) session_->dialog_window->show_node();
}

void QtFrontend::close_dialog(const Game&) {
    if (session_ && session_->dialog_window) session_->dialog_window->close_conversation();
}

void QtFrontend::free_icons() {
    if (session_) session_->icons.free();
}

void QtFrontend::load_icons(const Game& game) {
    if (session_) session_->icons.load(game);
}

void QtFrontend::close_popup(const Game&) {
    // The popup is only hidden; it stays in the session for its next use.
    if (session_ && session_->item_popup) session_->item_popup->hide();
}

std::vector<std::uint8_t> QtFrontend::screen_thumbnail(const Game&) {
    // With no session or no game screen the thumbnail is an empty byte vector.
    if (!session_ || !session_->game_screen) return {};
    return session_->game_screen->thumbnail_png();
}

}  // namespace zorvanka::screens
