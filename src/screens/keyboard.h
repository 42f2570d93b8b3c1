// Playing without a mouse: every key of the windows in one table, which both the key filter
// dispatches from and the keys window (F1) lists, so that what is listed is what happens.
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "screens/session.h"

class QKeyEvent;
class QWidget;

namespace zorvanka::screens {

class KeysWindow;

// The window a key is pressed in; `everywhere` rows count in every window of the game.
enum class KeyScope { everywhere, game_screen, item_popup, backpack, dialog, message, main_menu, game_menu, save_load, settings };

// One key of a row and the argument it hands the row's action (a direction, a slot, an answer).
struct KeyStroke {
    int key;               // Qt::Key
    int argument = 0;
};

struct KeyBinding {
    KeyScope scope;
    std::vector<KeyStroke> strokes;
    const char* keys;    // as the keys window and the README list them
    const char* action;  // what the row does, in the player's words
    bool (*run)(Session& session, int argument);  // false: the key was not for this window now
};

// Rows in listing order: everywhere first, then window by window.
const std::vector<KeyBinding>& key_table();
QString scope_title(KeyScope scope);

// The row that a key with these modifiers runs in `scope` (rows of `everywhere` included), or
// null. Letters and digits count with no modifier other than the keypad's.
const KeyBinding* find_key(KeyScope scope, int key, Qt::KeyboardModifiers modifiers, int* argument);

// "B: open the backpack": the row a key runs in `scope`, for a control's description; empty when
// the key runs nothing there.
QString key_hint(KeyScope scope, int key);

// Installed on the application: a key press in one of the session's windows runs its row.
// Keys a window's own control needs (typing a save name) are left to the control.
class KeyboardControl : public QObject {
public:
    explicit KeyboardControl(Session& session);
    ~KeyboardControl() override;

    // Which table scope a widget's window belongs to; nullopt for windows not of the game.
    bool scope_of(const QWidget* widget, KeyScope* scope) const;
    // The F1 window, made on first use.
    KeysWindow& keys_window();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dispatch(QWidget& receiver, const QKeyEvent& event);

    Session& session_;
    std::unique_ptr<KeysWindow> keys_window_;
};

// Moves the keyboard focus to the next (step 1) or previous (step -1) control of `window` that
// takes focus by Tab.
void move_focus(QWidget& window, int step);

}  // namespace zorvanka::screens
