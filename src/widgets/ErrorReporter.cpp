#include "widgets/ErrorReporter.h"

#include "widgets/ScreenOrder.h"
#include "widgets/WindowFrame.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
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

// How long a box waits for the window manager to say which frame it will draw around it.
constexpr int FrameAnswerMs = 250;

// A message box with the program's title and an OK button, wide enough for the window manager to
// show its whole title, and centred, frame included, on its screen (on the desktop without one).
class ScreenBox : public QMessageBox {
  public:
    ScreenBox(Icon icon, const QString& text, QWidget* screen)
        : QMessageBox(icon, ProgramTitle, text, QMessageBox::Ok, screen), screen_(screen) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // lays the box out and gives it its size
        if (event->spontaneous())
            return;
        const QMargins frame = askFrame(this, FrameAnswerMs).value_or(QMargins());
        minimumWidth_ = titleWidth(frame);
        keepWideEnough();
        aroundScreen();
        centreFor(frame);
        followScreen();
    }

    // The box sizes itself anew on each layout request, to fit its text alone, keeping the place
    // Qt last heard of. Some window managers (icewm) send Qt a wrong place for a box just put up,
    // off by their caption less their bottom border; the box is centred again from its screen.
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest) {
            keepWideEnough();
            if (following_ && isVisible())
                centreFor(frame_);
        }
        return handled;
    }

  private:
    void aroundScreen() {
        around_ = screen_ ? outerOf(screen_) : QRect();
        if (around_.isEmpty())
            if (const QScreen* desktop = QApplication::primaryScreen())
                around_ = desktop->availableGeometry();
    }

    // A screen that has only just come up (the main screen right after its first frame) may learn
    // its real place from the window manager once the box is on it: the box goes with it.
    void followScreen() {
        if (following_ || !screen_ || !screen_->windowHandle())
            return;
        following_ = true;
        const auto follow = [this] {
            aroundScreen();
            centreFor(frame_);
        };
        connect(screen_->windowHandle(), &QWindow::xChanged, this, follow);
        connect(screen_->windowHandle(), &QWindow::yChanged, this, follow);
    }

    // The box keeps its size whatever the frame: the frame the window manager turns out to draw
    // makes the outer rectangle bigger or smaller, and the box is centred anew for it.
    void centreFor(const QMargins& frame) {
        frame_ = frame;
        placeOuter(this, centredOuter((rect() + frame).size(), around_), frame,
                   [this, frame](const QMargins& drawn) {
                       if (drawn != frame)
                           centreFor(drawn);
                   });
    }

    void keepWideEnough() {
        if (width() < minimumWidth_)
            setFixedWidth(minimumWidth_);
    }

    // The caption bar's own title font is the window manager's, bigger than the program's at most
    // by half; beside the title it draws a close button and an icon, each about as wide as the
    // caption bar is high, and a margin of that size at either end.
    int titleWidth(const QMargins& frame) const {
        QFont font = QApplication::font();
        font.setBold(true);
        const int title = QFontMetrics(font).horizontalAdvance(windowTitle()) * 3 / 2;
        const int caption = std::max(frame.top(), AssumedFrame.top());
        return title + 4 * caption - frame.left() - frame.right();
    }

    QWidget* screen_;
    QRect around_;
    QMargins frame_;
    bool following_ = false;
    int minimumWidth_ = 0;
};

// The box belongs to the screen in front, whichever window has the focus: it is modal, centred on
// that screen and never a window of its own. (Before the main screen is first shown, or with every
// screen minimised, there is no screen to sit on; the box is then centred on the desktop.)
void showBox(ErrorReporter::Kind kind, const QString& text) {
    QWidget* screen = screenInFront();
    if (screen)
        waitUntilOnScreen(screen);
    ScreenBox box(kind == ErrorReporter::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, text,
                  screen);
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
