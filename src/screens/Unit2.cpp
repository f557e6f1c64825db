// The first courses screen: four dish pages, each a cost calculator; layout and handlers.
#include "screens/Unit2.h"

#include "screens/Unit9.h"

namespace vk {

// Shows four recipe pages on tabs and works out what a dish costs from prices typed in per
// kilogram. The constructor hands the static tables to the form, which builds the controls, and
// then gives the page descriptions to the shared dish-page code. Controls, formulas and pages find
// one another by control name, as plain strings, so a renamed control has to be renamed in each
// table that mentions it. The tables initialise after the screen handle, in order of definition,
// so the screen must not be created during static initialisation.
ScreenHandle<TForm2> Form2;

namespace {

// The bounds are left, top, width and height, in the same order as the main screen's. Unlike that
// screen, this one asks for neither centring nor a missing border, so it states its own position,
// 5 across and 95 down; the members left out here keep the defaults of their type. Designated
// initialisers must follow the order in which the members are declared, so a setting such as
// .centred would have to go between .bounds and .color, as it does in the main screen's
// description, or the line does not compile.
const WindowLayout Window = {.caption = "Первые блюда", .bounds = {5, 95, 1036, 612}, .color = rgb(0xA2AEE8)};

// Fonts of the pages.
constexpr TFont Page1Font = {"KZ Taurus", 13, fsRegular, clWindowText};
// Shared by page 1's heading of the ingredient list, its ingredient names, quantities and fields,
// and the portions and budget rows, so one edit here restyles them together. The dish title, the
// buttons, the preparation memo and the price hint carry fonts of their own and stay as they are.
// The labels for oil and for salt and pepper use it too but have no field beside them: those
// ingredients are listed without being priced, which is why page 1's formula has five terms for
// seven ingredient lines.
constexpr TFont P1 = {"Times New Roman", 19, fsBold, clBlue}; // page 1's labels and fields
// Given to the fourth tab sheet itself and to nothing else, as Page1Font is to the first; the
// sheets of pages 2 and 3 name no font in their rows. The labels, fields, buttons and memo on page
// 4 each name a font in their own row, so a change meant for the page's visible contents belongs
// in P4, P4Field or the single row concerned, not here. The members are positional: family, size,
// style, colour.
constexpr TFont Page4Font = {"KZ Taurus", 21, fsBold, clGray};
// The size is tied to the row spacing of page 2. A one-line label in this font is given a height
// of 32 where the layout states one, as for the ingredients heading, and the ingredient rows are
// also 32 apart: 112, 144, 176 and so on down to 336. Lines therefore follow each other without a
// gap, and a larger size needs the rows moved apart as well. The bay leaf line and the closing
// line of seasonings use this font but have no price field and no term in the formula.
constexpr TFont P2 = {"KZ Jikharev", 24, fsRegular, clRed};            // page 2's labels
// Two pages depend on this one font, so a change for page 2 also alters page 3. The fields that
// use it are 24 high. On page 2 a field starts 8 below its label's row, for example 120 against
// 112, and so ends at 144, where the next row begins. On page 3 the four price fields stand at
// 144, 168, 192 and 216, exactly one field height apart, so there is no room for a taller font
// there without moving the rows.
constexpr TFont P2Field = {"MS Sans Serif", 13, fsBold, clWindowText}; // page 2's and 3's fields
// Differs from page 1's P1 only in colour, black in place of blue, yet the two are separate so
// that the pages can be restyled independently. Its reach is wider than the labels: the calculate
// button and the preparation memo of page 3 use it as well, and so does the dish title, which on
// the other pages has a font of its own. Check those controls too when the size changes, since the
// button is only 25 high. The quantities do not follow it; they have P3Quantity.
constexpr TFont P3 = {"Times New Roman", 19, fsBold, clBlack};         // page 3's labels
// Used for the four quantities on page 3, whose tops, 144, 168, 192 and 216, match those of the
// price fields beside them rather than those of the ingredient names. A quantity is display text
// and does not feed the calculation; the formula holds the same amount again in kilograms. The 850
// g of tomatoes, for instance, is the term 0.85 for Edit16, and the 150 g of onion is 0.15 for
// Edit18. Changing a recipe amount therefore means changing both the label and the term.
constexpr TFont P3Quantity = {"Arial", 21, fsBold, clBlack};
// Also used by page 4's calculate button and its button back to the menu, so those two change with
// the labels. The size just fits the page: a one-line label in this font is given a height of 24,
// as the ingredients heading shows, and the ingredient rows from 128 to 320 are 24 apart. Only the
// salt line stands further off, at 352. A larger size would run neighbouring lines into each other
// unless the rows are moved too.
constexpr TFont P4 = {"Times New Roman", 21, fsBold, clNavy}; // page 4's labels
// Covers the ten price fields of page 4 and its portions and budget fields. This page prices more
// than the others do: its salt line shows no quantity, yet it has a field, Edit31, and a term of
// 0.005. Several quantities here are given in pieces or spoons, so the weight in kilograms exists
// only in the formula; the 2 onions beside Edit24, for example, count as 0.2. Someone changing
// such a quantity has to choose the new weight by hand, as it cannot be read off the label.
constexpr TFont P4Field = {"Arial", 19, fsBold, clNavy};

// Preparation texts, one line of the memo per line here.
const char* const Memo2Text =
    "Рис промыть и отварить до полуготовности в подсоленной воде, откинуть на сито.\n"
    "Лук очистить и нарезать мелкими кубиками.\n"
    "Филе рыбы освободить от костей и нарезать кусочками по 2-3 см.\n"
    "В кастрюле с толстым дном разогреть растительное масло.\n"
    "Обжарить лук до золотистого цвета, помешивая.\n"
    "Добавить рыбу и обжаривать ещё 3-4 минуты.\n"
    "Залить 1,5 литрами горячей воды и довести до кипения.\n"
    "Снять пену и варить на слабом огне 10 минут.\n"
    "Положить морепродукты, посолить и поперчить по вкусу.\n"
    "Через 5 минут добавить отваренный рис.\n"
    "Варить ещё 5 минут, не давая супу сильно кипеть.\n"
    "Чеснок очистить и пропустить через пресс.\n"
    "Снять суп с огня, добавить чеснок и дать настояться под крышкой.\n"
    "Подавать горячим, с ломтиком лимона и зеленью.\n"
    "\n"
    "\n"
    "\n"
    "";

// Belongs to page 2, although its number suggests the first page: the memos were not numbered in
// tab order, and page 1 shows Memo2. The layout row and the page description both pair this memo
// with the second sheet, so go by those when looking for a text. The compiler joins the adjacent
// literals into one string, so a line that loses its closing newline runs straight into the next.
// The 3 litres of water mentioned here are prose only and have no part in the cost.
const char* const Memo1Text = "Копченые ребрышки залить 3 литрами холодной воды и поставить на огонь.\n"
                              "Довести до кипения, снять пену и варить бульон на слабом огне около часа.\n"
                              "Горох заранее замочить на несколько часов, затем промыть.\n"
                              "Ребрышки вынуть из бульона и немного остудить.\n"
                              "Мясо отделить от костей и нарезать небольшими кусочками.\n"
                              "Кости больше не понадобятся.\n"
                              "В кипящий бульон всыпать горох.\n"
                              "Варить горох 40-50 минут, до мягкости, время от времени помешивая.\n"
                              "Тем временем очистить и мелко нарезать лук.\n"
                              "Морковь очистить и натереть на крупной терке.\n"
                              "Грудинку (или бекон) нарезать тонкими полосками.\n"
                              "На сковороде разогреть немного растительного масла.\n"
                              "Обжарить грудинку до румяности.\n"
                              "Добавить лук и морковь, жарить 5-7 минут.\n"
                              "Картофель очистить и нарезать кубиками.\n"
                              "Положить картофель в суп вместе с мясом с ребрышек.\n"
                              "Через 10 минут добавить обжаренные овощи с грудинкой.\n"
                              "Посолить и поперчить по вкусу.\n"
                              "Варить до готовности картофеля.\n"
                              "За 5 минут до конца варки положить лавровый лист.\n"
                              "Снять суп с огня и вынуть лавровый лист.\n"
                              "Дать супу настояться под крышкой 15-20 минут.\n"
                              "Разлить по тарелкам.\n"
                              "Подавать, посыпав свежей рубленой зеленью.\n"
                              "";

// Fills the memo of page 3, the only one of the four whose layout row starts it out hidden; the
// rows of the others leave visibility at its default. The memo wraps words and scrolls vertically,
// so a sentence may be longer than the memo is wide, and a newline is needed only where a new step
// begins. The opening line is an introduction and not a step. Amounts are left out of the text, so
// a change to the ingredient labels or the formula does not require one here.
const char* const Memo3Text = "Этот нежный суп согреет в холодный день и порадует своим ярким вкусом!\n"
                              "Лук очистить и мелко нарезать.\n"
                              "Чеснок очистить и измельчить ножом.\n"
                              "Морковь очистить и натереть на мелкой терке.\n"
                              "Зелень промыть, обсушить и порубить.\n"
                              "С помидоров снять кожицу.\n"
                              "Если кожица не снимается, надрезать ее крестом и обдать помидоры кипятком.\n"
                              "Помидоры размять вилкой вместе с соком.\n"
                              "В сотейнике разогреть растительное масло.\n"
                              "Обжарить лук до прозрачности.\n"
                              "Добавить чеснок и морковь, жарить еще 3-4 минуты.\n"
                              "Выложить помидоры вместе с соком и половину зелени.\n"
                              "Посолить и поперчить по вкусу.\n"
                              "Тушить овощи под крышкой на слабом огне 15-20 минут.\n"
                              "Если суп получается слишком густым, добавить немного горячей воды.\n"
                              "Снять сотейник с огня и дать немного остыть.\n"
                              "Пробить суп блендером до однородности.\n"
                              "Если блендера нет, протереть суп через сито.\n"
                              "Вернуть суп на огонь и прогреть, не доводя до кипения.\n"
                              "Макароны отварить отдельно в подсоленной воде.\n"
                              "Откинуть макароны на дуршлаг.\n"
                              "Перед подачей смешать макароны с супом.\n"
                              "Разлить по тарелкам и посыпать оставшейся зеленью.\n"
                              "Лучше всего подойдет свежий базилик.\n"
                              "";

// Unlike the texts above, this one splits some memo lines over two source lines: steps 5, 7 and 11
// and the two closing paragraphs. Their first piece ends in a space and not in a newline, which
// keeps the words apart while the line goes on; dropping that space would fuse two words. The
// memo's row asks for both scroll bars and not for word wrap, so the newlines here decide where
// lines end. Step numbers are typed by hand, and an inserted step means renumbering those after
// it.
const char* const Memo4Text =
    "Лагман из курицы - сытное блюдо восточной кухни, которое легко приготовить дома.\n"
    "\n"
    "1. Курицу промыть, отделить мясо от костей и нарезать небольшими кусочками.\n"
    "2. Лук очистить и нарезать полукольцами.\n"
    "3. Морковь очистить и нарезать тонкой соломкой.\n"
    "4. Помидоры нарезать кубиками.\n"
    "5. Макаронные гнезда отварить в подсоленной воде до готовности, стараясь не разварить, чтобы они "
    "сохранили форму, и откинуть на дуршлаг.\n"
    "6. В глубокой сковороде или казане разогреть оливковое масло.\n"
    "7. Обжарить курицу на сильном огне до золотистой корочки, постоянно помешивая, чтобы мясо схватилось со "
    "всех сторон и осталось сочным.\n"
    "8. Добавить лук и жарить, пока он не станет мягким.\n"
    "9. Положить морковь, красный и черный молотый перец и аджику, перемешать и жарить еще 5 минут.\n"
    "10. Добавить помидоры и томатную пасту, посолить.\n"
    "11. Влить немного воды, накрыть крышкой и тушить на слабом огне 15-20 минут, пока овощи не станут "
    "мягкими, а соус не загустеет.\n"
    "12. Выложить отваренные гнезда в сковороду и аккуратно перемешать с соусом.\n"
    "\n"
    "Лагман должен получиться густым, больше похожим на второе блюдо, чем на суп; если соус выкипел слишком "
    "сильно, можно добавить пару ложек горячей воды.\n"
    "\n"
    "Совет: подавайте лагман в глубоких пиалах, посыпав свежей рубленой зеленью, а к нему - горячие "
    "лепешки.\n"
    "\n"
    "Приятного аппетита!\n"
    "";

// Parents come before their children: first the page control, then each sheet, then the controls
// that name it in .parent. Positions start afresh on each sheet, so equal coordinates on two pages
// do not clash. In .labels a field names the texts that describe it, such as ingredient and
// quantity. Each page's first price field has one handler for mouse movement and for gaining
// focus, and each sheet one for mouse movement and Escape, so the keyboard reaches the same
// behaviour. Each preparation button lies within its memo's rectangle and is listed after it.
const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {0, 0, 1121, 577}},

