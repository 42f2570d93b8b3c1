// The image control of every window.
#include "screens/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "screens/text_drawing.h"

namespace zorvanka::screens {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::resize_canvas(int width, int height) {
    if (canvas_.width() != width || canvas_.height() != height) {
        canvas_ = QImage(width, height, QImage::Format_RGB32);
        set_desktop_resolution(canvas_);
        canvas_.fill(Qt::black);
    }
    resize(width, height);
    update();
}

void PictureBox::set_picture(const QImage& picture) {
    canvas_ = picture.convertToFormat(QImage::Format_RGB32);
    set_desktop_resolution(canvas_);
    resize(canvas_.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), canvas_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit pointer_moved(at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) emit released(at.x(), at.y());
}

}  // namespace zorvanka::screens
