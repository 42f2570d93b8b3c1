// The event dispatcher's rules and the command words, on games built in code.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/saves.h"
#include "engine/script.h"
#include "engine/rules_game.h"

namespace zorvanka {
namespace {

using testing::Journal;
using testing::RulesGame;

// ---- Which rows a trigger picks -----------------------------------------------------------

// The hall and the cellar, the player in the hall, and the brass key (row 1, at `key_pos`) selected.
void hall_with_selected_key(RulesGame& g, const char* key_pos) {
    // The hall is room row 1 and the cellar row 2, and the key is item row 1, so the tests can
    // index these rows directly.
    g.room("hall");
    g.room("cellar");
    g.item("key", "Brass key", key_pos);
    g.stand_in("hall");
    g.select("key");
}

struct PickCase {
    const char* trigger;     // raised
    const char* row_switch;  // the row's switch
    const char* row_room;
    const char* row_item;
    const char* key_pos;     // where the key lies ("player" = carried)
    bool runs;
};

// GoogleTest uses this to describe the parameter when a case fails, in place of raw bytes.
void PrintTo(const PickCase& c, std::ostream* out) {
    *out << c.trigger << " against a " << c.row_switch << " row (room " << c.row_room << ", item " << c.row_item
         << ") with the key at " << c.key_pos;
}

class TriggerRule : public ::testing::TestWithParam<PickCase> {};

TEST_P(TriggerRule, PicksTheRowOnlyWhenItsConditionsHold) {
    const PickCase& c = GetParam();
    RulesGame g;
    hall_with_selected_key(g, c.key_pos);
    // The lamp lies in the hall as item row 2. It is never selected, so rows naming it test
    // whether the selected item is required.
    g.item("lamp", "Lamp", "hall");
    g.marker("row", c.row_switch, c.row_room, c.row_item);

    // The marker row logs "message row" in the journal when it runs. An empty journal means the
    // dispatcher did not pick it.
    raise_event(g.ctx, c.trigger);

    EXPECT_EQ(g.journal, c.runs ? Journal{"message row"} : Journal{});
}

// Room triggers need the row's room to equal the current room exactly, or "any", so "Hall" misses.
// The take, examine, drop and throw triggers ignore the room and need only the selected item.
// on_check_item also needs the item carried and the room to match. Unknown or upper-case triggers
// pick nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, TriggerRule,
    ::testing::Values(
        PickCase{"on_start_game", "on_start_game", "cellar", "nothing", "cellar", true},
        PickCase{"on_enter_room", "on_enter_room", "hall", "", "cellar", true},
        PickCase{"on_enter_room", "on_enter_room", "any", "", "cellar", true},
        PickCase{"on_enter_room", "on_enter_room", "cellar", "", "cellar", false},
        PickCase{"on_enter_room", "on_enter_room", "Hall", "", "cellar", false},
        PickCase{"on_examine_room", "on_examine_room", "hall", "", "cellar", true},
        PickCase{"on_examine_room", "on_examine_room", "cellar", "", "cellar", false},
        PickCase{"on_go_north", "on_go_north", "hall", "", "cellar", true},
        PickCase{"on_go_south", "on_go_south", "any", "", "cellar", true},
        PickCase{"on_go_west", "on_go_west", "cellar", "", "cellar", false},
        PickCase{"on_go_east", "on_go_east", "hall", "", "cellar", true},
        PickCase{"on_go_up", "on_go_up", "hall", "", "cellar", true},
        PickCase{"on_go_down", "on_go_down", "cellar", "", "cellar", false},
        PickCase{"on_go_down", "on_go_up", "hall", "", "cellar", false},
        PickCase{"on_check_item", "on_check_item", "hall", "key", "player", true},
        PickCase{"on_check_item", "on_check_item", "any", "key", "player", true},
        PickCase{"on_check_item", "on_check_item", "hall", "key", "hall", false},
        PickCase{"on_check_item", "on_check_item", "cellar", "key", "player", false},
        PickCase{"on_check_item", "on_check_item", "hall", "ghost", "player", false},
        PickCase{"on_take_item", "on_take_item", "cellar", "key", "hall", true},
        PickCase{"on_take_item", "on_take_item", "hall", "lamp", "hall", false},
        PickCase{"on_examine_item", "on_examine_item", "cellar", "key", "player", true},
        PickCase{"on_examine_item", "on_examine_item", "hall", "lamp", "player", false},
        PickCase{"on_drop_item", "on_drop_item", "cellar", "key", "hall", true},
        PickCase{"on_drop_item", "on_drop_item", "hall", "lamp", "hall", false},
        PickCase{"on_throw_item", "on_throw_item", "cellar", "key", "player", true},
        PickCase{"on_throw_item", "on_throw_item", "hall", "lamp", "player", false},
        PickCase{"on_fly", "on_fly", "any", "key", "player", false},
        PickCase{"ON_ENTER_ROOM", "ON_ENTER_ROOM", "any", "", "cellar", false}));

TEST(Dispatcher, NeverPicksADisabledRowOrOneAboveTheCount) {
    RulesGame g;
    g.room("hall");
    g.stand_in("hall");
    // The final false creates this row disabled.
    g.marker("off", "on_enter_room", "any", "", false);
    g.marker("beyond", "on_enter_room");
    // Lowering the count puts the "beyond" row above it, so the dispatcher must stop at eventcount
    // even though the row is enabled.
    --g.game.library.eventcount;

    raise_event(g.ctx, "on_enter_room");

    EXPECT_TRUE(g.journal.empty());
}

// Each call runs the two on_enter_room rows in table order and skips the on_examine_room row
// between them. Two calls of 5 + 7 give a score of 24.
TEST(Dispatcher, RunsEveryMatchingRowInTableOrderAddingEachScore) {
    RulesGame g;
    g.room("hall");
    g.stand_in("hall");
    g.event("first", "on_enter_room", "hall", "", {{"show_msg", "first", ""}}, 5);
    g.event("other", "on_examine_room", "hall", "", {{"show_msg", "other", ""}}, 100);
    g.event("second", "on_enter_room", "any", "", {{"show_msg", "second", ""}}, 7);

    raise_event(g.ctx, "on_enter_room");
    raise_event(g.ctx, "on_enter_room");

    EXPECT_EQ(g.journal, (Journal{"message first", "message second", "message first", "message second"}));
    EXPECT_EQ(g.game.state.score, 24);
}

TEST(Dispatcher, LaterRowsSeeWhatEarlierRowsOfTheSameCallDid) {
    RulesGame g;
    g.room("hall");
    g.stand_in("hall");
    // The opener, at row 1, disables the victim at row 2 before the dispatcher reaches it. It also
    // enables the sleeper at row 3, which was created disabled, so the sleeper runs in the same
    // call.
    g.event("opener", "on_enter_room", "any", "",
            {{"show_msg", "opener", ""}, {"disable_event", "victim", ""}, {"enable_event", "sleeper", ""}});
    g.marker("victim", "on_enter_room");
    g.event("sleeper", "on_enter_room", "any", "",
            {{"show_msg", "sleeper", ""}, {"disable_event", "opener", ""}, {"enable_event", "opener", ""}}, 0,
            false);

    raise_event(g.ctx, "on_enter_room");

    // The re-enabled first row does not run a second time in the same call.
    EXPECT_EQ(g.journal, (Journal{"message opener", "message sleeper"}));
    // The victim stays disabled and the sleeper stays enabled after the call.
    EXPECT_FALSE(g.game.library.events[2].enabled);
    EXPECT_TRUE(g.game.library.events[3].enabled);
}

TEST(Dispatcher, ARowThatDisablesItselfRunsOnlyOnce) {
    RulesGame g;
    g.room("hall");
    g.stand_in("hall");
    // Disabling its own row during the first call keeps the second call from picking it.
    g.event("once", "on_enter_room", "any", "", {{"show_msg", "once", ""}, {"disable_event", "once", ""}});

    raise_event(g.ctx, "on_enter_room");
    raise_event(g.ctx, "on_enter_room");

    EXPECT_EQ(g.journal, Journal{"message once"});
}

// ---- The use rule -------------------------------------------------------------------------

struct UseCase {
    const char* name;
    const char* key_pos;
    bool selected;         // false: nothing selected on the screen (row 0) but the ID remains
    const char* row_item;  // the one on_use_item row
    const char* row_room;
    const char* status;    // after the call; the caller left "M58"
    bool runs;
};

class UseRule : public ::testing::TestWithParam<UseCase> {};

// "M37" appears when the row runs for a carried item and "M38" when the item is not carried. "M39"
// appears when nothing is selected, and the name still comes from the selected ID. When no row
// matches, the status keeps the caller's "M58". Points are added only when the row runs.
TEST_P(UseRule, RunsOnlyForTheCarriedItemAndSaysSoInTheStatusLine) {
    const UseCase& c = GetParam();
    RulesGame g;
    hall_with_selected_key(g, c.key_pos);
    // Row 0 means nothing is selected on screen. selitem still holds "key".
    if (!c.selected) g.game.state.selitemidx = 0;
    g.game.state.status = "M58";
    g.event("use", "on_use_item", c.row_room, c.row_item, {{"show_msg", "use", ""}}, 3);

    raise_event(g.ctx, "on_use_item");

    EXPECT_EQ(g.game.state.status, c.status);
    EXPECT_EQ(g.journal, c.runs ? Journal{"message use"} : Journal{});
    EXPECT_EQ(g.game.state.score, c.runs ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, UseRule,
    ::testing::Values(UseCase{"carried", "player", true, "key", "hall", "M37 Brass key.", true},
                      UseCase{"carried_any_room", "player", true, "key", "any", "M37 Brass key.", true},
                      UseCase{"not_carried", "hall", true, "key", "hall", "M38 Brass key!", false},
                      UseCase{"nothing_selected", "player", false, "key", "hall", "M39 Brass key!", false},
                      UseCase{"nothing_selected_other_row", "player", false, "lamp", "cellar", "M39 Brass key!",
                              false},
                      UseCase{"row_for_another_item", "player", true, "lamp", "hall", "M58", false},
                      UseCase{"row_for_another_room", "player", true, "key", "cellar", "M58", false}),
    [](const ::testing::TestParamInfo<UseCase>& param) { return std::string(param.param.name); });

// Unlike other triggers, on_use_item runs only the first matching row. The score rises by 4, not
// 8.
TEST(UseRule, OnlyTheFirstMatchingRowRunsAndScoresOnce) {
    RulesGame g;
    g.room("hall");
    g.item("key", "Brass key", "player");
    g.stand_in("hall");
    g.select("key");
    g.event("first", "on_use_item", "hall", "key", {{"show_msg", "first", ""}}, 4);
    g.event("second", "on_use_item", "any", "key", {{"show_msg", "second", ""}}, 4);

    raise_event(g.ctx, "on_use_item");

    EXPECT_EQ(g.journal, Journal{"message first"});
    EXPECT_EQ(g.game.state.score, 4);
    EXPECT_EQ(g.game.state.status, "M37 Brass key.");
}

TEST(UseRule, ASelectionThatNamesNoItemLeavesTheNameEmpty) {
    RulesGame g;
    g.room("hall");
    g.stand_in("hall");
    // The selected ID names no item row, so the name in the status is empty, leaving "M39 !".
    g.game.state.selitem = "ghost";
    g.game.state.selitemidx = 0;
    g.marker("use", "on_use_item", "hall", "ghost");

    raise_event(g.ctx, "on_use_item");

    EXPECT_EQ(g.game.state.status, "M39 !");
    EXPECT_TRUE(g.journal.empty());
}

// ---- Lookups ------------------------------------------------------------------------------

TEST(Lookups, PlayerHasItemWhenAnyRowOfThatIdIsCarried) {
    RulesGame g;
    g.item("coin", "Coin", "player");
    g.item("coin", "Coin", "hall");
    g.item("map", "Map", "none");

    EXPECT_TRUE(player_has_item(g.game, "coin"));
    EXPECT_FALSE(player_has_item(g.game, "map"));
    EXPECT_FALSE(player_has_item(g.game, "Coin"));
    // item_id gives the ID of the row at that index, here the map at row 3.
    EXPECT_EQ(item_id(g.game, 3), "map");
}

// The first twelve entries are the words of both languages. The last three are not direction
// words, but direction_number still maps them to 1, north.
TEST(Lookups, DirectionWordsInBothLanguagesAndNorthForAnythingElse) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"sever", 1}, {"north", 1}, {"juh", 2},  {"south", 2}, {"zapad", 3}, {"west", 3},
        {"vychod", 4}, {"east", 4}, {"hore", 5}, {"up", 5},    {"dole", 6},  {"down", 6},
        {"", 1},      {"Down", 1}, {"nowhere", 1}};
    for (const auto& [word, number] : cases) EXPECT_EQ(direction_number(word), number) << word;
    // Only the first twelve entries are direction words, checked against the same table.
    for (std::size_t k = 0; k < cases.size(); ++k)
        EXPECT_EQ(is_direction_word(cases[k].first), k < 12) << cases[k].first;
}

