// The reference windows the program's start-up is measured against, timed by the same preloaded
// probe (probe.cpp) as the program itself:
//   bench_window_text   an 850 x 505 window with one line of Cyrillic text in a named font
//   bench_window_empty  the same window, empty
// They mark the same phases as the program where they have them (VK_PHASE_LOG), so that the bench
// sets each of the program's phases beside theirs.
#include "core/PhaseMarks.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vk::markPhase("application object");
    QWidget window;
    window.resize(850, 505);
#ifdef VK_TEXT
    QLabel text(QStringLiteral("Ресторан «Вкуснелла»"), &window);
    text.setFont(QFont(QStringLiteral("Liberation Serif"), 21, QFont::Bold));
#endif
    vk::markPhase("main screen built");
    window.show();
    vk::markPhase("shown");
    return QApplication::exec();
}
