// Renders one screen to a PNG, as it looks on first display, for comparing with its layout table.
//   vkshot FormN out.png [page] [scrollX scrollY] [steps...]
// page: the page control's tab index (category screens); scrollX/Y: scroll bar values;
// then, in order: "Name" or "Name:x,y" moves the pointer over a control, "Name=text" types a text
// into an edit box, "Name!" clicks a control; then the picture is taken.
#include "app/RegionalSettings.h"
#include "app/ScreenSet.h"
#include "core/DecimalSeparator.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

using namespace vk;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vkshot FormN out.png [page] [scrollX scrollY] [moves...]\n");
        return 2;
    }
    QApplication app(argc, argv);
    readDecimalSeparatorFromSystem();
    installFontSubstitutes();
    ErrorReporter::setSink([](ErrorReporter::Kind, const QString& text) {
        std::fprintf(stderr, "reported: %s\n", qPrintable(text));
    });
    createScreens();
    TForm* screens[] = {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9};
    const int n = QByteArray(argv[1]).mid(4).toInt();
    if (n < 1 || n > 9)
        return 2;
    TForm* screen = screens[n - 1];
    screen->Show();
    if (!QTest::qWaitForWindowExposed(screen))
        return 1;
    int next = 3;
    if (argc > next) {
        if (auto* pages = screen->findChild<TPageControl*>("PageControl1"))
            pages->setCurrentIndex(QByteArray(argv[next]).toInt());
        ++next;
    }
    if (argc > next + 1) {
        screen->scrollArea()->horizontalScrollBar()->setValue(QByteArray(argv[next]).toInt());
        screen->scrollArea()->verticalScrollBar()->setValue(QByteArray(argv[next + 1]).toInt());
        next += 2;
    }
    for (; next < argc; ++next) {
        const QByteArray step(argv[next]);
        if (const qsizetype eq = step.indexOf('='); eq > 0) {
            if (auto* edit = screen->findChild<TEdit*>(QString::fromUtf8(step.left(eq))))
                edit->setText(QString::fromUtf8(step.mid(eq + 1)));
            continue;
        }
        if (step.endsWith('!')) {
            if (auto* control = screen->findChild<QWidget*>(QString::fromUtf8(step.chopped(1))))
                QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
            QCoreApplication::processEvents();
            continue;
        }
        const QList<QByteArray> parts = step.split(':');
        QWidget* target = screen->findChild<QWidget*>(QString::fromUtf8(parts[0]));
        if (!target)
            continue;
        QPoint at = target->rect().center();
        if (parts.size() > 1) {
            const QList<QByteArray> xy = parts[1].split(',');
            at = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
        }
        QTest::mouseMove(target, at);
        QCoreApplication::processEvents();
    }
    QTest::qWait(200);
    const bool saved = screen->grab().save(QString::fromLocal8Bit(argv[2]));
    destroyScreens();
    return saved ? 0 : 1;
}
