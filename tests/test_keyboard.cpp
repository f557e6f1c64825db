#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Facts.h"
#include "support/Screens.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace vk;

// The program by keyboard alone: what each screen's Tab key walks through, and that the focus
// does what the pointer does, with nothing changed for the pointer.

namespace {

// What a screen reader calls the control in focus; a control without a name by its layout name.
QString focusName() {
    QWidget* widget = QApplication::focusWidget();
    if (!widget)
        return QStringLiteral("(nothing)");
    const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    return name.isEmpty() ? QStringLiteral("(%1)").arg(widget->objectName()) : name;
}

// A key on whatever has the keyboard focus, as the desktop delivers it: to the active screen
// itself when no control has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

bool showActive(TForm* screen) {
    return test::showAndWait(screen) && QTest::qWaitForWindowActive(screen);
}

// The picture as drawn on its screen.
QImage drawn(const TImage* picture) {
    QWidget* screen = picture->window();
    return screen->grab(QRect(picture->mapTo(screen, QPoint(0, 0)), picture->size())).toImage();
}

// The focus frame: the outer band all in the highlight colour, a white line inside it.
bool hasFocusFrame(const TImage* picture) {
    const QImage image = drawn(picture);
    const QColor band = picture->palette().color(QPalette::Active, QPalette::Highlight);
    const int w = image.width(), h = image.height(), b = TImage::FocusBand;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            if (edge < b && image.pixelColor(x, y) != band)
                return false;
            if (edge == b && image.pixelColor(x, y) != QColor(Qt::white))
                return false;
        }
    return true;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScreenFixture> fixture;

  private slots:
    void init() { fixture = std::make_unique<test::ScreenFixture>(); }
    void cleanup() {
        const QStringList errors = fixture->recorder().errors();
        fixture.reset();
        QCOMPARE(errors, QStringList());
    }

