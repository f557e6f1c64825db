#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantMap>

namespace vk {

// One copy of the program at a time, the desktop's way: the copy that runs owns its desktop
// entry's id as a name on the session bus and answers org.freedesktop.Application's Activate
// there, bringing its screen in front to the front with the focus. A later start hands itself
// over to it and ends.

// The desktop entry's id, the name on the bus.
inline constexpr char ApplicationId[] = VK_PACKAGE_ID;

// Starts asking the session bus, on a worker, for the name for this copy, so that the main screen
// is built meanwhile. Once the application object exists.
void startAskingForName();
// Waits for the answer: when another copy has the name, asks that copy to come to the front,
// passing it `startupId` (the launcher's DESKTOP_STARTUP_ID for this start), and is true when it
// answered: this start is to end. The bus and the other copy each have BusDeadlineMs to answer:
// without a session bus, or when the other copy does not answer in that time (stopped, hung),
// this start runs on its own, as the only copy does.
bool handOverToRunningCopy(const QByteArray& startupId);
// Waits for the worker that asks for the name, if no one has: it uses the bus connection, which
// must not go with the application object under it. At most BusDeadlineMs.
void finishAskingForName();

// org.freedesktop.Application of the copy that runs. Only Activate: the program opens no files
// and has no actions.
class ApplicationInterface : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

  public:
    using QObject::QObject;

  public Q_SLOTS:
    // Another start: the screen that was in front last comes to the front with the focus, also
    // from minimised, and the other start's launch is ended.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
};

} // namespace vk
