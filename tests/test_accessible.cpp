/*
 * Compares the accessible names, descriptions, roles, focus and press actions of the program's
 * controls with literal tables. Each _data slot fills rows for the slot it is named after, and the
 * helpers accessible(), nameOf() and descriptionOf() do the querying. Most tests read the one set
 * of screens that initTestCase creates and cleanupTestCase destroys, reached through
 * screenNumbered() or the FormN globals, while the two builder tests construct small forms of
 * their own. Qt Test runs the slots in the order they are declared, so a new read-only test
 * belongs above pressingPictureButtons, which hides the main screen.
 */
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/DishPages.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace vk;

// What a screen reader is told about the controls, read through Qt's accessibility interface.

namespace {

// Ties a control's object name to the text expected for it. In dishPage_data the text also serves
// as the title of the test row.
struct Spoken {
    const char* control;
    // UTF-8 bytes, converted with QString::fromUtf8 before they are compared.
    const char* name;
};

// A dish page: its screen (2 to 5) and page, its fields, its photo with the dish's name, the hint
// every price field carries as its description, and how each price field reads, top to bottom.
struct Page {
    // Handed to screenNumbered(); the form it returns is then searched for the page.
    int screen;
    // Counts from 1 within its screen: the table holds pages 1 to 4 for each of the screens 2 to
    // 5.
    int page;
    // Its fields are the price fields in the order of the lines below, then the portions field;
    // the budget field is held apart. The first row has six fields, Edit1 to Edit6, for five
    // ingredient lines, so Edit6 is the portions field.
    test::DishPage dish;
    Spoken photo;
    // Compared character for character, so the small differences between the rows count: "Цена за
    // 1 кг" has a blank that "Цена за 1кг" lacks.
    const char* hint;
    // Entry k is the name expected of fields[k], which makes this list exactly one shorter than
    // the list of fields.
    QStringList lines;
};

// clang-format off
const Page Pages[] = {
    {2, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, .budget = "Edit7"},
     {"Image2", "Суп с морепродуктами"}, "Цена за 1 кг",
     {"Филе рыбы (судак, горбуша и т.д.), 300 г", "Морепродуктов, 500 г", "Лук, 150 г", "Риса, 100 г", "Зубчика чеснока, 20 г"}},
    {2, 2, {.fields = {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, .budget = "Edit15"},
     {"Image1", "Гороховый суп с копченостями"}, "Цена за 1 кг",
     {"Копченых ребрышек, 500 г", "Грудинки (или бекона), 300 г", "Гороха, 250 г", "Картофеля, 700 г", "Лук, 150 г", "Моркови, 150 г"}},
    {2, 3, {.fields = {"Edit16", "Edit17", "Edit18", "Edit19", "Edit20"}, .budget = "Edit21"},
     {"Image4", "Томатный крем-суп с макаронами"}, "Цена за 1 кг",
     {"Помидоров в собственном соку, 850 г", "Макаронных изделий, 100 г", "Лук, 150 г", "Моркови, 100 г"}},
    {2, 4, {.fields = {"Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"}, .budget = "Edit33"},
     {"Image6", "Лагман из курицы"}, "Цена за 1 кг",
     {"Курица, 800 г", "Макароны \"Гнезда\", 250 г", "Лук, 2 шт.", "Помидор, 2 шт.", "Морковь, 2 шт", "Аджика, 1 ч.л.", "Томатная паста, 2 ст.л.", "Оливковое масло, 2 ст.л", "Красный и черный молотый перец, 0,5 ч.л.", "Соль"}},
    {3, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4"}, .budget = "Edit5"},
     {"Image1", "Баранина, тушенная с помидорами"}, "C" "умма кг",
     {"Баранины (или свинины, говядины), 500 г", "Помидоров в собственном соку, 300 г", "Лук, 150 г"}},
    {3, 2, {.fields = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}, .budget = "Edit13"},
     {"Image2", "Ленивые голубцы"}, "Цена за 1кг",
     {"Капусты, 400 г", "Фарша (любого, по вкусу), 500 г", "Отварного риса, 200 г", "Лук, 150 г", "Томатной пасты (или кетчупа), 250 г", "Сметаны (10-20%), 250 г"}},
    {3, 3, {.fields = {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}, .budget = "Edit20"},
     {"Image3", "Рататуй"}, "Сумма кг",
     {"Баклажаны, 300 г", "Кабачки и цуккини, 300 г", "Помидоры, 500 г", "Для томатного соуса", "Для пряной приправы"}},
    {3, 4, {.fields = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31"}, .budget = "Edit32"},
     {"Image5", "Лазанья"}, "Цена за 1 кг",
     {"Листов лазаньи, 200-250 г", "Фарша, 1 кг", "Помидоров, 500 г", "Лук, 200 г", "Моркови, 150 г", "Молока, 1 литр", "Сливочного масла, 100 г", "Муки, 100 г", "Твердого сыра, 300 г", "Пармезана, 50 г"}},
    {4, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, .budget = "Edit7"},
     {"Image1", "Гнездо глухаря"}, "Сумма кг",
     {"Куриного филе, 500 г", "Яйцо, 5 шт", "Картоп, 500 г", "Лук, 100 г", "Огурцов, 250 г"}},
    {4, 2, {.fields = {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}, .budget = "Edit20"},
     {"Image2", "Салат \"Весенний день\""}, "C" "умма кг",
     {"Куриного филе, 500 г", "Яйцо, 3 шт", "Картофеля, 400 г", "Моркови, 300 г", "маринованных шампиньонов, 200 г"}},
    {4, 3, {.fields = {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}, .budget = "Edit13"},
     {"Image3", "Салат со свеклой и черносливом"}, "Сумма кг",
     {"Свекла, 1 кг", "Чернослив, 300 г", "Грецких орехов, 300 г", "Зубчика чеснока, 2-3 шт"}},
    {4, 4, {.fields = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25"}, .budget = "Edit26"},
     {"Image4", "Салат с сухариками, куриным филе, сыром и кукурузой"}, "Сумма кг",
     {"Куриного филе, 300 г", "Хлеб, 200 г", "Сыра (твердого), 200 г", "Кукуруза, 1 шт"}},
    {5, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}, .budget = "Edit14"},
     {"Image1", "Маффины \"Зебра\""}, "C" "умма кг",
     {"Сахар, 150 г", "Сливочного маргарина", "Ванильного сахара, 2 ст.л", "Кефира или сметаны, 100 г", "Кефира или сметаны, 100 г", "Яйцо, 2 шт", "Мука", "Разрыхлителя, 2 ст.л", "Глазурь, 200-250 г", "Глазурь, 200-250 г", "Сливочного масла, 3 ст.л", "Сахар, Молока, 3 ст.л"}},
    {5, 2, {.fields = {"Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"}, .budget = "Edit24"},
     {"Image2", "Вишневый пирог \"Наслаждение\""}, "Сумма кг",
     {"Яйцо, 3 дана", "Сахар, 250 г", "Мука, 150 г", "Сливок 33-35%, 250 г", "Сыра маскарпоне, 250 г", "Сахар, 150 г", "Шоколад, 100 г", "Компот из вишни или черешни, 500 г"}},
    {5, 3, {.fields = {"Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"}, .budget = "Edit35"},
     {"Image3", "Творожный пирог"}, "Сумма кг",
     {"Мука, 150-160 г", "Сахар, 0,5 стакана", "Сливочное масло, 110-125 г", "Разрыхлитель, 1 чайная ложка", "Творог, 400-450 г", "Сметана, 0-75 г", "Яйцо, 3 шт", "Сахар, 0,5 стакана", "Ванильный сахар, 1 чайная ложка"}},
    {5, 4, {.fields = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42"}, .budget = "Edit43"},
     {"Image4", "Печенье с изюмом"}, "C" "умма кг",
     {"Яйцо, 3 дана", "Сливочного масла или маргарина, 100 г", "Сахар, 100 г", "Ванильного сахара, 1-3 ас қасық", "Мука, 200 г", "Изюма, 100 г"}},
};
// clang-format on

