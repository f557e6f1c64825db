#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace vk;

namespace {

// A message box as it was on screen when it was answered.
struct SeenBox {
    QString text;
    QWidget* parent;
    QPoint offCentre;  // the box's centre less its parent's centre
    bool parentOnShow; // the parent's window on the desktop behind the box
};

// While it lives, the error reporter shows real message boxes in place of the fixture's recorder,
// and each box that comes up is answered with a click on its OK button, as the user does.
class BoxAnswerer {
  public:
    BoxAnswerer() : previous_(ErrorReporter::setSink({})) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
        timer_.start();
    }
    ~BoxAnswerer() { ErrorReporter::setSink(previous_); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    const QList<SeenBox>& seen() const { return seen_; }

  private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QWidget* parent = box->parentWidget();
        const QPoint centre = box->frameGeometry().center();
        const bool onShow = parent && parent->windowHandle() && parent->windowHandle()->isExposed();
        seen_.append(
            {box->text(), parent, parent ? centre - parent->frameGeometry().center() : centre, onShow});
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    }

    ErrorReporter::Sink previous_;
    QTimer timer_;
    QList<SeenBox> seen_;
};

// Runs the event loop with `act` as its first event; it ends 50 ms after `act` is done. The loop's
// exit code: 7 when it ran to that end, something else when anything else ended it first. The timers
// go with the call, so none is left to end a later loop.
int runLoopWith(const std::function<void()>& act) {
    QTimer start;
    QTimer end;
    QTimer giveUp;
    for (QTimer* timer : {&start, &end, &giveUp})
        timer->setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, &start, [&act, &end] {
        act();
        end.start(50);
    });
    QObject::connect(&end, &QTimer::timeout, &end, [] { QCoreApplication::exit(7); });
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [] { QCoreApplication::exit(1); });
    start.start(0);
    giveUp.start(10000);
    return QCoreApplication::exec();
}

} // namespace

