// A small game built in code for the rules tests: rooms, items and event rows added one by one,
// every message reading "M<n>" so that status lines show which messages they were made of.
#pragma once

#include <initializer_list>
#include <string>

#include "support/recorded_game.h"

namespace zorvanka::testing {

class RulesGame : public RecordedGame {
public:
    RulesGame() {
        game.folder = "/games/test";
        for (int n = 1; n <= kMaxMessages; ++n) game.msg[n] = "M" + std::to_string(n);
    }

    // A room with every exit leading nowhere and closed; returns its row.
    int room(std::string_view id, std::string_view name = "") {
        Room& r = game.library.rooms[++game.library.roomcount];
        r.id = id;
        r.name = name.empty() ? id : name;
        for (int d = 1; d <= kDirections; ++d) r.exits[d] = "No";
        return game.library.roomcount;
    }
    void exit(std::string_view from, int d, std::string_view to, bool open = true) {
        Room& r = game.library.rooms[find_room(game, from)];
        r.exits[d] = to;
        r.enabled[d] = open;
    }

    int item(std::string_view id, std::string_view name, std::string_view pos, bool mov = true) {
        Item& i = game.library.items[++game.library.itemcount];
        i.id = id;
        i.name = name;
        i.pos = pos;
        i.mov = mov;
        return game.library.itemcount;
    }
    Item& item_row(std::string_view id) { return game.library.items[find_item(game, id)]; }

    // An event row; each action is {cmd, arg1, arg2}.
    int event(std::string_view id, std::string_view trigger, std::string_view room, std::string_view item,
              std::initializer_list<Action> acts = {}, std::uint16_t score = 0, bool enabled = true) {
        Event& e = game.library.events[++game.library.eventcount];
        e.id = id;
        e.switch_ = trigger;
        e.room = room;
        e.item = item;
        e.score = score;
        e.enabled = enabled;
        for (const Action& a : acts) e.acts[++e.actcount] = a;
        return game.library.eventcount;
    }
    // A row that only shows a message named after itself, so the journal shows that it ran.
    int marker(std::string_view id, std::string_view trigger, std::string_view room = "any",
               std::string_view item = "", bool enabled = true) {
        return event(id, trigger, room, item, {{"show_msg", id, ""}}, 0, enabled);
    }

    void select(std::string_view item_id) {
        game.state.selitem = item_id;
        game.state.selitemidx = static_cast<std::uint8_t>(find_item(game, item_id));
    }
};

}  // namespace zorvanka::testing
