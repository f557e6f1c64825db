#include "app/RunningCopy.h"

#include "app/SessionBus.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Form.h"
#include "widgets/Launch.h"
#include "widgets/ScreenOrder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <cstdio>
#include <future>

namespace vk {

namespace {

// The object's path is the name's, its dots as slashes.
QString objectPath() {
    return u'/' + QString::fromLatin1(ApplicationId).replace(u'.', u'/');
}
constexpr char StartupIdKey[] = "desktop-startup-id";

// What the bus daemon answers RequestName asked not to queue.
constexpr uint PrimaryOwner = 1;
constexpr uint NameTaken = 3;
constexpr uint DoNotQueue = 4;

} // namespace

void ApplicationInterface::Activate(const QVariantMap& platformData) {
    guarded([&platformData] {
        auto* screen = dynamic_cast<TForm*>(lastScreenInFront());
        if (!screen)
            return;
        screen->Show();
        finishLaunch(screen, platformData.value(QLatin1String(StartupIdKey)).toString().toUtf8());
    });
}

namespace {

// What the bus daemon answered, or why it did not.
struct NameAnswer {
    uint code = 0; // 0: no bus, or no answer
    QString error;
};

// Connects to the session bus, puts the interface there and asks for the name, waiting at most
// BusDeadlineMs for the answer.
NameAnswer askForName(ApplicationInterface* interface) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};
    // The object is there before the name: a start that finds the name taken may call at once.
    bus.registerObject(objectPath(), interface, QDBusConnection::ExportScriptableSlots);
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << QString::fromLatin1(ApplicationId) << DoNotQueue;
    const QDBusMessage owner = bus.call(request, QDBus::Block, BusDeadlineMs);
    if (owner.type() != QDBusMessage::ReplyMessage)
        return {0, owner.errorMessage()};
    return {owner.arguments().value(0).toUInt(), {}};
}

std::future<NameAnswer>& nameAnswer() {
    static std::future<NameAnswer> answer;
    return answer;
}

} // namespace

void startAskingForName() {
    nameAnswer() = std::async(std::launch::async, askForName, new ApplicationInterface(qApp));
}

void finishAskingForName() {
    if (nameAnswer().valid())
        nameAnswer().wait();
}

bool handOverToRunningCopy(const QByteArray& startupId) {
    if (!nameAnswer().valid())
        return false;
    const NameAnswer owner = nameAnswer().get();
    if (owner.code != NameTaken) {
        if (owner.code != PrimaryOwner && !owner.error.isEmpty())
            std::fprintf(stderr,
                         "vkusnella: the session bus gives no name to the program (%s): another start will "
                         "not find it\n",
                         qPrintable(owner.error));
        return false;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage activate = QDBusMessage::createMethodCall(QString::fromLatin1(ApplicationId), objectPath(),
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Activate"));
    QVariantMap platformData;
    if (!startupId.isEmpty())
        platformData.insert(QLatin1String(StartupIdKey), QString::fromUtf8(startupId));
    activate << platformData;
    const QDBusMessage reply = bus.call(activate, QDBus::Block, BusDeadlineMs);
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
