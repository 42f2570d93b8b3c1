// The shared control builders.
#include "screens/widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include "screens/icon_set.h"

namespace zorvanka::screens {

namespace {
// Pixel size rather than points keeps a label's height the same whatever the device resolution.
QFont font_of(const QString& family, int pixel_height, bool bold, Slant slant) {
    QFont font(family);
    font.setPixelSize(pixel_height);
    font.setBold(bold);
    font.setItalic(slant == Slant::italic);
    return font;
}

// Sizes a label to its caption when it is shown, then lets go of it.
class FitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter removes itself on the first Show, so each install sizes the label once; returning
    // false lets the Show event still reach the label.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            static_cast<QLabel*>(watched)->adjustSize();
        }
        return false;
    }
};

// One filter object serves every label; it is made on first use and parented to the application
// instance.
QObject& fit_when_shown() {
    // Owned by the application, so that it goes with it.
    static QObject* filter = new FitWhenShown(QCoreApplication::instance());
    return *filter;
}
}  // namespace

QFont arial(int pixel_height, bool bold, Slant slant) {
    return font_of(QStringLiteral("Arial"), pixel_height, bold, slant);
}

QFont times(int pixel_height, bool bold, Slant slant) {
    return font_of(QStringLiteral("Times New Roman"), pixel_height, bold, slant);
}

// Without autoFillBackground the palette's Window colour is not painted behind the widget.
void set_black_background(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The background is not filled so the parent shows through, plain text stops a caption with '<'
// from being read as rich text, and the label keeps its size until set_caption.
void style_label(QLabel& label, QPoint place, const QFont& font, const QColor& colour) {
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    label.setAutoFillBackground(false);
    label.setTextFormat(Qt::PlainText);
    label.move(place);
}

// The parent owns the new label through Qt's parent chain; the name is stored as Latin-1.
QLabel* make_label(QWidget* parent, const char* name, QPoint place, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    style_label(*label, place, font, colour);
    return label;
}

void set_caption(QLabel& label, const QString& caption) {
    label.setText(caption);
    // A visible label is resized at once; a hidden one gets the shared filter and is resized on
    // its next Show.
    if (label.isVisible()) {
        label.adjustSize();
    } else {
        label.installEventFilter(&fit_when_shown());
    }
}

QToolButton* make_picture_button(QWidget* parent, const char* name, QPoint place, ButtonFace face) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // The 64 x 64 button leaves a 60 x 60 icon area; NoFocus keeps clicks from taking keyboard
    // focus.
    button->setGeometry(place.x(), place.y(), 64, 64);
    button->setIconSize(QSize(60, 60));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(face == ButtonFace::black
                              ? QStringLiteral("QToolButton { background: black; border: 1px solid #303030; }"
                                               "QToolButton:hover { border: 1px solid #808080; }"
                                               "QToolButton:pressed { border: 1px solid #c0c0c0; background: #101010; }")
                              : QStringLiteral("QToolButton { background: transparent; border: 1px solid transparent; }"
                                               "QToolButton:hover { border: 1px solid #808080; }"
                                               "QToolButton:pressed { border: 1px solid #404040; }"));
    return button;
}

void set_button_picture(QToolButton& button, QImage picture, ButtonFace face) {
    // The colour at pixel (1, 1) is made transparent across the picture.
    const QImage transparent = with_transparent_key(std::move(picture), QPoint(1, 1));
    const int largest = face == ButtonFace::black ? 60 : 62;
    // The icon is capped at 60 (black) or 62 (flat) pixels a side, while smaller pictures keep
    // their size: 80 x 50 becomes 60 x 50.
    button.setIconSize(transparent.size().boundedTo(QSize(largest, largest)));
    button.setIcon(QIcon(QPixmap::fromImage(transparent)));
}

}  // namespace zorvanka::screens
