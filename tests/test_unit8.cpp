// The hall selection screen: six halls to preview and to choose from; its tests.
#include "screens/Unit1.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QTest>

using namespace vk;

namespace {

struct Hall {
    const char* thumbnail;
    const char* path;
    QSize size; // of the test picture written at the path
};

// The small pictures left to right and the hall file of each.
const Hall Halls[] = {
    {"Image3", "img/1.jpg", {11, 10}},   {"Image9", "img/3.jpg", {12, 10}},
    {"Image10", "img/22.jpg", {13, 10}}, {"Image11", "img/4.jpg", {14, 10}},
    {"Image12", "img/5.jpg", {15, 10}},  {"Image13", "img/6.jpg", {16, 10}},
};

} // namespace

class Unit8Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    const test::DataDir& data() const { return fx->data(); }

    TImage* thumbnail(const QString& name) const { return Form8->ctl<TImage>(name.toUtf8().constData()); }

  private slots:
    // A working directory with the six hall pictures only, each of its own size.
    void init() {
        fx.emplace(test::DataDir::Empty, [](const test::DataDir& data) {
            for (const Hall& hall : Halls)
                QVERIFY(data.writePicture(hall.path, hall.size, Qt::darkRed));
        });
        QVERIFY(test::showAndWait(Form8));
    }
    void cleanup() { fx.reset(); }

    void previewIsEmptyUntilThePointerComes() {
        QVERIFY(!Form8->Image2->hasPicture());
        test::pointTo(Form8->Button2);
        test::pointTo(Form8->Image2);
        QVERIFY(!Form8->Image2->hasPicture());
    }

    void movingAcrossAllSixPreviewsEachInTurn() {
        test::Recorder recorder;
        for (const Hall& hall : Halls) {
            test::pointTo(thumbnail(hall.thumbnail));
            QCOMPARE(Form8->Image2->source(), data().file(hall.path));
            QCOMPARE(Form8->Image2->pictureSize(), hall.size);
        }
        test::pointTo(Form8->Image2); // off the small pictures: the preview stays
        QVERIFY(Form8->Image2->source().endsWith("img/6.jpg"));
        QCOMPARE(recorder.errors(), QStringList());
    }

    void everyMoveReadsTheFileAgain() {
        test::pointTo(Form8->Image12, {10, 10});
        QCOMPARE(Form8->Image2->pictureSize(), QSize(15, 10));
        QVERIFY(data().writePicture("img/5.jpg", {50, 40}, Qt::darkRed));
        test::pointTo(Form8->Image12, {20, 10});
        QCOMPARE(Form8->Image2->pictureSize(), QSize(50, 40));
    }

    void clicksChooseTheHallOnly_data() {
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QString>("chosen");
        for (const Hall& hall : Halls)
            QTest::addRow("%s", hall.thumbnail) << QStringList{hall.thumbnail} << hall.path;
        QTest::newRow("third then first") << QStringList{"Image10", "Image3"} << "img/1.jpg";
    }
    void clicksChooseTheHallOnly() {
        QFETCH(QStringList, clicked);
        QFETCH(QString, chosen);
        data().remove("img"); // a click opens no file
        test::Recorder recorder;
        for (const QString& name : clicked)
            test::click(thumbnail(name));
        QCOMPARE(Form6->Label7->Caption(), chosen);
        QVERIFY(Form8->isVisible());
        QVERIFY(!Form6->isVisible());
        QVERIFY(!Form8->Image2->hasPicture());
        QCOMPARE(recorder.errors(), QStringList());
    }

    // With the folder gone, each hall is reported on the first move over it; more moves over the
    // same missing file add no box. The preview keeps the last hall that loaded.
    void missingHallFilesAreReportedOncePerFile() {
        test::pointTo(Form8->Image3);
        data().remove("img");
        test::Recorder recorder;
        QStringList expected;
        for (const Hall& hall : Halls) {
            for (const QPoint at : {QPoint(5, 5), QPoint(6, 5), QPoint(7, 5)})
                test::pointTo(thumbnail(hall.thumbnail), at);
            expected << data().missingFileError(hall.path);
        }
        QCOMPARE(recorder.errors(), expected);
        QCOMPARE(Form8->Image2->source(), data().file("img/1.jpg"));
    }

    // A hall file that keeps failing for the same reason is reported once. It is reported again
    // after it has loaded in between, when it fails for another reason, or when the screen has been
    // left and shown anew. Steps: "move" over the second hall (a new spot each time), "move 4" over
    // the fourth; "remove", "restore", "spoil" (text in place of the picture) the second hall's file;
    // "reshow" goes to the main screen and back.
    void repeatedFailureIsReportedOnce_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("reasons"); // of the reports, in order
        QTest::addColumn<QString>("preview");     // the hall file in the preview at the end
        const QString missing = "Cannot open file \"%1\". No such file or directory.";
        const QString spoiled = "Cannot load picture file \"%1\". It is not a valid picture.";
        QTest::newRow("same failure, many moves")
            << QStringList{"remove", "move", "move", "move", "move"} << QStringList{missing} << "img/1.jpg";
        QTest::newRow("loaded in between")
            << QStringList{"remove", "move", "move", "restore", "move", "remove", "move", "move"}
            << QStringList{missing, missing} << "img/3.jpg";
        QTest::newRow("another reason")
            << QStringList{"remove", "move", "spoil", "move", "move", "remove", "move"}
            << QStringList{missing, spoiled, missing} << "img/1.jpg";
        QTest::newRow("shown anew") << QStringList{"remove", "move", "move", "reshow", "move", "move"}
                                    << QStringList{missing, missing} << "img/1.jpg";
        QTest::newRow("another hall in between")
            << QStringList{"remove", "move", "move 4", "move"} << QStringList{missing} << "img/4.jpg";
    }
    void repeatedFailureIsReportedOnce() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, reasons);
        QFETCH(QString, preview);
        test::pointTo(Form8->Image3); // a hall in the preview first
        const QString file = data().file("img/3.jpg");
        test::Recorder recorder;
        int spot = 0;
        for (const QString& step : steps) {
            if (step == "move")
                test::pointTo(Form8->Image9, QPoint(5 + spot++ % 40, 5));
            else if (step == "move 4")
                test::pointTo(Form8->Image11);
            else if (step == "remove")
                data().remove("img/3.jpg");
            else if (step == "restore")
                QVERIFY(data().writePicture("img/3.jpg", {12, 10}, Qt::darkRed));
            else if (step == "spoil")
                data().write("img/3.jpg", "not a picture\n");
            else if (step == "reshow") {
                test::click(Form8->Button2);
                test::click(Form1->Image3);
                QVERIFY(Form8->isVisible());
            }
        }
        QStringList expected;
        for (const QString& reason : reasons)
            expected << reason.arg(file);
        QCOMPARE(recorder.errors(), expected);
        QCOMPARE(Form8->Image2->source(), data().file(preview));
        QVERIFY(Form8->Image2->hasPicture());
    }

    void mainScreenButton() {
        test::click(Form8->Button2);
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form8->isVisible());
    }

    void chosenHallWaitsOnTheBillThroughTheMenu() {
        test::click(Form8->Image9);
        test::click(Form8->Button2);
        test::click(Form1->Image2);
        QVERIFY(Form9->isVisible());
        test::click(Form9->BitBtn6);
        QVERIFY(Form6->isVisible());
        QCOMPARE(Form6->Label7->Caption(), QStringLiteral("img/3.jpg"));
        test::Recorder recorder;
        test::click(Form6->Button1);
        QCOMPARE(recorder.messages(), QStringList());
        QCOMPARE(recorder.errors(), QStringList());
        QCOMPARE(Form6->Image1->source(), data().file("img/3.jpg"));
        QCOMPARE(Form6->Image1->pictureSize(), QSize(12, 10));
    }
};

VK_TEST_MAIN(Unit8Test)
#include "test_unit8.moc"
