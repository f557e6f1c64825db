#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vk;

// What a screen reader is told about the controls, read through Qt's accessibility interface.

namespace {

struct Spoken {
    const char* control;
    const char* name;
};

// A dish page: its screen (2 to 5) and page, its photo with the dish's name, the hint every price
// field carries as its description, its portions and budget fields, and each price field with its
// ingredient line as it reads.
struct Page {
    int screen;
    int page;
    Spoken photo;
    const char* hint;
    const char* portions;
    const char* budget;
    std::vector<Spoken> prices;
};

// clang-format off
const Page Pages[] = {
    {2, 1, {"Image2", "Суп с морепродуктами"}, "Цена за 1 кг", "Edit6", "Edit7",
     {{"Edit1", "Филе рыбы (судак, горбуша и т.д.), 300 г"}, {"Edit2", "Морепродуктов, 500 г"}, {"Edit3", "Лук, 150 г"}, {"Edit4", "Риса, 100 г"}, {"Edit5", "Зубчика чеснока, 20 г"}}},
    {2, 2, {"Image1", "Гороховый суп с копченостями"}, "Цена за 1 кг", "Edit14", "Edit15",
     {{"Edit8", "Копченых ребрышек, 500 г"}, {"Edit9", "Грудинки (или бекона), 300 г"}, {"Edit10", "Гороха, 250 г"}, {"Edit11", "Картофеля, 700 г"}, {"Edit12", "Лук, 150 г"}, {"Edit13", "Моркови, 150 г"}}},
    {2, 3, {"Image4", "Томатный крем-суп с макаронами"}, "Цена за 1 кг", "Edit20", "Edit21",
     {{"Edit16", "Помидоров в собственном соку, 850 г"}, {"Edit17", "Макаронных изделий, 100 г"}, {"Edit18", "Лук, 150 г"}, {"Edit19", "Моркови, 100 г"}}},
    {2, 4, {"Image6", "Лагман из курицы"}, "Цена за 1 кг", "Edit32", "Edit33",
     {{"Edit22", "Курица, 800 г"}, {"Edit23", "Макароны \"Гнезда\", 250 г"}, {"Edit24", "Лук, 2 шт."}, {"Edit25", "Помидор, 2 шт."}, {"Edit26", "Морковь, 2 шт"}, {"Edit27", "Аджика, 1 ч.л."}, {"Edit28", "Томатная паста, 2 ст.л."}, {"Edit29", "Оливковое масло, 2 ст.л"}, {"Edit30", "Красный и черный молотый перец, 0,5 ч.л."}, {"Edit31", "Соль"}}},
    {3, 1, {"Image1", "Баранина, тушенная с помидорами"}, "C" "умма кг", "Edit4", "Edit5",
     {{"Edit1", "Баранины (или свинины, говядины), 500 г"}, {"Edit2", "Помидоров в собственном соку, 300 г"}, {"Edit3", "Лук, 150 г"}}},
    {3, 2, {"Image2", "Ленивые голубцы"}, "Цена за 1кг", "Edit12", "Edit13",
     {{"Edit6", "Капусты, 400 г"}, {"Edit7", "Фарша (любого, по вкусу), 500 г"}, {"Edit8", "Отварного риса, 200 г"}, {"Edit9", "Лук, 150 г"}, {"Edit10", "Томатной пасты (или кетчупа), 250 г"}, {"Edit11", "Сметаны (10-20%), 250 г"}}},
    {3, 3, {"Image3", "Рататуй"}, "Сумма кг", "Edit19", "Edit20",
     {{"Edit14", "Баклажаны, 300 г"}, {"Edit15", "Кабачки и цуккини, 300 г"}, {"Edit16", "Помидоры, 500 г"}, {"Edit17", "Для томатного соуса"}, {"Edit18", "Для пряной приправы"}}},
    {3, 4, {"Image5", "Лазанья"}, "Цена за 1 кг", "Edit31", "Edit32",
     {{"Edit21", "Листов лазаньи, 200-250 г"}, {"Edit22", "Фарша, 1 кг"}, {"Edit23", "Помидоров, 500 г"}, {"Edit24", "Лук, 200 г"}, {"Edit25", "Моркови, 150 г"}, {"Edit26", "Молока, 1 литр"}, {"Edit27", "Сливочного масла, 100 г"}, {"Edit28", "Муки, 100 г"}, {"Edit29", "Твердого сыра, 300 г"}, {"Edit30", "Пармезана, 50 г"}}},
    {4, 1, {"Image1", "Гнездо глухаря"}, "Сумма кг", "Edit6", "Edit7",
     {{"Edit1", "Куриного филе, 500 г"}, {"Edit2", "Яйцо, 5 шт"}, {"Edit3", "Картоп, 500 г"}, {"Edit4", "Лук, 100 г"}, {"Edit5", "Огурцов, 250 г"}}},
    {4, 2, {"Image2", "Салат \"Весенний день\""}, "C" "умма кг", "Edit19", "Edit20",
     {{"Edit14", "Куриного филе, 500 г"}, {"Edit15", "Яйцо, 3 шт"}, {"Edit16", "Картофеля, 400 г"}, {"Edit17", "Моркови, 300 г"}, {"Edit18", "маринованных шампиньонов, 200 г"}}},
    {4, 3, {"Image3", "Салат со свеклой и черносливом"}, "Сумма кг", "Edit12", "Edit13",
     {{"Edit8", "Свекла, 1 кг"}, {"Edit9", "Чернослив, 300 г"}, {"Edit10", "Грецких орехов, 300 г"}, {"Edit11", "Зубчика чеснока, 2-3 шт"}}},
    {4, 4, {"Image4", "Салат с сухариками, куриным филе, сыром и кукурузой"}, "Сумма кг", "Edit25", "Edit26",
     {{"Edit21", "Куриного филе, 300 г"}, {"Edit22", "Хлеб, 200 г"}, {"Edit23", "Сыра (твердого), 200 г"}, {"Edit24", "Кукуруза, 1 шт"}}},
    {5, 1, {"Image1", "Маффины \"Зебра\""}, "C" "умма кг", "Edit13", "Edit14",
     {{"Edit1", "Сахар, 150 г"}, {"Edit2", "Сливочного маргарина"}, {"Edit3", "Ванильного сахара, 2 ст.л"}, {"Edit4", "Кефира или сметаны, 100 г"}, {"Edit5", "Кефира или сметаны, 100 г"}, {"Edit6", "Яйцо, 2 шт"}, {"Edit7", "Мука"}, {"Edit8", "Разрыхлителя, 2 ст.л"}, {"Edit9", "Глазурь, 200-250 г"}, {"Edit10", "Глазурь, 200-250 г"}, {"Edit11", "Сливочного масла, 3 ст.л"}, {"Edit12", "Сахар, Молока, 3 ст.л"}}},
    {5, 2, {"Image2", "Вишневый пирог \"Наслаждение\""}, "Сумма кг", "Edit23", "Edit24",
     {{"Edit15", "Яйцо, 3 дана"}, {"Edit16", "Сахар, 250 г"}, {"Edit17", "Мука, 150 г"}, {"Edit18", "Сливок 33-35%, 250 г"}, {"Edit19", "Сыра маскарпоне, 250 г"}, {"Edit20", "Сахар, 150 г"}, {"Edit21", "Шоколад, 100 г"}, {"Edit22", "Компот из вишни или черешни, 500 г"}}},
    {5, 3, {"Image3", "Творожный пирог"}, "Сумма кг", "Edit34", "Edit35",
     {{"Edit25", "Мука, 150-160 г"}, {"Edit26", "Сахар, 0,5 стакана"}, {"Edit27", "Сливочное масло, 110-125 г"}, {"Edit28", "Разрыхлитель, 1 чайная ложка"}, {"Edit29", "Творог, 400-450 г"}, {"Edit30", "Сметана, 0-75 г"}, {"Edit31", "Яйцо, 3 шт"}, {"Edit32", "Сахар, 0,5 стакана"}, {"Edit33", "Ванильный сахар, 1 чайная ложка"}}},
    {5, 4, {"Image4", "Печенье с изюмом"}, "C" "умма кг", "Edit42", "Edit43",
     {{"Edit36", "Яйцо, 3 дана"}, {"Edit37", "Сливочного масла или маргарина, 100 г"}, {"Edit38", "Сахар, 100 г"}, {"Edit39", "Ванильного сахара, 1-3 ас қасық"}, {"Edit40", "Мука, 200 г"}, {"Edit41", "Изюма, 100 г"}}},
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
const WindowLayout NamingWindow = {.caption = "Проба ", .bounds = {0, 0, 200, 160}};

TForm* screen(int number) {
    TForm* const screens[] = {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9};
    return screens[number - 1];
}

QAccessibleInterface* accessible(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

QString nameOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Description);
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataDir> data;
    std::unique_ptr<test::Screens> screens;

    static QWidget* control(int number, const QString& name) {
        return screen(number)->find(qPrintable(name));
    }

  private slots:
    // The names are read only, so one set of screens serves every test; pressing a picture, the
    // only test that changes anything, comes last.
    void initTestCase() {
        data = std::make_unique<test::DataDir>();
        screens = std::make_unique<test::Screens>();
    }
    void cleanupTestCase() {
        screens.reset();
        data.reset();
    }

    void builderNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("label with blanks and a colon") << "Edit1"
                                                       << "Цена";
        QTest::newRow("labels after the field, one empty") << "Edit2"
                                                           << "Мука, 2 ст.л";
        QTest::newRow("own name over labels") << "Edit3"
                                              << "Своё";
        QTest::newRow("labels over a caption") << "Button1"
                                               << "Мука";
        QTest::newRow("screen") << ""
                                << "Проба ";
    }
    void builderNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TForm form(NamingWindow, Naming);
        QCOMPARE(nameOf(control.isEmpty() ? &form : form.find(qPrintable(control))), name);
    }

    // Labels that are no labels are a fault of the layout.
    void namingByWhatIsNoLabel_data() {
        QTest::addColumn<QString>("labels");
        QTest::newRow("an edit box") << "Edit9";
        QTest::newRow("a missing control") << "Label9";
    }
    void namingByWhatIsNoLabel() {
        QFETCH(QString, labels);
        const QByteArray name = labels.toUtf8();
        const Ctl rows[] = {
            {.kind = Kind::Edit, .name = "Edit9", .rect = {0, 0, 40, 20}},
            {.kind = Kind::Edit, .name = "Edit1", .rect = {0, 30, 40, 20}, .labels = {name.constData()}}};
        QVERIFY_THROWS_EXCEPTION(LayoutError, TForm(NamingWindow, rows));
    }

    // Every price field reads as its ingredient line and carries the page's hint; the portions and
    // budget fields read as their labels; the photo as its dish. No edit box of the page is left
    // out of the table.
    void dishPage_data() {
        QTest::addColumn<int>("index");
        for (int k = 0; k < int(std::size(Pages)); ++k)
            QTest::newRow(Pages[k].photo.name) << k;
    }
    void dishPage() {
        QFETCH(int, index);
        const Page& page = Pages[index];
        const TForm* form = screen(page.screen);
        const auto* sheet = form->ctl<TTabSheet>(qPrintable(QStringLiteral("TabSheet%1").arg(page.page)));

        QStringList expected;
        for (const Spoken& field : page.prices) {
            QWidget* edit = form->ctl<TEdit>(field.control);
            QCOMPARE(edit->parentWidget(), sheet);
            QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
            QCOMPARE(nameOf(edit), QString::fromUtf8(field.name));
            QCOMPARE(descriptionOf(edit), QString::fromUtf8(page.hint));
            expected << field.control;
        }
        for (const auto& [field, name] :
             {std::pair{page.portions, "Порций"}, {page.budget, "Требующийся бюджет"}}) {
            QWidget* edit = form->ctl<TEdit>(field);
            QCOMPARE(edit->parentWidget(), sheet);
            QCOMPARE(nameOf(edit), QString::fromUtf8(name));
            QCOMPARE(descriptionOf(edit), QString());
            expected << field;
        }
        QStringList edits;
        for (const TEdit* edit : sheet->findChildren<TEdit*>())
            edits << edit->objectName();
        edits.sort();
        expected.sort();
        QCOMPARE(edits, expected);

        QWidget* photo = form->ctl<TImage>(page.photo.control);
        QCOMPARE(photo->parentWidget(), sheet);
        QCOMPARE(nameOf(photo), QString::fromUtf8(page.photo.name));
        QCOMPARE(accessible(photo)->role(), QAccessible::Graphic);
    }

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
        QWidget* edit = Form6->ctl<TEdit>(qPrintable(field));
        QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
        QCOMPARE(nameOf(edit), name);
    }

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
        QCOMPARE(nameOf(screen(number)), name);
    }

    // Pictures that take a click are buttons; the others, whatever their pointer moves do, are
    // graphics, unnamed unless they show a dish. None of them takes the focus.
    void pictures_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("button");
        QTest::newRow("main: halls") << 1 << "Image3"
                                     << "Зал" << true;
        QTest::newRow("main: menu") << 1 << "Image2"
                                    << "Меню" << true;
        QTest::newRow("main: photo") << 1 << "Image1"
                                     << "" << false;
        QTest::newRow("main: animation") << 1 << "Image4"
                                         << "" << false;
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
        QWidget* image = screen(number)->ctl<TImage>(qPrintable(picture));
        QAccessibleInterface* interface = accessible(image);
        QCOMPARE(interface->role(), button ? QAccessible::Button : QAccessible::Graphic);
        QCOMPARE(nameOf(image), name);
        QVERIFY(!interface->state().focusable);
        QCOMPARE(image->focusPolicy(), Qt::NoFocus);
        QAccessibleActionInterface* actions = interface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), button);
    }

    // The main screen's buttons whose captions say nothing to a listener.
    void mainScreenButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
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
        QTest::newRow("exit glyph") << "BitBtn3"
                                    << "Выход";
        QTest::newRow("author") << "BitBtn2"
                                << "Автор";
    }
    void mainScreenButtons() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QWidget* control = Form1->find(qPrintable(button));
        QCOMPARE(accessible(control)->role(), QAccessible::Button);
        QCOMPARE(nameOf(control), name);
    }

    // Elsewhere a button reads as its caption without the blanks around it.
    void buttonCaptions_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("menu: trailing blank") << 9 << "Button5"
                                              << "Лагман из курицы";
        QTest::newRow("menu: bill") << 9 << "BitBtn6"
                                    << "Счет";
        QTest::newRow("menu: header") << 9 << "BitBtn1"
                                      << "Первые блюда";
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
        auto* control = qobject_cast<QAbstractButton*>(screen(number)->find(qPrintable(button)));
        QVERIFY(control);
        QCOMPARE(nameOf(control), name);
    }

    // No button anywhere is left for a listener to guess: each has a name with a letter or a digit
    // and no blanks around it.
    void everyButtonNamed() {
        for (int number = 1; number <= 9; ++number)
            for (QAbstractButton* button : screen(number)->findChildren<QAbstractButton*>()) {
                if (button->objectName().isEmpty())
                    continue; // parts of Qt's own widgets, such as a tab bar's scroll arrows
                const QString name = nameOf(button);
                const bool spoken =
                    std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
                QVERIFY2(
                    spoken && name == name.trimmed(),
                    qPrintable(
                        QStringLiteral("Form%1 %2: \"%3\"").arg(number).arg(button->objectName(), name)));
            }
    }

    // Pressing a picture button does what its click does.
    void pressingPictureButtons() {
        QVERIFY(test::showAndWait(Form1));
        accessible(Form1->ctl<TImage>("Image2"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(Form9->isVisible());
        QVERIFY(!Form1->isVisible());

        accessible(Form8->ctl<TImage>("Image10"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Form6->ctl<TLabel>("Label7")->Caption(), QStringLiteral("img/22.jpg"));
    }
};

QTEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
