// The companion windows' shared helpers.
#include "screens/companion_window.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include "play/layout.h"

namespace zorvanka::screens {

namespace {

// Owned by the companion it hides; watches the game screen.
class HideWith : public QObject {
public:
    // Parented to the companion, so it is deleted with it, and Qt drops a destroyed filter from
    // the game screen's filter list.
    HideWith(QWidget& window, QWidget& game_screen) : QObject(&window), window_(window), game_screen_(game_screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous hides come from the window system, such as minimising, so only hides the
        // program makes close the companion; returning false lets the game screen handle every
        // event as usual.
        if (watched == &game_screen_ && event->type() == QEvent::Hide && !event->spontaneous()) window_.hide();
        return false;
    }

private:
    QWidget& window_;
    QWidget& game_screen_;
};

}  // namespace

void centre_on(QWidget& window, const QRect& opener) {
    const play::Point at = play::centred_on({opener.left(), opener.top(), opener.width(), opener.height()},
                                            window.width(), window.height());
    window.move(at.x, at.y);
}

void keep_above(QWidget& window, const QWidget* opener) {
    if (!opener || !opener->windowHandle()) return;
    // winId() forces a native window so windowHandle() is non-null before the transient parent is
    // set.
    if (!window.windowHandle()) window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(opener->windowHandle());
}

void hide_with(QWidget& window, QWidget* game_screen) {
    if (game_screen) game_screen->installEventFilter(new HideWith(window, *game_screen));
}

}  // namespace zorvanka::screens
