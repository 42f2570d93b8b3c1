// The room-item popup: opening it on an items-strip slot, and its examine, take/talk and close.
#pragma once

#include <string>

#include "play/game_screen.h"

namespace zorvanka::play {

enum class PopupKind { Item, Character };

// What the popup shows after a click on the items strip.
struct PopupContent {
    bool open = false;       // false: an empty slot, only the click sounded
    PopupKind kind = PopupKind::Item;
    int row = 0;             // items row or npcs row; the picture is that row's icon
    std::string name;        // display name for the label
    int second_button_hint = 17;  // msg 17 take (pickup.bmp) or msg 74 talk (talk.bmp)
};

// Mouse release at strip pixel (x, y) of the items strip whose top-left corner is at
// (strip_left, strip_top) on the game screen: click sound, selection (selitem/selitemidx or
// selnpc/selnpcidx, selkind), popupx/popupy = strip origin + (x, y).
PopupContent open_popup(ScriptContext& ctx, int x, int y, int strip_left = kItemsStrip.left,
                        int strip_top = kItemsStrip.top);

// Examine: examine sound, close, status msg 61/77 + name, message window with the description,
// on_examine_item (items only, after the window closed), redraw.
void popup_examine(ScriptContext& ctx, const CloseWindow& close = {});

// Take (item): take_item, take sound on success, close, redraw.
// Talk (character): click, status msg 76, close, start_conversation (not automatic), redraw,
// then status msg 75 for the next redraw.
void popup_take_or_talk(ScriptContext& ctx, const CloseWindow& close = {});

// Close: click sound, close.
void popup_close(ScriptContext& ctx, const CloseWindow& close = {});

}  // namespace zorvanka::play
