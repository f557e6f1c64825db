#include "support/TestMain.h"

#include <QMetaMethod>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace vk::test {

namespace {

// The suite's test functions in their order: its private slots without arguments, less Qt Test's
// own set-up and clean-up functions and the data functions.
QList<QByteArray> testFunctions(const QObject& suite) {
    static const QList<QByteArray> special = {"initTestCase", "initTestCase_data", "cleanupTestCase", "init",
                                              "cleanup"};
    const QMetaObject* meta = suite.metaObject();
    QList<QByteArray> functions;
    for (int k = meta->methodOffset(); k < meta->methodCount(); ++k) {
        const QMetaMethod method = meta->method(k);
        const QByteArray name = method.name();
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !special.contains(name) && !name.endsWith("_data"))
            functions << name;
    }
    return functions;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// One run of Qt Test. Qt Test reports an exception out of a test function only as "Caught unhandled
// exception" and throws it on; here it ends the run with its type and message.
int runOnce(QObject& suite, const QStringList& arguments, const QByteArray& function) {
    const QByteArray where = function.isEmpty()
                                 ? QByteArray("a test function")
                                 : QByteArray(suite.metaObject()->className()) + "::" + function + "()";
    try {
        return QTest::qExec(&suite, arguments);
    } catch (const std::exception& error) {
        std::printf("FAIL!  : %s threw %s: %s\n", where.constData(), typeName(typeid(error)).c_str(),
                    error.what());
    } catch (...) {
        std::printf("FAIL!  : %s threw something that is no std::exception\n", where.constData());
    }
    std::fflush(stdout);
    return 1;
}

} // namespace

int runSuite(QObject& suite, int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    if (argc > 1)
        return std::min(runOnce(suite, arguments, {}), 127);
    int failures = 0;
    for (const QByteArray& function : testFunctions(suite))
        failures += runOnce(suite, {arguments.first(), QString::fromLatin1(function)}, function);
    return std::min(failures, 127);
}

} // namespace vk::test

// Qt Test writes every character of a text past ASCII as \uXXXX in a failing comparison, which
// leaves a Russian caption unreadable. The suites take these two definitions in place of Qt Test's
// own: a text prints in quotes as it reads, with only control characters, quotes and backslashes
// escaped, and cut after 512 characters.
namespace QTest {

char* toPrettyUnicode(QStringView string) {
    constexpr qsizetype Longest = 512;
    QString shown = QStringLiteral("\"");
    for (const QChar c : string.left(Longest)) {
        if (c == u'"' || c == u'\\')
            shown += u'\\' + QString(c);
        else if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    shown += string.size() > Longest ? QStringLiteral("\"...") : QStringLiteral("\"");
    const QByteArray bytes = shown.toUtf8();
    auto* text = new char[static_cast<std::size_t>(bytes.size()) + 1];
    std::copy(bytes.constData(), bytes.constData() + bytes.size() + 1, text);
    return text;
}

bool qCompare(QStringView t1, QStringView t2, const char* actual, const char* expected, const char* file,
              int line) {
    return compare_helper(
        t1 == t2, "Compared values are not the same", [&t1] { return toPrettyUnicode(t1); },
        [&t2] { return toPrettyUnicode(t2); }, actual, expected, file, line);
}

} // namespace QTest