// A small screen for the builder's naming rules: labels before and after the control they name,
// blanks and a closing colon, an empty label, a name of the row's own.
const Ctl Naming[] = {
    {.kind = Kind::Label, .name = "Label1", .rect = {0, 0, 40, 20}, .text = " Цена: "},
    {.kind = Kind::Edit, .name = "Edit1", .rect = {50, 0, 40, 20}, .labels = {"Label1"}},
    {.kind = Kind::Edit, .name = "Edit2", .rect = {50, 30, 40, 20}, .labels = {"Label2", "Label3", "Label4"}},
    {.kind = Kind::Label, .name = "Label2", .rect = {0, 30, 40, 20}, .text = "Мука "},
    {.kind = Kind::Label, .name = "Label3", .rect = {0, 60, 40, 20}},
    {.kind = Kind::Label, .name = "Label4", .rect = {0, 90, 40, 20}, .text = " 2 ст.л"},
    {.kind = Kind::Edit,
     .name = "Edit3",
     .rect = {50, 60, 40, 20},
     .labels = {"Label1"},
     .accessibleName = "Своё"},
    {.kind = Kind::Button, .name = "Button1", .rect = {0, 120, 40, 20}, .text = " Да ", .labels = {"Label2"}},
};
// The blank at the end of the caption matters: a screen's name is expected to keep it, while the
// blanks around label texts are dropped.
const WindowLayout NamingWindow = {.caption = "Проба ", .bounds = {0, 0, 200, 160}};

