#pragma once

#include <QtGlobal>

#include <optional>

namespace vk {

// Reads the command line before the application object exists, so that --help and --version need
// no display. Qt's own options (-platform, -display, -style, ...) are let through for the
// application object. Returns the exit status when the program is to end at once: 0 after --help
// or --version, 2 after an unknown option or a stray argument (the usage goes to stderr).
std::optional<int> readCommandLine(int argc, char** argv);

// While it lives, the application object is being made: when Qt finds no display (or no platform)
// to show windows on, the program says so in one line on stderr and exits with status 1, where Qt
// would print a page of advice and abort. Qt's other messages of that time are passed on when it
// ends.
class ApplicationStartWatch {
  public:
    ApplicationStartWatch();
    ~ApplicationStartWatch();
    ApplicationStartWatch(const ApplicationStartWatch&) = delete;
    ApplicationStartWatch& operator=(const ApplicationStartWatch&) = delete;

  private:
    QtMessageHandler previous_;
};

} // namespace vk
