#include "app/SessionSignals.h"

#include "widgets/ErrorReporter.h"

#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vk {

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// How long the program has to end by itself after a signal before the watchdog ends it: an
// orderly end takes about a hundred milliseconds, and the rest of the second is left for a loaded
// machine to schedule the watchdog and end the process.
constexpr auto OrderlyEnd = std::chrono::milliseconds(400);

// Each pair: [0] is written by the signal handler, [1] is read by the event loop or the watchdog.
int loopSockets[2] = {-1, -1};
int watchdogSockets[2] = {-1, -1};

extern "C" void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: when a socket is full, a wake-up is already on its way.
    [[maybe_unused]] ssize_t written = ::write(loopSockets[0], &byte, 1);
    written = ::write(watchdogSockets[0], &byte, 1);
    errno = saved;
}

void watchdog() {
    char byte = 0;
    while (::read(watchdogSockets[1], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(OrderlyEnd);
    ::_exit(0);
}

bool makeSocketPair(int (&sockets)[2], int readFlags) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return false;
    // The handler never waits; the loop's end is read without waiting as well.
    return ::fcntl(sockets[0], F_SETFL, O_NONBLOCK) == 0 && ::fcntl(sockets[1], F_SETFL, readFlags) == 0;
}

} // namespace

void catchSessionSignals() {
    // Without its sockets (no descriptors left), a signal keeps its default action, which ends
    // the program as well.
    if (!makeSocketPair(loopSockets, O_NONBLOCK) || !makeSocketPair(watchdogSockets, 0))
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled) {
        // A signal the program was started with ignored was meant to be ignored by whoever started
        // it, and stays so.
        struct sigaction previous {};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    // After the handler: a signal meanwhile waits in the socket for the watchdog.
    std::thread(watchdog).detach();
}

SessionSignals::SessionSignals(std::function<void()> received) : received_(std::move(received)) {
    if (loopSockets[1] == -1)
        throw std::logic_error("The session's signals are not caught");
    // A byte already waiting (a signal before the loop ran) wakes the notifier as the loop starts.
    notifier_ = std::make_unique<QSocketNotifier>(loopSockets[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readSignals(); });
}

SessionSignals::~SessionSignals() = default;

void SessionSignals::readSignals() {
    char bytes[64];
    while (::read(loopSockets[1], bytes, sizeof bytes) > 0) {
    }
    arrived_ = true;
    guarded([this] { received_(); });
}

} // namespace vk