// Matching is exact, so a trailing space, a capital letter or a trigger name is not a command
// word.
TEST(Lookups, CommandWordsAndTriggersAreKnownByExactName) {
    for (const char* word :
         {"enable_road", "disable_road", "enable_event", "disable_event", "enable_mov", "disable_mov", "add_item",
          "place_item", "remove_item", "drop_item", "change_item_text", "change_item_graph", "change_item_name",
          "change_room_text", "change_room_graph", "change_room_name", "play_music", "play_win_music",
          "play_loose_music", "win_game", "loose_game", "show_msg"})
        EXPECT_TRUE(is_command_word(word)) << word;
    for (const char* word : {"", "Show_msg", "show_msg ", "on_enter_room", "goto"})
        EXPECT_FALSE(is_command_word(word)) << word;

    for (const char* word : {"on_start_game", "on_enter_room", "on_examine_room", "on_go_north", "on_go_south",
                             "on_go_west", "on_go_east", "on_go_up", "on_go_down", "on_check_item", "on_take_item",
                             "on_examine_item", "on_use_item", "on_drop_item", "on_throw_item"})
        EXPECT_TRUE(is_trigger(word)) << word;
    // The trigger list holds the fifteen names above and no others.
    for (const char* word : {"", "on_talk", "On_enter_room", "show_msg"}) EXPECT_FALSE(is_trigger(word)) << word;
}

