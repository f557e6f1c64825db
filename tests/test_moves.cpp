// The moves between screens: the pictures a move shows are decoded before it, off the thread that
// shows them, and draw as the ones decoded when the screen is painted.
#include "screens/Unit1.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestMain.h"
#include "widgets/Picture.h"

#include <QBackingStore>
#include <QScreen>
#include <QTest>

#include <iterator>

using namespace vk;

namespace {

// Each move as the user makes it: from the screen in front, the pointer on a control first (a
// menu header opens its panel), then a click.
struct Move {
    const char* name;
    const char* from;
    const char* pointed;
    const char* clicked;
    const char* to;
};

const Move Moves[] = {
    {"main → menu, its first show", "Form1", "", "Image2", "Form9"},
    {"main → halls", "Form1", "", "Image3", "Form8"},
    {"main → author", "Form1", "", "BitBtn2", "Form7"},
    {"menu → bill", "Form9", "", "BitBtn6", "Form6"},
    {"menu → bill, the pointer on its button first", "Form9", "BitBtn6", "BitBtn6", "Form6"},
    {"menu → first courses, the current page", "Form9", "BitBtn1", "Button3", "Form2"},
    {"menu → first courses, another page", "Form9", "BitBtn1", "Button1", "Form2"},
    {"menu → second courses, another page", "Form9", "BitBtn2", "Button7", "Form3"},
    {"menu → salads, another page", "Form9", "BitBtn3", "Button11", "Form4"},
    {"menu → desserts, another page", "Form9", "BitBtn5", "Button14", "Form5"},
    {"bill → main", "Form6", "", "BitBtn1", "Form1"},
};

// The moves whose screen has its window image made while the pointer is on the control that
// leads to it.
const Move PointedMoves[] = {
    {"menu → bill", "Form9", "BitBtn6", "BitBtn6", "Form6"},
    {"menu → first courses", "Form9", "BitBtn1", "Button3", "Form2"},
    {"menu → desserts, another page", "Form9", "BitBtn5", "Button14", "Form5"},
};

// What the window system shows of a screen: its window's image, as last put on the screen.
QImage shownImage(const TForm* screen) {
    return screen->screen()->grabWindow(screen->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class MovesTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form1));
    }
    void cleanup() { fx.reset(); }

    void aMoveDecodesNoPictureAndDrawsAsBefore_data() {
        QTest::addColumn<int>("move");
        for (std::size_t k = 0; k < std::size(Moves); ++k)
            QTest::newRow(Moves[k].name) << static_cast<int>(k);
    }
    void aMoveDecodesNoPictureAndDrawsAsBefore() {
        QFETCH(int, move);
        const Move& m = Moves[move];
        TForm* source = test::screenNamed(QString::fromUtf8(m.from));
        TForm* target = test::screenNamed(QString::fromUtf8(m.to));
        if (source != Form1) {
            QVERIFY(test::showAndWait(source));
            Form1->Hide();
        }
        // The turn after the source's frame, where its moves are prepared.
        QTest::qWait(20);
        if (*m.pointed)
            test::pointTo(source->find(m.pointed));

        const std::uint64_t before = stillsDecodedOnThisThread();
        test::click(source->find(m.clicked));
        QVERIFY(QTest::qWaitForWindowExposed(target));
        // Grabbing paints the screen as it is shown: a picture not decoded yet would be decoded here.
        const QImage shown = target->grab().toImage();
        QCOMPARE(stillsDecodedOnThisThread(), before);

        // The same screen with its pictures decoded as it is painted.
        target->releasePictures();
        QCOMPARE(target->grab().toImage(), shown);
        QVERIFY(stillsDecodedOnThisThread() > before);
    }

    // A first show measures no caption: every control of the screens ahead, on every page, is
    // polished once the screen in front has painted.
    void theScreensAheadArePolishedWhole() {
        QVERIFY(test::showAndWait(Form9));
        Form1->Hide();
        QTest::qWait(20);
        for (TForm* ahead : Form9->screensAhead())
            for (const QWidget* control : ahead->findChildren<QWidget*>())
                QVERIFY2(control->testAttribute(Qt::WA_WState_Polished),
                         qPrintable(ahead->windowTitle() + QLatin1Char(' ') + control->objectName()));
    }

    void thePointedScreenHasItsImageReadyAndShowsAsDrawn_data() {
        QTest::addColumn<int>("move");
        for (std::size_t k = 0; k < std::size(PointedMoves); ++k)
            QTest::newRow(PointedMoves[k].name) << static_cast<int>(k);
    }
    void thePointedScreenHasItsImageReadyAndShowsAsDrawn() {
        QFETCH(int, move);
        const Move& m = PointedMoves[move];
        TForm* source = test::screenNamed(QString::fromUtf8(m.from));
        TForm* target = test::screenNamed(QString::fromUtf8(m.to));
        TForm* bill = test::screenNamed(QStringLiteral("Form6"));
        QVERIFY(test::showAndWait(source));
        Form1->Hide();
        QTest::qWait(20);
        QVERIFY(test::settleScreensAhead());
        QVERIFY(target->backingStore()->size() != target->size());

        test::pointTo(source->find(m.pointed));
        QTRY_COMPARE(target->backingStore()->size(), target->size());
        // One made ahead at a time: the bill's goes when a category's header is pointed at.
        if (target != bill) {
            test::pointTo(source->find("BitBtn6"));
            QTRY_COMPARE(bill->backingStore()->size(), bill->size());
            QCOMPARE_NE(target->backingStore()->size(), target->size());
            test::pointTo(source->find(m.pointed));
            QTRY_COMPARE(target->backingStore()->size(), target->size());
            QCOMPARE_NE(bill->backingStore()->size(), bill->size());
        }

        test::click(source->find(m.clicked));
        QVERIFY(QTest::qWaitForWindowExposed(target));
        // The whole screen is painted into the image made ahead, none of what it held before left.
        QTRY_COMPARE(shownImage(target), target->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

VK_TEST_MAIN(MovesTest)
#include "test_moves.moc"
