// Start-up probes: each prints, when its main window is first exposed, the CLOCK_MONOTONIC time in
// nanoseconds and its peak resident memory in KiB, then leaves at once.
//   bench_startup_program  the program's own start-up: application, nine screens, main screen shown
//   bench_startup_minimal  a minimal Qt Widgets program: one empty 850 x 505 window
//   bench_startup_text     the same window with one line of text: what loading fonts costs
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

#ifdef VK_PROGRAM
#include "app/ScreenSet.h"
#include "screens/Unit1.h"
#endif

namespace {

long peakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

class FirstExpose : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        peakRssKiB());
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstExpose probe;
#ifdef VK_PROGRAM
    vk::prepareApplication();
    vk::createScreens();
    QWidget* window = vk::Form1; // shown below, as Form1->Show() does
#else
    QWidget plain;
    plain.resize(850, 505);
    QWidget* window = &plain;
#ifdef VK_TEXT
    QLabel text(QStringLiteral("Ресторан «Вкуснелла»"), &plain);
#endif
#endif
    window->winId(); // creates the native window, so its expose events can be watched
    window->windowHandle()->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
