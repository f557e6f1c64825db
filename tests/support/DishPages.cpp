#include "support/DishPages.h"

#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"

#include <QTest>

namespace vk::test {

TTabSheet* sheetOf(const TForm* screen, int page) {
    return screen->ctl<TTabSheet>(QByteArray("TabSheet" + QByteArray::number(page)).constData());
}

QStringList allPrices(const DishPage& dish, const QString& price, const QString& portions) {
    QStringList texts(dish.fields.size() - 1, price);
    texts << portions;
    return texts;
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

} // namespace vk::test
