// The keys and the wheel as the user's hand expects them: Enter presses the focused button, the
// wheel scrolls the screen under the pointer.
#include "screens/Unit2.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"

#include <QApplication>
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
            {"first courses 1, Рассчитать", 2, 1, "", TForm2::Pages[0].page.calculate,
             TForm2::Pages[0].page.formula.budget},
            {"salads 3, Рассчитать", 4, 3, "", TForm4::Pages[2].page.calculate,
             TForm4::Pages[2].page.formula.budget},
            {"desserts 4, Рассчитать", 5, 4, "", TForm5::Pages[3].page.calculate,
             TForm5::Pages[3].page.formula.budget},
            {"first courses 2, << Меню", 2, 2, "", TForm2::Pages[1].page.back, ""},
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
        const QString field = TForm2::Pages[0].page.formula.budget;
        const QString result = pressOn(2, 1, {}, TForm2::Pages[0].page.calculate, Press::Key, Qt::Key_Return,
                                       Qt::KeyboardModifiers(modifiers), field);
        QVERIFY2(result.startsWith(QStringLiteral("nothing")), qPrintable(result));
    }
};

QTEST_MAIN(EnterAndWheelTest)
#include "test_enter_and_wheel.moc"
