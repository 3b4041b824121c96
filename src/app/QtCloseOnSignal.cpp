/*
 * Routes termination signals through a socket pair: the handler only writes a byte, and a socket
 * notifier on the other end closes the window from the event loop.
 */
#include "app/QtCloseOnSignal.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes one byte into [0]; the event loop reads [1].
int signal_pipe[2] = {-1, -1};

void On_Signal(int)
{
    char byte = 1;
    // A full pipe already holds a wake-up; losing this one changes nothing.
    [[maybe_unused]] ssize_t written = write(signal_pipe[0], &byte, 1);
}

}  // namespace

void Catch_Termination_Signals()
{
    // A second call does nothing; if the pair cannot be made, no handler is installed.
    if (signal_pipe[0] >= 0 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = On_Signal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

void Close_On_Termination_Signals(QWidget& window)
{
    if (signal_pipe[1] < 0) return;
    auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, &window);
    QPointer<QWidget> target(&window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [target] {
        char bytes[16];
        // The socket is non-blocking, so this drains every pending byte and stops once it is
        // empty.
        while (read(signal_pipe[1], bytes, sizeof bytes) > 0) {
        }
        // QPointer turns null if the window is gone, so no close is sent to it.
        if (target) target->close();
    });
}
