// Renders one screen to a PNG, as it looks on first display, for comparing with its layout table.
//   vkshot FormN out.png [page] [scrollX scrollY] [steps...]
// page: the page control's tab index (category screens); scrollX/Y: scroll bar values;
// then, in order: "Name" or "Name:x,y" moves the pointer over a control, "Name=text" types a text
// into an edit box, "Name!" clicks a control; then the picture is taken.
// A step written "FormK.step" acts on another screen's control. These steps run first, before the
// pictured screen is shown, each on its own screen while that screen is shown, as if the user had
// been there before: e.g. "Form2.Edit1=100" "Form2.BitBtn1!" "Form8.Image9!" and then the bill.
#include "app/RegionalSettings.h"
#include "app/ScreenSet.h"
#include "core/DecimalSeparator.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Fonts.h"
#include "widgets/Form.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

using namespace vk;

namespace {

// One step on a shown screen: a pointer move, a typed text or a click.
void runStep(TForm* screen, const QByteArray& step) {
    if (const qsizetype eq = step.indexOf('='); eq > 0) {
        if (auto* edit = screen->findChild<TEdit*>(QString::fromUtf8(step.left(eq))))
            edit->setText(QString::fromUtf8(step.mid(eq + 1)));
        return;
    }
    if (step.endsWith('!')) {
        if (auto* control = screen->findChild<QWidget*>(QString::fromUtf8(step.chopped(1))))
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
        QCoreApplication::processEvents();
        return;
    }
    const QList<QByteArray> parts = step.split(':');
    QWidget* target = screen->findChild<QWidget*>(QString::fromUtf8(parts[0]));
    if (!target)
        return;
    QPoint at = target->rect().center();
    if (parts.size() > 1) {
        const QList<QByteArray> xy = parts[1].split(',');
        at = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
    }
    QTest::mouseMove(target, at);
    QCoreApplication::processEvents();
}

// The screen a "FormK." prefix names, or nullptr.
TForm* prefixedScreen(const QByteArray& step) {
    const qsizetype dot = step.indexOf('.');
    return dot > 0 ? screenNamed(step.left(dot).toStdString()) : nullptr;
}

} // namespace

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
    createScreens(Music::Starts);
    TForm* screen = screenNamed(argv[1]);
    if (!screen)
        return 2;
    for (int k = 3; k < argc; ++k) {
        const QByteArray step(argv[k]);
        TForm* other = prefixedScreen(step);
        if (!other)
            continue;
        other->Show();
        if (!QTest::qWaitForWindowExposed(other))
            return 1;
        runStep(other, step.mid(step.indexOf('.') + 1));
        other->Hide();
    }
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
    for (; next < argc; ++next)
        if (!prefixedScreen(QByteArray(argv[next])))
            runStep(screen, QByteArray(argv[next]));
    QTest::qWait(200);
    const bool saved = screen->grab().save(QString::fromLocal8Bit(argv[2]));
    destroyScreens();
    return saved ? 0 : 1;
}
