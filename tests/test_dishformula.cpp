/*
 * Checks how a dish formula turns the texts of its fields into the text of the budget, with no
 * screen involved. Each test hands run() a formula and a map of field texts; run() passes
 * budgetText() a callback that looks the texts up and can log the names asked for. The cases cover
 * the arithmetic, the order of reading, which bad field is reported first, the precision of the
 * sum and results too large for a double.
 */
#include "core/DishFormula.h"
#include "core/NumberText.h"
#include "support/TestMain.h"

#include <QTest>

#include <map>
#include <string>

using namespace vk;

namespace {

// A small formula of no real dish: the read order differs from the summation order, `b` stands
// twice, `c` has no coefficient, and the whole is divided by four.
const DishFormula Fixture = {
    .readOrder = {"a", "b", "c"},
    .terms = {{"c"}, {"b", 0.3L}, {"a", 2.0L}, {"b", 0.3L}},
    .portions = "n",
    .divisor = 4,
    .budget = "out",
};

// The same terms without a read order: the fields are read where the terms first name them.
const DishFormula ByTerms = {
    .terms = {{"c"}, {"b", 0.3L}, {"a", 2.0L}, {"b", 0.3L}},
    .portions = "n",
    .divisor = 4,
    .budget = "out",
};

// Four terms without coefficients whose sum cancels: 1e16 + 1 + 1 - 1e16.
const DishFormula Cancelling = {
    .readOrder = {"a", "b", "c", "d"},
    .terms = {{"a"}, {"b"}, {"c"}, {"d"}},
    .portions = "n",
    .budget = "out",
};

using Fields = std::map<std::string, std::string>;

// Runs a formula over field texts and records the order in which fields were read.
std::string run(const DishFormula& formula, const Fields& fields, char separator,
                std::string* readLog = nullptr) {
    // A name absent from the map makes at() throw std::out_of_range, so a formula that reads an
    // unexpected field fails the test instead of getting an empty text.
    return budgetText(
        formula,
        [&](const char* name) {
            // A space follows each name, the last one too, which is why the expected logs end in a
            // space.
            if (readLog)
                *readLog += name, *readLog += ' ';
            return fields.at(name);
        },
        separator);
}

} // namespace

// Lets a test column carry the pointer as a Qt meta-type; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(const DishFormula*)

class DishFormulaTest : public QObject {
    Q_OBJECT

  private slots:
    void computes_data() {
        QTest::addColumn<QStringList>("texts"); // a, b, c, n
        QTest::addColumn<QString>("expected");
        QTest::newRow("all zero") << QStringList{"0", "0", "0", "0"} << "0";
        // (c + 0.3 b + 2 a + 0.3 b) * n / 4
        QTest::newRow("doubled term") << QStringList{"0", "10", "0", "4"} << "6";
        QTest::newRow("term without coefficient") << QStringList{"0", "0", "7,5", "2"} << "3,75";
        QTest::newRow("divisor") << QStringList{"1", "0", "0", "1"} << "0,5";
        // The sum is 100 + 30 + 200 + 30 = 360, and 360 * 8 / 4 = 720.
        QTest::newRow("mixed") << QStringList{"100", "100", "100", "8"} << "720";
        QTest::newRow("negative portions") << QStringList{"1", "0", "0", "-2"} << "-1";
        QTest::newRow("fraction of portions") << QStringList{"3", "0", "0", "0,5"} << "0,75";
        QTest::newRow("coefficient rounding hidden by 15 digits") << QStringList{"0", "1", "0", "4"} << "0,6";
    }
    void computes() {
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        // The data is written with commas and rewritten for each separator, so every row is
        // computed twice.
        for (const char separator : {',', '.'}) {
            Fields fields;
            const char* names[] = {"a", "b", "c", "n"};
            for (int k = 0; k < 4; ++k)
                fields[names[k]] = QString(texts[k]).replace(',', QChar(separator)).toStdString();
            QCOMPARE(QString::fromStdString(run(Fixture, fields, separator)),
                     QString(expected).replace(',', QChar(separator)));
        }
    }

