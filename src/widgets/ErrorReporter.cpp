#include "widgets/ErrorReporter.h"

#include "widgets/ScreenOrder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <new>
#include <stdexcept>

namespace vk {

namespace {

ErrorReporter::Sink& currentSink() {
    static ErrorReporter::Sink sink;
    return sink;
}

bool& ending() {
    static bool ended = false;
    return ended;
}

// A screen shown a moment ago (a box from its show handler) is only on its way to the desktop: its
// place and frame are known once the window manager has put it up. Input waits meanwhile.
void waitUntilOnScreen(const QWidget* screen) {
    const QWindow* window = screen->windowHandle();
    const QDeadlineTimer limit(1000);
    while (window && !window->isExposed() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

// The box belongs to the screen in front, whichever window has the focus: it is modal, centred on
// that screen and never a window of its own. (Before the main screen is first shown, or with every
// screen minimised, there is no screen to sit on; the box is then centred on the desktop.)
void showBox(ErrorReporter::Kind kind, const QString& text) {
    QWidget* screen = screenInFront();
    if (screen)
        waitUntilOnScreen(screen);
    QMessageBox box(kind == ErrorReporter::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    ProgramTitle, text, QMessageBox::Ok, screen);
    // The box is centred on its screen once it is up, and again when the screen turns out to be
    // elsewhere: a screen that has only just come up may learn its real place from the window
    // manager after the box was placed on it (the main screen's first frame).
    QTimer up;
    if (screen && screen->windowHandle()) {
        const auto follow = [&box, screen] {
            const QRect frame = box.frameGeometry();
            box.move(screen->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
        };
        QObject::connect(screen->windowHandle(), &QWindow::xChanged, &box, follow);
        QObject::connect(screen->windowHandle(), &QWindow::yChanged, &box, follow);
        up.setSingleShot(true);
        QObject::connect(&up, &QTimer::timeout, &box, follow);
        up.start(0);
    }
    box.exec();
}

} // namespace

QString ErrorReporter::errorText(const std::exception& error) {
    // The library's own name for it ("std::bad_alloc") tells a user nothing.
    QString text = dynamic_cast<const std::bad_alloc*>(&error)
                       ? QStringLiteral("There is not enough memory to finish this action")
                       : QString::fromUtf8(error.what());
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void ErrorReporter::report(const std::exception& error) {
    deliver(Kind::Error, errorText(error));
}

void ErrorReporter::showMessage(const QString& text) {
    deliver(Kind::Message, text);
}

ErrorReporter::Sink ErrorReporter::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void ErrorReporter::endOfRun() {
    ending() = true;
}

void ErrorReporter::deliver(Kind kind, const QString& text) {
    if (ending())
        return;
    try {
        if (currentSink())
            currentSink()(kind, text);
        else
            showBox(kind, text);
    } catch (...) {
        // Nothing sensible is left to do when showing the message itself fails.
    }
}

} // namespace vk
