#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vk {

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C, a closed terminal) end the program with
// status 0 within a second, from the start of main() on and wherever the main thread is.
//
// catchSessionSignals() runs as the program's own code first runs, just before main(), and
// installs the handler. The handler writes a byte to two sockets: the event loop reads one
// (SessionSignals below) and closes the main screen as its own buttons do, which stops the music;
// a watchdog thread reads the other and, when the program has not ended by itself within a moment,
// ends the process at once with status 0. The main thread may be anywhere then: in a library call
// that blocks, a long paint, not yet in the loop. Nothing is saved, so ending at once loses
// nothing, and the sound server ends the program's stream with its connection. A signal that the
// program was started with ignored (nohup, a background job of a script) stays ignored. While the
// libraries are still being loaded, the signals keep their default actions.
void catchSessionSignals();

// The event loop's end of the signals: `received` runs between two events, like any other handler,
// also for a signal that arrived before the loop ran. One instance at a time, after
// catchSessionSignals().
class SessionSignals {
  public:
    explicit SessionSignals(std::function<void()> received);
    ~SessionSignals();
    SessionSignals(const SessionSignals&) = delete;
    SessionSignals& operator=(const SessionSignals&) = delete;

    // Whether one of the signals has arrived and been handled.
    bool arrived() const { return arrived_; }

  private:
    void readSignals();

    std::function<void()> received_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool arrived_ = false;
};

} // namespace vk
