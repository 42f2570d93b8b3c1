// The script engine: which event rows answer a trigger, and what their command words do.
#include "engine/script.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/text_probe.h"

namespace zorvanka {

namespace {

// The position an item has while the player carries it: add_item writes it, and player_has_item
// and use_selected_item test for it.
constexpr std::string_view kCarried = "player";
// A row whose room is this word matches whatever room the player is in now (see event_room).
constexpr std::string_view kAnyRoom = "any";

int loaded_events(const Game& game) { return std::min<int>(game.library.eventcount, kMaxEvents); }
int loaded_items(const Game& game) { return std::min<int>(game.library.itemcount, kMaxItems); }

// Rows are numbered from 1. Row 0 is what the find_ functions return for no match, so 0 is never
// an item row.
bool is_item_row(const Game& game, int row) { return row >= 1 && row <= loaded_items(game); }

// The display name of the item the selection's ID finds; empty when it finds none.
std::string selected_item_name(const Game& game) {
    // find_item gives 0 when no row has the selected ID.
    const int row = find_item(game, game.state.selitem.view());
    return row == 0 ? std::string() : game.library.items[row].name.str();
}

// ---- The dispatcher -------------------------------------------------------------------------

// What one raise_event call carries from row to row.
struct Dispatch {
    ScriptContext& ctx;
    bool used = false;  // an on_use_item row has run in this call
};

// A row's room condition, with "any" standing for wherever the player is now.
std::string_view event_room(const Game& game, const Event& event) {
    // For example, a row with room "any" while the player is in "hall" gives "hall", so rules that
    // compare with the current room always accept such a row.
    return event.room == kAnyRoom ? game.state.room.view() : event.room.view();
}

// Each rule looks at one enabled row whose switch equals the trigger, and runs it when it is picked.
using Rule = void (*)(Dispatch& call, int row);

// on_start_game rows run with no room or item condition.
void always(Dispatch& call, int row) { run_event(call.ctx, row); }

void in_current_room(Dispatch& call, int row) {
    const Game& game = call.ctx.game;
    if (event_room(game, game.library.events[row]) == game.state.room.view()) run_event(call.ctx, row);
}

// Both conditions must hold: the room, and carrying the row's own item (event.item), not the
// selection.
void in_current_room_carrying_item(Dispatch& call, int row) {
    const Game& game = call.ctx.game;
    const Event& event = game.library.events[row];
    if (event_room(game, event) == game.state.room.view() && player_has_item(game, event.item.view()))
        run_event(call.ctx, row);
}

// Only the row's item is compared with the selected ID. The room is not checked, so these rows
// answer in any room.
void on_selected_item(Dispatch& call, int row) {
    const Game& game = call.ctx.game;
    if (game.library.events[row].item == game.state.selitem.view()) run_event(call.ctx, row);
}

// The first matching row runs, and only while the item is carried; the status line says how it went.
void use_selected_item(Dispatch& call, int row) {
    // A use row has already run in this raise_event call, so later matching rows are ignored.
    if (call.used) return;
    Game& game = call.ctx.game;
    State& state = game.state;
    // When selitemidx is no loaded item row, every enabled on_use_item row reaches this line and
    // writes message 39, before any item or room test.
    if (!is_item_row(game, state.selitemidx)) {
        state.status = std::string(msg(game, 39)) + " " + selected_item_name(game) + "!";
        return;
    }
    const Event& event = game.library.events[row];
    // Rows for another item or another room leave the status line as it is.
    if (event.item != state.selitem || event_room(game, event) != state.room.view()) return;
    // Carrying is judged by the row at selitemidx, not by searching for the selected ID.
    if (game.library.items[state.selitemidx].pos == kCarried) {
        run_event(call.ctx, row);
        state.status = std::string(msg(game, 37)) + " " + selected_item_name(game) + ".";
        // used is set only here. When the item is not carried, later matching rows still get their
        // turn, and each writes message 38 again.
        call.used = true;
    } else {
        state.status = std::string(msg(game, 38)) + " " + selected_item_name(game) + "!";
    }
}

struct TriggerRule {
    std::string_view trigger;
    Rule rule;
};

// find_trigger searches this table in order. A trigger that is not listed makes raise_event do
// nothing, and is_trigger answers false for it.
constexpr std::array<TriggerRule, 15> kTriggerRules{{
    {"on_start_game", always},
    {"on_enter_room", in_current_room},
    {"on_examine_room", in_current_room},
    {"on_go_north", in_current_room},
    {"on_go_south", in_current_room},
    {"on_go_west", in_current_room},
    {"on_go_east", in_current_room},
    {"on_go_up", in_current_room},
    {"on_go_down", in_current_room},
    {"on_check_item", in_current_room_carrying_item},
    {"on_take_item", on_selected_item},
    {"on_examine_item", on_selected_item},
    {"on_drop_item", on_selected_item},
    // Throw rows answer to the thrown item, like drop rows, so that authors can react to it.
    {"on_throw_item", on_selected_item},
    {"on_use_item", use_selected_item},
}};

const TriggerRule* find_trigger(std::string_view trigger) {
    for (const TriggerRule& entry : kTriggerRules)
        if (entry.trigger == trigger) return &entry;
    return nullptr;
}

// ---- The command words ----------------------------------------------------------------------

using Command = void (*)(ScriptContext& ctx, const Action& action);

// Both lookups go by the ID in arg1 and give null when find_ returns 0, so a command that names an
// unknown item or room does nothing.
Item* item_named(Game& game, const Action& action) {
    const int row = find_item(game, action.arg1.view());
    return row == 0 ? nullptr : &game.library.items[row];
}

Room* room_named(Game& game, const Action& action) {
    const int row = find_room(game, action.arg1.view());
    return row == 0 ? nullptr : &game.library.rooms[row];
}

void set_road(ScriptContext& ctx, const Action& action, bool open) {
    // An unknown direction word in arg2 becomes kNorth through direction_number, so it opens or
    // closes the north road.
    if (Room* room = room_named(ctx.game, action)) room->enabled[direction_number(action.arg2.view())] = open;
}

void set_event(ScriptContext& ctx, const Action& action, bool enabled) {
    const int row = find_event(ctx.game, action.arg1.view());
    // Only the enabled flag changes. raise_event reads the flag row by row, so disabling a later
    // row during the same call keeps that row from running.
    if (row != 0) ctx.game.library.events[row].enabled = enabled;
}

void set_mov(ScriptContext& ctx, const Action& action, bool mov) {
    if (Item* item = item_named(ctx.game, action)) item->mov = mov;
}

void set_pos(ScriptContext& ctx, const Action& action, std::string_view pos) {
    // remove_item passes an empty position, drop_item the current room's ID, add_item kCarried and
    // place_item its arg2.
    if (Item* item = item_named(ctx.game, action)) item->pos = pos;
}

void play_music_file(ScriptContext& ctx, std::string_view name) {
    // A name that would leave the game folder plays nothing.
    const auto file = game_path(ctx.game, "sound/" + std::string(name));
    if (file.empty()) return;
    ctx.sound.load_music(file);
    // Music starts as soon as it is loaded and plays once.
    ctx.sound.start_music();
}

// The end-of-game summary: the text block with the score under it, then the game is over.
void end_game(ScriptContext& ctx, const Action& action, bool won) {
    Game& game = ctx.game;
    // The front end's window is shown in black at size 10; afterwards silver and size 12 are set
    // back.
    game.textcolor = kBlack;
    game.textsize = 10;
    // The score already includes the points of the row that ended the game, since run_event adds
    // points before it runs the actions.
    const std::string score_line = std::string(msg(game, 73)) + ": " + std::to_string(game.state.score);
    ctx.frontend.show_message(game, action.arg1.view(), score_line);
    game.textcolor = kSilver;
    game.textsize = 12;
    // over is set after the summary window. A show_msg later in the same row then closes the game
    // screen (see show_message).
    game.over = true;
    // Only the observer learns won or lost; apart from this flag, win_game and loose_game do the
    // same.
    if (ctx.observer) ctx.observer->game_ended(won);
}

// Each command word with what its arguments name (for check) and what it does.
struct CommandWord {
    std::string_view word;
    CommandArguments names;
    Command run;
};

using K = NameKind;

// run_event finds each action's cmd here by searching in order and skips words that are not
// listed. The check reads the names column through command_arguments.
constexpr std::array<CommandWord, 22> kCommandWords{{
    {"enable_road", {K::room, K::direction}, [](ScriptContext& ctx, const Action& a) { set_road(ctx, a, true); }},
    {"disable_road", {K::room, K::direction}, [](ScriptContext& ctx, const Action& a) { set_road(ctx, a, false); }},
    {"enable_event", {K::event}, [](ScriptContext& ctx, const Action& a) { set_event(ctx, a, true); }},
    {"disable_event", {K::event}, [](ScriptContext& ctx, const Action& a) { set_event(ctx, a, false); }},
    {"enable_mov", {K::item}, [](ScriptContext& ctx, const Action& a) { set_mov(ctx, a, true); }},
    {"disable_mov", {K::item}, [](ScriptContext& ctx, const Action& a) { set_mov(ctx, a, false); }},
    {"add_item", {K::item}, [](ScriptContext& ctx, const Action& a) { set_pos(ctx, a, kCarried); }},
    {"place_item", {K::item, K::place}, [](ScriptContext& ctx, const Action& a) { set_pos(ctx, a, a.arg2.view()); }},
    {"remove_item", {K::item}, [](ScriptContext& ctx, const Action& a) { set_pos(ctx, a, {}); }},
    {"drop_item", {K::item},
     [](ScriptContext& ctx, const Action& a) { set_pos(ctx, a, ctx.game.state.room.view()); }},
    {"change_item_text", {K::item, K::text_block},
     [](ScriptContext& ctx, const Action& a) {
         if (Item* item = item_named(ctx.game, a)) item->desc = a.arg2.view();
     }},
    {"change_item_graph", {K::item, K::picture},
     [](ScriptContext& ctx, const Action& a) {
         if (Item* item = item_named(ctx.game, a)) item->graph = a.arg2.view();
     }},
    {"change_item_name", {K::item, K::word},
     [](ScriptContext& ctx, const Action& a) {
         if (Item* item = item_named(ctx.game, a)) item->name = a.arg2.view();
     }},
    {"change_room_text", {K::room, K::text_block},
     [](ScriptContext& ctx, const Action& a) {
         if (Room* room = room_named(ctx.game, a)) room->text = a.arg2.view();
     }},
    {"change_room_graph", {K::room, K::picture},
     [](ScriptContext& ctx, const Action& a) {
         if (Room* room = room_named(ctx.game, a)) room->graph = a.arg2.view();
     }},
    {"change_room_name", {K::room, K::word},
     [](ScriptContext& ctx, const Action& a) {
         if (Room* room = room_named(ctx.game, a)) room->name = a.arg2.view();
     }},
    {"play_music", {K::sound}, [](ScriptContext& ctx, const Action& a) { play_music_file(ctx, a.arg1.view()); }},
    {"play_win_music", {}, [](ScriptContext& ctx, const Action&) { play_music_file(ctx, "win.wav"); }},
    {"play_loose_music", {}, [](ScriptContext& ctx, const Action&) { play_music_file(ctx, "loose.wav"); }},
    {"win_game", {K::text_block}, [](ScriptContext& ctx, const Action& a) { end_game(ctx, a, true); }},
    {"loose_game", {K::text_block}, [](ScriptContext& ctx, const Action& a) { end_game(ctx, a, false); }},
    {"show_msg", {K::text_block}, [](ScriptContext& ctx, const Action& a) { show_message(ctx, a.arg1.view()); }},
}};

const CommandWord* find_command(std::string_view word) {
    for (const CommandWord& entry : kCommandWords)
        if (entry.word == word) return &entry;
    return nullptr;
}

struct DirectionWord {
    std::string_view word;
    int number;
};

// Each direction number has two accepted words; direction_number maps any other word to kNorth.
constexpr std::array<DirectionWord, 12> kDirectionWords{{
    {"sever", kNorth}, {"north", kNorth},
    {"juh", kSouth},   {"south", kSouth},
    {"zapad", kWest},  {"west", kWest},
    {"vychod", kEast}, {"east", kEast},
    {"hore", kUp},     {"up", kUp},
    {"dole", kDown},   {"down", kDown},
}};

const DirectionWord* find_direction(std::string_view word) {
    for (const DirectionWord& entry : kDirectionWords)
        if (entry.word == word) return &entry;
    return nullptr;
}

}  // namespace

void raise_event(ScriptContext& ctx, std::string_view trigger) {
    const TriggerRule* entry = find_trigger(trigger);
    // An unknown trigger returns before any row is looked at.
    if (entry == nullptr) return;
    Dispatch call{ctx};
    // The count is read once; rows run as soon as they are picked, so later rows see their effects.
    const int count = loaded_events(ctx.game);
    // The probe is built once from the trigger and compared with every row's switch_; it gives the
    // same answer as ==.
    const TextProbe probe(trigger);
    for (int row = 1; row <= count; ++row) {
        const Event& event = ctx.game.library.events[row];
        // Disabled rows and rows for other triggers are skipped before the rule is asked, so a
        // rule only sees rows of this trigger.
        if (!event.enabled || !probe.matches(event.switch_)) continue;
        entry->rule(call, row);
    }
}

void run_event(ScriptContext& ctx, int row) {
    // Rows out of range, including 0 from a failed find, do nothing and are not reported to the
    // observer.
    if (row < 1 || row > loaded_events(ctx.game)) return;
    State& state = ctx.game.state;
    // The row's points are a 16-bit value added with wrap-around, so large values subtract.
    const Event& event = ctx.game.library.events[row];
    // The observer hears of the row before its points and actions take effect.
    if (ctx.observer) ctx.observer->event_ran(row);
    // With a score of 10 and a row worth 65526 (-10 in 16 bits), the sum 65536 wraps to 0.
    state.score = static_cast<std::int16_t>(static_cast<std::uint16_t>(state.score) + event.score);
    // Actions are numbered from 1 and capped at kMaxActs whatever actcount says.
    const int actions = std::min<int>(event.actcount, kMaxActs);
    for (int k = 1; k <= actions; ++k) {
        // A copy: the action's own commands may rewrite the row it lives in.
        const Action action = ctx.game.library.events[row].acts[k];
        if (const CommandWord* command = find_command(action.cmd.view())) command->run(ctx, action);
    }
}

bool player_has_item(const Game& game, std::string_view id) {
    const int count = loaded_items(game);
    for (int row = 1; row <= count; ++row) {
        const Item& item = game.library.items[row];
        // Any row with this ID counts, so one carried duplicate is enough.
        if (item.id == id && item.pos == kCarried) return true;
    }
    return false;
}

std::string_view item_id(const Game& game, int row) {
    // Rows 0 through kMaxItems are read as stored, whatever the loaded count; any other row gives
    // an empty view.
    if (row < 0 || row > kMaxItems) return {};
    return game.library.items[row].id.view();
}

int direction_number(std::string_view word) {
    const DirectionWord* entry = find_direction(word);
    return entry == nullptr ? kNorth : entry->number;
}

void show_message(ScriptContext& ctx, std::string_view block) {
    Game& game = ctx.game;
    game.textcolor = kBlack;
    game.textsize = 10;
    // The second line is empty: only the block is shown, without the score line that end_game
    // adds.
    ctx.frontend.show_message(game, block, "");
    // Only the colour goes back to silver; textsize stays at 10.
    game.textcolor = kSilver;
    // Once win_game or loose_game has set over, closing this window closes the game screen as
    // well.
    if (game.over) ctx.frontend.close_game_screen(game);
}

bool is_command_word(std::string_view word) { return find_command(word) != nullptr; }
bool is_trigger(std::string_view word) { return find_trigger(word) != nullptr; }

std::optional<CommandArguments> command_arguments(std::string_view word) {
    const CommandWord* command = find_command(word);
    if (command == nullptr) return std::nullopt;
    return command->names;
}

bool is_direction_word(std::string_view word) { return find_direction(word) != nullptr; }

}  // namespace zorvanka
