// A small game written to a temporary folder for the play tests, loaded into a fresh Game with
// a recording front end and sound. Every message reads "M<n>", so status lines name their parts.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/loading.h"
#include "play/game_screen.h"
#include "support/fixture.h"
#include "support/recorded_game.h"

namespace zorvanka::testing {

// The default data: a hall with a lamp (movable), a statue (fixed) and an open way north and
// down to the cellar, where a guard stands who talks by himself once.
inline std::map<std::string, std::string> default_game_files() {
    std::string messages;
    for (int n = 1; n <= 80; ++n) messages += "M" + std::to_string(n) + "\n";
    return {
        {"game/about.dat", "name Test Game\nauthor Tester\nver 1\nstart hall\ndesc intro\n"},
        {"game/items.dat",
         "item lamp\nname Brass Lamp\ndesc lamp_text\ngraph lamp\npos hall\nmov yes\n"
         "item statue\nname Statue\ndesc statue_text\ngraph statue\npos hall\nmov no\n"
         "item key\nname Key\ndesc key_text\ngraph key\npos cellar\nmov yes\n"
         "item coin\nname Coin\ndesc coin_text\ngraph coin\npos player\nmov yes\n"},
        {"game/rooms.dat",
         "room hall\nname Great Hall\ntext hall_text\npath n e cellar\npath d e cellar\n"
         "room cellar\nname Cellar\ntext cellar_text\npath s e hall\n"},
        {"game/events.dat", ""},
        {"game/texts.dat",
         "total 12\nmax 3\n"
         "txt intro\nWelcome\n<end>\ntxt autor\nBy the tester\n<end>\n"
         "txt hall_text\nA great hall.\n<end>\ntxt cellar_text\nA damp cellar.\n<end>\n"
         "txt lamp_text\nA brass lamp.\n<end>\ntxt guard_text\nA guard.\n<end>\n"
         "txt l1\nHalt!\n<end>\ntxt l2\nWho goes there?\n<end>\ntxt l3\nSpeak.\n<end>\n"
         "txt a_friend\nA friend\nsecond line\n<end>\ntxt a_bye\nGoodbye\n<end>\ntxt won\nYou won.\n<end>\n"},
        {"game/NPCs.dat",
         "npc guard\nenabled yes\nauto once\nname Old Guard\ndialog d1\ndesc guard_text\ngraph guard\npos cellar\n"},
        {"game/dialogs.dat",
         "dialog d1\nactor guard\ntxt l1\ntxt l2\ntxt l3\nopt a_friend d2\nopt a_bye finish\n"
         "dialog d2\nactor guard\ntxt l3\nopt a_bye finish\n"},
        {"game/maps.dat", "loc hall 1 1 1\nloc cellar 1 1 2\n"},
        {"msg.txt", messages},
    };
}

// One events.dat record; each act is "cmd arg1 arg2" as written in the file.
inline std::string event_text(std::string_view id, std::string_view trigger, std::string_view room,
                              std::string_view item, std::initializer_list<std::string_view> acts) {
    std::string text = "event " + std::string(id) + "\nenabled yes\nswitch " + std::string(trigger) +
                       "\nroom " + std::string(room) + "\n";
    if (!item.empty()) text += "item " + std::string(item) + "\n";
    for (std::string_view act : acts) text += "act " + std::string(act) + "\n";
    return text;
}

// A row that only shows a message window named after itself, so the journal shows it ran.
inline std::string marker_text(std::string_view id, std::string_view trigger, std::string_view room = "any",
                               std::string_view item = "") {
    return event_text(id, trigger, room, item, {"show_msg " + std::string(id)});
}

// Files to lay over the default game's: name and whole content.
using FileChanges = std::initializer_list<std::pair<std::string, std::string>>;

// Writes the default game's files into `folder`, with `changes` laid over them.
inline void write_game_files(const TempFolder& folder, FileChanges changes = {}) {
    auto files = default_game_files();
    for (const auto& [name, content] : changes) files[name] = content;
    for (const auto& [name, content] : files) folder.write(name, content);
}

class PlayGame : public RecordedGame {
public:
    // Writes the default files with `changes` laid over them, then loads everything.
    explicit PlayGame(FileChanges changes = {}) {
        write_game_files(folder, changes);
        game.folder = folder.path();
        load_all_data(game);
    }

    TempFolder folder;

    // A game in progress in `room`, as a new game leaves it, with an empty journal.
    void play_in(std::string_view room) {
        reload_content(game);
        new_game_reset(game);
        stand_in(room);
        game.screen.game_screen_open = true;
        build_lists();
        journal.clear();
    }
    void build_lists() { play::build_room_lists(game); }

    Item& item(std::string_view id) { return game.library.items[find_item(game, id)]; }
    Npc& npc(std::string_view id) { return game.library.npcs[find_npc(game, id)]; }
};

}  // namespace zorvanka::testing