// ---- The command words --------------------------------------------------------------------

// A game for the command words: two rooms, two items, two events; the player stands in the hall.
void build_world(RulesGame& g) {
    g.room("hall", "Hall");
    g.room("cellar", "Cellar");
    // The key lies in the cellar and cannot be moved, so enable_mov, add_item and place_item each
    // make a change that can be seen.
    g.item("key", "Key", "cellar", false);
    g.item("lamp", "Lamp", "player");
    g.marker("gate", "on_enter_room", "any", "", false);
    g.marker("bell", "on_examine_room");
    g.stand_in("hall");
    // The cellar's up exit is opened here, so disable_road has something to close.
    g.game.library.rooms[2].enabled[kUp] = true;
}

// One command word with its two arguments, plus a probe that reads the one field the command
// should change.
struct CommandCase {
    const char* cmd;
    const char* arg1;
    const char* arg2;
    std::function<std::string(const Game&)> probe;
    const char* after;  // what the probe reads afterwards; it reads something else before
};

std::string flag(bool b) { return b ? "true" : "false"; }
const Room& cellar(const Game& g) { return g.library.rooms[2]; }
const Item& key(const Game& g) { return g.library.items[1]; }

TEST(CommandWords, EachWordChangesWhatItNames) {
    // A direction that is empty or unknown opens north, following direction_number. place_item
    // with an empty place leaves the position empty. drop_item puts the item in the current room,
    // the hall.
    const std::vector<CommandCase> cases = {
        {"enable_road", "cellar", "vychod", [](const Game& g) { return flag(cellar(g).enabled[kEast]); }, "true"},
        {"enable_road", "cellar", "bogus", [](const Game& g) { return flag(cellar(g).enabled[kNorth]); }, "true"},
        {"enable_road", "cellar", "", [](const Game& g) { return flag(cellar(g).enabled[kNorth]); }, "true"},
        {"disable_road", "cellar", "up", [](const Game& g) { return flag(cellar(g).enabled[kUp]); }, "false"},
        {"enable_event", "gate", "", [](const Game& g) { return flag(g.library.events[1].enabled); }, "true"},
        {"disable_event", "bell", "", [](const Game& g) { return flag(g.library.events[2].enabled); }, "false"},
        {"enable_mov", "key", "", [](const Game& g) { return flag(key(g).mov); }, "true"},
        {"disable_mov", "lamp", "", [](const Game& g) { return flag(g.library.items[2].mov); }, "false"},
        {"add_item", "key", "", [](const Game& g) { return key(g).pos.str(); }, "player"},
        {"place_item", "key", "attic", [](const Game& g) { return key(g).pos.str(); }, "attic"},
        {"place_item", "key", "", [](const Game& g) { return key(g).pos.str(); }, ""},
        {"remove_item", "key", "", [](const Game& g) { return key(g).pos.str(); }, ""},
        {"drop_item", "key", "", [](const Game& g) { return key(g).pos.str(); }, "hall"},
        {"change_item_text", "key", "keytext2", [](const Game& g) { return key(g).desc.str(); }, "keytext2"},
        {"change_item_graph", "key", "rusty", [](const Game& g) { return key(g).graph.str(); }, "rusty"},
        {"change_item_name", "key", "Rusty_key", [](const Game& g) { return key(g).name.str(); }, "Rusty_key"},
        {"change_room_text", "cellar", "wet", [](const Game& g) { return cellar(g).text.str(); }, "wet"},
        {"change_room_graph", "cellar", "cellar2", [](const Game& g) { return cellar(g).graph.str(); }, "cellar2"},
        {"change_room_name", "cellar", "Crypt", [](const Game& g) { return cellar(g).name.str(); }, "Crypt"},
    };
    for (const CommandCase& c : cases) {
        RulesGame g;
        build_world(g);
        // The probe must read a different value before the run. Otherwise the case could pass
        // without the command changing anything.
        ASSERT_NE(c.probe(g.game), c.after) << c.cmd << " " << c.arg1 << " " << c.arg2;
        g.event("act", "on_use_item", "any", "", {{c.cmd, c.arg1, c.arg2}});

        // run_event runs the new last row directly, whatever its trigger, so the on_use_item
        // switch and the selection do not matter.
        run_event(g.ctx, g.game.library.eventcount);

        EXPECT_EQ(c.probe(g.game), c.after) << c.cmd << " " << c.arg1 << " " << c.arg2;
        // None of these words shows anything or plays anything, so the journal stays empty.
        EXPECT_TRUE(g.journal.empty()) << c.cmd;
    }
}

