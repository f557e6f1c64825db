#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace vk {

// The program's title: window titles of its message boxes, application display name.
inline const QString ProgramTitle = QStringLiteral("Вкуснелла");

// The one place that shows what went wrong, and the program's one plain message dialog.
// By default both show modal message boxes; tests install a recorder in their place.
class ErrorReporter {
  public:
    enum class Kind { Error, Message };
    using Sink = std::function<void(Kind, const QString&)>;

    // Shows the error's text, with a full stop appended when it does not end with one.
    static void report(const std::exception& error);
    // Shows a plain message with an OK button.
    static void showMessage(const QString& text);
    // Replaces the message boxes; an empty sink restores them. Returns the previous sink.
    static Sink setSink(Sink sink);
    // The program is ending while its event loops wind down (the session asked it to): nothing
    // more is shown, since no one would be left to close the box.
    static void endOfRun();

    static QString errorText(const std::exception& error);

  private:
    static void deliver(Kind kind, const QString& text);
};

// Runs one event handler; whatever it throws goes to the error reporter and stops there,
// so no exception ever unwinds through Qt's event loop.
template <class F> void guarded(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& error) {
        ErrorReporter::report(error);
    } catch (...) {
        ErrorReporter::report(std::runtime_error("Unknown error"));
    }
}

} // namespace vk
