// The play layer's view in the middle of an action, answered by the Qt windows.
#pragma once

#include "engine/frontend.h"

namespace zorvanka::screens {

struct Session;

class QtFrontend final : public Frontend {
public:
    // The session is made after the front end (it holds a reference to it).
    void attach(Session& session) { session_ = &session; }

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override;
    void show_game_screen(Game& game) override;
    void close_game_screen(Game& game) override;
    void show_room(const Game& game) override;
    void show_status(const Game& game) override;
    void show_map(const Game& game) override;
    void show_dialog(const Game& game) override;
    void close_dialog(const Game& game) override;
    void free_icons() override;
    void load_icons(const Game& game) override;
    void close_popup(const Game& game) override;
    std::vector<std::uint8_t> screen_thumbnail(const Game& game) override;

private:
    Session* session_ = nullptr;
};

}  // namespace zorvanka::screens