// The widget must not be null, since the failure message reads its object name.
QAccessibleInterface* accessible(QWidget* widget) {
    // Qt keeps the interface in its own accessibility cache and owns it, so callers must not
    // delete it.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    // qFatal ends the whole test program, which is why callers can use the result without a check
    // of their own.
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

// Asks the interface rather than QWidget::accessibleName(), so a name that Qt derives itself, for
// instance from a button's caption, counts as well as one that was set explicitly.
QString nameOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Name);
}

// Qt falls back on the tool tip when no accessible description is set, so an empty result means
// that the widget has neither.
QString descriptionOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Description);
}

} // namespace

// The fixture is the only state the slots share. A slot that builds its own form does so on the
// stack, so the form is gone at the end of its data row and cannot affect the next one.
class AccessibleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScreenFixture> fixture;

  private slots:
    // The names are read only, so one set of screens serves every test; pressing a picture, the
    // only test that changes anything, comes last.
    void initTestCase() { fixture = std::make_unique<test::ScreenFixture>(); }
    // This is a check as well as a cleanup: an error reported at any time in the run fails here,
    // even if the slot that caused it passed.
    void cleanupTestCase() {
        // Taken before the reset because the recorder is reached through the fixture.
        const QStringList errors = fixture->recorder().errors();
        // The screens go before the comparison: a failing QCOMPARE returns from the slot at once,
        // and the reset would be skipped.
        fixture.reset();
        QCOMPARE(errors, QStringList());
    }

    // The expected names follow from the rows of Naming; control is the object name of the row to
    // look at.
    void builderNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Label1 holds " Цена: ". Dropping the outer blanks and the closing colon leaves "Цена".
        QTest::newRow("label with blanks and a colon") << "Edit1"
                                                       << "Цена";
        // Edit2 lists Label2 "Мука ", Label3 without text and Label4 " 2 ст.л". Trimmed, with the
        // empty one left out and the rest joined by a comma and a blank, they give "Мука, 2 ст.л".
        // These labels stand after Edit2 in the layout, so the builder cannot depend on having met
        // a label before the control that lists it.
        QTest::newRow("labels after the field, one empty") << "Edit2"
                                                           << "Мука, 2 ст.л";
        // Edit3 lists Label1 as well, but the accessibleName in its row takes precedence over the
        // label's text.
        QTest::newRow("own name over labels") << "Edit3"
                                              << "Своё";
        // The button shows " Да ", yet it is read by the text of Label2, since labels come before
        // the caption.
        QTest::newRow("labels over a caption") << "Button1"
                                               << "Мука";
        // An empty control name stands for the form itself.
        QTest::newRow("screen") << ""
                                << "Проба ";
    }
    void builderNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Built anew for each data row from the constant tables above, without touching the
        // fixture's screens.
        TForm form(NamingWindow, Naming);
        QCOMPARE(nameOf(control.isEmpty() ? &form : form.find(qPrintable(control))), name);
    }

    // Labels that are no labels are a fault of the layout.
    void namingByWhatIsNoLabel_data() {
        // Holds the one name that Edit1 will list as its label.
        QTest::addColumn<QString>("labels");
        // This control exists in the layout but is of the wrong kind.
        QTest::newRow("an edit box") << "Edit9";
        // No row of the layout has this name, so the lookup itself has to fail.
        QTest::newRow("a missing control") << "Label9";
    }
    void namingByWhatIsNoLabel() {
        QFETCH(QString, labels);
        // A named variable keeps the bytes behind constData() alive until the slot ends; a
        // temporary would be gone before the form is built from the rows.
        const QByteArray name = labels.toUtf8();
        // Edit9 is present for both data rows, so the first one finds a control that is no label
        // and the second finds nothing at all.
        const Ctl rows[] = {
            {.kind = Kind::Edit, .name = "Edit9", .rect = {0, 0, 40, 20}},
            {.kind = Kind::Edit, .name = "Edit1", .rect = {0, 30, 40, 20}, .labels = {name.constData()}}};
        // The row passes only when the constructor throws LayoutError; a form that gets built, or
        // an exception of an unrelated type, fails it.
        QVERIFY_THROWS_EXCEPTION(LayoutError, TForm(NamingWindow, rows));
    }

    // Every price field reads as its ingredient line and carries the page's hint; the portions and
    // budget fields read as their labels; the photo as its dish. No edit box of the page is left
    // out of the table.
    void dishPage_data() {
        // Only the position in Pages goes through the data table, so Page needs no metatype
        // declaration.
        QTest::addColumn<int>("index");
        // The bound is taken from the array, so a page added to the table is tested without a
        // change here.
        for (int k = 0; k < int(std::size(Pages)); ++k)
            QTest::newRow(Pages[k].photo.name) << k;
    }
    // Goes through the price fields, then portions and budget, then the full set of edit boxes,
    // then the photo. The first failed comparison ends the row, so later steps may rely on the
    // earlier ones.
    void dishPage() {
        QFETCH(int, index);
        const Page& page = Pages[index];
        const TForm* form = test::screenNumbered(page.screen);
        const TTabSheet* sheet = test::sheetOf(form, page.page);

        const QStringList& fields = page.dish.fields;
        // This has to come before the loop, which indexes both lists with the same k; with five
        // lines and six fields, k runs from 0 to 4 and stays in range in both.
        QCOMPARE(page.lines.size(), fields.size() - 1); // the last field is the portions
        for (qsizetype k = 0; k < page.lines.size(); ++k) {
            QWidget* edit = form->ctl<TEdit>(qPrintable(fields[k]));
            // The lookup covers the whole form, so the parent is compared to show that the field
            // sits on this very page and not on another one of the screen.
            QCOMPARE(edit->parentWidget(), sheet);
            QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
            QCOMPARE(nameOf(edit), page.lines[k]);
            QCOMPARE(descriptionOf(edit), QString::fromUtf8(page.hint));
        }
        // A copy, because the budget is appended and the list is sorted later, while fields.last()
        // must still be the portions field just below.
        QStringList expected = fields;
        expected << page.dish.budget;
        // The budget is converted to QString here so that both pairs have the same type, as the
        // braced list requires.
        for (const auto& [field, name] :
             {std::pair{fields.last(), QStringLiteral("Порций")},
              {QString::fromUtf8(page.dish.budget), QStringLiteral("Требующийся бюджет")}}) {
            QWidget* edit = form->ctl<TEdit>(qPrintable(field));
            QCOMPARE(edit->parentWidget(), sheet);
            QCOMPARE(nameOf(edit), name);
            // The price hint must not spread to these two fields.
            QCOMPARE(descriptionOf(edit), QString());
        }
        QStringList edits;
        // Searches all levels below the sheet, so an edit box inside a nested container would be
        // found too.
        for (const TEdit* edit : sheet->findChildren<TEdit*>())
            edits << edit->objectName();
        // findChildren() follows the object tree and not the table, so both lists are sorted
        // before they are compared. The order is that of text, with "Edit10" before "Edit2", which
        // does not matter as both are sorted the same way.
        edits.sort();
        expected.sort();
        // Comparing whole lists fails on an edit box that the table lacks and also on a field that
        // the table names twice.
        QCOMPARE(edits, expected);

        QWidget* photo = form->ctl<TImage>(page.photo.control);
        QCOMPARE(photo->parentWidget(), sheet);
        QCOMPARE(nameOf(photo), QString::fromUtf8(page.photo.name));
        // A dish's photo is a plain graphic, in contrast to the clickable pictures, for which
        // pictures() expects the button role.
        QCOMPARE(accessible(photo)->role(), QAccessible::Graphic);
    }

    // Four fields for the courses and one for the total, named by object name.
    void billFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("first courses") << "Edit1"
                                       << "Первое блюдо";
        QTest::newRow("second courses") << "Edit2"
                                        << "Второе блюдо";
        QTest::newRow("salads") << "Edit3"
                                << "Салат";
        QTest::newRow("desserts") << "Edit4"
                                  << "Десерт";
        QTest::newRow("total") << "Edit5"
                               << "Итого";
    }
    void billFields() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        // Uses the global form pointer, so it depends on the screens that initTestCase has set up.
        QWidget* edit = Form6->ctl<TEdit>(qPrintable(field));
        QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
        QCOMPARE(nameOf(edit), name);
    }

    // A form is read by its caption without any trimming, as the "screen" row of builderNames
    // shows, so these texts must match the captions to the last blank.
    void screenNames_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("main") << 1 << "Вкуснелла";
        QTest::newRow("first courses") << 2 << "Первые блюда";
        QTest::newRow("second courses") << 3 << "Вторые блюда";
        QTest::newRow("salads") << 4 << "Салаты";
        QTest::newRow("desserts") << 5 << "Десерт";
        QTest::newRow("bill") << 6 << "Счет";
        QTest::newRow("author") << 7 << "Автор и руководитель";
        QTest::newRow("halls") << 8 << "Выберите зал щелчком по нему";
        QTest::newRow("menu") << 9 << "Меню";
    }
    void screenNames() {
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(nameOf(test::screenNumbered(number)), name);
    }

    // Pictures that take a click are buttons and stops of the Tab key from their screen's
    // construction on, shown or not yet; the others, whatever their pointer moves do, are graphics
    // that take no focus, unnamed unless they show a dish.
    void pictures_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        // Decides all the checks but the name: true expects the button role, focus by Tab and a
        // press action together, false expects none of them.
        QTest::addColumn<bool>("button");
        QTest::newRow("main: halls") << 1 << "Image3"
                                     << "Зал" << true;
        QTest::newRow("main: menu") << 1 << "Image2"
                                    << "Меню" << true;
        // The empty name is an expected value: a listener is told nothing about this picture.
        QTest::newRow("main: photo") << 1 << "Image1"
                                     << "" << false;
        QTest::newRow("main: animation") << 1 << "Image4"
                                         << "" << false;
        // The hall numbers do not follow the object names: hall 1 is Image3, hall 2 is Image9, and
        // halls 3 to 6 are Image10 to Image13.
        QTest::newRow("hall 1") << 8 << "Image3"
                                << "Зал 1" << true;
        QTest::newRow("hall 2") << 8 << "Image9"
                                << "Зал 2" << true;
        QTest::newRow("hall 3") << 8 << "Image10"
                                << "Зал 3" << true;
        QTest::newRow("hall 4") << 8 << "Image11"
                                << "Зал 4" << true;
        QTest::newRow("hall 5") << 8 << "Image12"
                                << "Зал 5" << true;
        QTest::newRow("hall 6") << 8 << "Image13"
                                << "Зал 6" << true;
        QTest::newRow("hall preview") << 8 << "Image2"
                                      << "" << false;
        QTest::newRow("menu: background") << 9 << "Image1"
                                          << "" << false;
        QTest::newRow("menu: animation") << 9 << "Image2"
                                         << "" << false;
        QTest::newRow("bill: hall") << 6 << "Image1"
                                    << "" << false;
        QTest::newRow("author") << 7 << "Image2"
                                << "" << false;
    }
    void pictures() {
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(bool, button);
        QWidget* image = test::screenNumbered(number)->ctl<TImage>(qPrintable(picture));
        QAccessibleInterface* interface = accessible(image);
        QCOMPARE(interface->role(), button ? QAccessible::Button : QAccessible::Graphic);
        QCOMPARE(nameOf(image), name);
        // The flag is a bit-field of an integer type; the cast gives it the type of button, as
        // QCOMPARE needs two values of one type.
        QCOMPARE(bool(interface->state().focusable), button);
        // TabFocus takes the focus from the keyboard only, so clicking such a picture does not
        // move the focus to it.
        QCOMPARE(image->focusPolicy(), button ? Qt::TabFocus : Qt::NoFocus);
        QAccessibleActionInterface* actions = interface->actionInterface();
        // Required of plain graphics too; what sets them apart is the list of actions, not the
        // lack of this interface.
        QVERIFY(actions);
        // Asks about the press action alone, so further actions that Qt offers, such as setting
        // the focus, do not disturb the result.
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), button);
    }

    // The main screen's buttons whose captions say nothing to a listener.
    void mainScreenButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        // The tracks do not follow the button numbers: track 1 is SpeedButton3, track 2 is
        // SpeedButton1 and track 3 is SpeedButton2.
        QTest::newRow("track 1") << "SpeedButton3"
                                 << "Музыка: трек 1";
        QTest::newRow("track 2") << "SpeedButton1"
                                 << "Музыка: трек 2";
        QTest::newRow("track 3") << "SpeedButton2"
                                 << "Музыка: трек 3";
        QTest::newRow("stop") << "SpeedButton4"
                              << "Остановить музыку";
        QTest::newRow("exit X") << "BitBtn1"
                                << "Выход";
        // Two buttons share the name "Выход", so only the object name tells these rows apart.
        QTest::newRow("exit glyph") << "BitBtn3"
                                    << "Выход";
        QTest::newRow("author") << "BitBtn2"
                                << "Автор";
    }
    void mainScreenButtons() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        // find() needs no class, which suits a table that mixes SpeedButton and BitBtn controls.
        QWidget* control = Form1->find(qPrintable(button));
        QCOMPARE(accessible(control)->role(), QAccessible::Button);
        QCOMPARE(nameOf(control), name);
    }

    // Elsewhere a button reads as its caption without the blanks around it.
    void buttonCaptions_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        // The row's title tells where the blank sits in the caption; the expected name is without
        // it.
        QTest::newRow("menu: trailing blank") << 9 << "Button5"
                                              << "Лагман из курицы";
        QTest::newRow("menu: bill") << 9 << "BitBtn6"
                                    << "Счет";
        QTest::newRow("menu: header") << 9 << "BitBtn1"
                                      << "Первые блюда";
        // Only outer blanks go: the arrows and the blank after them remain part of the name.
        QTest::newRow("menu: back") << 9 << "Button17"
                                    << "<<< Главная";
        QTest::newRow("dish page: leading blank") << 2 << "Button2"
                                                  << "<< Меню";
        QTest::newRow("dish page: calculate") << 5 << "BitBtn3"
                                              << "Рассчитать";
        QTest::newRow("dish page: preparation") << 3 << "Button8"
                                                << "Приготовление";
        QTest::newRow("bill: ok") << 6 << "Button1"
                                  << "Ok";
        QTest::newRow("halls: back") << 8 << "Button2"
                                     << "<<Главная";
        QTest::newRow("author: back") << 7 << "BitBtn1"
                                      << "<<< Главный";
    }
    void buttonCaptions() {
        QFETCH(int, number);
        QFETCH(QString, button);
        QFETCH(QString, name);
        // A control of another class makes the cast yield null, which the next check turns into a
        // failed row instead of a crash.
        auto* control =
            qobject_cast<QAbstractButton*>(test::screenNumbered(number)->find(qPrintable(button)));
        QVERIFY(control);
        QCOMPARE(nameOf(control), name);
    }

    // No button anywhere is left for a listener to guess: each has a name with a letter or a digit
    // and no blanks around it.
    void everyButtonNamed() {
        // All nine screens are covered in one run without data rows, so the failure message has to
        // tell which button it is about.
        for (int number = 1; number <= 9; ++number)
            for (QAbstractButton* button : test::screenNumbered(number)->findChildren<QAbstractButton*>()) {
                if (button->objectName().isEmpty())
                    continue; // parts of Qt's own widgets, such as a tab bar's scroll arrows
                const QString name = nameOf(button);
                // "<<< Главная" passes through its letters, while "<<<" alone would fail. An empty
                // name fails as well, since any_of over nothing is false.
                const bool spoken =
                    std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
                // The object name and the spoken name go into a single arg() call, so a percent
                // sign in the first cannot be taken for a place marker of the second.
                QVERIFY2(
                    spoken && name == name.trimmed(),
                    qPrintable(
                        QStringLiteral("Form%1 %2: \"%3\"").arg(number).arg(button->objectName(), name)));
            }
    }

    // Pressing a picture button does what its click does.
    void pressingPictureButtons() {
        // The main screen has to be visible first, or the later check that it is hidden would
        // prove nothing.
        QVERIFY(test::showAndWait(Form1));
        // Triggers the action as assistive software would, with no mouse event involved.
        accessible(Form1->ctl<TImage>("Image2"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Retries while events are processed, so the change of screens may finish after doAction()
        // has returned.
        QTRY_VERIFY(Form9->isVisible());
        // Checked once without waiting: when the menu is visible, the main screen must already be
        // hidden.
        QVERIFY(!Form1->isVisible());

        // Image10 is hall 3 in the table of pictures(). This test does not show Form8 before
        // pressing it.
        accessible(Form8->ctl<TImage>("Image10"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The press must have put the path of the hall's full picture into this label of Form6 by
        // the time doAction() returns, as nothing waits here. The file's number is not the hall's.
        QCOMPARE(Form6->ctl<TLabel>("Label7")->Caption(), QStringLiteral("img/22.jpg"));
    }
};

// Provides a main() with the application object that widgets need. The include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
