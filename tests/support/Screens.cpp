/*
 * Brings the program's screens up and down around a test and drives them with simulated input.
 * Creation and destruction share the flag `screensUp_`, so restart, an early teardown and the
 * destructor can each ask for destruction without it happening twice. The free functions work on
 * screens that are already up.
 */
#include "support/Screens.h"

#include "app/ScreenSet.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Form.h"
#include "widgets/Image.h"

#include <QApplication>
#include <QTest>

namespace vk::test {

TForm* screenNumbered(int number) {
    // The range is checked before the cast, as number 0 would wrap to a huge index; Form1 is at
    // index 0.
    return number >= 1 && number <= int(ScreenSet.size())
               ? ScreenSet[static_cast<std::size_t>(number - 1)].screen()
               : nullptr;
}

TForm* screenNamed(const QString& name) {
    return vk::screenNamed(name.toStdString());
}

ScreenFixture::ScreenFixture(DataDir::Contents contents, const Prepare& prepare, Start start)
    : data_(contents), start_(start) {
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
    if (start_ == Start::AsTheProgram)
        vk::createMainScreen();
    else
        vk::createScreens(start_ == Start::Silent ? Music::StaysOff : Music::Starts);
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
    // Cleared between the two sets of screens, so the recorder holds only what the new ones
    // report.
    recorder_->clear();
    createScreens();
}

void type(const TForm* screen, const QStringList& fields, const QStringList& texts) {
    // A field beyond the end of `texts` is emptied, since value() returns an empty string there.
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
    // Steps left, or right from the left edge: (5,3) goes by way of (4,3), (0,3) by way of (1,3).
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

bool settleScreensAhead() {
    // Without this pause the check below could pass before any decoding had begun.
    QTest::qWait(20);
    return QTest::qWaitFor([] {
        for (QWidget* widget : QApplication::allWidgets())
            if (const auto* image = dynamic_cast<const TImage*>(widget); image && image->isDecodingAhead())
                return false;
        return true;
    });
}

QString topmostAt(QWidget* parent, QPoint at) {
    QWidget* child = parent->childAt(at);
    return child ? child->objectName() : QString();
}

} // namespace vk::test
