/*
 * Probes the D-Bus buses named in the environment and switches off, for this process, those that
 * stay silent too long. startAskingBuses() turns each address into a list of unix sockets and
 * hands it to a detached thread, which attempts the start of a handshake and records the reply in
 * one shared state under its mutex. awaitSessionBuses() waits on that state and settles the
 * verdict once; a later reply only leads to a message. It has to run after startAskingBuses(),
 * since without it there is nothing to wait for and both buses count as answering.
 */
#include "app/SessionBus.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vk {

namespace {

using Clock = std::chrono::steady_clock;

// An address that libdbus refuses at once, without looking for a bus or starting one.
constexpr char NoBus[] = "disabled:";

// One unix socket that a D-Bus address names.
struct UnixSocket {
    std::string name;
    bool abstract = false;
};

// Setting bit 0x20 turns 'A' to 'F' into lower case and leaves '0' to '9' unchanged, so one table
// serves both cases: 'B' (0x42) becomes 'b' and gives 11.
int hexDigit(char digit) {
    const char* const digits = "0123456789abcdef";
    const char* const at = std::strchr(digits, digit | 0x20);
    return digit != 0 && at ? static_cast<int>(at - digits) : -1;
}

// An address's value with its %XX escapes decoded.
std::string unescaped(std::string_view value) {
    std::string text;
    for (std::size_t k = 0; k < value.size(); ++k) {
        // A '%' without two hex digits after it is kept as it stands: "%2F" becomes '/' (2 * 16 +
        // 15 = 47), while a trailing "%2" stays "%2".
        const bool escape = value[k] == '%' && k + 2 < value.size() && hexDigit(value[k + 1]) >= 0 &&
                            hexDigit(value[k + 2]) >= 0;
        if (escape) {
            text += static_cast<char>(hexDigit(value[k + 1]) * 16 + hexDigit(value[k + 2]));
            k += 2;
        } else {
            text += value[k];
        }
    }
    return text;
}

// The unix sockets among the address's entries, in the order libdbus tries them. Entries of other
// kinds (tcp, launchd) are left to libdbus.
std::vector<UnixSocket> unixSockets(std::string_view address) {
    std::vector<UnixSocket> sockets;
    while (!address.empty()) {
        // Without a ';' find() gives npos, so both cuts are clamped to the size; remove_prefix()
        // past the end would be undefined. In "unix:path=/a;tcp:" the entry is 12 characters long
        // and 13 are removed.
        const std::size_t end = std::min(address.find(';'), address.size());
        std::string_view entry = address.substr(0, end);
        address.remove_prefix(std::min(end + 1, address.size()));
        if (!entry.starts_with("unix:"))
            continue;
        entry.remove_prefix(5);
        while (!entry.empty()) {
            const std::size_t stop = std::min(entry.find(','), entry.size());
            const std::string_view pair = entry.substr(0, stop);
            entry.remove_prefix(std::min(stop + 1, entry.size()));
            for (const auto& [key, abstract] : {std::pair{"path=", false}, {"abstract=", true}})
                if (pair.starts_with(key))
                    sockets.push_back({unescaped(pair.substr(std::strlen(key))), abstract});
        }
    }
    return sockets;
}

// Connects to the socket and starts the handshake every client starts with, then waits, without
// end, for the bus's first byte back. False when nothing listens there.
bool answers(const UnixSocket& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts after a zero byte, which the zeroed address already holds.
    const std::size_t offset = socket.abstract ? 1 : 0;
    if (socket.name.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, socket.name.data(), socket.name.size());
    // A path counts its closing zero, an abstract name its leading one instead: there each byte
    // within the length is part of the name, so an extra zero would name another socket.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + socket.name.size() +
                                               (socket.abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return false;
    }
    // The user id in decimal, each of its characters as two hex digits.
    std::string uid;
    // User id 1000 becomes "31303030", as '1' is 0x31 and '0' is 0x30.
    for (const char digit : std::to_string(::getuid())) {
        static constexpr char Hex[] = "0123456789abcdef";
        uid += Hex[static_cast<unsigned char>(digit) >> 4];
        uid += Hex[static_cast<unsigned char>(digit) & 15];
    }
    const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
    // MSG_NOSIGNAL makes a peer that has already closed show up as a failed send instead of a
    // SIGPIPE, which would by default end the program.
    if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size())) {
        char reply = 0;
        // What was read does not matter: a byte, a closed connection or an error each show that
        // the peer does not leave its client waiting.
        [[maybe_unused]] const ssize_t got = ::read(fd, &reply, 1);
    }
    ::close(fd);
    return true;
}

