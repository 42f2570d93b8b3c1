// Helpers shared by the windows that open over another one: placing them centred on it,
// staying above it, and going when the game screen is closed.
#pragma once

class QRect;
class QWidget;

namespace zorvanka::screens {

// Moves `window` (at its fixed size) so that it is centred on the area `opener` covers.
void centre_on(QWidget& window, const QRect& opener);

// Keeps `window` above `opener` (and only above it) on desktops that stack windows, so that a
// click on the game screen does not bury it.
void keep_above(QWidget& window, const QWidget* opener);

// Hides `window` whenever the program hides `game_screen` (not when the desktop minimises it),
// so that no companion of a finished game stays over the main menu.
void hide_with(QWidget& window, QWidget* game_screen);

}  // namespace zorvanka::screens
