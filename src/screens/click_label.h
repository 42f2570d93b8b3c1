// A label that reports a click, for windows whose captions act as buttons.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace zorvanka::screens {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

}  // namespace zorvanka::screens
