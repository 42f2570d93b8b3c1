// What screen readers get from the windows: names for controls drawn as pictures, the painted
// strips' entries as real child controls, readable text, and announcements of what changed.
#pragma once

#include <functional>
#include <string_view>

#include <QAbstractButton>
#include <QAccessible>
#include <QString>

class QToolButton;
class QWidget;

namespace zorvanka {
struct Game;
}

namespace zorvanka::screens {

// A text block as a screen reader reads it: its lines as the windows draw them, one a line.
QString readable_block(const Game& game, std::string_view block);

// A picture button's hint on hover is also its name for a screen reader.
void set_hint(QToolButton& button, const QString& hint);

// The name and the description a screen reader gives a control.
void describe(QWidget& control, const QString& name, const QString& description = {});

// Every accessibility event of the windows passes here. Qt hands events on only while an
// assistive technology listens (never offscreen), so a test can watch them here as well.
using AccessibilityWatch = std::function<void(QAccessibleEvent&)>;
void set_accessibility_watch(AccessibilityWatch watch);
void announce(QAccessibleEvent& event);
// The control's name changed (a label's text is its name): screen readers say it again.
void announce_name_change(QObject& control);

// One entry of a strip the window paints (a thing you see, an exit): an invisible button over its
// slot that a screen reader lists and presses; the mouse goes through to the strip below.
class StripEntry : public QAbstractButton {
public:
    StripEntry(QWidget* strip, const char* name);

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Makes Qt ask us about the windows' picture controls (see PictureBox); once per program.
void install_accessibility();

}  // namespace zorvanka::screens
