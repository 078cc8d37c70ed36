/*
 * Turns SIGTERM, SIGHUP and SIGINT into ordinary closing of widgets on the event loop. The handler
 * sets a flag and writes a byte to a socket pair; a notifier on the other end closes the modal
 * boxes, then the registered window. catchSessionEnd() has to come before watchSessionEnd(), which
 * does nothing without the pair; a byte written in between waits in the socket.
 */
#include "platform/session_end.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };
volatile std::sig_atomic_t ending = 0;
QPointer<QWidget> windowToClose;

// Only async-signal-safe work here: note it, wake the event loop and let the
// next signal take its default course.
void onSignal(int signalNumber)
{
    ending = 1;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    std::signal(signalNumber, SIG_DFL);
}

void closeWhatIsOpen()
{
    char byte;
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &byte, 1);
    // Boxes may be nested, so each close uncovers the next; one that refuses ends the loop, which
    // would otherwise meet it again for ever.
    while (QWidget* box = QApplication::activeModalWidget())
        if (!box->close())
            break;
    if (windowToClose)
        windowToClose->close();
}

} // namespace

void catchSessionEnd()
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int s : { SIGTERM, SIGHUP, SIGINT })
        ::sigaction(s, &action, nullptr);
}

void watchSessionEnd()
{
    if (signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, closeWhatIsOpen);
}

void closeOnSessionEnd(QWidget& window)
{
    windowToClose = &window;
}

bool sessionEnding()
{
    return ending != 0;
}
