// The script engine: the event dispatcher and the command interpreter.
#pragma once

#include <optional>
#include <string_view>

#include "database.h"
#include "frontend.h"
#include "sound.h"

namespace zorvanka {

// Who wants to know what the script did, beyond its effects on the database: the solver
// notes which rows ran and whether a game ended won or lost (the two look alike otherwise).
class ScriptObserver {
public:
    virtual ~ScriptObserver() = default;
    virtual void event_ran(int row) = 0;
    virtual void game_ended(bool won) = 0;
};

// What the commands reach outside the database.
struct ScriptContext {
    Game& game;
    Frontend& frontend;
    Sound& sound;
    ScriptObserver* observer = nullptr;  // play itself watches nothing
};

// Runs every enabled event row that answers `trigger` under its rule, each at once.
void raise_event(ScriptContext& ctx, std::string_view trigger);
// Adds row's score and runs its actions in order.
void run_event(ScriptContext& ctx, int row);

bool player_has_item(const Game& game, std::string_view id);
std::string_view item_id(const Game& game, int row);
// "north"/"sever" 1 ... "down"/"dole" 6; anything else 1.
int direction_number(std::string_view word);

// The message window for a text block, with the colours it uses before and after; closing it
// after the game ended closes the game screen as well.
void show_message(ScriptContext& ctx, std::string_view block);

// What a name in the data stands for. The command words' own table says what each of their
// arguments names, so that check looks them up without a list of its own; characters and dialogs
// are named only by other data files.
enum class NameKind {
    nothing,
    room,
    item,
    event,
    text_block,
    character,
    dialog,
    picture,
    sound,
    direction,
    word,  // free text, such as a new display name
    place  // a room, "player" or "none"
};

struct CommandArguments {
    NameKind arg1 = NameKind::nothing;
    NameKind arg2 = NameKind::nothing;
};

// Whether a word is one of the command words, or a trigger the dispatcher knows (for check).
bool is_command_word(std::string_view word);
bool is_trigger(std::string_view word);
// What a command word's arguments name; nullopt when the word is no command word.
std::optional<CommandArguments> command_arguments(std::string_view word);
// Whether the interpreter knows the word as a direction; any other word means north.
bool is_direction_word(std::string_view word);

}  // namespace zorvanka
