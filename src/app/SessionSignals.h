#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vk {

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C, a closed terminal) turned into a call on
// the event loop's thread. The signal handler only writes a byte into one end of a socket pair; a
// notifier on the other end runs `received` between two events, like any other handler. A signal
// that the program was started with ignored (nohup) stays ignored. One instance at a time; it puts
// the previous actions back when destroyed.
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