TEST(CommandWords, NamesThatFindNoRowAndUnknownWordsChangeNothing) {
    // Each action names no row (wrong ID, wrong case or empty) or uses a word that is not a
    // command word. The whole saved image is compared, so no field may change.
    const std::vector<Action> actions = {
        {"enable_road", "attic", "north"},   {"disable_road", "Cellar", "up"},  {"enable_event", "nothing", ""},
        {"disable_event", "Bell", ""},       {"enable_mov", "ghost", ""},       {"disable_mov", "", ""},
        {"add_item", "Key", ""},             {"place_item", "ghost", "hall"},   {"remove_item", "ghost", ""},
        {"drop_item", "ghost", ""},          {"change_item_text", "ghost", "x"}, {"change_item_graph", "ghost", "x"},
        {"change_item_name", "ghost", "x"},  {"change_room_text", "attic", "x"}, {"change_room_graph", "attic", "x"},
        {"change_room_name", "attic", "x"},  {"Add_item", "key", ""},          {"goto", "cellar", ""},
        {"", "key", ""},
    };
    for (const Action& action : actions) {
        RulesGame g;
        build_world(g);
        g.event("act", "on_use_item", "any", "", {action});
        const auto before = save_image(g.game);

        run_event(g.ctx, g.game.library.eventcount);

        EXPECT_TRUE(save_image(g.game) == before) << action.cmd.str() << " " << action.arg1.str();
    }
}