    // Page 1, "Суп с морепродуктами"
    {.kind = Kind::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .text = "Суп с морепродуктами", .font = Page1Font, .options = Current, .onMouseMove = &TForm2::TabSheet1MouseMove, .onEscape = &TForm2::TabSheet1MouseMove},
    {.kind = Kind::Label, .name = "Label1",  .parent = "TabSheet1", .rect = {80, 32, 457, 42},  .text = "Суп с морепродуктами", .font = {"Verdana", 35, fsBold | fsItalic, clBlue}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label17", .parent = "TabSheet1", .rect = {40, 104, 118, 22}, .text = "Ингредиенты", .font = P1, .options = Transparent},
    {.kind = Kind::Image, .name = "Image2",  .parent = "TabSheet1", .rect = {576, 8, 521, 305}, .picture = ":/Unit2/Image2.jpg", .labels = {"Label1"}},
    {.kind = Kind::Label, .name = "Label2",  .parent = "TabSheet1", .rect = {16, 152, 0, 0},  .text = "Филе рыбы (судак, горбуша и т.д.)", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label3",  .parent = "TabSheet1", .rect = {384, 152, 0, 0}, .text = "300 г ", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label4",  .parent = "TabSheet1", .rect = {16, 184, 0, 0},  .text = "Морепродуктов", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label5",  .parent = "TabSheet1", .rect = {384, 184, 0, 0}, .text = "500 г ", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label6",  .parent = "TabSheet1", .rect = {16, 208, 0, 0},  .text = "Лук", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label7",  .parent = "TabSheet1", .rect = {384, 208, 0, 0}, .text = "150 г ", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label8",  .parent = "TabSheet1", .rect = {16, 232, 0, 0},  .text = "Риса", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label9",  .parent = "TabSheet1", .rect = {384, 232, 0, 0}, .text = "100 г ", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label10", .parent = "TabSheet1", .rect = {16, 256, 0, 0},  .text = "Зубчика чеснока", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label11", .parent = "TabSheet1", .rect = {392, 256, 0, 0}, .text = "20 г", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label12", .parent = "TabSheet1", .rect = {16, 280, 0, 0},  .text = "Растительное масло", .font = P1, .options = Transparent},
    {.kind = Kind::Label, .name = "Label13", .parent = "TabSheet1", .rect = {16, 304, 0, 0},  .text = "Соль, перец", .font = P1, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit1",   .parent = "TabSheet1", .rect = {432, 152, 121, 30}, .text = "0", .font = P1, .tabOrder = 1, .labels = {"Label2", "Label3"}, .onMouseMove = &TForm2::Edit1MouseMove, .onEnter = &TForm2::Edit1MouseMove},
    {.kind = Kind::Edit,  .name = "Edit2",   .parent = "TabSheet1", .rect = {432, 176, 121, 30}, .text = "0", .font = P1, .tabOrder = 2, .labels = {"Label4", "Label5"}},
    {.kind = Kind::Edit,  .name = "Edit3",   .parent = "TabSheet1", .rect = {432, 200, 121, 30}, .text = "0", .font = P1, .tabOrder = 3, .labels = {"Label6", "Label7"}},
    {.kind = Kind::Edit,  .name = "Edit4",   .parent = "TabSheet1", .rect = {432, 224, 121, 30}, .text = "0", .font = P1, .tabOrder = 4, .labels = {"Label8", "Label9"}},
    {.kind = Kind::Edit,  .name = "Edit5",   .parent = "TabSheet1", .rect = {432, 248, 121, 30}, .text = "0", .font = P1, .tabOrder = 5, .labels = {"Label10", "Label11"}},
    {.kind = Kind::Label, .name = "Label14", .parent = "TabSheet1", .rect = {280, 336, 67, 22},  .text = "Порций", .font = P1, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit6",   .parent = "TabSheet1", .rect = {360, 336, 121, 30}, .text = "0", .font = P1, .tabOrder = 6, .labels = {"Label14"}},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .parent = "TabSheet1", .rect = {360, 368, 121, 33}, .text = "Рассчитать", .font = {"Times New Roman", 16, fsBold, clBlue}, .tabOrder = 8, .onClick = &TForm2::BitBtn1Click},
    {.kind = Kind::Label, .name = "Label15", .parent = "TabSheet1", .rect = {160, 400, 193, 22}, .text = "Требующийся бюджет", .font = P1, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit7",   .parent = "TabSheet1", .rect = {360, 400, 121, 30}, .text = "0", .font = P1, .tabOrder = 7, .labels = {"Label15"}},
    {.kind = Kind::Button, .name = "Button2", .parent = "TabSheet1", .rect = {360, 440, 121, 33}, .text = " << Меню", .font = {"Comic Sans MS", 16, fsRegular, clTeal}, .tabOrder = 9, .onClick = &TForm2::Button2Click},
    {.kind = Kind::Memo,  .name = "Memo2",   .parent = "TabSheet1", .rect = {576, 288, 521, 257}, .text = Memo2Text, .font = {"Times New Roman", 20, fsRegular, clBlue}, .color = clMenu, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button7", .parent = "TabSheet1", .rect = {768, 360, 145, 25}, .text = "Приготовление", .font = {"Monotype Corsiva", 19, fsItalic, clWindowText}, .tabOrder = 10, .onClick = &TForm2::Button7Click},
    {.kind = Kind::Label, .name = "Label74", .parent = "TabSheet1", .rect = {456, 128, 85, 17}, .text = "Цена за 1 кг", .font = {"Times New Roman", 15, fsBold, clBlack}, .visible = false, .options = Transparent},

    // Page 2, "Гороховый суп с копченостями"
    {.kind = Kind::TabSheet, .name = "TabSheet2", .parent = "PageControl1", .text = "Гороховый суп с копченостями", .onMouseMove = &TForm2::TabSheet2MouseMove, .onEscape = &TForm2::TabSheet2MouseMove},
    {.kind = Kind::Label, .name = "Label71", .parent = "TabSheet2", .rect = {168, 16, 387, 43}, .text = "Гороховый суп с копченостями", .font = {"KZ Jikharev", 32, fsRegular, clRed}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label18", .parent = "TabSheet2", .rect = {24, 64, 123, 32},  .text = "Ингредиенты", .font = P2, .options = Transparent},
    {.kind = Kind::Image, .name = "Image1",  .parent = "TabSheet2", .rect = {576, 8, 497, 313}, .picture = ":/Unit2/Image1.jpg", .labels = {"Label71"}},
    {.kind = Kind::Label, .name = "Label19", .parent = "TabSheet2", .rect = {8, 112, 0, 0},   .text = "Копченых ребрышек ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label20", .parent = "TabSheet2", .rect = {328, 112, 0, 0}, .text = "500 г ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label21", .parent = "TabSheet2", .rect = {8, 144, 0, 0},   .text = "Грудинки (или бекона)", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label22", .parent = "TabSheet2", .rect = {328, 144, 0, 0}, .text = "300 г ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label23", .parent = "TabSheet2", .rect = {8, 176, 0, 0},   .text = "Гороха", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label24", .parent = "TabSheet2", .rect = {328, 176, 0, 0}, .text = "250 г ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label25", .parent = "TabSheet2", .rect = {8, 208, 0, 0},   .text = "Картофеля", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label26", .parent = "TabSheet2", .rect = {328, 208, 0, 0}, .text = "700 г ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label27", .parent = "TabSheet2", .rect = {8, 240, 0, 0},   .text = "Лук", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label28", .parent = "TabSheet2", .rect = {328, 240, 0, 0}, .text = "150 г ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label29", .parent = "TabSheet2", .rect = {8, 272, 0, 0},   .text = "Моркови", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label30", .parent = "TabSheet2", .rect = {328, 272, 0, 0}, .text = "150 г ", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label31", .parent = "TabSheet2", .rect = {8, 304, 0, 0},   .text = "Лавровых листа", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label32", .parent = "TabSheet2", .rect = {320, 304, 0, 0}, .text = "3-4 шт", .font = P2, .options = Transparent},
    {.kind = Kind::Label, .name = "Label33", .parent = "TabSheet2", .rect = {0, 336, 0, 0},   .text = "Соль, перец, растительное масло,зелень по вкусу", .font = P2, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit8",   .parent = "TabSheet2", .rect = {408, 120, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 1, .labels = {"Label19", "Label20"}, .onMouseMove = &TForm2::Edit8MouseMove, .onEnter = &TForm2::Edit8MouseMove},
    {.kind = Kind::Edit,  .name = "Edit9",   .parent = "TabSheet2", .rect = {408, 152, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 2, .labels = {"Label21", "Label22"}},
    {.kind = Kind::Edit,  .name = "Edit10",  .parent = "TabSheet2", .rect = {408, 184, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 3, .labels = {"Label23", "Label24"}},
    {.kind = Kind::Edit,  .name = "Edit11",  .parent = "TabSheet2", .rect = {408, 216, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 4, .labels = {"Label25", "Label26"}},
    {.kind = Kind::Edit,  .name = "Edit12",  .parent = "TabSheet2", .rect = {408, 248, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 5, .labels = {"Label27", "Label28"}},
    {.kind = Kind::Edit,  .name = "Edit13",  .parent = "TabSheet2", .rect = {408, 280, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 6, .labels = {"Label29", "Label30"}},
    {.kind = Kind::Label, .name = "Label34", .parent = "TabSheet2", .rect = {256, 392, 70, 32},  .text = "Порций", .font = P2, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit14",  .parent = "TabSheet2", .rect = {344, 400, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 7, .labels = {"Label34"}},
    {.kind = Kind::BitBtn, .name = "BitBtn2", .parent = "TabSheet2", .rect = {344, 424, 121, 25}, .text = "Рассчитать", .font = {"Times New Roman", 19, fsBold, clBlue}, .tabOrder = 9, .onClick = &TForm2::BitBtn2Click},
    {.kind = Kind::Label, .name = "Label35", .parent = "TabSheet2", .rect = {120, 448, 216, 32}, .text = "Требующийся бюджет", .font = P2, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit15",  .parent = "TabSheet2", .rect = {344, 456, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 8, .labels = {"Label35"}},
    {.kind = Kind::Button, .name = "Button3", .parent = "TabSheet2", .rect = {344, 488, 121, 33}, .text = "<< Меню", .font = {"Comic Sans MS", 19, fsRegular, clNavy}, .tabOrder = 10, .onClick = &TForm2::Button3Click},
    {.kind = Kind::Memo,  .name = "Memo1",   .parent = "TabSheet2", .rect = {576, 280, 497, 265}, .text = Memo1Text, .font = {"KZ Jikharev", 19, fsRegular, clWhite}, .color = clRed, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button6", .parent = "TabSheet2", .rect = {752, 368, 145, 33}, .text = "Приготовление", .font = {"MS Sans Serif", 16, fsRegular, clWindowText}, .tabOrder = 11, .onClick = &TForm2::Button6Click},
    {.kind = Kind::Label, .name = "Label75", .parent = "TabSheet2", .rect = {424, 96, 95, 21}, .text = "Цена за 1 кг", .font = {"Comic Sans MS", 15, fsBold, clBlack}, .visible = false, .options = Transparent},

    // Page 3, "Томатный крем-суп с макаронами"
    {.kind = Kind::TabSheet, .name = "TabSheet3", .parent = "PageControl1", .text = "Томатный крем-суп с макаронами", .onMouseMove = &TForm2::TabSheet3MouseMove, .onEscape = &TForm2::TabSheet3MouseMove},
    {.kind = Kind::Label, .name = "Label36", .parent = "TabSheet3", .rect = {80, 16, 303, 22},  .text = "Томатный крем-суп с макаронами", .font = P3, .options = Transparent},
    {.kind = Kind::Label, .name = "Label39", .parent = "TabSheet3", .rect = {80, 88, 118, 22},  .text = "Ингредиенты", .font = P3, .options = Transparent},
    {.kind = Kind::Image, .name = "Image4",  .parent = "TabSheet3", .rect = {608, 0, 505, 281}, .picture = ":/Unit2/Image4.jpg", .labels = {"Label36"}},
    {.kind = Kind::Label, .name = "Label37", .parent = "TabSheet3", .rect = {8, 136, 0, 0},   .text = "Помидоров в собственном соку", .font = P3, .options = Transparent},
    {.kind = Kind::Label, .name = "Label38", .parent = "TabSheet3", .rect = {344, 144, 0, 0}, .text = "850 г ", .font = P3Quantity, .options = Transparent},
    {.kind = Kind::Label, .name = "Label40", .parent = "TabSheet3", .rect = {8, 168, 0, 0},   .text = "Макаронных изделий", .font = P3, .options = Transparent},
    {.kind = Kind::Label, .name = "Label41", .parent = "TabSheet3", .rect = {344, 168, 0, 0}, .text = "100 г ", .font = P3Quantity, .options = Transparent},
    {.kind = Kind::Label, .name = "Label42", .parent = "TabSheet3", .rect = {8, 192, 0, 0},   .text = "Лук", .font = P3, .options = Transparent},
    {.kind = Kind::Label, .name = "Label43", .parent = "TabSheet3", .rect = {344, 192, 0, 0}, .text = "150 г ", .font = P3Quantity, .options = Transparent},
    {.kind = Kind::Label, .name = "Label44", .parent = "TabSheet3", .rect = {8, 224, 0, 0},   .text = "Моркови", .font = P3, .options = Transparent},
    {.kind = Kind::Label, .name = "Label45", .parent = "TabSheet3", .rect = {344, 216, 0, 0}, .text = "100 г ", .font = P3Quantity, .options = Transparent},
    {.kind = Kind::Label, .name = "Label46", .parent = "TabSheet3", .rect = {8, 256, 0, 0},   .text = "Зелень по вкусу (в идеале - базилик)", .font = P3, .options = Transparent},
    {.kind = Kind::Label, .name = "Label47", .parent = "TabSheet3", .rect = {8, 288, 0, 0},   .text = "Соль, перец, растительное масло", .font = P3, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit16",  .parent = "TabSheet3", .rect = {408, 144, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 1, .labels = {"Label37", "Label38"}, .onMouseMove = &TForm2::Edit16MouseMove, .onEnter = &TForm2::Edit16MouseMove},
    {.kind = Kind::Edit,  .name = "Edit17",  .parent = "TabSheet3", .rect = {408, 168, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 2, .labels = {"Label40", "Label41"}},
    {.kind = Kind::Edit,  .name = "Edit18",  .parent = "TabSheet3", .rect = {408, 192, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 3, .labels = {"Label42", "Label43"}},
    {.kind = Kind::Edit,  .name = "Edit19",  .parent = "TabSheet3", .rect = {408, 216, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 4, .labels = {"Label44", "Label45"}},
    {.kind = Kind::Label, .name = "Label48", .parent = "TabSheet3", .rect = {320, 336, 67, 22},  .text = "Порций", .font = P3, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit20",  .parent = "TabSheet3", .rect = {400, 336, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 5, .labels = {"Label48"}},
    {.kind = Kind::BitBtn, .name = "BitBtn3", .parent = "TabSheet3", .rect = {400, 368, 121, 25}, .text = "Рассчитать", .font = P3, .tabOrder = 8, .onClick = &TForm2::BitBtn3Click},
    {.kind = Kind::Label, .name = "Label49", .parent = "TabSheet3", .rect = {200, 400, 193, 22}, .text = "Требующийся бюджет", .font = P3, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit21",  .parent = "TabSheet3", .rect = {400, 400, 121, 24}, .text = "0", .font = P2Field, .tabOrder = 6, .labels = {"Label49"}},
    {.kind = Kind::Button, .name = "Button4", .parent = "TabSheet3", .rect = {400, 440, 121, 41}, .text = "<< Меню", .font = {"Comic Sans MS", 19, fsRegular, clNavy}, .tabOrder = 7, .onClick = &TForm2::Button4Click},
    {.kind = Kind::Memo,  .name = "Memo3",   .parent = "TabSheet3", .rect = {608, 264, 505, 265}, .text = Memo3Text, .font = P3, .color = rgb(0xED5A23), .visible = false, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button5", .parent = "TabSheet3", .rect = {824, 336, 121, 33}, .text = "Приготовление", .font = {"Times New Roman", 15, fsBold, clWindowText}, .tabOrder = 9, .onClick = &TForm2::Button5Click},
    {.kind = Kind::Label, .name = "Label76", .parent = "TabSheet3", .rect = {424, 120, 82, 19}, .text = "Цена за 1 кг", .font = {"Comic Sans MS", 13, fsBold, clWindowText}, .visible = false},

    // Page 4, "Лагман из курицы "
    {.kind = Kind::TabSheet, .name = "TabSheet4", .parent = "PageControl1", .text = "Лагман из курицы ", .font = Page4Font, .onMouseMove = &TForm2::TabSheet4MouseMove, .onEscape = &TForm2::TabSheet4MouseMove},
    {.kind = Kind::Label, .name = "Label50", .parent = "TabSheet4", .rect = {176, 16, 269, 43},   .text = "Лагман из курицы ", .font = {"Monotype Corsiva", 35, fsBold | fsItalic, clNavy}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label73", .parent = "TabSheet4", .rect = {128, 80, 129, 24},   .text = "Ингредиенты", .font = P4, .options = Transparent},
    {.kind = Kind::Image, .name = "Image6",  .parent = "TabSheet4", .rect = {616, -40, 489, 353}, .picture = ":/Unit2/Image6.jpg", .labels = {"Label50"}},
    {.kind = Kind::Label, .name = "Label51", .parent = "TabSheet4", .rect = {16, 128, 0, 0},  .text = "Курица", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label52", .parent = "TabSheet4", .rect = {408, 128, 0, 0}, .text = "800 г", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label53", .parent = "TabSheet4", .rect = {16, 152, 0, 0},  .text = "Макароны \"Гнезда\" ", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label54", .parent = "TabSheet4", .rect = {408, 152, 0, 0}, .text = "250 г", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label55", .parent = "TabSheet4", .rect = {16, 176, 0, 0},  .text = "Лук", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label56", .parent = "TabSheet4", .rect = {408, 176, 0, 0}, .text = "2 шт.", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label57", .parent = "TabSheet4", .rect = {16, 200, 0, 0},  .text = "Помидор", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label58", .parent = "TabSheet4", .rect = {408, 200, 0, 0}, .text = "2 шт.", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label59", .parent = "TabSheet4", .rect = {16, 224, 0, 0},  .text = "Морковь", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label60", .parent = "TabSheet4", .rect = {408, 224, 0, 0}, .text = "2 шт", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label61", .parent = "TabSheet4", .rect = {16, 248, 0, 0},  .text = "Аджика", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label62", .parent = "TabSheet4", .rect = {408, 248, 0, 0}, .text = "1 ч.л.", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label63", .parent = "TabSheet4", .rect = {16, 272, 0, 0},  .text = "Томатная паста ", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label64", .parent = "TabSheet4", .rect = {400, 272, 0, 0}, .text = "2 ст.л.", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label65", .parent = "TabSheet4", .rect = {16, 296, 0, 0},  .text = "Оливковое масло ", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label66", .parent = "TabSheet4", .rect = {400, 296, 0, 0}, .text = "2 ст.л", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label67", .parent = "TabSheet4", .rect = {16, 320, 0, 0},  .text = "Красный и черный молотый перец ", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label68", .parent = "TabSheet4", .rect = {400, 320, 0, 0}, .text = "0,5 ч.л.", .font = P4, .options = Transparent},
    {.kind = Kind::Label, .name = "Label69", .parent = "TabSheet4", .rect = {16, 352, 0, 0},  .text = "Соль", .font = P4, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit22",  .parent = "TabSheet4", .rect = {472, 128, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 2, .labels = {"Label51", "Label52"}, .onMouseMove = &TForm2::Edit22MouseMove, .onEnter = &TForm2::Edit22MouseMove},
    {.kind = Kind::Edit,  .name = "Edit23",  .parent = "TabSheet4", .rect = {472, 152, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 3, .labels = {"Label53", "Label54"}},
    {.kind = Kind::Edit,  .name = "Edit24",  .parent = "TabSheet4", .rect = {472, 176, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 4, .labels = {"Label55", "Label56"}},
    {.kind = Kind::Edit,  .name = "Edit25",  .parent = "TabSheet4", .rect = {472, 200, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 5, .labels = {"Label57", "Label58"}},
    {.kind = Kind::Edit,  .name = "Edit26",  .parent = "TabSheet4", .rect = {472, 224, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 6, .labels = {"Label59", "Label60"}},
    {.kind = Kind::Edit,  .name = "Edit27",  .parent = "TabSheet4", .rect = {472, 248, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 7, .labels = {"Label61", "Label62"}},
    {.kind = Kind::Edit,  .name = "Edit28",  .parent = "TabSheet4", .rect = {472, 272, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 8, .labels = {"Label63", "Label64"}},
    {.kind = Kind::Edit,  .name = "Edit29",  .parent = "TabSheet4", .rect = {472, 296, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 9, .labels = {"Label65", "Label66"}},
    {.kind = Kind::Edit,  .name = "Edit30",  .parent = "TabSheet4", .rect = {472, 320, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 10, .labels = {"Label67", "Label68"}},
    {.kind = Kind::Edit,  .name = "Edit31",  .parent = "TabSheet4", .rect = {472, 344, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 12, .labels = {"Label69"}},
    {.kind = Kind::Label, .name = "Label70", .parent = "TabSheet4", .rect = {392, 392, 74, 24},  .text = "Порций", .font = P4, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit32",  .parent = "TabSheet4", .rect = {472, 392, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 13, .labels = {"Label70"}},
    {.kind = Kind::BitBtn, .name = "BitBtn4", .parent = "TabSheet4", .rect = {472, 424, 121, 33}, .text = "Рассчитать", .font = P4, .tabOrder = 11, .onClick = &TForm2::BitBtn4Click},
    {.kind = Kind::Label, .name = "Label72", .parent = "TabSheet4", .rect = {248, 464, 210, 24}, .text = "Требующийся бюджет", .font = P4, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit33",  .parent = "TabSheet4", .rect = {472, 456, 121, 30}, .text = "0", .font = P4Field, .tabOrder = 14, .labels = {"Label72"}},
    {.kind = Kind::Button, .name = "Button1", .parent = "TabSheet4", .rect = {472, 496, 121, 33}, .text = "<< Меню", .font = P4, .tabOrder = 1, .onClick = &TForm2::Button1Click},
    {.kind = Kind::Memo,  .name = "Memo4",   .parent = "TabSheet4", .rect = {616, 304, 489, 273}, .text = Memo4Text, .font = {"Times New Roman", 19, fsBold, clWhite}, .color = rgb(0x613D30), .tabOrder = 0, .options = ScrollBoth},
    {.kind = Kind::Button, .name = "Button8", .parent = "TabSheet4", .rect = {776, 384, 153, 41}, .text = "Приготовление", .font = {"Arial", 16, fsBold, clGray}, .tabOrder = 15, .onClick = &TForm2::Button8Click},
    {.kind = Kind::Label, .name = "Label77", .parent = "TabSheet4", .rect = {488, 96, 85, 17}, .text = "Цена за 1 кг", .font = {"Times New Roman", 15, fsBold, clRed}, .visible = false, .options = Transparent},
    // clang-format on
};

// Page 1.
const DishFormula Page1 = {
    .terms = {{"Edit1", 0.3L}, {"Edit2", 0.5L}, {"Edit3", 0.15L}, {"Edit4", 0.1L}, {"Edit5", 0.02L}},
    .portions = "Edit6",
    .budget = "Edit7",
};

// Page 2.
const DishFormula Page2 = {
    .terms = {{"Edit8", 0.5L},
              {"Edit9", 0.3L},
              {"Edit10", 0.25L},
              {"Edit11", 0.7L},
              {"Edit12", 0.15L},
              {"Edit13", 0.15L}},
    .portions = "Edit14",
    .budget = "Edit15",
};

// Page 3.
const DishFormula Page3 = {
    .terms = {{"Edit16", 0.85L}, {"Edit17", 0.1L}, {"Edit18", 0.15L}, {"Edit19", 0.1L}},
    .portions = "Edit20",
    .budget = "Edit21",
};

// Page 4: the fields are read top down but added in their own order; the pasta line counts 0.025.
const DishFormula Page4 = {
    .readOrder = {"Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30",
                  "Edit31"},
    .terms = {{"Edit22", 0.8L},
              {"Edit23", 0.025L},
              {"Edit24", 0.2L},
              {"Edit25", 0.2L},
              {"Edit26", 0.2L},
              {"Edit31", 0.005L},
              {"Edit28", 0.05L},
              {"Edit27", 0.02L},
              {"Edit30", 0.003L},
              {"Edit29", 0.005L}},
    .portions = "Edit32",
    .budget = "Edit33",
};

} // namespace

// The four dish pages, in the order of their tabs.
const std::array<DishPage, 4> TForm2::Pages = {{
    // clang-format off
    {.sheet = "TabSheet1", .calculate = "BitBtn1", .back = "Button2", .preparation = "Memo2", .preparationButton = "Button7", .hintField = "Edit1", .hint = "Label74", .formula = Page1},
    {.sheet = "TabSheet2", .calculate = "BitBtn2", .back = "Button3", .preparation = "Memo1", .preparationButton = "Button6", .hintField = "Edit8", .hint = "Label75", .formula = Page2},
    {.sheet = "TabSheet3", .calculate = "BitBtn3", .back = "Button4", .preparation = "Memo3", .preparationButton = "Button5", .hintField = "Edit16", .hint = "Label76", .formula = Page3},
    {.sheet = "TabSheet4", .calculate = "BitBtn4", .back = "Button1", .preparation = "Memo4", .preparationButton = "Button8", .hintField = "Edit22", .hint = "Label77", .formula = Page4},
    // clang-format on
}};

// The base class receives the screen's own pointer together with the window description and the
// control table, and it runs before the members that TForm2 itself declares are initialised and
// before this body. During that stage virtual calls do not reach overrides in TForm2, so work that
// needs the finished controls belongs in the body. Nothing is set here about quitting when the
// last window closes; that attribute is the main screen's alone. Should the body throw, the base
// part is destroyed but the destructor of TForm2 does not run.
TForm2::TForm2() : TForm(this, Window, Layout) {
    // Has to follow the base constructor, because Pages refers by name to controls that come from
    // Layout. Each entry ties a sheet to its buttons, memo, hint and formula. On page 1, prices of
    // 400, 600, 40, 90 and 250 per kilogram, weighted by 0.3, 0.5, 0.15, 0.1 and 0.02, give 120 +
    // 300 + 6 + 9 + 5 = 440; the portions come from Edit6 and the budget goes to Edit7. The
    // formulas are defined ahead of Pages so that they are initialised before its entries use
    // them.
    preparePages(*this, Pages);
}

// The way out of this screen, with the menu as its fixed destination: whichever dish page is open,
// the same screen comes next, so the method takes no argument and does not look at the current
// tab. It deals with navigation alone. Prices, portions and the budget are neither cleared nor
// stored here, so if the fields should start again from 0 on a later visit, that would have to be
// added as a separate step.
void TForm2::backToMenu() {
    // The screen to show comes first and the one being left second, the same order the main screen
    // uses with showThenHide. Form9 is a global handle and not a plain object, so it is
    // dereferenced at the moment of the call; keeping the reference for later use would tie this
    // screen to one particular instance of the menu. The main screen opens that same menu through
    // the same handle, so both routes lead to one shared screen.
    goBack(*Form9, *this);
}

} // namespace vk
