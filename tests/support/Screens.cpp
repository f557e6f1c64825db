#include "support/Screens.h"

#include "app/ScreenSet.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Form.h"

#include <QApplication>
#include <QTest>

namespace vk::test {

TForm* screenNumbered(int number) {
    TForm* const screens[] = {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9};
    return number >= 1 && number <= 9 ? screens[number - 1] : nullptr;
}

TForm* screenNamed(const QString& name) {
    return name.startsWith(QStringLiteral("Form")) && name.size() == 5
               ? screenNumbered(name.back().digitValue())
               : nullptr;
}

ScreenFixture::ScreenFixture(DataDir::Contents contents, const Prepare& prepare) : data_(contents) {
    if (prepare)
        prepare(data_);
    recorder_.emplace(); // before the screens: their creation reports too
    createScreens();
}

ScreenFixture::~ScreenFixture() {
    destroyScreens();
    recorder_.reset();
}

void ScreenFixture::createScreens() {
    installFontSubstitutes();
    vk::createScreens();
    screensUp_ = true;
}

void ScreenFixture::destroyScreens() {
    if (screensUp_)
        vk::destroyScreens();
    screensUp_ = false;
}

void ScreenFixture::restart(const Prepare& change) {
    destroyScreens();
    if (change)
        change(data_);
    recorder_->clear();
    createScreens();
}

void type(const TForm* screen, const QStringList& fields, const QStringList& texts) {
    for (qsizetype k = 0; k < fields.size(); ++k)
        screen->ctl<TEdit>(fields[k].toUtf8().constData())->setText(texts.value(k));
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