TEST(CommandWords, ActTwoRowsOfTheSameIdOnTheLaterOne) {
    RulesGame g;
    g.room("hall", "First");
    g.room("hall", "Second");
    // Both rooms have the ID "hall". The command acts on the later row only, row 2, and leaves row
    // 1 as it was.
    g.event("act", "on_use_item", "any", "", {{"change_room_name", "hall", "Renamed"}});

    run_event(g.ctx, 1);

    EXPECT_EQ(g.game.library.rooms[1].name, "First");
    EXPECT_EQ(g.game.library.rooms[2].name, "Renamed");
}

TEST(CommandWords, RemoveThenDropPutsTheItemIntoTheCurrentRoom) {
    RulesGame g;
    build_world(g);
    // remove_item empties the lamp's position, and drop_item then places it in the hall, where the
    // player stands.
    g.event("act", "on_use_item", "any", "", {{"remove_item", "lamp", ""}, {"drop_item", "lamp", ""}});

    run_event(g.ctx, g.game.library.eventcount);

    EXPECT_EQ(g.item_row("lamp").pos, "hall");
}

TEST(Score, AddsEachRunWithSixteenBitWrapAround) {
    struct Case {
        std::int16_t start;
        std::uint16_t row_score;
        int runs;
        std::int16_t end;
    };
    // The row's score is added modulo 2^16. 10 + 65534 = 65544 wraps to 8. 32767 + 1 wraps to
    // -32768, and -32768 + 65535 gives 32767.
    const std::vector<Case> cases = {
        {0, 5, 3, 15},                // three runs of 5
        {10, 65534, 1, 8},            // -2 in the data file
        {32767, 1, 1, -32768},        // over the top wraps to the bottom
        {-32768, 65535, 1, 32767},    // and under the bottom to the top
        {-3, 0, 2, -3},
    };
    for (const Case& c : cases) {
        RulesGame g;
        g.game.state.score = c.start;
        // A row with no actions still adds its score each time it runs.
        g.event("points", "on_start_game", "any", "", {}, c.row_score);
        for (int i = 0; i < c.runs; ++i) raise_event(g.ctx, "on_start_game");
        EXPECT_EQ(g.game.state.score, c.end) << c.start << " + " << c.runs << " x " << c.row_score;
    }
}

