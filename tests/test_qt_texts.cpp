// Qt's own texts the program shows and a screen reader hears are Russian, whatever the locale:
// the suite runs under LANG=C and under a Russian locale.
#include "app/ScreenSet.h"
#include "screens/Unit2.h"
#include "support/Screens.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vk;

namespace {

// What a screen reader hears of each entry of a menu, separators left out.
QStringList spokenEntries(QMenu* menu) {
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    for (int k = 0; k < face->childCount(); ++k)
        if (const QString name = face->child(k)->text(QAccessible::Name); !name.isEmpty())
            names << name;
    return names;
}

// Opens a control's context menu as a right click does, reads the menu that comes up and closes it.
// The scroll bars' menus run their own event loop until they close.
QStringList contextMenuOf(QWidget* control) {
    QStringList names;
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, &reader, [&names] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            names = spokenEntries(menu);
            menu->close();
        }
    });
    reader.start(0);
    const QPoint at = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    QTest::qWait(50);
    return names;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    void initTestCase() { prepareApplication(); }
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form2));
    }
    void cleanup() { fx.reset(); }

    void contextMenus_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("entries");
        const QStringList editing{"Отменить действие", "Повторить действие", "Вырезать",
                                  "Копировать",        "Вставить",           "Удалить",
                                  "Выделить всё"};
        QTest::newRow("price field") << "Edit1" << editing;
        QTest::newRow("preparation text") << "Memo1" << editing;
        QTest::newRow("vertical scroll bar")
            << "vertical"
            << QStringList{
                   "Прокрутить сюда",  "Вверх",          "Вниз", "На страницу вверх", "На страницу вниз",
                   "Прокрутить вверх", "Прокрутить вниз"};
    }
    void contextMenus() {
        QFETCH(QString, control);
        QFETCH(QStringList, entries);
        QWidget* target = nullptr;
        if (control == "vertical")
            target = Form2->findChild<QScrollArea*>()->verticalScrollBar();
        else
            target = Form2->findChild<QWidget*>(control);
        QVERIFY(target);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(target))
            target = memo->viewport();
        QStringList spoken = contextMenuOf(target);
        for (QString& name : spoken)
            name = name.remove('&').section('\t', 0, 0);
        QCOMPARE(spoken, entries);
    }

    // The tab bars' arrows, shown when the tabs do not fit, are named for a screen reader.
    void tabBarArrows() {
        const auto arrows = Form2->findChild<QTabBar*>()->findChildren<QToolButton*>();
        QStringList names;
        for (const QToolButton* arrow : arrows)
            names << QAccessible::queryAccessibleInterface(const_cast<QToolButton*>(arrow))
                         ->text(QAccessible::Name);
        names.sort();
        QCOMPARE(names, (QStringList{"Прокрутить влево", "Прокрутить вправо"}));
    }

    // A message box's buttons, as drawn and spoken.
    void messageBoxButtons() {
        QMessageBox box(QMessageBox::Warning, "Вкуснелла", "текст", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), "Отмена");
    }
};

QTEST_MAIN(QtTextsTest)
#include "test_qt_texts.moc"
