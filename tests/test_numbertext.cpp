/*
 * Checks the conversions between text and long double, and the narrowing to double, with tables of
 * exact expectations. Reading is tested on accepted and rejected texts, writing on values around
 * the switch between fixed and scientific form, and a last test sends numbers through both
 * directions. The reading tables are written with commas and repeated with points through
 * withSeparator(), so one list covers both decimal separators. The tests share no state and can
 * run in any order.
 */
#include "core/NumberText.h"
#include "support/TestMain.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace vk;

// Lets the data tables carry long double unchanged; a double column could not hold LDBL_MAX or
// tell the extended values apart.
Q_DECLARE_METATYPE(long double)

class NumberTextTest : public QObject {
    Q_OBJECT

    // Writes a text in the given separator's shape: every ',' in `text` becomes `separator`.
    static std::string withSeparator(const char* text, char separator) {
        std::string s(text);
        for (char& c : s)
            if (c == ',')
                c = separator;
        return s;
    }

  private slots:
    // Texts that must be accepted. Spaces around the number are skipped, one side of the separator
    // may be empty, and an exponent marker without digits is ignored, so "5e-" reads as 5. Results
    // too small for the type become zero instead of an error. The rows for the largest and
    // smallest values assume an 80-bit extended long double.
    void reads_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<long double>("value");
        const struct {
            const char* name;
            const char* text;
            // Fractions that binary cannot hold exactly need the L suffix: without it the literal
            // is rounded to double first and the exact comparison in reads() fails.
            long double value;
        } cases[] = {
            {"integer", "12", 12},
            {"blanks around", " 12 ", 12},
            {"many blanks", "    7     ", 7},
            {"fraction", "2,5", 2.5L},
            {"leading separator", ",5", 0.5L},
            {"trailing separator", "5,", 5},
            {"lone separator", ",", 0},
            {"plus sign", "+3", 3},
            {"minus sign", "-3,25", -3.25L},
            {"exponent", "1e3", 1000},
            {"capital exponent", "1E3", 1000},
            {"exponent with sign", "25e-1", 2.5L},
            {"exponent plus", "2,5E+2", 250},
            {"marker without digits", "5e", 5},
            {"marker with sign only", "5e-", 5},
            {"minus zero", "-0", 0},
            {"long run of digits", "0,1000000000000000000000000000000000000000000000000000001",
             0.1000000000000000000000000000000000000000000000000000001L},
            {"many integer digits", "123456789012345678901234567890", 123456789012345678901234567890.0L},
            {"largest extended", "1,18973149535723176502e4932", LDBL_MAX},
            {"underflow reads as zero", "1e-5000", 0},
            {"negative underflow", "-1e-5000", 0},
            {"huge exponent underflow", "1e-99999999999999999999999999", 0},
            {"smallest normal", "3,36210314311209350626e-4932", LDBL_MIN},
        };
        // Each case gives two rows, and the separator in the row name keeps them apart, also where
        // the text has no comma to replace.
        for (const char separator : {',', '.'})
            for (const auto& c : cases)
                QTest::addRow("%s %c", c.name, separator)
                    << QByteArray::fromStdString(withSeparator(c.text, separator)) << c.value;
    }
    void reads() {
        QFETCH(QByteArray, text);
        QFETCH(long double, value);
        // The separator is taken from the text itself: "2.5" is read with a point, "2,5" with a
        // comma, and a text with neither, such as "12", with a comma.
        const char separator = text.contains('.') ? '.' : ',';
        const long double got = textToNumber(text.toStdString(), separator);
        // The comparison is exact, with no tolerance, but it treats -0 and 0 as equal, so the sign
        // of a zero result is not checked. Only the failure message narrows to double.
        QVERIFY2(got == value, qPrintable(QString::number(double(got), 'g', 20)));
    }

    // Texts that must be refused under either separator. Tabs are refused although spaces around a
    // number are accepted. Overflow is an error where underflow is not: 1,2e4932 lies just above
    // the largest extended value, about 1,19e4932.
    void rejects_data() {
        QTest::addColumn<QByteArray>("text");
        // Carried as a column because many of these texts hold no separator to infer it from, and
        // the last two rows deliberately pair a text with the wrong one.
        QTest::addColumn<char>("separator");
        const struct {
            const char* name;
            const char* text;
        } cases[] = {
            {"empty", ""},
            {"letters", "abc"},
            {"unit after number", "12 руб"},
            {"digit grouping", "1 000"},
            {"plus alone", "+"},
            {"minus alone", "-"},
            {"blank only", "   "},
            {"tab before", "\t12"},
            {"tab after", "12\t"},
            {"tab inside", "1\t2"},
            {"two signs", "+-1"},
            {"two separators", "1,2,3"},
            {"exponent alone", "e5"},
            {"separator then exponent only", ",e5x"},
            {"non-breaking space", "12\xc2\xa0"},
            {"arabic-indic digit", "\xd9\xa3"},
            {"overflow", "1,2e4932"},
            {"overflow by digits", "1e99999999999999999999"},
            {"sign after blank", "- 1"},
            {"hex", "0x10"},
            {"inf", "inf"},
            {"nan", "nan"},
        };
        for (const char separator : {',', '.'})
            for (const auto& c : cases)
                QTest::addRow("%s %c", c.name, separator)
                    << QByteArray::fromStdString(withSeparator(c.text, separator)) << separator;
        // The other separator is not a separator at all.
        QTest::addRow("point on comma settings") << QByteArray("2.5") << ',';
        QTest::addRow("comma on point settings") << QByteArray("2,5") << '.';
    }
    void rejects() {
        QFETCH(QByteArray, text);
        QFETCH(char, separator);
        // QFAIL leaves the function by returning, so the handler sees only what textToNumber
        // throws. An exception of another type is not caught here and cannot pass for a rejection.
        try {
            textToNumber(text.toStdString(), separator);
            QFAIL("accepted");
        } catch (const ConversionError& error) {
            // The message must quote the input byte for byte, with its blanks, tabs and non-ASCII
            // bytes.
            QCOMPARE(QByteArray(error.what()), "'" + text + "' is not a valid floating point value");
        }
    }

    // Values are written with at most fifteen significant digits and no trailing zeros. Fixed form
    // covers magnitudes from 0,00001 up to below 1E15, and scientific form the rest, with no plus
    // sign or padding in the exponent.
    void writes_data() {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("point");
        QTest::newRow("zero") << 0.0L << "0"
                              << "0";
        QTest::newRow("negative zero") << -0.0L << "0"
                                       << "0";
        QTest::newRow("integer") << 214.0L << "214"
                                 << "214";
        QTest::newRow("fraction") << 1234.5L << "1234,5"
                                  << "1234.5";
        QTest::newRow("quarters") << 312.75L << "312,75"
                                  << "312.75";
        QTest::newRow("negative") << -612.5L << "-612,5"
                                  << "-612.5";
        // The double sum is slightly above 0.3, about 0.30000000000000004; rounding to fifteen
        // digits removes the excess.
        QTest::newRow("sum 0.1 + 0.2") << static_cast<long double>(0.1 + 0.2) << "0,3"
                                       << "0.3";
        QTest::newRow("fifteen digits") << 123456789012345.0L << "123456789012345"
                                        << "123456789012345";
        QTest::newRow("ten to fifteen") << 1e15L << "1E15"
                                        << "1E15";
        QTest::newRow("ten to twenty") << 1e20L << "1E20"
                                       << "1E20";
        // The sixteenth digit is rounded away: 1234567890123456 keeps 1,23456789012346, and its
        // magnitude of 1E15 calls for scientific form.
        QTest::newRow("sixteen digits rounded") << 1234567890123456.0L << "1,23456789012346E15"
                                                << "1.23456789012346E15";
        QTest::newRow("one millionth") << 1e-6L << "1E-6"
                                       << "1E-6";
        QTest::newRow("ten to minus five") << 1e-5L << "0,00001"
                                           << "0.00001";
        QTest::newRow("just below ten to minus five") << 9.9e-6L << "9,9E-6"
                                                      << "9.9E-6";
        // The form is chosen after rounding. This value is below 0,00001, but fifteen digits round
        // it up to exactly that, so it is written in fixed form.
        QTest::newRow("rounds up into fixed") << 9.9999999999999999e-6L << "0,00001"
                                              << "0.00001";
        QTest::newRow("small scientific") << 1.5e-7L << "1,5E-7"
                                          << "1.5E-7";
        QTest::newRow("negative scientific") << -2.5e30L << "-2,5E30"
                                             << "-2.5E30";
        QTest::newRow("rounding to fifteen digits") << 2.0L / 3.0L << "0,666666666666667"
                                                    << "0.666666666666667";
        // The same rule at the upper end: fifteen digits cannot hold the final ,9, the value
        // rounds up to 1E15 and turns scientific.
        QTest::newRow("rounds to a power of ten") << 999999999999999.9L << "1E15"
                                                  << "1E15";
        QTest::newRow("largest double") << static_cast<long double>(DBL_MAX) << "1,79769313486232E308"
                                        << "1.79769313486232E308";
        QTest::newRow("extended beyond double") << 1e400L << "1E400"
                                                << "1E400";
        QTest::newRow("tiny extended") << 1e-4000L << "1E-4000"
                                       << "1E-4000";
    }
    void writes() {
        QFETCH(long double, value);
        QFETCH(QString, comma);
        QFETCH(QString, point);
        QCOMPARE(QString::fromStdString(numberToText(value, ',')), comma);
        QCOMPARE(QString::fromStdString(numberToText(value, '.')), point);
    }

    void doubleRoundingOverflowIsReported() {
        const long double big = textToNumber("1e400", ',');
        QVERIFY(std::isfinite(big));
        try {
            toDouble(big);
            QFAIL("no overflow");
        } catch (const OverflowError& error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("Floating point overflow"));
        }
        QCOMPARE(toDouble(1e300L), 1e300);
    }

    // Texts are compared, not numbers, because fifteen digits do not restore every bit. One third
    // becomes "0,333333333333333", which reads back as a slightly smaller number but must be
    // written as the same text again.
    void roundTripsAtFifteenDigits() {
        for (const long double v : {1.0L / 3, 12345.678901234567L, -9.87654321e-3L, 6.02214076e23L}) {
            const std::string text = numberToText(v, ',');
            const long double back = textToNumber(text, ',');
            QCOMPARE(numberToText(back, ','), text);
        }
    }
};

VK_TEST_APPLESS_MAIN(NumberTextTest)
#include "test_numbertext.moc"