// ---- Music ----------------------------------------------------------------------------------

TEST(Music, PlaysFilesFromTheGamesSoundFolderOnly) {
    struct Case {
        Action action;
        std::string file;  // empty: nothing plays
    };
    // Music paths are taken relative to the game's sound folder, and subfolders are allowed. A
    // path whose ".." leads out of that folder plays nothing. The win and loose words play fixed
    // files.
    const std::vector<Case> cases = {
        {{"play_music", "theme.wav", ""}, "/games/test/sound/theme.wav"},
        {{"play_music", "music/cave.wav", ""}, "/games/test/sound/music/cave.wav"},
        {{"play_win_music", "", ""}, "/games/test/sound/win.wav"},
        {{"play_loose_music", "", ""}, "/games/test/sound/loose.wav"},
        {{"play_music", "../secret.wav", ""}, ""},
        {{"play_music", "a/../../x.wav", ""}, ""},
    };
    for (const Case& c : cases) {
        RulesGame g;
        g.event("tune", "on_start_game", "any", "", {c.action});

        raise_event(g.ctx, "on_start_game");

        if (c.file.empty()) {
            EXPECT_TRUE(g.journal.empty()) << c.action.arg1.str();
        } else {
            // The journal shows only the file name, while sound.music_files records the full path.
            EXPECT_EQ(g.journal, (Journal{"load_music " + std::filesystem::path(c.file).filename().string(),
                                          "start_music"}));
            EXPECT_EQ(g.sound.music_files, std::vector<std::filesystem::path>{c.file});
        }
    }
}

// ---- Message window and the end of a game -----------------------------------------------------

struct Seen {
    // A snapshot of the game's text settings and end marker, taken when the message window opens.
    std::uint32_t color;
    int size;
    bool over;
};

