// Ctrl+C and kill end the windowed program cleanly: the signal only wakes the event loop,
// which then quits as if the main menu had been closed (a game still on is autosaved).
#pragma once

#include <QObject>

class QSocketNotifier;

namespace zorvanka::screens {

// While it lives, SIGINT and SIGTERM end the event loop with status 0. One at a time.
class QuitOnSignals : public QObject {
public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    void signalled();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zorvanka::screens
