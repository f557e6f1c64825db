// Each screen class's members against its layout rows, screen by screen.
#include "app/ScreenSet.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "widgets/Fonts.h"
#include "widgets/Form.h"

#include <QTest>

#include <optional>

using namespace vk;

class LayoutRowsTest : public QObject {
    Q_OBJECT

    std::optional<test::DataDir> data;
    std::optional<test::Recorder> recorder;

  private slots:
    void initTestCase() { installFontSubstitutes(); }
    void init() {
        data.emplace();
        recorder.emplace();
    }
    void cleanup() {
        for (const ScreenEntry& entry : ScreenSet)
            if (entry.screen())
                entry.destroy();
        recorder.reset();
        data.reset();
    }

    // Built alone, each screen finds a row of its own name and kind for every member (a member
    // without one stops the construction), and a member for every row.
    void everyMemberHasItsRowAndEveryRowItsMember_data() {
        QTest::addColumn<int>("screen");
        for (std::size_t k = 0; k < ScreenSet.size(); ++k)
            QTest::newRow(ScreenSet[k].instance) << int(k);
    }
    void everyMemberHasItsRowAndEveryRowItsMember() {
        QFETCH(int, screen);
        const ScreenEntry& entry = ScreenSet.at(static_cast<std::size_t>(screen));
        try {
            entry.create();
        } catch (const LayoutError& error) {
            QFAIL(error.what());
        }
        QCOMPARE(entry.screen()->rowsWithoutMember().join(", "), QString());
    }
};

VK_TEST_MAIN(LayoutRowsTest)
#include "test_layout_rows.moc"