    // One round of Tab from a screen just opened, which has no control in focus: the layout's
    // order, pictures placed by their rectangles, the screen's ways out among them, and no stop
    // without a control. On the menu each header opens its panel, whose dishes follow it.
    void tabOrder_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("round");
        using test::fact, test::facts;
        QTest::newRow("main") << 1
                              << QStringList{fact("main.halls"), fact("main.menu"), fact("main.exit"),
                                             fact("main.author"), fact("main.exit")};
        QStringList menu;
        for (const char* category : {"menu.first", "menu.second", "menu.salads", "menu.desserts"})
            menu << fact(category) << facts(category);
        QTest::newRow("menu") << 9 << (menu << fact("menu.bill") << fact("menu.back"));
        QTest::newRow("first courses, page 1")
            << 2
            << (QStringList{fact("dish.first.1.name"), "(Memo2)"}
                << facts("dish.first.1.field") << fact("page.portions") << fact("page.budget")
                << fact("page.calculate") << fact("page.back") << fact("page.preparation"));
        QTest::newRow("bill") << 6 << QStringList{fact("bill.ok"),       fact("bill.first"),
                                                  fact("bill.second"),   fact("bill.salads"),
                                                  fact("bill.desserts"), fact("bill.calculate"),
                                                  fact("bill.total"),    fact("bill.back")};
        QTest::newRow("author") << 7 << QStringList{fact("author.back")};
        QTest::newRow("halls") << 8 << (facts("halls.hall") << fact("halls.back"));
    }
    void tabOrder() {
        QFETCH(int, screen);
        QFETCH(QStringList, round);
        TForm* form = test::screenNumbered(screen);
        QVERIFY(showActive(form));
        QStringList walked;
        for (qsizetype k = 0; k <= round.size(); ++k) {
            press(Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked, round + QStringList{round.first()});
    }

    // Enter, the keypad's Enter and Space on a picture that acts do what its click does.
    void picturesPressByKey_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shownAfter");
        QTest::addColumn<QString>("chosenHall");
        QTest::newRow("main: menu by Enter") << 1 << "Image2" << int(Qt::Key_Return) << 9 << "";
        QTest::newRow("main: menu by Space") << 1 << "Image2" << int(Qt::Key_Space) << 9 << "";
        QTest::newRow("main: halls by keypad Enter") << 1 << "Image3" << int(Qt::Key_Enter) << 8 << "";
        QTest::newRow("main: halls by Space") << 1 << "Image3" << int(Qt::Key_Space) << 8 << "";
        QTest::newRow("hall 1 by Enter") << 8 << "Image3" << int(Qt::Key_Return) << 8 << "img/1.jpg";
        QTest::newRow("hall 2 by Space") << 8 << "Image9" << int(Qt::Key_Space) << 8 << "img/3.jpg";
        QTest::newRow("hall 3 by keypad Enter") << 8 << "Image10" << int(Qt::Key_Enter) << 8 << "img/22.jpg";
        QTest::newRow("hall 4 by Enter") << 8 << "Image11" << int(Qt::Key_Return) << 8 << "img/4.jpg";
        QTest::newRow("hall 5 by Space") << 8 << "Image12" << int(Qt::Key_Space) << 8 << "img/5.jpg";
        QTest::newRow("hall 6 by Enter") << 8 << "Image13" << int(Qt::Key_Return) << 8 << "img/6.jpg";
    }
    void picturesPressByKey() {
        QFETCH(int, screen);
        QFETCH(QString, picture);
        QFETCH(int, key);
        QFETCH(int, shownAfter);
        QFETCH(QString, chosenHall);
        TForm* form = test::screenNumbered(screen);
        QVERIFY(showActive(form));
        auto* image = form->ctl<TImage>(qPrintable(picture));
        while (QApplication::focusWidget() != image &&
               focusName() != test::fact("halls.back")) // at most one round
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), image);
        press(Qt::Key(key));
        QVERIFY(test::screenNumbered(shownAfter)->isVisible());
        QCOMPARE(form->isVisible(), screen == shownAfter);
        QCOMPARE(Form6->Label7->Caption(), chosenHall);
    }

    // The frame is drawn only while a picture has the focus the keyboard gave it: not at the
    // start, not after a click, gone when the focus moves on; never on two pictures.
    void focusFrameOnlyFromTheKeyboard_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("tabs");   // Tab presses after the screen opened
        QTest::addColumn<bool>("click"); // then a click on the second hall
        QTest::addColumn<QString>("framed");
        QTest::newRow("main at start-up") << 1 << 0 << false << "";
        QTest::newRow("main: halls by Tab") << 1 << 1 << false << "Image3";
        QTest::newRow("main: menu by Tab") << 1 << 2 << false << "Image2";
        QTest::newRow("main: Tab on to a button") << 1 << 3 << false << "";
        QTest::newRow("halls at the start") << 8 << 0 << false << "";
        QTest::newRow("hall 1 by Tab") << 8 << 1 << false << "Image3";
        QTest::newRow("hall 1 by Tab, then a click") << 8 << 1 << true << "";
        QTest::newRow("hall 2 clicked") << 8 << 0 << true << "";
        QTest::newRow("hall 6 by Tab") << 8 << 6 << false << "Image13";
        QTest::newRow("round to hall 1 again") << 8 << 8 << false << "Image3";
    }
    void focusFrameOnlyFromTheKeyboard() {
        QFETCH(int, screen);
        QFETCH(int, tabs);
        QFETCH(bool, click);
        QFETCH(QString, framed);
        TForm* form = test::screenNumbered(screen);
        QVERIFY(showActive(form));
        for (int k = 0; k < tabs; ++k)
            press(Qt::Key_Tab);
        if (click)
            test::click(Form8->Image9);
        int pictures = 0;
        for (const QWidget* widget : form->findChildren<QWidget*>())
            if (const auto* picture = dynamic_cast<const TImage*>(widget)) {
                ++pictures;
                QVERIFY2(hasFocusFrame(picture) == (picture->objectName() == framed),
                         qPrintable(picture->objectName()));
            }
        QVERIFY(pictures >= 4);
    }

    // The focus events fire when the keyboard or the program moves the focus, never for a click
    // or for a window handing back its focus when it is activated again.
    void focusEventsByReason_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("fired");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("the program") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("a click") << int(Qt::MouseFocusReason) << false;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << false;
    }
    void focusEventsByReason() {
        QFETCH(int, reason);
        QFETCH(bool, fired);
        QVERIFY(showActive(Form8));
        Form8->Image13->setFocus(Qt::TabFocusReason);
        QStringList events;
        Form8->Button2->OnEnter = [&events] { events << "enter <<Главная"; };
        Form8->Button2->setFocus(Qt::FocusReason(reason));
        QCOMPARE(QApplication::focusWidget(), Form8->Button2);
        QCOMPARE(events, fired ? QStringList{"enter <<Главная"} : QStringList());
    }

    // The menu by keys: a header in focus opens its panel, Down goes into it, Escape closes it
    // and hands the focus back to the header; a dish pressed leaves no other panel open.
    void menuPanelsFollowTheFocus() {
        QVERIFY(showActive(Form9));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form9->BitBtn1);
        QVERIFY(Form9->Panel1->isVisible());
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Form9->Button3);
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Form9->Button1);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Form9->BitBtn1);
        QVERIFY(Form9->Panel1->isHidden());
        press(Qt::Key_Tab); // the closed panel is no stop
        QCOMPARE(QApplication::focusWidget(), Form9->BitBtn2);
        QVERIFY(Form9->Panel2->isVisible());
        QVERIFY(Form9->Panel1->isHidden());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form9->BitBtn1);
        QVERIFY(Form9->Panel1->isVisible());
        QVERIFY(Form9->Panel2->isHidden());
        press(Qt::Key_Escape); // on the header itself
        QVERIFY(Form9->Panel1->isHidden());
        QCOMPARE(QApplication::focusWidget(), Form9->BitBtn1);

        // The desserts panel stays open when the focus passes on to another header, as with
        // the pointer.
        Form9->BitBtn5->setFocus(Qt::TabFocusReason);
        QVERIFY(Form9->Panel4->isVisible());
        Form9->BitBtn3->setFocus(Qt::BacktabFocusReason);
        QVERIFY(Form9->Panel3->isVisible());
        QVERIFY(Form9->Panel4->isVisible());
        press(Qt::Key_Escape);

        Form9->BitBtn1->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Form9->Button3);
        press(Qt::Key_Space);
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet1);
        for (const TPanel* panel : {Form9->Panel1, Form9->Panel2, Form9->Panel3, Form9->Panel4})
            QVERIFY2(panel->isHidden(), qPrintable(panel->objectName()));
    }

    // A click on a dish gives it the focus, and its panel then closes: the focus must not go on
    // to the next header and open that one's panel.
    void aClickedDishOpensNoOtherPanel() {
        QVERIFY(showActive(Form9));
        test::pointTo(Form9->BitBtn1);
        test::click(Form9->Button5);
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet4);
        for (const TPanel* panel : {Form9->Panel1, Form9->Panel2, Form9->Panel3, Form9->Panel4})
            QVERIFY2(panel->isHidden(), qPrintable(panel->objectName()));
    }

    // A small picture in focus previews its hall; a click chooses one and, as a click on the bare
    // screen does, takes the focus off the controls.
    void hallsPreviewOnFocus() {
        QVERIFY(showActive(Form8));
        press(Qt::Key_Tab);
        QCOMPARE(Form8->Image2->source(), fixture->data().file("img/1.jpg"));
        press(Qt::Key_Tab);
        QCOMPARE(Form8->Image2->source(), fixture->data().file("img/3.jpg"));
        test::click(Form8->Image12);
        QCOMPARE(QApplication::focusWidget(), Form8->scrollArea());
        QCOMPARE(Form6->Label7->Caption(), QStringLiteral("img/5.jpg"));
        QCOMPARE(Form8->Image2->source(), fixture->data().file("img/3.jpg"));
        press(Qt::Key_Tab);
        QCOMPARE(Form8->Image2->source(), fixture->data().file("img/1.jpg"));
        QCOMPARE(Form6->Label7->Caption(), QStringLiteral("img/5.jpg"));
    }

    // On a dish page the hint field in focus shows the hint; Escape, from a field, the text or
    // the tabs, does what the pointer over the bare page does.
    void dishPageByKeys_data() {
        QTest::addColumn<QString>("escapeFrom");
        QTest::newRow("a price field") << "Edit3";
        QTest::newRow("the preparation text") << "Memo2";
        QTest::newRow("the budget field") << "Edit7";
    }
    void dishPageByKeys() {
        QFETCH(QString, escapeFrom);
        QVERIFY(showActive(Form2));
        Form2->PageControl1->setActivePage(Form2->TabSheet1);
        QVERIFY(Form2->Label74->isHidden());
        QVERIFY(Form2->Memo2->isVisible());
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QVERIFY(Form2->Label74->isHidden());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
        QVERIFY(Form2->Label74->isVisible());
        Form2->find(qPrintable(escapeFrom))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QVERIFY(Form2->Memo2->isHidden());
        QVERIFY(Form2->Button7->isVisible());
        QVERIFY(Form2->Label74->isHidden());
    }

    // Where the preparation text hides itself under the pointer and the bare page does nothing,
    // Escape puts the text away and leaves the hint as it is.
    void escapeWhereTheTextHidesItself() {
        QVERIFY(showActive(Form5));
        Form5->PageControl1->setActivePage(Form5->TabSheet4);
        Form5->Memo4->show();
        Form5->Button9->hide();
        Form5->Edit37->setFocus(Qt::TabFocusReason);
        QVERIFY(Form5->Label91->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(Form5->Memo4->isHidden());
        QVERIFY(Form5->Button9->isVisible());
        QVERIFY(Form5->Label91->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form5->Edit37);
    }

    void escapeOnTheTabs() {
        QVERIFY(showActive(Form2));
        Form2->PageControl1->setActivePage(Form2->TabSheet1);
        Form2->PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QVERIFY(Form2->Memo2->isHidden());
        QVERIFY(Form2->Button7->isVisible());
    }

    // "Автор" lies beyond the main screen's first view: taking the focus scrolls it in.
    void aControlInFocusIsScrolledIntoView() {
        QVERIFY(showActive(Form1));
        QScrollArea* area = Form1->scrollArea();
        QCOMPARE(area->horizontalScrollBar()->value(), 0);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        while (QApplication::focusWidget() != Form1->BitBtn2 && focusName() != "(nothing)")
            press(Qt::Key_Tab);
        const QRect inView(Form1->BitBtn2->mapTo(area->viewport(), QPoint(0, 0)), Form1->BitBtn2->size());
        QVERIFY2(area->viewport()->rect().contains(inView),
                 qPrintable(QString("%1,%2").arg(inView.x()).arg(inView.y())));
    }
};

VK_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
