#include "widgets/ErrorReporter.h"

#include "widgets/ScreenOrder.h"

#include <QMessageBox>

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

// The box belongs to the screen in front, whichever window has the focus: it is modal, centred on
// that screen and never a window of its own. (Before the main screen is first shown, or with every
// screen minimised, there is no screen to sit on; the box is then centred on the desktop.)
void showBox(ErrorReporter::Kind kind, const QString& text) {
    QMessageBox box(kind == ErrorReporter::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    ProgramTitle, text, QMessageBox::Ok, screenInFront());
    box.exec();
}

} // namespace

QString ErrorReporter::errorText(const std::exception& error) {
    QString text = QString::fromUtf8(error.what());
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
