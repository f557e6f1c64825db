/*
 * Feeds extreme texts to one price field of Form2 and checks what a click on the calculate button
 * leaves behind. Each data row pairs a price with the budget and the error expected of it. The
 * row's screens are built afresh in init, the test types all seven fields, clicks, then compares
 * the recorded errors and the budget field. An error and a new budget exclude each other in these
 * rows.
 */
#include "core/DecimalSeparator.h"
#include "screens/Unit2.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QTest>

using namespace vk;

// Texts no cook would type into a price field: each is either a number the page computes with, or
// named exactly in the conversion error, and a budget never reads "INF" or "NAN".
class HostileFieldsTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    // Qt Test runs this before every data row, so no text or error carries over from one row to
    // the next.
    void init() {
        fx.emplace();
        setDecimalSeparator(',');
        QVERIFY(test::showAndWait(Form2));
        Form2->PageControl1->setCurrentIndex(0);
    }
    void cleanup() { fx.reset(); }

    void priceFieldTexts_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("budget"); // empty: the budget keeps its text
        QTest::addColumn<QString>("error");  // empty: no error
        const QString convError = QStringLiteral("'%1' is not a valid floating point value.");
        const QString longDigits(32767, QLatin1Char('0'));
        const QString longLetters(32767, QLatin1Char('x'));
        const QString hugeExponent = QStringLiteral("1e") + QString(1000, QLatin1Char('9'));
        const QString tinyExponent = QStringLiteral("1e-") + QString(1000, QLatin1Char('9'));
        // 999 zeros and a 1 make the exponent 1, so the price is 10: the exponent's value decides,
        // not its number of digits.
        const QString paddedExponent =
            QStringLiteral("1e") + QString(999, QLatin1Char('0')) + QStringLiteral("1");
        QTest::newRow("32767 zeros") << longDigits << "0"
                                     << "";
        QTest::newRow("32767 letters") << longLetters << "" << convError.arg(longLetters);
        QTest::newRow("control characters")
            << QStringLiteral("1\u0001\u0007") << "" << convError.arg("1\u0001\u0007");
        QTest::newRow("right-to-left mark")
            << QStringLiteral("\u200F100") << "" << convError.arg("\u200F100");
        QTest::newRow("emoji") << QStringLiteral("100🍲") << "" << convError.arg("100🍲");
        QTest::newRow("exponent of a thousand nines") << hugeExponent << "" << convError.arg(hugeExponent);
        QTest::newRow("negative exponent of a thousand nines") << tinyExponent << "0"
                                                               << "";
        QTest::newRow("exponent of a thousand digits worth one") << paddedExponent << "3"
                                                                 << "";
        QTest::newRow("minus zero") << "-0"
                                    << "0"
                                    << "";
        // Too small even for extended precision, so it is read as zero rather than refused.
        QTest::newRow("1e-5000") << "1e-5000"
                                 << "0"
                                 << "";
        QTest::newRow("1e5000") << "1e5000"
                                << "" << convError.arg("1e5000");
        // Extended precision reaches about 1e4932, so 1e400 converts and fails only later, as an
        // overflow; 1e5000 above already fails in the conversion.
        QTest::newRow("1e400: extended, beyond double") << "1e400"
                                                        << ""
                                                        << "Floating point overflow.";
        // A price of 10 gives a budget of 3; at that ratio 7e308 would give 2.1e308, above the
        // double limit of about 1.8e308.
        QTest::newRow("product just beyond double") << "7e308"
                                                    << ""
                                                    << "Floating point overflow.";
    }
    void priceFieldTexts() {
        QFETCH(QString, price);
        QFETCH(QString, budget);
        QFETCH(QString, error);
        // Only the first price varies. Edit7 starts with a marker word, so a budget left untouched
        // can be told from one that was written.
        test::type(Form2, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"},
                   {price, "0", "0", "0", "0", "1", "прежний"});
        // Guards the long rows: a field that shortened its text would put a different price to the
        // test.
        QCOMPARE(Form2->Edit1->Text().size(), price.size());
        test::Recorder recorder;
        test::click(Form2->BitBtn1);
        // Compares the whole list, so a second message fails the row as well.
        QCOMPARE(recorder.errors(), error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(Form2->Edit7->Text(), budget.isEmpty() ? QStringLiteral("прежний") : budget);
        QVERIFY(!Form2->Edit7->Text().contains("INF") && !Form2->Edit7->Text().contains("NAN"));
    }
};

VK_TEST_MAIN(HostileFieldsTest)
#include "test_hostile_fields.moc"