// The program ends only when its main screen is closed: not when another screen is asked to close,
// and not when a message box is answered, whichever screens are on show and whichever window has
// the focus. Message boxes are modal to the screen in front and centred on it.
class StayingOpenTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    const test::DataDir& data() const { return fx->data(); }

  private slots:
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form1));
    }
    void cleanup() { fx.reset(); }

    // The close request a window manager sends (its close button, Alt+F4) leaves the screen visible.
    void secondaryScreenRefusesToClose_data() {
        QTest::addColumn<QString>("screen");
        for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9"})
            QTest::newRow(name) << name;
    }
    void secondaryScreenRefusesToClose() {
        QFETCH(QString, screen);
        TForm* form = test::screenNamed(screen);
        QVERIFY(test::showAndWait(form));
        const int code = runLoopWith([form] { QVERIFY(!form->windowHandle()->close()); });
        QCOMPARE(code, 7);
        QVERIFY(form->isVisible());
        QVERIFY(form->windowHandle()->isExposed());
        QVERIFY(Form1->isVisible());
    }

    // The same request to the main screen ends the program.
    void mainScreenCloses() {
        QVERIFY(test::showAndWait(Form9));
        QCOMPARE(runLoopWith([] { Form1->windowHandle()->close(); }), 0);
        QVERIFY(!Form1->isVisible());
    }

    // The desktop's quit key ends the program from every screen, as the main screen's "X" does;
    // in a message box it stays the box's.
    void quitKeyEndsFromAnyScreen_data() {
        QTest::addColumn<QString>("screen");
        for (const char* name :
             {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9"})
            QTest::newRow(name) << name;
    }
    void quitKeyEndsFromAnyScreen() {
        QFETCH(QString, screen);
        TForm* form = test::screenNamed(screen);
        QVERIFY(test::showAndWait(form));
        const int code = runLoopWith([form] {
            QWidget* focused = form->focusWidget() ? form->focusWidget() : form;
            QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(code, 0);
        QVERIFY(!Form1->isVisible());
    }
    void quitKeyInABoxStaysTheBoxs() {
        QMessageBox box(QMessageBox::Information, "Вкуснелла", "текст", QMessageBox::Ok, Form1);
        box.show();
        QCOMPARE(runLoopWith([&box] { QTest::keyClick(&box, Qt::Key_Q, Qt::ControlModifier); }), 7);
        QVERIFY(Form1->isVisible());
    }

    // A missing hall under the pointer while the main screen is hidden: the box sits on the hall
    // screen and answering it leaves the program running, whether no window of the desktop is
    // active or another program's window has the focus.
    void answeredBoxKeepsTheProgramRunning_data() {
        QTest::addColumn<bool>("otherWindowFocused");
        QTest::newRow("no window active") << false;
        QTest::newRow("another window focused") << true;
    }
    void answeredBoxKeepsTheProgramRunning() {
        QFETCH(bool, otherWindowFocused);
        test::click(Form1->Image3);
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        QVERIFY(!Form1->isVisible());
        data().remove("img/3.jpg");
        QWidget other;
        other.setAttribute(Qt::WA_QuitOnClose, false);
        if (otherWindowFocused) {
            other.setGeometry(0, 0, 200, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            QApplication::setActiveWindow(nullptr);
            QCOMPARE(QApplication::activeWindow(), nullptr);
        }
        BoxAnswerer answerer;
        const int code = runLoopWith([] { test::pointTo(Form8->Image9); });
        QCOMPARE(code, 7);
        QCOMPARE(answerer.seen().size(), 1);
        const SeenBox& box = answerer.seen().front();
        QCOMPARE(box.text, data().missingFileError("img/3.jpg"));
        QCOMPARE(box.parent, static_cast<QWidget*>(Form8));
        QVERIFY(box.parentOnShow);
        QVERIFY2(
            box.offCentre.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1, %2 off centre").arg(box.offCentre.x()).arg(box.offCentre.y())));
        QVERIFY(Form8->isVisible());
    }

    // A missing hall under the pointer, moved over it again and again: one box; after the hall
    // selection has been left and opened anew, the same moves show one box more.
    void repeatedHallFailureShowsOneBoxUntilShownAnew() {
        test::click(Form1->Image3);
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        data().remove("img/3.jpg");
        BoxAnswerer answerer;
        const auto moveOverTheHall = [] {
            for (int spot = 0; spot < 5; ++spot)
                test::pointTo(Form8->Image9, QPoint(5 + 3 * spot, 5 + spot));
        };
        const int first = runLoopWith(moveOverTheHall);
        const qsizetype afterFirst = answerer.seen().size();
        test::click(Form8->Button2);
        test::click(Form1->Image3);
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        const int second = runLoopWith(moveOverTheHall);
        QCOMPARE(first, 7);
        QCOMPARE(second, 7);
        QCOMPARE(afterFirst, 1);
        QCOMPARE(answerer.seen().size(), 2);
        for (const SeenBox& box : answerer.seen()) {
            QCOMPARE(box.text, data().missingFileError("img/3.jpg"));
            QCOMPARE(box.parent, static_cast<QWidget*>(Form8));
        }
        QVERIFY(Form8->isVisible());
    }

    // A box from the bill's show handler (a budget that is not a number) sits on the bill, which is
    // in front and on show by then, centred on it, and not on the menu that it is about to hide.
    void boxFromAShowHandlerSitsOnTheScreenShown() {
        Form2->Edit7->setText("abc");
        test::click(Form1->Image2);
        QVERIFY(QTest::qWaitForWindowExposed(Form9));
        BoxAnswerer answerer;
        const int code = runLoopWith([] { test::click(Form9->BitBtn6); });
        QCOMPARE(code, 7);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen()[0].parent, static_cast<QWidget*>(Form6));
        QVERIFY(answerer.seen()[0].offCentre.manhattanLength() <= 2);
        QVERIFY(answerer.seen()[0].parentOnShow);
        QVERIFY(Form6->isVisible());
        QVERIFY(!Form9->isVisible());
    }

    // The bill's "Ok" with no hall chosen and no fallback picture: a message, then an error; both
    // sit on the bill screen and neither ends the program when answered.
    void bothBoxesOfTheBillKeepTheProgramRunning() {
        data().remove("img/st.jpg");
        test::click(Form1->Image2);
        test::click(Form9->BitBtn6);
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        QVERIFY(!Form1->isVisible() && !Form9->isVisible());
        QApplication::setActiveWindow(nullptr);
        BoxAnswerer answerer;
        const int code = runLoopWith([] { test::click(Form6->Button1); });
        QCOMPARE(code, 7);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen()[0].text, QStringLiteral("Вы не выбрали зал"));
        QCOMPARE(answerer.seen()[1].text, data().missingFileError("img/st.jpg"));
        for (const SeenBox& box : answerer.seen())
            QCOMPARE(box.parent, static_cast<QWidget*>(Form6));
        QVERIFY(Form6->isVisible());
    }
};

VK_TEST_MAIN(StayingOpenTest)
#include "test_staying_open.moc"
