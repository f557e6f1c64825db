// The bill screen: the budgets summed per category, their total, the chosen hall; its tests.
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QTest>

using namespace vk;

namespace {

// The sixteen budget fields the bill reads, in its reading order.
QList<TEdit*> budgetFields() {
    // The order of screens and of names is the contract: entry 4*c+i is budget i of category c,
    // and category c lands in Form6's field Edit(c+1). On Form4, Edit20 stands before Edit13, so
    // index 9 is Edit20 and index 10 is Edit13. Sorting the names would break the rows that depend
    // on the reading order.
    const QPair<TForm*, QStringList> categories[] = {
        {Form2, {"Edit7", "Edit15", "Edit21", "Edit33"}},
        {Form3, {"Edit5", "Edit13", "Edit20", "Edit32"}},
        {Form4, {"Edit7", "Edit20", "Edit13", "Edit26"}},
        {Form5, {"Edit14", "Edit24", "Edit35", "Edit43"}},
    };
    QList<TEdit*> fields;
    // The controls are looked up by name on each call, so this works only while a fixture's
    // screens exist, and the pointers must not outlive that test.
    for (const auto& [screen, names] : categories)
        for (const QString& name : names)
            fields << screen->ctl<TEdit>(name.toUtf8().constData());
    return fields;
}

// Sixteen budget texts: the given ones first, "0" (a page's budget before it is calculated) after.
QStringList budgets(QStringList first, QStringList second = {}, QStringList salads = {},
                    QStringList desserts = {}) {
    QStringList all;
    for (QStringList* category : {&first, &second, &salads, &desserts}) {
        // Padding keeps each category at four entries, so the next one starts at the right index:
        // budgets({"100"}, {"5"}) gives 100 0 0 0 5 0 0 0 and eight more zeros. A list longer than
        // four is not cut and would shift all that follow.
        while (category->size() < 4)
            *category << "0";
        all << *category;
    }
    return all;
}

// Test rows are written with a comma and converted here: for '.', "0,75" becomes "0.75"; for ','
// nothing changes. The list is taken by value, so the caller's row stays intact for the next
// separator.
QStringList withSeparator(QStringList texts, char separator) {
    for (QString& text : texts)
        text.replace(',', QChar(separator));
    return texts;
}

} // namespace