enum class Bus { Session, Accessibility };
// Both tables, like Asking::replied, are indexed by the value of Bus and must keep its order.
constexpr const char* Variable[] = {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"};
constexpr const char* Named[] = {"the session bus", "the accessibility bus"};

struct Asking {
    std::mutex lock;
    std::condition_variable answered;
    Clock::time_point started;
    bool asked = false;
    bool replied[2] = {true, true}; // a bus not asked has nothing to wait for
    std::optional<BusAnswers> settled;
};
Asking& state() {
    static Asking asking;
    return asking;
}

// The caller holds the lock and has made sure that settled has a value.
bool leftOut(Bus bus) {
    const BusAnswers answers = *state().settled;
    return !(bus == Bus::Session ? answers.session : answers.accessibility);
}

// The sockets are tried without the lock, so a silent bus cannot block awaitSessionBuses(). A bus
// where nothing listens is marked as replied too, because connecting to it fails without a wait.
void ask(Bus bus, std::vector<UnixSocket> sockets) {
    for (const UnixSocket& socket : sockets)
        if (answers(socket))
            break;
    Asking& asking = state();
    const std::scoped_lock lock(asking.lock);
    asking.replied[static_cast<int>(bus)] = true;
    asking.answered.notify_all();
    if (asking.settled && leftOut(bus)) {
        const auto after = std::chrono::duration<double>(Clock::now() - asking.started).count();
        std::fprintf(
            stderr,
            "vkusnella: %s answered after %.1f s: screen readers reach the program from its next start\n",
            Named[static_cast<int>(bus)], after);
    }
}

} // namespace

void startAskingBuses() {
    Asking& asking = state();
    const std::scoped_lock lock(asking.lock);
    asking.started = Clock::now();
    asking.asked = true;
    for (const Bus bus : {Bus::Session, Bus::Accessibility}) {
        const char* address = std::getenv(Variable[static_cast<int>(bus)]);
        std::vector<UnixSocket> sockets = unixSockets(address ? address : "");
        if (sockets.empty())
            continue;
        // Cleared before the thread starts, which later sets it to true; a bus without unix
        // sockets keeps the initial true.
        asking.replied[static_cast<int>(bus)] = false;
        // Detached: a bus that never answers holds its worker until the program ends.
        std::thread(ask, bus, std::move(sockets)).detach();
    }
}

BusAnswers awaitSessionBuses() {
    Asking& asking = state();
    std::unique_lock lock(asking.lock);
    if (asking.settled)
        return *asking.settled;
    // The deadline counts from the start of asking, not from this call: reached 300 ms after it,
    // the wait lasts at most 700 ms.
    if (asking.asked)
        asking.answered.wait_until(lock, asking.started + std::chrono::milliseconds(BusDeadlineMs),
                                   [&asking] { return asking.replied[0] && asking.replied[1]; });
    asking.settled = BusAnswers{asking.replied[0], asking.replied[1]};
    // The lock is still held here, so a worker's late "answered" message cannot come before the
    // one printed below.
    for (const Bus bus : {Bus::Session, Bus::Accessibility}) {
        if (!leftOut(bus))
            continue;
        std::fprintf(stderr, "vkusnella: %s does not answer within %d ms: the program goes on without it\n",
                     Named[static_cast<int>(bus)], BusDeadlineMs);
        ::setenv(Variable[static_cast<int>(bus)], NoBus, 1);
    }
    return *asking.settled;
}

} // namespace vk
