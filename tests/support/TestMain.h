#pragma once

#include <QObject>
#include <QTest>

namespace vk::test {

// Runs a suite as Qt Test does, but each test function in a run of its own: an exception out of a
// function (a layout fault, a missing control) fails that function with the exception's message,
// and the functions after it still run. With arguments (options, chosen functions) Qt Test runs
// once, as they say. Returns the number of failures, at most 127.
int runSuite(QObject& suite, int argc, char** argv);

} // namespace vk::test

// A suite's main, as QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN make it, through runSuite.
#define VK_TEST_MAIN_WITH(Application, TestObject)                                                           \
    int main(int argc, char* argv[]) {                                                                       \
        Application app(argc, argv);                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject suite;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return vk::test::runSuite(suite, argc, argv);                                                        \
    }
#define VK_TEST_MAIN(TestObject) VK_TEST_MAIN_WITH(QApplication, TestObject)
#define VK_TEST_GUILESS_MAIN(TestObject) VK_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define VK_TEST_APPLESS_MAIN(TestObject)                                                                     \
    int main(int argc, char* argv[]) {                                                                       \
        TestObject suite;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return vk::test::runSuite(suite, argc, argv);                                                        \
    }
