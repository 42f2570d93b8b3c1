// Helpers shared by the windows that open beside the game screen: flat picture buttons over a
// background picture, and staying above the window that opened them.
#pragma once

#include <QPoint>

class QImage;
class QToolButton;
class QWidget;

namespace zorvanka::screens {

// A 64 x 64 picture button without a face of its own: the window's background picture shows
// around its picture; a thin outline shows where the pointer is.
QToolButton* make_flat_picture_button(QWidget* parent, const char* name, QPoint place);
// Its picture, transparent on the colour of the picture's pixel (1, 1).
void set_flat_button_picture(QToolButton& button, const QImage& picture);

// Keeps `window` above `opener` (and only above it) on desktops that stack windows, so that a
// click on the game screen does not bury it.
void keep_above(QWidget& window, const QWidget* opener);

}  // namespace zorvanka::screens
