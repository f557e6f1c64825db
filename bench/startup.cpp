// Start-up probes. Each prints one line when its main window is first exposed:
//   <CLOCK_MONOTONIC ns at main> <CLOCK_MONOTONIC ns at first expose> <VmHWM KiB> <VmRSS KiB>
// and then leaves at once.
//   bench_startup_program  the program's own start-up: application, nine screens, main screen shown
//   bench_startup_alone    the same with the main screen alone, the eight hidden screens not created
//   bench_startup_minimal  a minimal Qt Widgets program: one empty 850 x 505 window
//   bench_startup_text     the same window with one line of text in a named font
// With the argument "tour" a probe goes on after its first expose instead of leaving: the program
// shows every screen once, as a user would reach it, and prints after each step a line
//   step <name> <VmRSS KiB> <VmHWM KiB> <RssAnon KiB> <RssFile KiB> <RssShmem KiB>
// the other probes print one such step once their window is painted. The last line is "end".
#include "Guarded.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

#ifdef VK_PROGRAM
#include "app/ScreenSet.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#endif

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::stol(line.substr(length));
    return -1;
}

long long mainEnteredNs = 0;
bool touring = false;

void printStep(const char* name) {
    std::printf("step %s %ld %ld %ld %ld %ld\n", name, statusKiB("VmRSS:"), statusKiB("VmHWM:"),
                statusKiB("RssAnon:"), statusKiB("RssFile:"), statusKiB("RssShmem:"));
    std::fflush(stdout);
}

class FirstExpose : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !seen_) {
            seen_ = true;
            std::printf("%lld %lld %ld %ld\n", mainEnteredNs, monotonicNs(), statusKiB("VmHWM:"),
                        statusKiB("VmRSS:"));
            std::fflush(stdout);
            // VK_BENCH_SMAPS names a file to copy the process's memory map into, with what each
            // mapping holds resident at this moment.
            if (const char* copy = std::getenv("VK_BENCH_SMAPS"))
                std::ofstream(copy) << std::ifstream("/proc/self/smaps").rdbuf();
            if (!touring)
                _exit(0);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

// Runs the event loop until the window is exposed and its pending work is done, then paints it
// once more, synchronously, so every picture on it has been drawn.
void settle(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

#if defined(VK_PROGRAM) && !defined(VK_MAIN_ALONE)
void moveOver(QWidget* control) {
    const QPointF at(10, 10);
    QMouseEvent event(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// Every screen once, reached the way the program's buttons reach it: the target shown, then the
// screen it was reached from hidden.
void reach(vk::TForm* target, vk::TForm* source) {
    target->Show();
    source->Hide();
}

void tour(QWidget*) {
    using namespace vk;
    settle(Form1);
    printStep("main");
    reach(Form9, Form1);
    settle(Form9);
    printStep("menu");
    TForm* from = Form9;
    const std::pair<TForm*, const char*> dishScreens[] = {
        {Form2, "dishes1"}, {Form3, "dishes2"}, {Form4, "dishes3"}, {Form5, "dishes4"}};
    for (const auto& [screen, name] : dishScreens) {
        reach(screen, from);
        auto* pages = screen->ctl<TPageControl>("PageControl1");
        for (int k = 0; k < pages->count(); ++k) {
            pages->setCurrentIndex(k);
            settle(screen);
        }
        printStep(name);
        from = screen;
    }
    reach(Form6, from);
    settle(Form6);
    printStep("bill");
    reach(Form8, Form6);
    settle(Form8);
    printStep("halls");
    for (const char* thumbnail : {"Image3", "Image9", "Image10", "Image11", "Image12", "Image13"}) {
        moveOver(Form8->ctl<TImage>(thumbnail));
        settle(Form8);
    }
    printStep("previews");
    reach(Form7, Form8);
    settle(Form7);
    printStep("author");
    reach(Form1, Form7);
    settle(Form1);
    printStep("back");
    malloc_trim(0);
    printStep("trimmed");
}
#else
void tour(QWidget* window) {
    settle(window);
    printStep("main");
    malloc_trim(0);
    printStep("trimmed");
}
#endif

// The probe itself; main() reports an error that escapes it.
int run(int argc, char** argv) {
    mainEnteredNs = monotonicNs();
    touring = argc > 1 && std::strcmp(argv[1], "tour") == 0;
    QApplication app(argc, argv);
    FirstExpose probe;
#ifdef VK_PROGRAM
    vk::prepareApplication();
#ifdef VK_MAIN_ALONE
    vk::Form1 = new vk::TForm1;
#else
    vk::createScreens();
#endif
    QWidget* window = vk::Form1; // shown below, as Form1->Show() does
#else
    QWidget plain;
    plain.resize(850, 505);
    QWidget* window = &plain;
#ifdef VK_TEXT
    QLabel text(QStringLiteral("Ресторан «Вкуснелла»"), &plain);
    text.setFont(QFont(QStringLiteral("Liberation Serif"), 21, QFont::Bold));
#endif
#endif
    window->winId(); // creates the native window, so its expose events can be watched
    window->windowHandle()->installEventFilter(&probe);
    window->show();
    if (touring) {
        tour(window);
        std::printf("end\n");
        std::fflush(stdout);
        _exit(0);
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    return bench::guardedMain(run, argc, argv);
}
