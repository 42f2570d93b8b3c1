// The player's actions: what is offered, how each runs through play/, how walk writes it.
#include "solve/player_actions.h"

#include <array>

#include "play/backpack.h"
#include "play/dialog.h"
#include "play/game_screen.h"
#include "play/layout.h"
#include "play/popup.h"

namespace zorvanka::solve {

namespace {

// Index 0 is empty, so direction numbers 1 to 6 index the table directly.
constexpr std::array<std::string_view, kDirections + 1> kDirectionWords{"", "n", "s", "w", "e", "u", "d"};

struct ActionWord {
    ActionKind kind;
    std::string_view word;
};
// One entry for each of the 11 ActionKind values, in the enum's order.
constexpr std::array<ActionWord, 11> kActionWords{{
    {ActionKind::go, "go"},
    {ActionKind::examine, "examine"},
    {ActionKind::takeall, "takeall"},
    {ActionKind::look, "look"},
    {ActionKind::take, "take"},
    {ActionKind::talk, "talk"},
    {ActionKind::answer, "answer"},
    {ActionKind::use, "use"},
    {ActionKind::inspect, "inspect"},
    {ActionKind::drop, "drop"},
    {ActionKind::throw_, "throw"},
}};

// A linear search; a kind missing from the table gives an empty word.
std::string_view word_of(ActionKind kind) {
    for (const ActionWord& w : kActionWords)
        if (w.kind == kind) return w.word;
    return {};
}

// A click in the middle of strip slot k, as the terminal clicks.
void open_slot(ScriptContext& ctx, int k) {
    // The click lands at the centre of slot k: x is (k - 1) slot widths plus half a slot, and y is
    // half a slot.
    play::open_popup(ctx, (k - 1) * play::kSlotSize + play::kSlotSize / 2, play::kSlotSize / 2);
}

// Opens the backpack and selects cell `cell`, as a click on it does.
void select_cell(ScriptContext& ctx, int cell) {
    play::open_backpack(ctx);
    // Only cells after the first are clicked, at their centre; cell 1 keeps whatever selection
    // open_backpack leaves.
    if (cell > 1) {
        const play::Point corner = play::backpack_cell_origin(cell);
        play::backpack_select(ctx, corner.x + play::kSlotSize / 2, corner.y + play::kSlotSize / 2);
    }
}

}  // namespace

// Numbers outside 1 to 6, such as 0 or 7, give an empty word.
std::string_view direction_word(int d) { return d >= 1 && d <= kDirections ? kDirectionWords[d] : ""; }

std::vector<PlayerAction> offered_actions(const Game& game) {
    std::vector<PlayerAction> actions;
    // Nothing is offered unless the game screen is open.
    if (!game.screen.game_screen_open) return actions;
    // The number is narrowed to a byte, enough for directions, slots, answers and cells.
    const auto add = [&](ActionKind kind, int number) {
        actions.push_back({kind, static_cast<std::uint8_t>(number)});
    };
    // A direction is offered only when it has an exit slot, that is, a nonzero slot.
    for (int d = 1; d <= kDirections; ++d)
        if (play::exit_slot_of_direction(game, d) != 0) add(ActionKind::go, d);
    // Examining the room is offered whenever the game screen is open.
    add(ActionKind::examine, 0);
    if (play::take_all_offered(game)) add(ActionKind::takeall, 0);
    // Each strip spot gives a look and, by its kind, a take (kind 1) or a talk (any other kind).
    for (int k = 1; k <= game.screen.spotcount; ++k) {
        add(ActionKind::look, k);
        add(game.screen.spotkinds[k] == 1 ? ActionKind::take : ActionKind::talk, k);
    }
    // Answers are offered only while a conversation is open, each one play reports as offered.
    if (game.screen.dialog_open)
        for (int k = 1; k <= kMaxOptions; ++k)
            if (play::answer_offered(game, k)) add(ActionKind::answer, k);
    // Every carried cell gets all four backpack actions, so 3 carried items give 12 actions.
    const int carried = static_cast<int>(play::backpack_rows(game).size());
    for (int cell = 1; cell <= carried; ++cell)
        for (ActionKind kind : {ActionKind::use, ActionKind::inspect, ActionKind::drop, ActionKind::throw_})
            add(kind, cell);
    return actions;
}

void perform(ScriptContext& ctx, PlayerAction action) {
    Game& game = ctx.game;
    const int n = action.number;
    switch (action.kind) {
        case ActionKind::go:
            // The exit slot is looked up again from the direction in the current game.
            play::click_exit(ctx, play::exit_slot_of_direction(game, n));
            return;
        case ActionKind::examine:
            play::examine_room(ctx);
            return;
        case ActionKind::takeall:
            play::take_all_action(ctx);
            return;
        case ActionKind::look:
            // A strip action opens the popup on its slot, then presses the popup's button.
            open_slot(ctx, n);
            play::popup_examine(ctx);
            return;
        case ActionKind::take:
        case ActionKind::talk:
            open_slot(ctx, n);
            play::popup_take_or_talk(ctx);
            return;
        case ActionKind::answer:
            play::click_answer(ctx, n);
            return;
        case ActionKind::use:
            select_cell(ctx, n);
            play::backpack_use(ctx);
            return;
        case ActionKind::inspect:
        case ActionKind::drop:
        case ActionKind::throw_:
            select_cell(ctx, n);
            if (action.kind == ActionKind::inspect) play::backpack_examine(ctx);
            if (action.kind == ActionKind::drop) play::backpack_drop(ctx);
            if (action.kind == ActionKind::throw_) play::backpack_throw(ctx);
            // After inspect, drop or throw the backpack is closed only if play is still on the
            // game screen, since the action may have ended it; use leaves the backpack as play
            // leaves it.
            if (game.screen.game_screen_open) play::backpack_close(ctx);
            return;
    }
}

std::string exit_command(const Game& game, int slot) {
    const int d = play::exit_direction_at_slot(game, slot);
    // Direction 0 means no exit at the slot, hence the empty command.
    return d == 0 ? std::string() : "go " + std::string(direction_word(d));
}

std::string popup_command(const Game& game, bool examine) {
    const State& state = game.state;
    // A selection of kind 1 is an item and anything else a character; an index outside the
    // library's rows gives no command.
    if (state.selkind == 1) {
        if (state.selitemidx < 1 || state.selitemidx > game.library.itemcount) return {};
        return (examine ? "look " : "take ") + game.library.items[state.selitemidx].id.str();
    }
    if (state.selnpcidx < 1 || state.selnpcidx > game.library.npccount) return {};
    return (examine ? "look " : "talk ") + game.library.npcs[state.selnpcidx].id.str();
}

std::string backpack_command(const Game& game, ActionKind kind) {
    const ScreenState& screen = game.screen;
    // With nothing carried there is no framed item; otherwise carried[carriedsel] is the library
    // row of the framed one.
    if (screen.carriedcount == 0) return {};
    const int row = screen.carried[screen.carriedsel];
    if (row < 1 || row > game.library.itemcount) return {};
    return std::string(word_of(kind)) + " " + game.library.items[row].id.str();
}

std::string command_text(const Game& game, PlayerAction action) {
    // The text is built from the game as it is before the action runs, so slots and cells name
    // what is there now.
    std::string text(word_of(action.kind));
    const int n = action.number;
    switch (action.kind) {
        case ActionKind::go:
            return text + " " + std::string(direction_word(n));
        case ActionKind::answer:
            return text + " " + std::to_string(n);
        case ActionKind::look:
        case ActionKind::take:
        case ActionKind::talk:
            return text + " " + std::string(play::strip_entry_id(game, n));
        case ActionKind::use:
        case ActionKind::inspect:
        case ActionKind::drop:
        case ActionKind::throw_: {
            const std::vector<int> rows = play::backpack_rows(game);
            // Cell n names the n-th row that backpack_rows returns.
            const int row = n >= 1 && n <= static_cast<int>(rows.size()) ? rows[n - 1] : 0;
            return text + " " + game.library.items[row].id.str();
        }
        // Examine and takeall are written as the bare word.
        default:
            return text;
    }
}

}  // namespace zorvanka::solve
