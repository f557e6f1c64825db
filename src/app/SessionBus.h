#pragma once

namespace vk {

// Whether the session's D-Bus buses answer, asked from the start of the program on a worker, so
// that no step before the main screen's first frame waits on a bus for longer than BusDeadlineMs.
// The steps that use the session bus before the first frame (Qt's accessibility bridge, as the
// first control is named; a check for another copy of the program) ask awaitSessionBuses() first.
//
// A bus that accepts a connection but does not answer (a stopped dbus-daemon, a hung one) would
// hold them up without end: libdbus has no deadline of its own for its handshake. Such a bus is
// not used for the run: once the deadline has passed, the program says so once on stderr and gives
// Qt an address with no bus behind it, which fails at once. The worker goes on asking, and says on
// stderr when the bus answers. Qt 6.4 reads the session bus for its accessibility bridge only once,
// when it makes the bridge (on the first accessibility query, while the main screen is built), and
// offers no way to make it again: a session bus that answers later than the deadline reaches
// screen readers from the program's next start. An accessibility bus that the session bus starts
// on demand may take longer: Qt asks the session bus for its address without waiting and connects
// to it when it comes, so a slow one is found however late it answers.
constexpr int BusDeadlineMs = 1000;

// Starts asking, on a worker, each bus that DBUS_SESSION_BUS_ADDRESS and AT_SPI_BUS_ADDRESS name.
void startAskingBuses();

struct BusAnswers {
    bool session = true;       // the session bus answered, or fails at once (no bus, refused)
    bool accessibility = true; // the same for AT_SPI_BUS_ADDRESS, when set
};

// Waits until each bus has answered, or until BusDeadlineMs after startAskingBuses(); a bus that
// has not answered by then is left out as described above. The same answers on every call.
BusAnswers awaitSessionBuses();

} // namespace vk
