// The self-pipe behind QuitOnSignals: a handler may only write a byte, the loop does the rest.
#include "screens/quit_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace zorvanka::screens {

namespace {

int signal_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGINT, SIGTERM};

void on_signal(int number) {
    const int saved_errno = errno;
    const char byte = static_cast<char>(number);
    // A full pipe already holds a wake-up; nothing more to do.
    [[maybe_unused]] const auto written = ::write(signal_pipe[1], &byte, 1);
    errno = saved_errno;
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // no pipe: the defaults stay
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignals::signalled);
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) sigaction(number, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals() {
    if (!notifier_) return;
    for (int number : kSignals) std::signal(number, SIG_DFL);
    delete notifier_;
    notifier_ = nullptr;
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
}

void QuitOnSignals::signalled() {
    char bytes[16];
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    // Every loop ends, a modal window's too; the program then autosaves and exits with 0.
    QCoreApplication::exit(0);
}

}  // namespace zorvanka::screens
