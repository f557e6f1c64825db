#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Facts.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QApplication>
#include <QImageReader>
#include <QTest>

using namespace vk;
using test::fact;

// The way through the program that most users take, driven by pointer and keyboard alone.
class TypicalUseTest : public QObject {
    Q_OBJECT

    // The screens the user sees, by caption.
    static QStringList shownScreens() {
        QStringList shown;
        const QList<TForm*> screens = {Form1, Form2, Form6, Form8, Form9};
        for (const TForm* screen : screens)
            if (screen->isVisible())
                shown << screen->windowTitle();
        return shown;
    }

    // Types into the field that has the keyboard focus, which must be the expected one.
    static void typeInto(const TEdit* expected, const QString& text) {
        QCOMPARE(QApplication::focusWidget(), expected);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QCOMPARE(expected->Text(), text);
    }

  private slots:
    void fromTheMainScreenToTheChosenHallOnTheBill() {
        setDecimalSeparator(',');
        test::ScreenFixture fx;
        const test::DataDir& data = fx.data();
        const test::Recorder& recorder = fx.recorder();
        QVERIFY(test::showAndWait(Form1));
        QCOMPARE(shownScreens(), QStringList{fact("screen.main.title")});

        // The menu, and the first courses' dishes under the pointer.
        test::click(Form1->Image2);
        QCOMPARE(shownScreens(), QStringList{fact("screen.menu")});
        QVERIFY(Form9->Panel1->isHidden());
        test::pointTo(Form9->BitBtn1);
        QVERIFY(Form9->Panel1->isVisible());
        QCOMPARE(Form9->Button3->text(), fact("menu.first.1"));

        // The soup's page in front of the menu.
        test::click(Form9->Button3);
        QCOMPARE(shownScreens(), (QStringList{fact("screen.first"), fact("screen.menu")}));
        QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet1);
        QVERIFY(QTest::qWaitForWindowActive(Form2));

        // Five prices and the portions: a click into the first field, then Tab from field to field.
        test::click(Form2->Edit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        const QList<TEdit*> fields = {Form2->Edit1, Form2->Edit2, Form2->Edit3,
                                      Form2->Edit4, Form2->Edit5, Form2->Edit6};
        const QStringList texts = test::facts("typical.price") << fact("typical.portions");
        QCOMPARE(texts.size(), fields.size());
        typeInto(fields.first(), texts.first());
        for (qsizetype k = 1; k < fields.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            typeInto(fields[k], texts[k]); // a field reached by Tab has its text selected: typing replaces it
        }
        test::click(Form2->BitBtn1);
        QCOMPARE(Form2->Edit7->Text(), fact("typical.budget"));

        // Back to the menu, then the bill with the soup's budget in the first courses.
        test::click(Form2->Button2);
        QCOMPARE(shownScreens(), QStringList{fact("screen.menu")});
        test::click(Form9->BitBtn6);
        QCOMPARE(shownScreens(), QStringList{fact("screen.bill")});
        QCOMPARE(Form6->Edit1->Text(), fact("typical.budget"));
        QCOMPARE(Form6->Edit2->Text(), QStringLiteral("0"));
        QCOMPARE(Form6->Edit3->Text(), QStringLiteral("0"));
        QCOMPARE(Form6->Edit4->Text(), QStringLiteral("0"));
        QCOMPARE(Form6->Edit5->Text(), QString());
        test::click(Form6->BitBtn2);
        QCOMPARE(Form6->Edit5->Text(), fact("typical.budget"));

        // The main screen, the halls: a preview under the pointer, a click to choose.
        test::click(Form6->BitBtn1);
        QCOMPARE(shownScreens(), QStringList{fact("screen.main.title")});
        test::click(Form1->Image3);
        QCOMPARE(shownScreens(), QStringList{fact("screen.halls")});
        test::pointTo(Form8->Image12);
        QCOMPARE(Form8->Image2->source(), data.file("img/5.jpg"));
        test::click(Form8->Image12);

        // Back to the bill through the main screen and the menu; "Ok" shows the hall.
        test::click(Form8->Button2);
        test::click(Form1->Image2);
        test::click(Form9->BitBtn6);
        QCOMPARE(shownScreens(), QStringList{fact("screen.bill")});
        QCOMPARE(Form6->Edit1->Text(), fact("typical.budget"));
        QCOMPARE(Form6->Edit5->Text(), fact("typical.budget"));
        QCOMPARE(Form6->Image1->source(), QStringLiteral(":/Unit6/Image1.jpg"));
        test::click(Form6->Button1);
        QCOMPARE(Form6->Image1->source(), data.file("img/5.jpg"));
        QCOMPARE(Form6->Image1->pictureSize(), QImageReader(data.file("img/5.jpg")).size());

        QCOMPARE(recorder.errors(), QStringList());
        QCOMPARE(recorder.messages(), QStringList());
    }
};

VK_TEST_MAIN(TypicalUseTest)
#include "test_typical_use.moc"
