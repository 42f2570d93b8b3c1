// The image control of every window.
#include "screens/picture_box.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include "screens/accessibility.h"
#include "screens/text_drawing.h"

namespace zorvanka::screens {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    install_accessibility();
    // Tracking is on so pointer_moved is emitted on every move, not only while a mouse button is
    // held.
    setMouseTracking(true);
    // The paint event fills every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PictureBox::canvas() {
    make_surface();
    return canvas_;
}

const QImage& PictureBox::canvas() const {
    make_surface();
    return canvas_;
}

void PictureBox::make_surface() const {
    // Works only while a size is pending; once the surface is made, later calls return at once and
    // keep what was drawn.
    if (pending_size_.isEmpty()) return;
    canvas_ = QImage(pending_size_, QImage::Format_RGB32);
    set_desktop_resolution(canvas_);
    canvas_.fill(Qt::black);
    pending_size_ = QSize();
}

void PictureBox::resize_canvas(int width, int height) {
    // Compares with the size the surface has or will have. Example: a 640x248 box asked for
    // 640x248 keeps its drawing; asked for 640x300 it drops the surface and waits to make a black
    // one.
    const QSize current = pending_size_.isEmpty() ? canvas_.size() : pending_size_;
    if (current != QSize(width, height)) {
        canvas_ = QImage();
        pending_size_ = QSize(width, height);
    }
    resize(width, height);
    update();
}

void PictureBox::set_picture(const QImage& picture) {
    // The pending size is cleared so a later make_surface cannot replace this picture with black.
    pending_size_ = QSize();
    canvas_ = picture.convertToFormat(QImage::Format_RGB32);
    set_desktop_resolution(canvas_);
    resize(canvas_.size());
    update();
}

void PictureBox::set_background(const QImage& picture) {
    // The surface keeps the picture's own size and only the control returns to its old one, so a
    // smaller picture leaves black at the edges and a larger one is cut off.
    const QSize size = this->size();
    set_picture(picture);
    resize(size);
}

void PictureBox::set_readable_text(const QString& text) {
    // Both the text and its nullness are compared because a null and an empty QString compare
    // equal, yet only a null one turns the control back into a graphic.
    if (text == readable_text_ && text.isNull() == readable_text_.isNull()) return;
    const QString old = readable_text_;
    readable_text_ = text;
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    announce(event);
}

PictureBox* make_picture_box(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->move(place.topLeft());
    box->resize_canvas(place.width(), place.height());
    return box;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Until the surface is made, only the black fill shows.
    if (pending_size_.isEmpty()) painter.drawImage(QPoint(0, 0), canvas_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit pointer_moved(at.x(), at.y());
}

void PictureBox::wheelEvent(QWheelEvent* event) {
    // One notch is 120 units of angle delta, with integer division: 240 gives 2, -120 gives -1,
    // and 200 gives 1; a turn under 120 gives 0 and no signal.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) emit wheel_turned(notches);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Only a release inside the control counts, so pressing here and releasing outside emits
    // nothing.
    if (rect().contains(at)) emit released(at.x(), at.y());
}

}  // namespace zorvanka::screens