    void readsEachFieldOnceInReadOrderThenPortions_data() {
        QTest::addColumn<const DishFormula*>("formula");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("budget");
        // Both rows sum 3 + 0.6 + 2 + 0.6 = 6.2, and 6.2 * 2 / 4 = 3.1; only the order of reading
        // differs. The field b stands in two terms but is logged once.
        QTest::newRow("read order given") << &Fixture << "a b c n "
                                          << "3,1";
        QTest::newRow("read order of the terms") << &ByTerms << "c b a n "
                                                 << "3,1";
    }
    void readsEachFieldOnceInReadOrderThenPortions() {
        QFETCH(const DishFormula*, formula);
        QFETCH(QString, read);
        QFETCH(QString, budget);
        std::string log;
        const std::string result = run(*formula, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"n", "2"}}, ',', &log);
        QCOMPARE(QString::fromStdString(log), read);
        QCOMPARE(QString::fromStdString(result), budget);
    }

    void firstBadFieldInReadOrderIsNamed_data() {
        QTest::addColumn<QStringList>("texts"); // a, b, c, n
        QTest::addColumn<QString>("message");
        // Here b is read before c, so 'x' is named. Read in the order of the terms, c would come
        // first and the message would name 'y'.
        QTest::newRow("two bad prices")
            << QStringList{"1", "x", "y", "1"} << "'x' is not a valid floating point value";
        QTest::newRow("bad price and empty portions")
            << QStringList{"1", "1", "abc", ""} << "'abc' is not a valid floating point value";
        QTest::newRow("portions last")
            << QStringList{"1", "1", "1", ""} << "'' is not a valid floating point value";
        QTest::newRow("wrong separator")
            << QStringList{"2.5", "1", "1", "1"} << "'2.5' is not a valid floating point value";
    }
    void firstBadFieldInReadOrderIsNamed() {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        const Fields fields{{"a", texts[0].toStdString()},
                            {"b", texts[1].toStdString()},
                            {"c", texts[2].toStdString()},
                            {"n", texts[3].toStdString()}};
        try {
            run(Fixture, fields, ',');
            // QFAIL leaves the function, so a run without an error cannot pass unnoticed.
            QFAIL("no error");
        } catch (const ConversionError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    // Guards the precision rule: in double the two ones vanish against 1e16.
    void accumulatesInExtendedPrecision() {
        // This needs a long double wider than double, with room for 1e16 + 1.
        const Fields fields{{"a", "1e16"}, {"b", "1"}, {"c", "1"}, {"d", "-1e16"}, {"n", "1"}};
        QCOMPARE(QString::fromStdString(run(Cancelling, fields, ',')), QStringLiteral("2"));
        // Shows that the data can tell the two apart: near 1e16 neighbouring doubles lie 2 apart,
        // so each added 1 is rounded away and the sum ends at 0, not 2.
        double inDouble = 1e16;
        inDouble += 1;
        inDouble += 1;
        inDouble += -1e16;
        QCOMPARE(inDouble, 0.0);
    }

    void overflowingResultIsAnErrorNotInf_data() {
        QTest::addColumn<QStringList>("texts"); // a, b, c, n
        // A double ends near 1.8e308, so 1e400 can be held only in extended precision, and the
        // error must come when the result is narrowed.
        QTest::newRow("product beyond double") << QStringList{"1e400", "0", "0", "1"};
        QTest::newRow("portions beyond double") << QStringList{"0", "0", "1", "1e400"};
        // With every price 0 the product would be 0, were the portions kept in extended precision.
        QTest::newRow("portions beyond double, prices zero") << QStringList{"0", "0", "0", "1e400"};
        // Each input fits a double here, but 2 * 1e300 * 1e300 / 4 is 5e599, which does not.
        QTest::newRow("result beyond double") << QStringList{"1e300", "0", "0", "1e300"};
    }
    void overflowingResultIsAnErrorNotInf() {
        QFETCH(QStringList, texts);
        const Fields fields{{"a", texts[0].toStdString()},
                            {"b", texts[1].toStdString()},
                            {"c", texts[2].toStdString()},
                            {"n", texts[3].toStdString()}};
        try {
            const std::string budget = run(Fixture, fields, ',');
            QFAIL(qPrintable("no error, the budget reads " + QString::fromStdString(budget)));
        } catch (const OverflowError& error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("Floating point overflow"));
        }
    }
};

VK_TEST_APPLESS_MAIN(DishFormulaTest)
#include "test_dishformula.moc"
