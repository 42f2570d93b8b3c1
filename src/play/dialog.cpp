// Conversations: lookups, starting one, what a node shows, paging and following answers.
#include "play/dialog.h"

#include <algorithm>

#include "play/action_scope.h"

namespace zorvanka::play {

namespace {

// First line of a text block, as an answer label shows it.
std::string first_line(const Game& game, int block) {
    // A negative index, one past the table, or a block with no lines all give an empty label
    // rather than an out-of-range read.
    const TextBlocks& t = game.library.texty;
    if (block < 0 || static_cast<std::size_t>(block) >= t.lines.size() || t.lines[block].empty()) return {};
    return t.lines[block][0].str();
}

// The npcs row of node d's actor, found by find_npc on its name; a node index outside
// 1..dialogcount has no speaker and gives 0, which show_node treats as the end of the
// conversation.
int speaker_of(const Game& game, int d) {
    if (d < 1 || d > game.library.dialogcount) return 0;
    return find_npc(game, game.library.dialogs[d].actor.view());
}

// Shows node dlgidx at dlgline, or ends the conversation when the node or its speaker is none.
void show_node(ScriptContext& ctx) {
    Game& game = ctx.game;
    // Both an unknown node (dlgidx 0 after a failed find_dialog) and a speaker that is not found
    // end the conversation here, so the dialog window never opens on a node it cannot draw.
    if (speaker_of(game, game.screen.dlgidx) == 0) {
        end_conversation(ctx);
        return;
    }
    game.textcolor = kSilver;
    game.textsize = 10;
    // dialog_open is set before the window is shown, so end_conversation, show_room and
    // return_to_menu know to close it later.
    game.screen.dialog_open = true;
    ctx.frontend.show_dialog(game);
    game.textcolor = kSilver;
}

}  // namespace

int find_text(const Game& game, std::string_view name) {
    // find_text_block signals none with a negative index; it becomes 0 so callers always get a row
    // index, and block 0 then stands in.
    const int i = find_text_block(game, name);
    return i < 0 ? 0 : i;
}

int find_autostart_npc(const Game& game, std::string_view room) {
    // Walks the table from the last row down, so when several characters in the room can start on
    // their own, the highest row wins.
    for (int n = game.library.npccount; n >= 1; --n) {
        const Npc& npc = game.library.npcs[n];
        if (npc.pos == room && (npc.auto_ == "yes" || npc.auto_ == "once")) return n;
    }
    return 0;
}

void end_conversation(ScriptContext& ctx) {
    // Closing only when the flag is set keeps close_dialog from reaching the front end for a
    // window that is not open; the room is redrawn either way.
    if (ctx.game.screen.dialog_open) {
        ctx.game.screen.dialog_open = false;
        ctx.frontend.close_dialog(ctx.game);
    }
    show_room(ctx);
}

void start_conversation(ScriptContext& ctx, int n, bool automatic) {
    Game& game = ctx.game;
    if (n < 1 || n > game.library.npccount) {
        end_conversation(ctx);
        return;
    }
    Npc& npc = game.library.npcs[n];
    // Only an automatic start changes the selected character; a manual start leaves selnpc and
    // selnpcidx as they are.
    if (automatic) {
        game.state.selnpcidx = static_cast<std::uint8_t>(n);
        game.state.selnpc = npc.id;
    }
    game.screen.dlgidx = static_cast<std::uint8_t>(find_dialog(game, npc.dialog.view()));
    game.screen.dlgline = 1;
    // Remembering the room lets show_room close this dialog once the player is somewhere else.
    game.screen.dialog_room = game.state.room;
    // Turning "once" into "no" makes find_autostart_npc skip this character on later visits.
    if (automatic && npc.auto_ == "once") npc.auto_ = "no";
    show_node(ctx);
}

DialogNodeView dialog_node_view(const Game& game) {
    DialogNodeView view;
    const int d = game.screen.dlgidx;
    if (d < 1 || d > game.library.dialogcount) return view;
    const Dialog& node = game.library.dialogs[d];
    view.speaker = speaker_of(game, d);
    if (view.speaker != 0) view.speaker_name = game.library.npcs[view.speaker].name.str();
    const int line = game.screen.dlgline;
    if (line >= 1 && line <= node.txtcount && line <= kMaxDialogLines) view.line_block = node.txt[line].str();

    // Only the first kMaxOptions options get labels, however many the node has.
    const int c = std::min<int>(node.optcount, kMaxOptions);
    // Label 5 starts as msg 36; with two or more options the loop writes option 1 over it, e.g.
    // optcount 3 fills labels 5, 4 and 3 with options 1, 2 and 3, while 0 or 1 option leaves msg
    // 36 as the paging caption.
    view.labels[5] = {true, std::string(msg(game, 36))};
    for (int k = 1; k <= c; ++k) {
        if (c < 2) break;  // a single option keeps the paging caption
        view.labels[label_of_option(k)] = {true, first_line(game, find_text(game, node.opts[k].text.view()))};
    }
    return view;
}

bool answer_offered(const Game& game, int k) {
    if (!game.screen.dialog_open || k < 1 || k > kMaxOptions) return false;
    // Answer 1 pages through lines even on a node without options, so it is offered whenever a
    // dialog is open.
    if (k == 1) return true;
    const int d = game.screen.dlgidx;
    return d >= 1 && d <= game.library.dialogcount && game.library.dialogs[d].optcount >= k;
}

void click_answer(ScriptContext& outer, int k) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectGameClick);
    const int d = game.screen.dlgidx;
    if (d < 1 || d > game.library.dialogcount) {
        end_conversation(ctx);
        scope.finish();
        return;
    }
    // A node without lines counts as being on its last line.
    const bool last_line = game.screen.dlgline >= game.library.dialogs[d].txtcount;
    if (k == 1 && !last_line) {
        ++game.screen.dlgline;
        show_node(ctx);
    } else if (last_line) {
        dialog_step(ctx, k);
    }
    scope.finish();
}

void dialog_step(ScriptContext& ctx, int k) {
    Game& game = ctx.game;
    const int d = game.screen.dlgidx;
    // An option the node does not have leads nowhere: the conversation ends.
    if (d < 1 || d > game.library.dialogcount || k < 1 || k > game.library.dialogs[d].optcount) {
        end_conversation(ctx);
        return;
    }
    // The front end hears the chosen answer before the node changes, while dlgidx still names the
    // node it was chosen on.
    ctx.frontend.answer_chosen(game, k);
    const Text<20>& next = game.library.dialogs[d].opts[k].next;
    if (next == "finish") {
        end_conversation(ctx);
        return;
    }
    // An unknown next node gives row 0 here, and show_node then ends the conversation.
    game.screen.dlgidx = static_cast<std::uint8_t>(find_dialog(game, next.view()));
    game.screen.dlgline = 1;
    show_node(ctx);
}

}  // namespace zorvanka::play
