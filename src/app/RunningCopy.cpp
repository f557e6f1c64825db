#include "app/RunningCopy.h"

#include "app/SessionBus.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Form.h"
#include "widgets/Launch.h"
#include "widgets/ScreenOrder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>

namespace vk {

namespace {

const QString ObjectPath = QStringLiteral("/ru/vkusnella/Vkusnella");
const QString StartupIdKey = QStringLiteral("desktop-startup-id");

// What the bus daemon answers RequestName asked not to queue.
constexpr uint PrimaryOwner = 1;
constexpr uint NameTaken = 3;
constexpr uint DoNotQueue = 4;

int remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

void ApplicationInterface::Activate(const QVariantMap& platformData) {
    guarded([&platformData] {
        auto* screen = dynamic_cast<TForm*>(lastScreenInFront());
        if (!screen)
            return;
        screen->Show();
        finishLaunch(screen, platformData.value(StartupIdKey).toString().toUtf8());
    });
}

bool handOverToRunningCopy(const QByteArray& startupId) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDeadlineTimer deadline(BusDeadlineMs);
    // The object is there before the name: a start that finds the name taken may call at once.
    bus.registerObject(ObjectPath, new ApplicationInterface(qApp), QDBusConnection::ExportScriptableSlots);
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << QString::fromLatin1(ApplicationId) << DoNotQueue;
    const QDBusMessage owner = bus.call(request, QDBus::Block, remainingMs(deadline));
    const uint answer = owner.arguments().value(0).toUInt();
    if (owner.type() != QDBusMessage::ReplyMessage || answer != NameTaken) {
        if (answer != PrimaryOwner)
            std::fprintf(stderr,
                         "vkusnella: the session bus gives no name to the program (%s): another start will "
                         "not find it\n",
                         qPrintable(owner.errorMessage()));
        return false;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(QString::fromLatin1(ApplicationId), ObjectPath,
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Activate"));
    QVariantMap platformData;
    if (!startupId.isEmpty())
        platformData.insert(StartupIdKey, QString::fromUtf8(startupId));
    activate << platformData;
    const QDBusMessage reply = bus.call(activate, QDBus::Block, remainingMs(deadline));
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply"))
        std::fprintf(
            stderr,
            "vkusnella: the copy already running did not answer within %d ms: this start runs on its own\n",
            BusDeadlineMs);
    else
        std::fprintf(stderr,
                     "vkusnella: the copy already running did not answer (%s): this start runs on its own\n",
                     qPrintable(reply.errorMessage()));
    return false;
}

} // namespace vk
