// The keys and the wheel as the user's hand expects them: Enter presses the focused button, the
// wheel scrolls the screen under the pointer.
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <optional>

using namespace vk;

namespace {

// How the program stands: the screens on view, each with the page it shows, and the text of one
// edit box of the screen a test drives.
QString standing(const TForm* screen, const QString& field) {
    QStringList parts;
    for (int number = 1; number <= 9; ++number) {
        const TForm* shown = test::screenNumbered(number);
        if (!shown->isVisible())
            continue;
        const auto* pages = shown->findChild<TPageControl*>(QStringLiteral("PageControl1"));
        parts << QStringLiteral("Form%1").arg(number) +
                     (pages ? QStringLiteral(" page %1").arg(pages->currentIndex() + 1) : QString());
    }
    if (!field.isEmpty())
        parts << field + QStringLiteral(" = ") + screen->ctl<TEdit>(field.toUtf8().constData())->Text();
    return parts.join(QStringLiteral(", "));
}

enum class Press { Click, Key };

// One notch of the wheel at a point of a screen's scroll area, delivered as the desktop delivers
// it: to the widget under the point, then, while none takes it, to its parents, up to the window
// or to a widget that keeps its pointer events to itself. Returns the name of the control under
// the point, or "the screen" over its bare client area.
QString turnWheelAt(const TForm* screen, QPoint at, QPoint angle) {
    QWidget* viewport = screen->scrollArea()->viewport();
    QWidget* under = viewport->childAt(at);
    for (QWidget* target = under ? under : viewport; target; target = target->parentWidget()) {
        QWheelEvent turn(target->mapFrom(screen, viewport->mapTo(screen, QPointF(at))),
                         viewport->mapToGlobal(QPointF(at)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &turn);
        if (turn.isAccepted() || target->isWindow() || target->testAttribute(Qt::WA_NoMousePropagation))
            break;
    }
    QCoreApplication::processEvents();
    // A memo's text lies on a viewport of its own: the memo is what is under the pointer.
    for (QWidget* named = under; named && named != screen->client(); named = named->parentWidget())
        if (!named->objectName().isEmpty() && !named->objectName().startsWith(QLatin1String("qt_")))
            return named->objectName();
    return QStringLiteral("the screen");
}

QScrollBar* barOf(const QAbstractScrollArea* area, QPoint angle) {
    return angle.x() != 0 ? area->horizontalScrollBar() : area->verticalScrollBar();
}

} // namespace

class EnterAndWheelTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    // Shows the screen on its page with "2" in every edit box, points at `open` where a button
    // waits in a panel that opens under the pointer, and presses the button: by a click, or by
    // giving it the focus and pressing the key.
    QString pressOn(int number, int page, const QString& open, const QString& button, Press press,
                    Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& field) {
        TForm* screen = test::screenNumbered(number);
        if (page > 0)
            screen->ctl<TPageControl>("PageControl1")->setCurrentIndex(page - 1);
        if (!test::showAndWait(screen))
            return QStringLiteral("screen not shown");
        for (TEdit* edit : screen->findChildren<TEdit*>())
            edit->setText(QStringLiteral("2"));
        if (!open.isEmpty())
            test::pointTo(screen->find(open.toUtf8().constData()));
        QWidget* target = screen->find(button.toUtf8().constData());
        const QString before = standing(screen, field);
        if (press == Press::Click) {
            test::click(target);
        } else {
            screen->activateWindow();
            target->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != target)
                return QStringLiteral("no focus on ") + button;
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCoreApplication::processEvents();
        }
        const QString after = standing(screen, field);
        return after == before ? QStringLiteral("nothing happened: ") + after : after;
    }

  private slots:
    void init() {
        setDecimalSeparator(',');
        fx.emplace();
    }
    void cleanup() { fx.reset(); }

    // Enter and the keypad's Enter on a focused button do what a click on it does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        struct Case {
            const char* name;
            int screen, page;
            const char* open;
            QString button;
            const char* field;
        };
        const Case cases[] = {
            {"first courses 1, Рассчитать", 2, 1, "", test::dishPagesOf(2)[0].calculate,
             test::dishPagesOf(2)[0].budget},
            {"salads 3, Рассчитать", 4, 3, "", test::dishPagesOf(4)[2].calculate,
             test::dishPagesOf(4)[2].budget},
            {"desserts 4, Рассчитать", 5, 4, "", test::dishPagesOf(5)[3].calculate,
             test::dishPagesOf(5)[3].budget},
            {"first courses 2, << Меню", 2, 2, "", test::dishPagesOf(2)[1].back, ""},
            {"bill, Рассчитать", 6, 0, "", "BitBtn2", "Edit5"},
            {"menu, a dish of the first courses", 9, 0, "BitBtn1", "Button4", ""},
            {"menu, a dessert", 9, 0, "BitBtn5", "Button15", ""},
            {"menu, Счет", 9, 0, "", "BitBtn6", ""},
            {"main, Автор", 1, 0, "", "BitBtn2", ""},
        };
        for (const Case& c : cases) {
            QTest::addRow("%s, Enter", c.name)
                << c.screen << c.page << QString(c.open) << c.button << QString(c.field)
                << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, keypad Enter", c.name)
                << c.screen << c.page << QString(c.open) << c.button << QString(c.field) << int(Qt::Key_Enter)
                << int(Qt::KeypadModifier);
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, open);
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString clicked =
            pressOn(screen, page, open, button, Press::Click, Qt::Key_unknown, Qt::NoModifier, field);
        QVERIFY2(!clicked.startsWith(QStringLiteral("nothing")), qPrintable(clicked));
        fx->restart({});
        const QString keyed = pressOn(screen, page, open, button, Press::Key, static_cast<Qt::Key>(key),
                                      Qt::KeyboardModifiers(modifiers), field);
        QCOMPARE(keyed, clicked);
        QCOMPARE(fx->recorder().errors(), QStringList());
    }

    // Enter with Ctrl, Alt or Shift held is not a press.
    void enterWithAModifierIsNoPress_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("Shift") << int(Qt::ShiftModifier);
    }
    void enterWithAModifierIsNoPress() {
        QFETCH(int, modifiers);
        const QString field = test::dishPagesOf(2)[0].budget;
        const QString result = pressOn(2, 1, {}, test::dishPagesOf(2)[0].calculate, Press::Key,
                                       Qt::Key_Return, Qt::KeyboardModifiers(modifiers), field);
        QVERIFY2(result.startsWith(QStringLiteral("nothing")), qPrintable(result));
    }

    // Turning the wheel with the pointer held still over a label or a picture scrolls the screen
    // to its end, also where the scroll brings other controls under the pointer.
    void wheelScrollsTheScreenToItsEnd_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("passing");
        const QPoint down(0, -120), right(-120, 0);
        QTest::newRow("author, over the author's name")
            << 7 << "Label2" << QPoint(160, 18) << down << "Label2"
            << "";
        QTest::newRow("author, over the photograph") << 7 << "Image2" << QPoint(130, 130) << down << "Image2"
                                                     << "";
        QTest::newRow("author, bare, then a label under the pointer")
            << 7 << "" << QPoint(560, 150) << down << "the screen"
            << "Label5";
        QTest::newRow("main, over the hall picture") << 1 << "Image1" << QPoint(280, 170) << down << "Image1"
                                                     << "";
        QTest::newRow("main, sideways over the title")
            << 1 << "Label5" << QPoint(200, 50) << right << "Label5"
            << "";
        QTest::newRow("menu, over the background picture")
            << 9 << "Image1" << QPoint(500, 300) << down << "Image1"
            << "";
        QTest::newRow("first courses 1, sideways over a memo that cannot")
            << 2 << "Memo2" << QPoint(200, 60) << right << "Memo2"
            << "";
    }
    void wheelScrollsTheScreenToItsEnd() {
        QFETCH(int, screen);
        QFETCH(QString, start);
        QFETCH(QPoint, at);
        QFETCH(QPoint, angle);
        QFETCH(QString, under);
        QFETCH(QString, passing);
        TForm* form = test::screenNumbered(screen);
        QVERIFY(test::showAndWait(form));
        QWidget* viewport = form->scrollArea()->viewport();
        const QPoint point =
            start.isEmpty() ? at : form->find(start.toUtf8().constData())->mapTo(viewport, at);
        const QScrollBar* bar = barOf(form->scrollArea(), angle);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QStringList seen;
        for (int turn = 0; turn < 20 && bar->value() < bar->maximum(); ++turn)
            seen << turnWheelAt(form, point, angle);
        QCOMPARE(seen.value(0), under);
        if (!passing.isEmpty())
            QVERIFY2(seen.contains(passing), qPrintable(seen.join(QStringLiteral(", "))));
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Over a memo that can still scroll the way the wheel turns, the memo scrolls and the screen
    // stays; once the memo is at its end, the screen scrolls.
    void memoUnderThePointerScrollsFirst_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QPoint>("angle");
        QTest::newRow("first courses 4, sideways") << 2 << 4 << "Memo4" << QPoint(-120, 0);
        QTest::newRow("desserts 1, down") << 5 << 1 << "Memo1" << QPoint(0, -120);
    }
    void memoUnderThePointerScrollsFirst() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, memo);
        QFETCH(QPoint, angle);
        TForm* form = test::screenNumbered(screen);
        form->ctl<TPageControl>("PageControl1")->setCurrentIndex(page - 1);
        QVERIFY(test::showAndWait(form));
        auto* text = form->ctl<TMemo>(memo.toUtf8().constData());
        QVERIFY(text->isVisible());
        const QPoint point = text->mapTo(form->scrollArea()->viewport(), QPoint(30, 30));
        const QScrollBar* memoBar = barOf(text, angle);
        const QScrollBar* screenBar = barOf(form->scrollArea(), angle);
        QVERIFY(memoBar->maximum() > 0);
        for (int turn = 0; turn < 100 && memoBar->value() < memoBar->maximum(); ++turn) {
            const int before = memoBar->value();
            QCOMPARE(turnWheelAt(form, point, angle), memo);
            QVERIFY(memoBar->value() > before);
            QCOMPARE(screenBar->value(), 0);
        }
        QCOMPARE(memoBar->value(), memoBar->maximum());
        for (int turn = 0; turn < 20 && screenBar->value() < screenBar->maximum(); ++turn)
            turnWheelAt(form, point, angle);
        QCOMPARE(screenBar->value(), screenBar->maximum());
    }
};

VK_TEST_MAIN(EnterAndWheelTest)
#include "test_enter_and_wheel.moc"
