// The key table and the filter that runs it. Each action does what the mouse does on the
// same control (mostly by clicking it), so a key can never do more or less than the mouse.
#include "screens/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "play/game_screen.h"
#include "play/narration.h"
#include "screens/backpack_window.h"
#include "screens/dialog_window.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/keys_window.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "screens/user_config.h"

namespace zorvanka::screens {

namespace {

// The controls a key acts on may not exist in a partial program (tests): then nothing happens.
bool click(QAbstractButton* button) {
    // A false result means the action did not run, so dispatch returns false and the key press
    // goes on to Qt as usual.
    if (!button || !button->isEnabled()) return false;
    button->click();
    return true;
}

// Only a visible QPushButton holding the window's focus is pressed; focus on any other kind of
// widget leaves the key unused.
bool press_focused_button(QWidget* window) {
    QWidget* focus = window ? window->focusWidget() : nullptr;
    auto* button = qobject_cast<QPushButton*>(focus);
    if (!button || !button->isVisible()) return false;
    return click(button);
}

// The keys window is made on the first F1 and opened over whichever window is active at that
// moment.
bool show_keys(Session& session, int) {
    if (!session.keyboard) return false;
    session.keyboard->keys_window().open_over(QApplication::activeWindow());
    return true;
}

// The choice is kept as it came out: a narrator that cannot open leaves narration off.
bool toggle_narration(Session& session, int) {
    if (!session.narration) return false;
    session.narration->set_on(!session.narration->on());
    user_config()->setValue(user_key::kNarration, session.narration->on());
    return true;
}

// False when there is no narrator or repeat() reports nothing done, so F3 then passes through.
bool repeat_narration(Session& session, int) { return session.narration && session.narration->repeat(); }

// Qt's codes for the digit keys follow one another, so digits(1, 8) gives Key_1..Key_8 with
// arguments 1..8, the argument being the digit itself.
std::vector<KeyStroke> digits(int from, int to) {
    std::vector<KeyStroke> strokes;
    for (int n = from; n <= to; ++n) strokes.push_back({Qt::Key_0 + n, n});
    return strokes;
}

// Game-screen keys act only while that screen is visible; with it hidden they return false and the
// key is not consumed.
bool in_game_screen(Session& s) { return s.game_screen && s.game_screen->isVisible(); }

// The room's text and the conversation are drawn again at once in the other size.
bool toggle_large_text(Session& s, int) {
    // Always returns true: the setting flips even when neither the game screen nor the
    // conversation is showing.
    set_large_text(!large_text_on());
    if (in_game_screen(s)) s.game_screen->draw_text_panel();
    if (s.dialog_window && s.dialog_window->isVisible()) s.dialog_window->show_node();
    return true;
}

}  // namespace

// Built once on first call. Rows are searched in order, and a row applies in its own scope or
// everywhere; the everywhere rows come first, so F1 to F4 win in every scope. The same key can
// mean different things in different scopes (E walks east on the game screen but examines in the
// popup and backpack). In the popup, T and K both click the one take-or-talk button, and
// state.selkind decides which of the two does it; the other returns false. T on the game screen
// also checks play::take_all_offered before clicking.
const std::vector<KeyBinding>& key_table() {
    using S = Session;
    static const std::vector<KeyBinding> table = {
        {KeyScope::everywhere, {{Qt::Key_F1}}, "F1", "show this list of keys", show_keys},
        {KeyScope::everywhere, {{Qt::Key_F2}}, "F2", "narration: read the texts aloud, or stop", toggle_narration},
        {KeyScope::everywhere, {{Qt::Key_F3}}, "F3", "read the last texts aloud again", repeat_narration},
        {KeyScope::everywhere, {{Qt::Key_F4}}, "F4", "large text on or off (the room's text and conversations)",
         toggle_large_text},

        {KeyScope::game_screen,
         {{Qt::Key_Up, 1}, {Qt::Key_Down, 2}, {Qt::Key_Left, 3}, {Qt::Key_Right, 4}, {Qt::Key_PageUp, 5},
          {Qt::Key_PageDown, 6}, {Qt::Key_N, 1}, {Qt::Key_S, 2}, {Qt::Key_W, 3}, {Qt::Key_E, 4}, {Qt::Key_U, 5},
          {Qt::Key_D, 6}},
         "Up Down Left Right Page Up Page Down, N S W E U D",
         "walk north, south, west, east, up, down (when that exit is open)",
         [](S& s, int d) { return in_game_screen(s) && (s.game_screen->walk(d), true); }},
        {KeyScope::game_screen, {{Qt::Key_Tab, 1}, {Qt::Key_Backtab, -1}}, "Tab, Shift+Tab",
         "move the frame to the next or previous thing you see",
         [](S& s, int step) { return in_game_screen(s) && (s.game_screen->move_thing_focus(step), true); }},
        {KeyScope::game_screen, {{Qt::Key_Return}, {Qt::Key_Enter}}, "Enter", "open the framed thing",
         [](S& s, int) { return in_game_screen(s) && s.game_screen->open_thing(0); }},
        {KeyScope::game_screen, digits(1, 8), "1 to 8", "open the first to eighth thing you see",
         [](S& s, int k) { return in_game_screen(s) && s.game_screen->open_thing(k); }},
        {KeyScope::game_screen, {{Qt::Key_X}}, "X", "examine the room",
         [](S& s, int) { return in_game_screen(s) && click(s.game_screen->examine_button()); }},
        {KeyScope::game_screen, {{Qt::Key_T}}, "T", "take everything (when offered)",
         [](S& s, int) { return in_game_screen(s) && play::take_all_offered(s.game) && click(s.game_screen->take_all_button()); }},
        {KeyScope::game_screen, {{Qt::Key_M}}, "M", "show or hide the map",
         [](S& s, int) { return in_game_screen(s) && click(s.game_screen->map_button()); }},
        {KeyScope::game_screen, {{Qt::Key_B}}, "B", "open the backpack",
         [](S& s, int) { return in_game_screen(s) && click(s.game_screen->backpack_button()); }},
        {KeyScope::game_screen, {{Qt::Key_Escape}}, "Escape", "open the menu (save, load, settings, leave)",
         [](S& s, int) { return in_game_screen(s) && click(s.game_screen->options_button()); }},
        {KeyScope::game_screen, {{Qt::Key_Home, -3}, {Qt::Key_End, 3}}, "Home, End",
         "scroll the room's large text up or down (the mouse wheel too)",
         [](S& s, int rows) { return in_game_screen(s) && s.game_screen->scroll_text(rows); }},

        {KeyScope::item_popup, {{Qt::Key_E}}, "E", "examine",
         [](S& s, int) { return s.item_popup && click(s.item_popup->examine_button()); }},
        {KeyScope::item_popup, {{Qt::Key_T}}, "T", "take (a thing)",
         [](S& s, int) { return s.item_popup && s.game.state.selkind == 1 && click(s.item_popup->take_or_talk_button()); }},
        {KeyScope::item_popup, {{Qt::Key_K}}, "K", "talk (a character)",
         [](S& s, int) { return s.item_popup && s.game.state.selkind != 1 && click(s.item_popup->take_or_talk_button()); }},
        {KeyScope::item_popup, {{Qt::Key_Escape}}, "Escape", "close",
         [](S& s, int) { return s.item_popup && click(s.item_popup->close_button()); }},

        {KeyScope::backpack, {{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -6}, {Qt::Key_Down, 6}},
         "Up Down Left Right", "move the frame over what you carry",
         [](S& s, int step) { return s.backpack && s.backpack->move_selection(step); }},
        {KeyScope::backpack, {{Qt::Key_U}}, "U", "use",
         [](S& s, int) { return s.backpack && click(s.backpack->use_button()); }},
        {KeyScope::backpack, {{Qt::Key_E}}, "E", "examine",
         [](S& s, int) { return s.backpack && click(s.backpack->examine_button()); }},
        {KeyScope::backpack, {{Qt::Key_D}}, "D", "drop",
         [](S& s, int) { return s.backpack && click(s.backpack->drop_button()); }},
        {KeyScope::backpack, {{Qt::Key_R}}, "R", "throw away",
         [](S& s, int) { return s.backpack && click(s.backpack->throw_button()); }},
        {KeyScope::backpack, {{Qt::Key_Escape}}, "Escape", "close",
         [](S& s, int) { return s.backpack && click(s.backpack->close_button()); }},

        {KeyScope::dialog, digits(1, 5), "1 to 5", "choose that answer",
         [](S& s, int k) { return s.dialog_window && s.dialog_window->choose_answer(k); }},
        {KeyScope::dialog, {{Qt::Key_Home, -3}, {Qt::Key_End, 3}}, "Home, End",
         "scroll a long line in large text up or down (the mouse wheel too)",
         [](S& s, int rows) { return s.dialog_window && s.dialog_window->scroll_text(rows); }},
        {KeyScope::dialog, {{Qt::Key_Space}, {Qt::Key_Return}, {Qt::Key_Enter}}, "Space, Enter",
         "turn the page (on the last page: go on, when there is nothing to choose)",
         [](S& s, int) { return s.dialog_window && s.dialog_window->turn_page(); }},

        {KeyScope::message, {{Qt::Key_Return}, {Qt::Key_Enter}, {Qt::Key_Space}, {Qt::Key_Escape}},
         "Enter, Space, Escape", "close the message",
         [](S& s, int) { return s.message_window && (s.message_window->close_message(), true); }},

        {KeyScope::main_menu, {{Qt::Key_Down, 1}, {Qt::Key_Up, -1}}, "Tab, Shift+Tab, Up, Down",
         "move to the next or previous button",
         [](S& s, int step) { return s.main_menu && (move_focus(*s.main_menu, step), true); }},
        {KeyScope::main_menu, {{Qt::Key_Return}, {Qt::Key_Enter}}, "Enter, Space", "press the framed button",
         [](S& s, int) { return press_focused_button(s.main_menu); }},

        {KeyScope::game_menu, {{Qt::Key_Down, 1}, {Qt::Key_Up, -1}}, "Tab, Shift+Tab, Up, Down",
         "move to the next or previous button",
         [](S& s, int step) { return s.game_menu && (move_focus(*s.game_menu, step), true); }},
        {KeyScope::game_menu, {{Qt::Key_Return}, {Qt::Key_Enter}}, "Enter, Space", "press the framed button",
         [](S& s, int) { return press_focused_button(s.game_menu); }},
        {KeyScope::game_menu, {{Qt::Key_Escape}}, "Escape", "back to the game",
         [](S& s, int) { return s.game_menu && click(s.game_menu->back_button()); }},

        {KeyScope::save_load, {{Qt::Key_Return}, {Qt::Key_Enter}}, "Enter",
         "in the name box: save; in the list: load the chosen game; on a button: press it",
         [](S& s, int) { return s.save_load && s.save_load->enter_by_key(); }},
        {KeyScope::save_load, {{Qt::Key_Escape}}, "Escape", "back",
         [](S& s, int) { return s.save_load && click(s.save_load->back_button()); }},

        {KeyScope::settings, {{Qt::Key_Down, 1}, {Qt::Key_Up, -1}}, "Tab, Shift+Tab, Up, Down",
         "move to the next or previous box or button (Space ticks a box)",
         [](S& s, int step) { return s.settings_window && (move_focus(*s.settings_window, step), true); }},
        {KeyScope::settings, {{Qt::Key_Return}, {Qt::Key_Enter}}, "Enter", "press the framed button",
         [](S& s, int) { return press_focused_button(s.settings_window); }},
        {KeyScope::settings, {{Qt::Key_Escape}}, "Escape", "close without saving",
         [](S& s, int) { return s.settings_window && click(s.settings_window->close_button()); }},
    };
    return table;
}

// Headings for the keys list; a value outside these cases gives an empty string.
QString scope_title(KeyScope scope) {
    switch (scope) {
        case KeyScope::everywhere: return QStringLiteral("Every window");
        case KeyScope::game_screen: return QStringLiteral("Game screen");
        case KeyScope::item_popup: return QStringLiteral("Thing window (popup)");
        case KeyScope::backpack: return QStringLiteral("Backpack");
        case KeyScope::dialog: return QStringLiteral("Conversation");
        case KeyScope::message: return QStringLiteral("Message");
        case KeyScope::main_menu: return QStringLiteral("Main menu");
        case KeyScope::game_menu: return QStringLiteral("In-game menu");
        case KeyScope::save_load: return QStringLiteral("Save/load");
        case KeyScope::settings: return QStringLiteral("Settings");
    }
    return {};
}

// Returns the first row whose scope matches and one of whose strokes has this key, writing that
// stroke's argument when argument is not null; null when nothing matches or a modifier is held.
const KeyBinding* find_key(KeyScope scope, int key, Qt::KeyboardModifiers modifiers, int* argument) {
    // The keypad flag is dropped so the number pad's digits and Enter match the same rows as the
    // main keys.
    modifiers &= ~Qt::KeypadModifier;
    // Shift+Tab arrives as Backtab with Shift held.
    if (key == Qt::Key_Backtab) modifiers &= ~Qt::ShiftModifier;
    // Any other modifier held (Ctrl, Alt, or Shift on anything but Backtab) means no binding, so
    // for example Shift+E reaches the widget untouched.
    if (modifiers != Qt::NoModifier) return nullptr;
    for (const KeyBinding& row : key_table()) {
        if (row.scope != scope && row.scope != KeyScope::everywhere) continue;
        for (const KeyStroke& stroke : row.strokes) {
            if (stroke.key != key) continue;
            if (argument) *argument = stroke.argument;
            return &row;
        }
    }
    return nullptr;
}

// Gives the row's keys and action joined with ": ", for example "Escape: close" for Escape in the
// item popup scope; empty when no row matches.
QString key_hint(KeyScope scope, int key) {
    const KeyBinding* row = find_key(scope, key, Qt::NoModifier, nullptr);
    if (!row) return {};
    return QString::fromUtf8(row->keys) + QStringLiteral(": ") + QString::fromUtf8(row->action);
}

// Registers itself in the session and filters key presses for the whole application, so every
// window's keys pass through dispatch.
KeyboardControl::KeyboardControl(Session& session) : session_(session) {
    session_.keyboard = this;
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

// The session's pointer is cleared only when it still points here, so a newer KeyboardControl that
// registered later stays registered.
KeyboardControl::~KeyboardControl() {
    if (session_.keyboard == this) session_.keyboard = nullptr;
}

// Made lazily, on the first request, and owned here for the rest of this object's life.
KeysWindow& KeyboardControl::keys_window() {
    if (!keys_window_) keys_window_ = std::make_unique<KeysWindow>();
    return *keys_window_;
}

// The receiver's top-level window is compared by pointer with each window the session knows;
// absent (null) windows never match, and an unknown window gives no scope.
bool KeyboardControl::scope_of(const QWidget* widget, KeyScope* scope) const {
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window) return false;
    const std::pair<const QWidget*, KeyScope> windows[] = {
        {session_.game_screen, KeyScope::game_screen}, {session_.item_popup, KeyScope::item_popup},
        {session_.backpack, KeyScope::backpack},       {session_.dialog_window, KeyScope::dialog},
        {session_.message_window, KeyScope::message},  {session_.main_menu, KeyScope::main_menu},
        {session_.game_menu, KeyScope::game_menu},     {session_.save_load, KeyScope::save_load},
        {session_.settings_window, KeyScope::settings},
    };
    for (const auto& [candidate, its_scope] : windows) {
        if (candidate && candidate == window) {
            *scope = its_scope;
            return true;
        }
    }
    return false;
}

// Only key presses on widgets are handled; returning true stops Qt from delivering the event any
// further.
bool KeyboardControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    return dispatch(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
}

bool KeyboardControl::dispatch(QWidget& receiver, const QKeyEvent& event) {
    KeyScope scope;
    // Auto-repeat is ignored so holding a key acts once; windows without a scope get their keys as
    // normal.
    if (event.isAutoRepeat() || !scope_of(&receiver, &scope)) return false;
    // Typing into a text box keeps every key that writes something.
    if (qobject_cast<QLineEdit*>(&receiver) && !event.text().isEmpty() && event.text().at(0).isPrint()) return false;
    int argument = 0;
    const KeyBinding* row = find_key(scope, event.key(), event.modifiers(), &argument);
    if (!row) return false;
    // The action's result decides whether the key is consumed: false lets the widget receive it as
    // if no table existed.
    const bool done = row->run(session_, argument);
    // A window that hid itself leaves no window active on desktops without a manager: the window
    // it came back to takes the keys again. The menus open over the game screen, so they come
    // first; activating the game screen would raise it over a menu still open.
    if (done && !QApplication::activeModalWidget()) {
        QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible()) {
            // The first visible window in this order is activated, and only one.
            QWidget* const order[] = {session_.settings_window, session_.game_menu, session_.game_screen,
                                      session_.main_menu};
            for (QWidget* next : order) {
                if (next && next->isVisible()) {
                    next->activateWindow();
                    break;
                }
            }
        }
    }
    return done;
}

// Cycles the focus through the window's own visible, enabled, tab-focusable widgets in focus-chain
// order, wrapping at both ends.
void move_focus(QWidget& window, int step) {
    std::vector<QWidget*> chain;
    QWidget* w = &window;
    do {
        w = w->nextInFocusChain();
        // The walk stops on returning to the window, or once 200 widgets have been collected if
        // the chain never comes back.
        if (w != &window && w->window() == &window && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    } while (w != &window && chain.size() < 200);
    if (chain.empty()) return;
    const auto here = std::find(chain.begin(), chain.end(), window.focusWidget());
    // With no focused widget in the chain, step 1 starts from -1 and lands on the first entry, and
    // step -1 starts from 0 and lands on the last.
    int index = here == chain.end() ? (step > 0 ? -1 : 0) : static_cast<int>(here - chain.begin());
    const int count = static_cast<int>(chain.size());
    // The extra + count keeps the index non-negative: with 4 widgets and focus on index 0, step -1
    // gives (-1 % 4 + 4) % 4 = 3, the last one.
    index = ((index + step) % count + count) % count;
    chain[static_cast<std::size_t>(index)]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace zorvanka::screens
