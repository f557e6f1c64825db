#include "support/Screens.h"

#include "support/TestEnv.h"

#include "app/ScreenSet.h"
#include "core/DecimalSeparator.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QTest>

namespace vk::test {

Screens::Screens() {
    // A recorder the test installed first keeps recording.
    previous_ = ErrorReporter::setSink([](ErrorReporter::Kind, const QString& text) {
        qWarning("unrecorded message: %s", qPrintable(text));
    });
    if (previous_) {
        ErrorReporter::setSink(std::move(previous_));
        previous_ = nullptr;
        keepSink_ = true;
    }
    installFontSubstitutes();
    createScreens();
}

Screens::~Screens() {
    destroyScreens();
    if (!keepSink_)
        ErrorReporter::setSink(std::move(previous_));
}

void type(const TForm* screen, const QStringList& fields, const QStringList& texts) {
    for (qsizetype k = 0; k < fields.size(); ++k)
        screen->ctl<TEdit>(fields[k].toUtf8().constData())->setText(texts.value(k));
}

void calculateOn(const TForm* screen, int page, const DishPage& dish, const QStringList& texts) {
    screen->ctl<TPageControl>("PageControl1")->setCurrentIndex(page - 1);
    type(screen, dish.fields, texts);
    click(screen->ctl<TBitBtn>(dish.calculate));
}

void checkBudgetOnBothSeparators(const TForm* screen, int page, const DishPage& dish,
                                 const QStringList& texts, const QString& budget) {
    for (const char separator : {',', '.'}) {
        setDecimalSeparator(separator);
        QStringList typed = texts;
        for (QString& text : typed)
            text.replace(QLatin1Char(','), QLatin1Char(separator));
        Recorder recorder;
        calculateOn(screen, page, dish, typed);
        QCOMPARE(recorder.errors(), QStringList());
        QCOMPARE(screen->ctl<TEdit>(dish.budget)->Text(),
                 QString(budget).replace(QLatin1Char(','), QLatin1Char(separator)));
    }
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    QCoreApplication::processEvents();
}

void pointTo(QWidget* control, QPoint at) {
    const QPoint target = at == QPoint(-1, -1) ? control->rect().center() : at;
    // A move to where the pointer already is makes no event: step one pixel aside first.
    static QPoint last(-1000000, -1000000);
    const QPoint global = control->mapToGlobal(target);
    if (global == last)
        QTest::mouseMove(control, target + QPoint(target.x() > 0 ? -1 : 1, 0));
    QTest::mouseMove(control, target);
    last = global;
    QCoreApplication::processEvents();
}

bool showAndWait(TForm* screen) {
    screen->Show();
    return QTest::qWaitForWindowExposed(screen);
}

QString topmostAt(QWidget* parent, QPoint at) {
    QWidget* child = parent->childAt(at);
    return child ? child->objectName() : QString();
}

} // namespace vk::test
