// The companion windows' shared helpers.
#include "screens/companion_window.h"

#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "screens/widgets.h"

namespace zorvanka::screens {

QToolButton* make_flat_picture_button(QWidget* parent, const char* name, QPoint place) {
    QToolButton* button = make_picture_button(parent, name, place);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { background: transparent; border: 1px solid transparent; }"
        "QToolButton:hover { border: 1px solid #808080; }"
        "QToolButton:pressed { border: 1px solid #404040; }"));
    return button;
}

void set_flat_button_picture(QToolButton& button, const QImage& picture) {
    set_button_picture(button, picture);
    button.setIconSize(picture.size().boundedTo(QSize(62, 62)));
}

void keep_above(QWidget& window, const QWidget* opener) {
    if (!opener || !opener->windowHandle()) return;
    if (!window.windowHandle()) window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(opener->windowHandle());
}

}  // namespace zorvanka::screens
