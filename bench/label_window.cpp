// The yardstick for start-up: the smallest Qt Widgets program, one label in a window. With
// ZORVANKA_EXIT_AT_FIRST_PAINT set it reports its first paint as the windows of zorvanka do.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// The same report as zorvanka's (src/screens/app.cpp), so that both are timed alike.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Zorvanka"));
    FirstPaint first_paint;
    if (std::getenv("ZORVANKA_EXIT_AT_FIRST_PAINT") != nullptr) label.installEventFilter(&first_paint);
    label.show();
    return application.exec();
}
