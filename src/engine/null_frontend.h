// A view that shows nothing: for actions run without a window (the solver, fuzzing, tests).
#pragma once

#include "engine/frontend.h"

namespace zorvanka {

class NullFrontend : public Frontend {
public:
    void show_message(const Game&, std::string_view, std::string_view) override {}
    void show_game_screen(Game&) override {}
    void close_game_screen(Game&) override {}
    void show_room(const Game&) override {}
    void show_status(const Game&) override {}
    void show_map(const Game&) override {}
    void show_dialog(const Game&) override {}
    void close_dialog(const Game&) override {}
    void free_icons() override {}
    void load_icons(const Game&) override {}
};

}  // namespace zorvanka