TEST(Messages, ShowMsgDrawsInBlackSizeTenAndLeavesSilverSizeTen) {
    RulesGame g;
    // The colour starts as something other than black, so the test can see that show_msg sets
    // black itself.
    g.game.textcolor = 0x0000FF;
    std::vector<Seen> seen;
    g.frontend.on_message = [&](const Game& game, std::string_view) {
        seen.push_back({game.textcolor, game.textsize, game.over});
    };
    g.event("note", "on_start_game", "any", "", {{"show_msg", "letter", ""}});

    raise_event(g.ctx, "on_start_game");

    EXPECT_EQ(g.journal, Journal{"message letter"});
    ASSERT_EQ(seen.size(), 1u);
    // The window is drawn in black at size 10, and afterwards silver remains in place at the same
    // size.
    EXPECT_EQ(seen[0].color, kBlack);
    EXPECT_EQ(seen[0].size, 10);
    EXPECT_EQ(g.game.textcolor, kSilver);
    EXPECT_EQ(g.game.textsize, 10);
    EXPECT_FALSE(g.game.over);
}

TEST(Messages, EndOfGameShowsTheScoreThenEndsTheGameAndLaterActionsStillRun) {
    for (const char* word : {"win_game", "loose_game"}) {
        RulesGame g;
        g.room("hall");
        g.stand_in("hall");
        g.item("crown", "Crown", "hall");
        g.game.state.score = -3;
        std::vector<Seen> seen;
        g.frontend.on_message = [&](const Game& game, std::string_view) {
            seen.push_back({game.textcolor, game.textsize, game.over});
        };
        // play_win_music plays for both words. The actions after the end word still run: the crown
        // is added and the epilogue is shown.
        g.event("end", "on_enter_room", "any", "",
                {{"play_win_music", "", ""}, {word, "finale", ""}, {"add_item", "crown", ""},
                 {"show_msg", "epilogue", ""}},
                1);

        raise_event(g.ctx, "on_enter_room");

        // The summary shows the score with the row's points; the marker is set only after it closes,
        // so the summary itself does not close the game screen, but the message after it does.
        EXPECT_EQ(g.journal, (Journal{"load_music win.wav", "start_music", "summary finale | M73: -2",
                                      "message epilogue", "close_game_screen"}))
            << word;
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].color, kBlack);
        EXPECT_EQ(seen[0].size, 10);
        EXPECT_FALSE(seen[0].over);
        EXPECT_TRUE(seen[1].over);
        EXPECT_TRUE(g.game.over);
        // add_item after the end of the game still moved the crown to the player.
        EXPECT_EQ(g.item_row("crown").pos, "player");
        EXPECT_EQ(g.game.textcolor, kSilver);
        EXPECT_EQ(g.game.textsize, 10);  // the last window, show_msg, leaves size 10
    }
}

TEST(Messages, EndOfGameLeavesSilverSizeTwelve) {
    RulesGame g;
    // Starting from size 8 shows that the summary window sets size 12 itself.
    g.game.textsize = 8;
    g.game.state.score = 250;
    g.event("end", "on_start_game", "any", "", {{"win_game", "", ""}});

    raise_event(g.ctx, "on_start_game");

    // With an empty text, the summary holds only the score part, hence the two spaces.
    EXPECT_EQ(g.journal, Journal{"summary  | M73: 250"});
    EXPECT_EQ(g.game.textcolor, kSilver);
    EXPECT_EQ(g.game.textsize, 12);
    EXPECT_TRUE(g.game.over);
}

TEST(Messages, LaterRowsOfTheSameCallStillRunAfterTheGameEnded) {
    RulesGame g;
    g.event("end", "on_start_game", "any", "", {{"loose_game", "dead", ""}});
    g.event("after", "on_start_game", "any", "", {{"show_msg", "ghost", ""}}, 9);

    raise_event(g.ctx, "on_start_game");

    // The second row runs after the game ends and adds its 9 points. Its message is followed by
    // the closing of the game screen.
    EXPECT_EQ(g.journal, (Journal{"summary dead | M73: 0", "message ghost", "close_game_screen"}));
    EXPECT_EQ(g.game.state.score, 9);
}

}  // namespace
}  // namespace zorvanka
