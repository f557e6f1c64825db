#include "app/SessionSignals.h"

#include "widgets/ErrorReporter.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vk {

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the signal handler, [1] is read in the event loop.
int sockets[2] = {-1, -1};

extern "C" void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: when the socket is full, a wake-up is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = saved;
}

// The actions in place before ours, by signal number; put back when the instance goes.
struct sigaction previous[NSIG];

} // namespace

SessionSignals::SessionSignals(std::function<void()> received) : received_(std::move(received)) {
    if (sockets[0] != -1)
        throw std::logic_error("The session's signals are already handled");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0)
        throw std::runtime_error("Cannot watch the session's signals");
    notifier_ = std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readSignals(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled) {
        // A signal the program was started with ignored (nohup, a background job of a script) was
        // meant to be ignored by whoever started it, and stays so.
        ::sigaction(signal, nullptr, &previous[signal]);
        if (previous[signal].sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

SessionSignals::~SessionSignals() {
    for (const int signal : Handled)
        ::sigaction(signal, &previous[signal], nullptr);
    notifier_.reset();
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}

void SessionSignals::readSignals() {
    char bytes[64];
    while (::read(sockets[1], bytes, sizeof bytes) > 0) {
    }
    arrived_ = true;
    guarded([this] { received_(); });
}

} // namespace vk
