// The moves between screens: the pictures a move shows are decoded before it, off the thread that
// shows them, and draw as the ones decoded when the screen is painted.
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestMain.h"
#include "widgets/Picture.h"

#include <QBackingStore>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstddef>
#include <utility>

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

// What a hidden screen's window image holds: the image its next show paints into.
QImage windowImage(TForm* screen) {
    QPaintDevice* device = screen->backingStore()->paintDevice();
    return device->devType() == QInternal::Image
               ? static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32)
               : QImage();
}

// The menu scrolled to its right edge, where "Счет " is in view, and the first courses' panel
// open: its first dish button's left edge lies out of view.
QScrollBar* menuScrolledRightWithFirstCourses() {
    QScrollBar* across = Form9->scrollArea()->horizontalScrollBar();
    across->setValue(across->maximum());
    test::pointTo(Form9->BitBtn1);
    return across;
}

// A click whose press and release are delivered one after the other with nothing run between
// them, as when the two come from the X server in one read.
void clickInOneBatch(QWindow* window, QPoint at) {
    const QPointF global = window->mapToGlobal(QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(window, at, global,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                            type, Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A data row for each move.
template <std::size_t N> void addMoveRows(const Move (&moves)[N]) {
    QTest::addColumn<int>("move");
    for (std::size_t k = 0; k < N; ++k)
        QTest::newRow(moves[k].name) << static_cast<int>(k);
}

// The screen a move starts from and the one it leads to.
std::pair<TForm*, TForm*> screensOf(const Move& m) {
    return {test::screenNamed(QString::fromUtf8(m.from)), test::screenNamed(QString::fromUtf8(m.to))};
}

bool inView(const QWidget* control, const QScrollArea* area) {
    const QRect rect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return area->viewport()->rect().contains(rect);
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

    void aMoveDecodesNoPictureAndDrawsAsBefore_data() { addMoveRows(Moves); }
    void aMoveDecodesNoPictureAndDrawsAsBefore() {
        QFETCH(int, move);
        const Move& m = Moves[move];
        const auto [source, target] = screensOf(m);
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

    void thePointedScreenHasItsImageReadyAndShowsAsDrawn_data() { addMoveRows(PointedMoves); }
    void thePointedScreenHasItsImageReadyAndShowsAsDrawn() {
        QFETCH(int, move);
        const Move& m = PointedMoves[move];
        const auto [source, target] = screensOf(m);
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

    // The image made ahead is drawn as the show will draw it (its fonts' glyphs and the style's
    // faces made on the way), its pictures the ones decoded ahead, once they are. (Before a
    // screen's first show its scroll bars are not laid out yet, and the image lacks them: the show
    // paints it whole in any case.)
    void thePointedScreensImageIsDrawnAhead_data() { addMoveRows(PointedMoves); }
    void thePointedScreensImageIsDrawnAhead() {
        QFETCH(int, move);
        const Move& m = PointedMoves[move];
        const auto [source, target] = screensOf(m);
        QVERIFY(test::showAndWait(target));
        QVERIFY(test::showAndWait(source));
        target->Hide();
        Form1->Hide();
        QTest::qWait(20);
        QVERIFY(test::settleScreensAhead());
        const std::uint64_t before = stillsDecodedOnThisThread();
        test::pointTo(source->find(m.pointed));
        QTRY_COMPARE(target->backingStore()->size(), target->size());
        QVERIFY(target->isHidden());
        QCOMPARE(windowImage(target), target->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(stillsDecodedOnThisThread(), before);
    }

    // A button pressed with the pointer comes into view in the turn after the press: a click whose
    // release is already there (press and release in one batch) runs its handler first, before the
    // screen it leaves scrolls and paints. Held down, the button is in view before its release.
    void aPressedButtonScrollsIntoViewInTheTurnAfterThePress() {
        QVERIFY(test::showAndWait(Form9));
        Form1->Hide();
        QScrollArea* area = Form9->scrollArea();
        QScrollBar* across = menuScrolledRightWithFirstCourses();
        QVERIFY(across->value() > 0);
        QVERIFY(!inView(Form9->Button3, area));
        const QPoint at = Form9->Button3->mapTo(Form9, Form9->Button3->rect().center());

        QTest::mousePress(Form9->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(inView(Form9->Button3, area));
        QTest::mouseRelease(Form9->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(Form2->isVisible());

        QVERIFY(test::showAndWait(Form9));
        Form2->Hide();
        across = menuScrolledRightWithFirstCourses();
        clickInOneBatch(Form9->windowHandle(), at);
        QVERIFY(Form2->isVisible());
        QCOMPARE(across->value(), across->maximum());
        QTRY_VERIFY(inView(Form9->Button3, area));
    }
};

VK_TEST_MAIN(MovesTest)
#include "test_moves.moc"
