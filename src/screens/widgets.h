// Small builders shared by the windows: fonts by pixel height, labels at their design places,
// picture buttons, black window backgrounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace zorvanka::screens {

enum class Slant { upright, italic };

// Sizes in the window tables are character heights in pixels.
QFont arial(int pixel_height, bool bold, Slant slant = Slant::upright);
QFont times(int pixel_height, bool bold, Slant slant = Slant::upright);

void set_black_background(QWidget& widget);

// A label at its design place with a transparent background; it takes its size from the
// caption that set_caption gives it.
void style_label(QLabel& label, QPoint place, const QFont& font, const QColor& colour);
QLabel* make_label(QWidget* parent, const char* name, QPoint place, const QFont& font, const QColor& colour);
// The caption, and the label sized to it: at once when the label is on screen, else when it is
// next shown (measuring loads the font, which a window that is not open yet does not need).
void set_caption(QLabel& label, const QString& caption);

// A black face stands out on the game screen; a flat one lets the window's background picture
// show around the button's picture, with a thin outline where the pointer is.
enum class ButtonFace { black, flat };

// A 64 x 64 picture button, hint on hover; the picture is set later.
QToolButton* make_picture_button(QWidget* parent, const char* name, QPoint place, ButtonFace face = ButtonFace::black);
// Button pictures are transparent on the colour of their pixel (1, 1); a flat face leaves them
// a little more room.
void set_button_picture(QToolButton& button, QImage picture, ButtonFace face = ButtonFace::black);

}  // namespace zorvanka::screens
