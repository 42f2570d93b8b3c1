// An image control: a picture the window draws on, shown at its own size from the top-left
// corner, reporting pointer moves and releases in its own pixels.
#pragma once

#include <QImage>
#include <QWidget>

namespace zorvanka::screens {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    // The drawing surface; call update() after drawing on it.
    QImage& canvas();
    const QImage& canvas() const;
    // Makes the control and its drawing surface that size; a surface that changes size starts
    // black, one that keeps its size keeps its picture.
    void resize_canvas(int width, int height);
    // Shows a picture and sizes the control to it (an image that sizes itself to its picture).
    void set_picture(const QImage& picture);
    // Shows a picture from the top-left corner and keeps the control's size (a background).
    void set_background(const QImage& picture);

    // The text the picture shows, for screen readers, which then read it as text rather than
    // a graphic; a change is announced. A null text makes it a graphic again.
    void set_readable_text(const QString& text);
    const QString& readable_text() const { return readable_text_; }
    bool reads_as_text() const { return !readable_text_.isNull(); }

signals:
    void pointer_moved(int x, int y);
    void released(int x, int y);
    // The mouse wheel turned by `notches` (positive: away from the player, to scroll up).
    void wheel_turned(int notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A surface is only made when something reads or draws on it: until then the control
    // paints the black it would start with, and a window that is never opened costs nothing.
    void make_surface() const;

    mutable QImage canvas_;
    mutable QSize pending_size_;  // the size of a black surface not made yet; empty when made
    QString readable_text_;
};

// A picture control at `place` with a black surface of that size.
PictureBox* make_picture_box(QWidget* parent, const char* name, const QRect& place);

}  // namespace zorvanka::screens
