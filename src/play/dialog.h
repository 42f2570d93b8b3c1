// Conversations: the lookups, starting one, what a node shows, the answers and paging.
#pragma once

#include <array>
#include <string>

#include "play/game_screen.h"

namespace zorvanka::play {

// Index of the last text block with that name; 0 when none (the first block stands in).
int find_text(const Game& game, std::string_view name);
// The last character whose pos is the room and whose auto is "yes" or "once"; 0 when none.
int find_autostart_npc(const Game& game, std::string_view room);

// Opens a conversation on character row n's first node (line 1) and shows the dialog window;
// it is held in the current room and ends when the player leaves it (show_room).
// Automatic: selnpc/selnpcidx := n, and "once" becomes "no". A character, first node or speaker
// that is row 0 ends the conversation cleanly instead (dialog closed, room redrawn).
void start_conversation(ScriptContext& ctx, int n, bool automatic);

// One answer label of the dialog window, numbered 1 (top) to 5 (bottom); the bottom one is option 1.
struct AnswerLabel {
    bool visible = false;
    std::string text;  // first line of the option's text block; label 5: msg 36 when < 2 options
};

// What the dialog window shows for node game.screen.dlgidx, line game.screen.dlgline.
struct DialogNodeView {
    int speaker = 0;            // npcs row: portrait and name
    std::string speaker_name;
    std::string line_block;     // text block of the line shown (drawn at 150, 10)
    std::array<AnswerLabel, 6> labels{};  // [1..5], top to bottom: the lowest label (5) shows option 1
};
DialogNodeView dialog_node_view(const Game& game);

// Which label shows option k (1..5): 6 - k.
inline constexpr int label_of_option(int k) { return 6 - k; }
// Whether answer k (1..5) can be clicked now: option 1 always while a dialog is open, option
// k >= 2 when the node has at least k options.
bool answer_offered(const Game& game, int k);

// Click on the label of answer k (1..5): click sound; answer 1 pages to the next line and on
// the last line follows option 1; answers 2..5 follow their option only on the last line.
void click_answer(ScriptContext& ctx, int k);

// Follows option k of the current node: "finish" closes the dialog and redraws the room;
// otherwise the next node's line 1 (a next node that is row 0 ends the conversation cleanly).
void dialog_step(ScriptContext& ctx, int k);

// Ends a conversation: close the dialog window (when open) and redraw the room.
void end_conversation(ScriptContext& ctx);

}  // namespace zorvanka::play
