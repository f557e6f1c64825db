// The moves between screens: the pictures a move shows are decoded before it, off the thread that
// shows them, and draw as the ones decoded when the screen is painted.
#include "screens/Unit1.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestMain.h"
#include "widgets/Picture.h"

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
    {"menu → first courses, the current page", "Form9", "BitBtn1", "Button3", "Form2"},
    {"menu → first courses, another page", "Form9", "BitBtn1", "Button1", "Form2"},
    {"menu → second courses, another page", "Form9", "BitBtn2", "Button7", "Form3"},
    {"menu → salads, another page", "Form9", "BitBtn3", "Button11", "Form4"},
    {"menu → desserts, another page", "Form9", "BitBtn5", "Button14", "Form5"},
    {"bill → main", "Form6", "", "BitBtn1", "Form1"},
};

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
};

VK_TEST_MAIN(MovesTest)
#include "test_moves.moc"
