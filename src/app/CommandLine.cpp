#include "app/CommandLine.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vk {

namespace {

// Qt's options for every GUI program: those that take a value, then those that do not.
constexpr const char* QtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",       "display",
    "geometry", "qwindowgeometry",    "qwindowicon",   "qwindowtitle", "session",
    "style",    "stylesheet",         "qmljsdebugger", "dialogs",      "fontengine"};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform offscreen); ours read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "The menu of the restaurant «Вкуснелла»: sixteen dishes with their recipes and a cost calculator.\n"
        "It reads its music and pictures from the folder it is started in when that folder holds\n"
        "them, otherwise from its installed data folder. Qt's own options (-platform, -display,\n"
        "-style, ...) are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = QStringLiteral("vkusnella");
    const QString usage = QStringLiteral("Usage: %1 [options]\n").arg(program);
    const auto fail = [&](const QString& why) {
        print(stderr,
              QStringLiteral("%1: %2\n%3Try '%1 --help' for more information.\n").arg(program, why, usage));
        return 2;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        // The parser's own text names the program by the path it was started with; the usage line
        // names it as a user types it.
        QString text = parser.helpText();
        text.replace(0, text.indexOf('\n') + 1, usage + '\n');
        print(stdout, text);
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(VK_VERSION)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

namespace {

struct Message {
    QtMsgType type;
    QByteArray category;
    QByteArray text;
};

// Qt's threads (the X connection's reader) may write messages of their own meanwhile.
std::mutex heldLock;

QList<Message>& held() {
    static QList<Message> messages;
    return messages;
}

// The one line that stands for Qt's fatal message when no platform could start.
QByteArray oneLine(const QByteArray& fatal) {
    // The plugin messages name the platform: "Could not load the Qt platform plugin "xcb" in ..."
    // when it was found and could not start, "Could not find ..." when there is none of that name.
    QByteArray plugin;
    QByteArray reason;
    for (const Message& message : held()) {
        if (message.category == "qt.qpa.plugin")
            plugin = message.text;
        else if (reason.isEmpty())
            reason = message.text.trimmed();
    }
    if (plugin.startsWith("Could not find"))
        return plugin;
    // X's message names the display it tried, and none when there was none to try.
    if (plugin.contains("\"xcb\"") && reason.endsWith("display"))
        reason = "DISPLAY is not set";
    if (reason.isEmpty())
        reason = fatal.left(fatal.indexOf('\n'));
    return "no display to show the window on (" + reason + ")";
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldLock);
    if (type != QtFatalMsg) {
        held().append({type, QByteArray(context.category), text.toUtf8()});
        return;
    }
    std::fprintf(stderr, "vkusnella: %s\n", oneLine(text.toUtf8()).constData());
    std::fflush(stderr);
    // The application object is half made: nothing of the program exists yet to clean up.
    std::_Exit(1);
}

} // namespace

ApplicationStartWatch::ApplicationStartWatch() : previous_(qInstallMessageHandler(watch)) {}

ApplicationStartWatch::~ApplicationStartWatch() {
    qInstallMessageHandler(previous_);
    const std::lock_guard lock(heldLock);
    for (const Message& message : held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, QString::fromUtf8(message.text));
    }
    held().clear();
}

} // namespace vk