// Each test, and each data row, gets new screens from init(). Budgets are typed into Form2 to
// Form5, showing Form6 adds them up per category, BitBtn2 totals the four bill fields into Edit5,
// and Button1 loads the hall picture named by Label7. Errors and messages are captured by a
// test::Recorder or a sink of the test's own.
class Unit6Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;
    // What a field held before a calculation that must leave it alone.
    const QString Kept = QStringLiteral("прежний");

    // Listed in category order, matching the groups of budgetFields().
    QList<TEdit*> billFields() const { return {Form6->Edit1, Form6->Edit2, Form6->Edit3, Form6->Edit4}; }
    QList<TEdit*> allFields() const { return billFields() << Form6->Edit5; }

    QStringList billTexts() const {
        QStringList texts;
        for (const TEdit* field : billFields())
            texts << field->Text();
        return texts;
    }

    const test::DataDir& data() const { return fx->data(); }

  private slots:
    // A working directory with two small hall pictures only.
    void init() {
        // The separator outlives a test, and the two-separator loops leave it at '.', so it is put
        // back before the new screens are made.
        setDecimalSeparator(',');
        // The two pictures differ in size so that pictureSize() tells them apart. img/6.jpg is
        // left out on purpose: the "chosen hall missing" row needs it absent.
        fx.emplace(test::DataDir::Empty, [](const test::DataDir& data) {
            QVERIFY(data.writePicture("img/st.jpg", {30, 20}, Qt::darkCyan));
            QVERIFY(data.writePicture("img/3.jpg", {40, 25}, Qt::darkCyan));
        });
    }
    void cleanup() { fx.reset(); }

    void sumsOnShow_data() {
        QTest::addColumn<QStringList>("budgets"); // the sixteen budget fields in reading order
        QTest::addColumn<QStringList>("bill");    // Edit1..Edit4 after the show; each was "прежний"
        QTest::addColumn<QString>("error");       // what the show handler reports
        QTest::addColumn<QString>("total"); // Edit5 after "Рассчитать", when the show succeeded

        QTest::newRow("nothing calculated") << budgets({}) << QStringList{"0", "0", "0", "0"} << ""
                                            << "0";
        QTest::newRow("first courses 100 200 0 50")
            << budgets({"100", "200", "0", "50"}) << QStringList{"350", "0", "0", "0"} << ""
            << "350";
        QTest::newRow("every category") << budgets({"1", "2", "3", "4"}, {"10", "20", "30", "40"},
                                                   {"0,5", "0,25", "0", "0"}, {"-1", "0", "0", "1000"})
                                        << QStringList{"10", "100", "0,75", "999"} << ""
                                        << "1109,75";
        QTest::newRow("decimal fractions")
            << budgets({}, {"0,1", "0,2"}) << QStringList{"0", "0,3", "0", "0"} << ""
            << "0,3";
        // In double, 1E16 + 1 rounds back to 1E16 and the sum would end as 0; the 64-bit mantissa
        // of extended keeps both ones, giving 2.
        QTest::newRow("added in extended precision")
            << budgets({"1E16", "1", "1", "-1E16"}) << QStringList{"2", "0", "0", "0"} << ""
            << "2";
        // Even extended loses a 1 added to 1E20. In reading order, 1E20 + 1 - 1E20 + 1 gives 1;
        // with Edit13 read before Edit20 the large values would cancel first and give 2.
        QTest::newRow("salads added in their reading order")
            << budgets({}, {}, {"1E20", "1", "-1E20", "1"}) << QStringList{"0", "0", "1", "0"} << ""
            << "1";
        // The exact sum 4,000000000000005 lies on the rounding edge at fifteen digits. The nearest
        // double is slightly above it, so the text ends in 1; the nearest extended value is
        // slightly below and would print as 4.
        QTest::newRow("each sum rounded to double") << budgets({}, {}, {}, {"4", "0,000000000000005"})
                                                    << QStringList{"0", "0", "0", "4,00000000000001"} << ""
                                                    << "4,00000000000001";
        // A category's field is written only after all four of its budgets have been read, so the
        // 1 before "abc" leaves no trace in Edit1.
        QTest::newRow("abc in the first courses")
            << budgets({"1", "abc"}) << QStringList{Kept, Kept, Kept, Kept}
            << "'abc' is not a valid floating point value."
            << "";
        // Categories are finished one at a time: the first two sums are already written when the
        // salads fail, and the desserts are never reached.
        QTest::newRow("abc in the salads")
            << budgets({"100"}, {"5"}, {"1", "2", "abc"}) << QStringList{"100", "5", Kept, Kept}
            << "'abc' is not a valid floating point value."
            << "";
        QTest::newRow("salads read Edit20 before Edit13")
            << budgets({}, {}, {"0", "second", "third"}) << QStringList{"0", "0", Kept, Kept}
            << "'second' is not a valid floating point value."
            << "";
        // An empty text is an error, not a zero. Reading stops there, so the "abc" after it is not
        // reported.
        QTest::newRow("empty budget field") << budgets({}, {"", "abc"}) << QStringList{"0", Kept, Kept, Kept}
                                            << "'' is not a valid floating point value."
                                            << "";
        // 2E308 fits extended but not double, whose limit is about 1.8E308, so the overflow comes
        // from rounding the category sum.
        QTest::newRow("desserts beyond double")
            << budgets({"7"}, {}, {}, {"1E308", "1E308"}) << QStringList{"7", "0", "0", Kept}
            << "Floating point overflow."
            << "";
    }
    void sumsOnShow() {
        QFETCH(QStringList, budgets);
        QFETCH(QStringList, bill);
        QFETCH(QString, error);
        QFETCH(QString, total);
        const QList<TEdit*> fields = budgetFields();
        for (const char separator : {',', '.'}) {
            setDecimalSeparator(separator);
            const QStringList typed = withSeparator(budgets, separator);
            for (int k = 0; k < fields.size(); ++k)
                fields[k]->setText(typed[k]);
            // The marker text shows which fields the handler wrote; without it, results of the
            // previous separator's pass could pass for new ones.
            for (TEdit* field : billFields())
                field->setText(Kept);
            // The second pass finds the screen still visible, and showing a visible screen does
            // not add up again.
            Form6->Hide();

            test::Recorder recorder;
            QVERIFY(test::showAndWait(Form6));
            QVERIFY(Form6->isVisible());
            QCOMPARE(billTexts(), withSeparator(bill, separator));
            QCOMPARE(recorder.errors(), error.isEmpty() ? QStringList() : QStringList{error});
            // After an error some bill fields still hold the marker, which is no number, so the
            // total is checked only for rows that succeed.
            if (error.isEmpty()) {
                test::click(Form6->BitBtn2);
                QCOMPARE(recorder.errors(), QStringList());
                QCOMPARE(Form6->Edit5->Text(), withSeparator({total}, separator).constFirst());
            }
        }
    }

    // Adding up is tied to the change from hidden to shown: a budget edited meanwhile reaches the
    // bill only after Hide() and a new show.
    void sumsFollowTheLastShowOnly() {
        const QList<TEdit*> fields = budgetFields();
        test::Recorder recorder;
        fields[0]->setText("100");
        QVERIFY(test::showAndWait(Form6));
        test::click(Form6->BitBtn2);
        QCOMPARE(Form6->Edit5->Text(), QStringLiteral("100"));

        fields[1]->setText("50");
        Form6->Show(); // already shown: brought to the front only
        QCOMPARE(Form6->Edit1->Text(), QStringLiteral("100"));

        Form6->Hide();
        QVERIFY(test::showAndWait(Form6));
        QCOMPARE(Form6->Edit1->Text(), QStringLiteral("150"));
        QCOMPARE(Form6->Edit5->Text(), QStringLiteral("100")); // the total waits for "Рассчитать"
        QCOMPARE(recorder.errors(), QStringList());
    }

    // The total, from bill fields typed by the user.
    void total_data() {
        QTest::addColumn<QStringList>("fields"); // Edit1..Edit4
        QTest::addColumn<QString>("total");      // Edit5 afterwards; it was "прежний"
        QTest::addColumn<QString>("error");

        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0"} << "0"
                               << "";
        QTest::newRow("plain") << QStringList{"350", "120,5", "80", "49,5"} << "600"
                               << "";
        QTest::newRow("added in extended precision") << QStringList{"1E16", "1", "1", "-1E16"} << "2"
                                                     << "";
        // Unlike the category sums, the total is not rounded to double. The extended sum lies just
        // above 0,3000000000000005 and prints with a final 1; the nearest double lies just below
        // and would print 0,3.
        QTest::newRow("written unrounded")
            << QStringList{"0,3", "0,0000000000000005", "0", "0"} << "0,300000000000001"
            << "";
        // Allowed here because the total stays in extended, while a category sum of this size
        // would overflow.
        QTest::newRow("beyond double") << QStringList{"1E309", "0", "0", "0"} << "1E309"
                                       << "";
        QTest::newRow("abc in Edit2")
            << QStringList{"1", "abc", "3", "4"} << Kept << "'abc' is not a valid floating point value.";
        QTest::newRow("first bad field named")
            << QStringList{"1", "2", "x", "y"} << Kept << "'x' is not a valid floating point value.";
        QTest::newRow("empty field") << QStringList{"", "0", "0", "0"} << Kept
                                     << "'' is not a valid floating point value.";
        // Each 1E4932 fits extended, whose limit is about 1.19E4932, but their sum of 2E4932 does
        // not.
        QTest::newRow("beyond extended")
            << QStringList{"1E4932", "1E4932", "0", "0"} << Kept << "Floating point overflow.";
    }
    void total() {
        QFETCH(QStringList, fields);
        QFETCH(QString, total);
        QFETCH(QString, error);
        // The show comes before the typing, since it writes its own sums into Edit1 to Edit4 and
        // would replace the typed texts.
        QVERIFY(test::showAndWait(Form6));
        for (const char separator : {',', '.'}) {
            setDecimalSeparator(separator);
            const QStringList typed = withSeparator(fields, separator);
            for (int k = 0; k < 4; ++k)
                billFields().at(k)->setText(typed[k]);
            Form6->Edit5->setText(Kept);
            test::Recorder recorder;
            test::click(Form6->BitBtn2);
            QCOMPARE(recorder.errors(), error.isEmpty() ? QStringList() : QStringList{error});
            QCOMPARE(Form6->Edit5->Text(), withSeparator({total}, separator).constFirst());
        }
    }

    // Relies on init() creating Form6 without showing it, so no sums have been written yet.
    void fieldsStartEmptySoTheTotalFailsUntilShown() {
        // Before the screen was ever shown, its fields are empty.
        for (TEdit* field : allFields())
            QCOMPARE(field->Text(), QString());
        test::Recorder recorder;
        test::click(Form6->BitBtn2);
        QCOMPARE(recorder.errors(), QStringList{"'' is not a valid floating point value."});
        QCOMPARE(Form6->Edit5->Text(), QString());
    }

    void billFieldsStayEditable() {
        QVERIFY(test::showAndWait(Form6));
        for (TEdit* field : allFields()) {
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, "12");
            QCOMPARE(field->Text(), QStringLiteral("12"));
        }
    }

    void okWithoutAHallTellsSoThenShowsTheFallback() {
        QVERIFY(test::showAndWait(Form6));
        QCOMPARE(Form6->Label7->Caption(), QString());
        QString shownWhileMessageOpen;
        QStringList messages;
        // Reading Image1 inside the sink catches the state at the moment of the message: the
        // built-in picture is still there, which proves that the message comes before the fallback
        // is loaded.
        const auto previous = ErrorReporter::setSink([&](ErrorReporter::Kind kind, const QString& text) {
            QCOMPARE(kind, ErrorReporter::Kind::Message);
            messages << text;
            shownWhileMessageOpen = Form6->Image1->source();
        });
        test::click(Form6->Button1);
        // The sink refers to local variables, so it must be taken out before this function
        // returns, and a failing QCOMPARE below returns early.
        ErrorReporter::setSink(previous);
        QCOMPARE(messages, QStringList{"Вы не выбрали зал"});
        QCOMPARE(shownWhileMessageOpen, QStringLiteral(":/Unit6/Image1.jpg"));
        QCOMPARE(Form6->Image1->source(), data().file("img/st.jpg"));
        QCOMPARE(Form6->Image1->pictureSize(), QSize(30, 20));
    }

    void okShowsTheChosenHall() {
        QVERIFY(test::showAndWait(Form6));
        // The caption is the only link between choosing a hall and the bill, so setting it stands
        // for a choice made on the hall screen.
        Form6->Label7->setCaption("img/3.jpg");
        test::Recorder recorder;
        test::click(Form6->Button1);
        QCOMPARE(recorder.errors(), QStringList());
        QCOMPARE(recorder.messages(), QStringList());
        QCOMPARE(Form6->Image1->source(), data().file("img/3.jpg"));
        QCOMPARE(Form6->Image1->pictureSize(), QSize(40, 25));
        QCOMPARE(Form6->Label7->Caption(), QStringLiteral("img/3.jpg")); // never cleared
    }

    void hallPictureThatCannotBeOpenedIsReported_data() {
        QTest::addColumn<QString>("chosen"); // Label7's caption
        QTest::addColumn<QString>("file");   // the file tried
        QTest::addColumn<QStringList>("messages");
        // The fallback is removed as well, so a silent attempt to load it would show up as a
        // second error.
        QTest::newRow("chosen hall missing") << "img/6.jpg"
                                             << "img/6.jpg" << QStringList();
        QTest::newRow("fallback missing") << ""
                                          << "img/st.jpg" << QStringList{"Вы не выбрали зал"};
    }
    void hallPictureThatCannotBeOpenedIsReported() {
        QFETCH(QString, chosen);
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        QVERIFY(test::showAndWait(Form6));
        Form6->Label7->setCaption("img/3.jpg");
        // Puts img/3.jpg into Image1 first, so the last check can show that a failed load keeps
        // the earlier picture.
        test::click(Form6->Button1); // a hall shown already
        data().remove("img/st.jpg");
        Form6->Label7->setCaption(chosen);
        test::Recorder recorder;
        test::click(Form6->Button1);
        QCOMPARE(recorder.messages(), messages);
        QCOMPARE(recorder.errors(), QStringList{data().missingFileError(file)});
        QCOMPARE(Form6->Image1->source(), data().file("img/3.jpg"));
    }

    void mainScreenButton() {
        QVERIFY(test::showAndWait(Form6));
        test::click(Form6->BitBtn1);
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form6->isVisible());
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, or its
// meta-object code would be missing at link time.
VK_TEST_MAIN(Unit6Test)
#include "test_unit6.moc"
