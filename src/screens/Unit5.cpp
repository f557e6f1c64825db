// The desserts screen: four dish pages, each a cost calculator; layout and handlers.
#include "screens/Unit5.h"

#include "screens/Unit9.h"

namespace vk {

// Describes a form as constant tables and hands them to the code that builds and runs it. Layout
// gives each control its parent, place, font and event handlers, the DishFormula tables pair price
// fields with factors, and Pages joins one sheet, its buttons, preparation memo and hint to its
// formula. A typed price thus goes from an edit box through the formula of its page to the budget
// field. The tables refer to each other by control names held as strings, so a renamed control
// must be changed in every table that mentions it; the compiler cannot notice a mismatch. The
// constructor hands over Layout first and Pages second.
ScreenHandle<TForm5> Form5;

namespace {

// Bounds are left, top, width and height, the same order as the rectangles in Layout. The width of
// 1036 matters when a control is moved: the edit boxes and buttons end at x = 993 at the furthest
// (Edit25 starts at 872 and is 121 wide), which leaves them inside the window even after the page
// control's own offset of 8. The hint labels start further right, from 1016 on. Designated
// initialisers must follow the order in which the members are declared, here and in the tables
// below, and a member that is left out takes its default value.
const WindowLayout Window = {
    .caption = "Десерт", .bounds = {-2, 74, 1036, 607}, .centred = true, .color = clInfoText};

// The page control's font: the tab captions, and the page font of pages 1, 2 and 4.
constexpr TFont PagesFont = {"MS Sans Serif", 11, fsRegular, clNavy};
// Page 1: blue labels, either on the page's background or on black ones; a few in black.
constexpr TFont C19 = {"Comic Sans MS", 19, fsBold, clBlue};
// Differs from C19 in colour alone, so black and blue captions have the same letter size and can
// share a row. The labels that use it are Label15, Label18, Label21, Label24, Label25 and Label26,
// and each of them is Transparent. That pairing has to stay: many of the blue labels are given
// .color = clBlack as their background, and black text on such a box could not be read. A label
// switched from C19 to this font therefore needs its .color removed and the Transparent option set
// in the same edit.
constexpr TFont C19Black = {"Comic Sans MS", 19, fsBold, clBlack};
// Used by BitBtn1 and Button2, the two buttons in the column of price fields. They name a font
// because a control without one takes the page font, which on this page is the same typeface at
// size 11, regular. The edit boxes of page 1 do just that, so a change to PagesFont alters the
// fields but leaves these two buttons as they are. Button1, which lies on the memo, is not covered
// either: it has its own Tahoma entry in Layout, and a new button style has to be set there as
// well.
constexpr TFont P1Button = {"MS Sans Serif", 13, fsBold, clNavy};
// Page 2: red labels.
constexpr TFont T24 = {"Tahoma", 24, fsBold, clRed};
// The smaller size is for BitBtn2 and Button4, while the ingredient labels use T24. The reason to
// keep two sizes is the height of the buttons: a T24 label with a fixed size, such as Label51, is
// 29 high, but BitBtn2 is 25 high. The line height grows with the font size, so size 19 needs
// about 29 * 19 / 24, or 23, and fits. Anyone who enlarges this font must make BitBtn2 taller too,
// and Edit24 begins at y = 448, only 7 below the button's lower edge at 416 + 25 = 441.
constexpr TFont T19 = {"Tahoma", 19, fsBold, clRed};
// Page 3: its own page font, and the labels and fields in navy.
constexpr TFont Page3Font = {"Times New Roman", 16, fsBold, clNavy};
// Serves the labels, the edit boxes and BitBtn3, so changing its size moves the whole price table.
// Labels with a fixed height, such as Label53, are 24 high, which equals the distance between two
// rows. The edit boxes are 32 high on the same 24 step: Edit25 covers y = 72 to 104, while Edit26
// starts at 96 and hides its lowest 8 units. A larger font would need a larger step as well as
// taller boxes. Button5, Button6 and Label92 name no font and therefore follow Page3Font at size
// 16 instead.
constexpr TFont R21 = {"Times New Roman", 21, fsBold, clNavy};
// Page 4: green labels and fields.
constexpr TFont G24 = {"Times New Roman", 24, fsBold, clGreen};

// Preparation texts, one line of the memo per line here.
const char* const Memo1Text = "Вместо маленьких формочек можно взять одну большую форму.\n"
                              "Из этого количества продуктов получается 6 маффинов.\n"
                              "Сливочный маргарин заранее достать из холодильника, чтобы он размягчился.\n"
                              "Растереть маргарин с сахаром и ванильным сахаром до пышной светлой массы.\n"
                              "По одному вбить яйца, каждый раз хорошо перемешивая.\n"
                              "Влить кефир (или положить сметану) и перемешать.\n"
                              "Добавить разрыхлитель и понемногу всыпать просеянную муку.\n"
                              "Замесить однородное тесто, по густоте как густая сметана.\n"
                              "Разделить тесто на две равные части.\n"
                              "В одну часть всыпать 2 ст.л. какао и тщательно перемешать.\n"
                              "Вторую часть оставить светлой.\n"
                              "Духовку разогреть до 180 градусов.\n"
                              "Формочки смазать маслом или вложить в них бумажные капсулы.\n"
                              "В центр каждой формочки положить ложку тёмного теста,\n"
                              "на него, точно в центр, ложку светлого теста.\n"
                              "Так чередовать тёмное и светлое тесто, не размешивая его.\n"
                              "Заполнять формочки на две трети: маффины поднимутся.\n"
                              "Выпекать 25-30 минут при 180 градусах.\n"
                              "Готовность проверить деревянной шпажкой: она должна выйти сухой.\n"
                              "Готовые маффины немного остудить в формочках и вынуть.\n"
                              "Для глазури растопить сливочное масло на слабом огне.\n"
                              "Добавить сахар, какао и молоко.\n"
                              "Помешивая, прогреть до растворения сахара, не доводя до кипения.\n"
                              "Глазурь должна стать гладкой и блестящей.\n"
                              "Дать глазури немного остыть.\n"
                              "Полить глазурью полностью остывшие маффины.\n"
                              "Оставить на 15-20 минут, чтобы глазурь застыла.\n"
                              "Приятного аппетита!\n"
                              "\n"
                              "";

// The pieces are adjacent string literals, which the compiler joins into a single string, so there
// must be no comma between them. The \n at the end of a piece is what starts a new line in the
// memo; if one is forgotten, two steps run together without even a space. Some sentences are split
// over two pieces, such as the one about thawing the cherries, and keep that break at any width,
// while Memo2 also has WordWrap and folds longer lines at its own 441 units. Memo2 shows this text
// in white, which is readable only because the entry also sets a dark background colour.
const char* const Memo2Text = "Нежный, сочный и ароматный пирог, перед которым не устоит никто!\n"
                              "Вместо компота можно взять замороженную вишню: разморозить её\n"
                              "и положить вместе с выделившимся соком.\n"
                              "Бисквит.\n"
                              "Яйца взбить с сахаром миксером 5-7 минут до пышной светлой массы.\n"
                              "Аккуратно вмешать просеянную муку, помешивая снизу вверх.\n"
                              "Форму диаметром 26 см смазать маслом.\n"
                              "Выложить тесто в форму и разровнять.\n"
                              "Выпекать при 180 градусах 20-25 минут.\n"
                              "Готовность проверить деревянной шпажкой.\n"
                              "Бисквит остудить и вынуть из формы.\n"
                              "Компот процедить, ягоды отложить.\n"
                              "Пропитать бисквит компотом.\n"
                              "Из вишни вынуть косточки.\n"
                              "Выложить вишню ровным слоем на бисквит.\n"
                              "Крем.\n"
                              "Охлаждённые сливки взбить до устойчивых пиков.\n"
                              "Продолжая взбивать, понемногу всыпать сахар.\n"
                              "Добавить маскарпоне и перемешать до однородности.\n"
                              "Выложить крем на вишню и разровнять.\n"
                              "Шоколад натереть на мелкой тёрке.\n"
                              "Посыпать пирог тёртым шоколадом.\n"
                              "Убрать пирог в холодильник на 3-4 часа.\n"
                              "Подавать охлаждённым.\n"
                              "";

// The last piece has no \n, unlike those before it, so a step added at the end needs a \n put on
// the present last line first, or the two will be joined. The text uses sugar twice, once with the
// butter for the crumb and once with the egg whites for the filling. The price table follows this
// split: Edit26 and Edit32 are separate sugar fields, each labelled half a glass and each with the
// factor 0.005 in Page3. If the recipe is changed to use sugar once, the labels, the fields and
// the formula have to change along with it.
const char* const Memo3Text = "Сливочное масло заранее достать из холодильника, чтобы оно размягчилось.\n"
                              "Растереть масло с сахаром.\n"
                              "Муку просеять и смешать с разрыхлителем.\n"
                              "Всыпать муку к маслу и растереть руками в крошку.\n"
                              "Для начинки творог размять вилкой или протереть через сито.\n"
                              "Добавить к творогу сметану.\n"
                              "Яйца разделить на белки и желтки.\n"
                              "Желтки добавить в творог и хорошо перемешать.\n"
                              "Белки взбить с сахаром и ванильным сахаром в крепкую пену.\n"
                              "Осторожно вмешать белки в творожную массу.\n"
                              "Духовку разогреть до 180 °С.\n"
                              "Форму смазать маслом.\n"
                              "Две трети крошки высыпать в форму и слегка примять.\n"
                              "Выложить на крошку творожную начинку и разровнять.\n"
                              "Сверху посыпать оставшейся крошкой.\n"
                              "Выпекать при 180 °С примерно 25-30 минут до золотистого цвета.\n"
                              "Готовому пирогу дать остыть в форме.\n"
                              "Нарезать на порционные куски и подавать.";

// The steps name the same six ingredients that have price fields on this page: eggs, butter or
// margarine, sugar, vanilla sugar, flour and raisins, in Edit36 to Edit41. Nothing links the text
// to those fields, so a changed ingredient has to be edited here, in the labels of Layout and in
// the factors of Page4. The sentence about rubbing the butter with sugar is broken by a \n in the
// middle; that break is fixed, and WordWrap may add more, because Memo4 is only 417 wide. The
// opening remark about nuts or candied fruit has no price field of its own.
const char* const Memo4Text = "Вместо изюма можно положить орехи или цукаты.\n"
                              "Изюм промыть, залить горячей водой на 10 минут и обсушить.\n"
                              "Размягчённое сливочное масло или маргарин растереть\n"
                              "с сахаром и ванильным сахаром до пышности.\n"
                              "По одному добавить яйца, каждый раз перемешивая.\n"
                              "Всыпать изюм и перемешать.\n"
                              "Понемногу добавить просеянную муку и замесить мягкое тесто.\n"
                              "Противень смазать маслом или застелить бумагой для выпечки.\n"
                              "Смочить руки холодной водой.\n"
                              "Выложить тесто на противень и разровнять руками слоем около 1 см.\n"
                              "Духовку разогреть до 180 градусов.\n"
                              "Выпекать 15-20 минут до золотистого цвета.\n"
                              "Горячий пласт нарезать на квадраты или прямоугольники.\n"
                              "Остудить печенье на противне.\n"
                              "Подавать к чаю или молоку.\n"
                              "";

// Within a page, edit boxes, buttons and memos that come later are drawn above earlier ones:
// each preparation button follows its text, and overlapping price fields go top to bottom.
const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {8, 8, 1113, 561}, .font = PagesFont},

    // Page 1, "Маффины \"Зебра\""
    {.kind = Kind::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .text = "Маффины \"Зебра\"", .onMouseMove = &TForm5::TabSheet1MouseMove, .onEscape = &TForm5::TabSheet1MouseMove},
    {.kind = Kind::Image, .name = "Image1",  .parent = "TabSheet1", .rect = {16, 8, 441, 305}, .picture = ":/Unit5/Image1.jpg", .labels = {"Label1"}},
    {.kind = Kind::Label, .name = "Label1",  .parent = "TabSheet1", .rect = {704, 0, 228, 33},  .text = "Маффины \"Зебра\"", .font = {"Tahoma", 27, fsRegular, clRed}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label2",  .parent = "TabSheet1", .rect = {472, 32, 124, 27}, .text = "Ингредиенты", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label3",  .parent = "TabSheet1", .rect = {624, 56, 0, 0},  .text = "Сахар", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label4",  .parent = "TabSheet1", .rect = {704, 56, 0, 0},  .text = "150 г", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label5",  .parent = "TabSheet1", .rect = {464, 80, 0, 0},  .text = "Сливочного маргарина", .font = C19, .options = Transparent},
    {.kind = Kind::Label, .name = "Label7",  .parent = "TabSheet1", .rect = {496, 104, 0, 0}, .text = "Ванильного сахара", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label8",  .parent = "TabSheet1", .rect = {696, 104, 0, 0}, .text = "2 ст.л", .font = C19, .options = Transparent},
    {.kind = Kind::Label, .name = "Label11", .parent = "TabSheet1", .rect = {472, 136, 0, 0}, .text = "Кефира или сметаны", .font = C19, .options = Transparent},
    {.kind = Kind::Label, .name = "Label6",  .parent = "TabSheet1", .rect = {696, 136, 0, 0}, .text = "100 г", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label9",  .parent = "TabSheet1", .rect = {632, 168, 0, 0}, .text = "Яйцо", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label10", .parent = "TabSheet1", .rect = {704, 168, 0, 0}, .text = "2 шт", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label13", .parent = "TabSheet1", .rect = {624, 192, 0, 0}, .text = "Какао", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label12", .parent = "TabSheet1", .rect = {704, 192, 0, 0}, .text = "200 мл", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label15", .parent = "TabSheet1", .rect = {496, 200, 0, 0}, .text = "Мука", .font = C19Black, .options = Transparent},
    {.kind = Kind::Label, .name = "Label17", .parent = "TabSheet1", .rect = {552, 224, 0, 0}, .text = "Разрыхлителя", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label14", .parent = "TabSheet1", .rect = {704, 224, 0, 0}, .text = "2 ст.л", .font = C19, .options = Transparent},
    {.kind = Kind::Label, .name = "Label18", .parent = "TabSheet1", .rect = {848, 224, 0, 0}, .text = "2  ст.л", .font = C19Black, .options = Transparent},
    {.kind = Kind::Label, .name = "Label19", .parent = "TabSheet1", .rect = {616, 256, 0, 0}, .text = "Глазурь", .font = C19, .options = Transparent},
    {.kind = Kind::Label, .name = "Label16", .parent = "TabSheet1", .rect = {704, 256, 0, 0}, .text = "200-250 г", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label21", .parent = "TabSheet1", .rect = {848, 280, 0, 0}, .text = "50 г", .font = C19Black, .options = Transparent},
    {.kind = Kind::Label, .name = "Label20", .parent = "TabSheet1", .rect = {512, 288, 0, 0}, .text = "Сливочного масла", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label23", .parent = "TabSheet1", .rect = {704, 288, 0, 0}, .text = "3 ст.л", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label24", .parent = "TabSheet1", .rect = {544, 320, 0, 0}, .text = "Сахар", .font = C19Black, .options = Transparent},
    {.kind = Kind::Label, .name = "Label22", .parent = "TabSheet1", .rect = {616, 320, 0, 0}, .text = "Молока", .font = C19, .options = Transparent},
    {.kind = Kind::Label, .name = "Label27", .parent = "TabSheet1", .rect = {704, 320, 0, 0}, .text = "3 ст.л", .font = C19, .color = clBlack},
    {.kind = Kind::Label, .name = "Label25", .parent = "TabSheet1", .rect = {848, 328, 0, 0}, .text = "3 ст.л", .font = C19Black, .options = Transparent},
    {.kind = Kind::Label, .name = "Label26", .parent = "TabSheet1", .rect = {544, 344, 0, 0}, .text = "Какао", .font = C19Black, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit1",   .parent = "TabSheet1", .rect = {816, 56, 121, 21},  .text = "0", .tabOrder = 4, .labels = {"Label3", "Label4"}, .onMouseMove = &TForm5::Edit1MouseMove, .onEnter = &TForm5::Edit1MouseMove},
    {.kind = Kind::Edit,  .name = "Edit2",   .parent = "TabSheet1", .rect = {816, 80, 121, 21},  .text = "0", .tabOrder = 5, .labels = {"Label5"}},
    {.kind = Kind::Edit,  .name = "Edit3",   .parent = "TabSheet1", .rect = {816, 104, 121, 21}, .text = "0", .tabOrder = 6, .labels = {"Label7", "Label8"}},
    {.kind = Kind::Edit,  .name = "Edit4",   .parent = "TabSheet1", .rect = {816, 128, 121, 21}, .text = "0", .tabOrder = 7, .labels = {"Label11", "Label6"}},
    {.kind = Kind::Edit,  .name = "Edit5",   .parent = "TabSheet1", .rect = {816, 152, 121, 21}, .text = "0", .tabOrder = 8, .labels = {"Label11", "Label6"}},
    {.kind = Kind::Edit,  .name = "Edit6",   .parent = "TabSheet1", .rect = {816, 176, 121, 21}, .text = "0", .tabOrder = 9, .labels = {"Label9", "Label10"}},
    {.kind = Kind::Edit,  .name = "Edit7",   .parent = "TabSheet1", .rect = {816, 200, 121, 21}, .text = "0", .tabOrder = 10, .labels = {"Label15"}},
    {.kind = Kind::Edit,  .name = "Edit8",   .parent = "TabSheet1", .rect = {816, 224, 121, 21}, .text = "0", .tabOrder = 11, .labels = {"Label17", "Label14"}},
    {.kind = Kind::Edit,  .name = "Edit9",   .parent = "TabSheet1", .rect = {816, 248, 121, 21}, .text = "0", .tabOrder = 12, .labels = {"Label19", "Label16"}},
    {.kind = Kind::Edit,  .name = "Edit10",  .parent = "TabSheet1", .rect = {816, 272, 121, 21}, .text = "0", .tabOrder = 13, .labels = {"Label19", "Label16"}},
    {.kind = Kind::Edit,  .name = "Edit11",  .parent = "TabSheet1", .rect = {816, 296, 121, 21}, .text = "0", .tabOrder = 14, .labels = {"Label20", "Label23"}},
    {.kind = Kind::Edit,  .name = "Edit12",  .parent = "TabSheet1", .rect = {816, 320, 121, 21}, .text = "0", .tabOrder = 15, .labels = {"Label24", "Label22", "Label27"}},
    {.kind = Kind::Label, .name = "Label28", .parent = "TabSheet1", .rect = {704, 368, 74, 27},  .text = "Порций", .font = C19, .color = clBlack},
    {.kind = Kind::Edit,  .name = "Edit13",  .parent = "TabSheet1", .rect = {816, 368, 121, 21}, .text = "0", .tabOrder = 16, .labels = {"Label28"}},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .parent = "TabSheet1", .rect = {816, 392, 121, 33}, .text = "Рассчитать", .font = P1Button, .tabOrder = 3, .onClick = &TForm5::BitBtn1Click},
    {.kind = Kind::Label, .name = "Label29", .parent = "TabSheet1", .rect = {584, 432, 218, 27}, .text = "Требующийся бюджет ", .font = C19, .color = clBlack},
    {.kind = Kind::Edit,  .name = "Edit14",  .parent = "TabSheet1", .rect = {816, 432, 121, 21}, .text = "0", .tabOrder = 17, .labels = {"Label29"}},
    {.kind = Kind::Button, .name = "Button2", .parent = "TabSheet1", .rect = {816, 456, 121, 33}, .text = "<< Меню", .font = P1Button, .tabOrder = 2, .onClick = &TForm5::Button2Click},
    {.kind = Kind::Label, .name = "Label94", .parent = "TabSheet1", .rect = {1016, 40, 48, 13}, .text = "Cумма кг", .visible = false, .options = Transparent},
    {.kind = Kind::Memo,  .name = "Memo1",   .parent = "TabSheet1", .rect = {16, 296, 441, 249}, .text = Memo1Text, .font = {"Arial", 19, fsRegular, clBlack}, .color = rgb(0xFFFF64), .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button1", .parent = "TabSheet1", .rect = {160, 368, 129, 33}, .text = "Приготовление", .font = {"Tahoma", 13, fsBold, clNavy}, .tabOrder = 1, .onClick = &TForm5::Button1Click},

    // Page 2, "Вишневый пирог \"Наслаждение\""
    {.kind = Kind::TabSheet, .name = "TabSheet2", .parent = "PageControl1", .text = "Вишневый пирог \"Наслаждение\"", .onMouseMove = &TForm5::TabSheet2MouseMove, .onEscape = &TForm5::TabSheet2MouseMove},
    {.kind = Kind::Image, .name = "Image2",  .parent = "TabSheet2", .rect = {0, 8, 441, 329}, .picture = ":/Unit5/Image2.bmp", .labels = {"Label31"}},
    {.kind = Kind::Label, .name = "Label31", .parent = "TabSheet2", .rect = {496, 8, 444, 43},  .text = "Вишневый пирог \"Наслаждение\"", .font = {"Monotype Corsiva", 35, fsBold | fsItalic, clFuchsia}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label30", .parent = "TabSheet2", .rect = {520, 32, 0, 0},    .text = "", .options = Transparent},
    {.kind = Kind::Label, .name = "Label32", .parent = "TabSheet2", .rect = {576, 48, 171, 29}, .text = "Ингредиенты", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label33", .parent = "TabSheet2", .rect = {472, 88, 0, 0},  .text = "Яйцо", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label34", .parent = "TabSheet2", .rect = {752, 88, 0, 0},  .text = "3 дана", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label35", .parent = "TabSheet2", .rect = {472, 112, 0, 0}, .text = "Сахар", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label36", .parent = "TabSheet2", .rect = {760, 112, 0, 0}, .text = "250 г", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label37", .parent = "TabSheet2", .rect = {472, 136, 0, 0}, .text = "Мука", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label38", .parent = "TabSheet2", .rect = {760, 136, 0, 0}, .text = "150 г", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label39", .parent = "TabSheet2", .rect = {472, 160, 0, 0}, .text = "Крем", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label41", .parent = "TabSheet2", .rect = {472, 192, 0, 0}, .text = "Сливок 33-35%", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label42", .parent = "TabSheet2", .rect = {760, 192, 0, 0}, .text = "250 г", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label43", .parent = "TabSheet2", .rect = {472, 216, 0, 0}, .text = "Сыра маскарпоне", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label44", .parent = "TabSheet2", .rect = {760, 216, 0, 0}, .text = "250 г", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label45", .parent = "TabSheet2", .rect = {472, 240, 0, 0}, .text = "Сахар", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label46", .parent = "TabSheet2", .rect = {760, 240, 0, 0}, .text = "150 г", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label47", .parent = "TabSheet2", .rect = {464, 272, 0, 0}, .text = "Шоколад", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label48", .parent = "TabSheet2", .rect = {752, 280, 0, 0}, .text = "100 г", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label49", .parent = "TabSheet2", .rect = {464, 304, 0, 0}, .text = "Компот из вишни или черешни", .font = T24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label50", .parent = "TabSheet2", .rect = {752, 336, 0, 0}, .text = "500 г", .font = T24, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit15",  .parent = "TabSheet2", .rect = {848, 88, 121, 21},  .text = "0", .tabOrder = 1, .labels = {"Label33", "Label34"}, .onMouseMove = &TForm5::Edit15MouseMove, .onEnter = &TForm5::Edit15MouseMove},
    {.kind = Kind::Edit,  .name = "Edit16",  .parent = "TabSheet2", .rect = {848, 112, 121, 21}, .text = "0", .tabOrder = 2, .labels = {"Label35", "Label36"}},
    {.kind = Kind::Edit,  .name = "Edit17",  .parent = "TabSheet2", .rect = {848, 136, 121, 21}, .text = "0", .tabOrder = 3, .labels = {"Label37", "Label38"}},
    {.kind = Kind::Edit,  .name = "Edit18",  .parent = "TabSheet2", .rect = {848, 192, 121, 21}, .text = "0", .tabOrder = 4, .labels = {"Label41", "Label42"}},
    {.kind = Kind::Edit,  .name = "Edit19",  .parent = "TabSheet2", .rect = {848, 216, 121, 21}, .text = "0", .tabOrder = 5, .labels = {"Label43", "Label44"}},
    {.kind = Kind::Edit,  .name = "Edit20",  .parent = "TabSheet2", .rect = {848, 240, 121, 21}, .text = "0", .tabOrder = 6, .labels = {"Label45", "Label46"}},
    {.kind = Kind::Edit,  .name = "Edit21",  .parent = "TabSheet2", .rect = {848, 280, 121, 21}, .text = "0", .tabOrder = 7, .labels = {"Label47", "Label48"}},
    {.kind = Kind::Edit,  .name = "Edit22",  .parent = "TabSheet2", .rect = {848, 336, 121, 21}, .text = "0", .tabOrder = 8, .labels = {"Label49", "Label50"}},
    {.kind = Kind::Label, .name = "Label51", .parent = "TabSheet2", .rect = {728, 376, 96, 29},  .text = "Порций", .font = T24, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit23",  .parent = "TabSheet2", .rect = {848, 384, 121, 21}, .text = "0", .tabOrder = 9, .labels = {"Label51"}},
    {.kind = Kind::BitBtn, .name = "BitBtn2", .parent = "TabSheet2", .rect = {848, 416, 121, 25}, .text = "Рассчитать", .font = T19, .tabOrder = 13, .onClick = &TForm5::BitBtn2Click},
    {.kind = Kind::Label, .name = "Label52", .parent = "TabSheet2", .rect = {536, 440, 292, 29}, .text = "Требующийся бюджет ", .font = T24, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit24",  .parent = "TabSheet2", .rect = {848, 448, 121, 21}, .text = "0", .tabOrder = 10, .labels = {"Label52"}},
    {.kind = Kind::Button, .name = "Button4", .parent = "TabSheet2", .rect = {848, 480, 121, 33}, .text = "<< Меню", .font = T19, .tabOrder = 12, .onClick = &TForm5::Button4Click},
    {.kind = Kind::Label, .name = "Label93", .parent = "TabSheet2", .rect = {1048, 64, 48, 13}, .text = "Сумма кг", .options = Transparent},
    {.kind = Kind::Memo,  .name = "Memo2",   .parent = "TabSheet2", .rect = {0, 312, 441, 225}, .text = Memo2Text, .font = {"KZ Taurus", 16, fsRegular, clWhite}, .color = rgb(0x804040), .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button3", .parent = "TabSheet2", .rect = {144, 384, 129, 25}, .text = "Приготовление", .font = {"MS Sans Serif", 13, fsBold, clWindowText}, .tabOrder = 11, .onClick = &TForm5::Button3Click},

    // Page 3, "Творожный пирог "
    {.kind = Kind::TabSheet, .name = "TabSheet3", .parent = "PageControl1", .text = "Творожный пирог ", .font = Page3Font, .onMouseMove = &TForm5::TabSheet3MouseMove, .onEscape = &TForm5::TabSheet3MouseMove},
    {.kind = Kind::Image, .name = "Image3",  .parent = "TabSheet3", .rect = {8, 8, 449, 313}, .picture = ":/Unit5/Image3.jpg", .labels = {"Label40"}},
    {.kind = Kind::Label, .name = "Label40", .parent = "TabSheet3", .rect = {744, 16, 205, 26}, .text = "Творожный пирог ", .font = {"Times New Roman", 24, fsBold, clNavy}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label53", .parent = "TabSheet3", .rect = {496, 40, 129, 24}, .text = "Ингредиенты", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label68", .parent = "TabSheet3", .rect = {472, 80, 0, 0},  .text = "Мука", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label69", .parent = "TabSheet3", .rect = {712, 72, 0, 0},  .text = "150-160 г", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label70", .parent = "TabSheet3", .rect = {472, 104, 0, 0}, .text = "Сахар", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label71", .parent = "TabSheet3", .rect = {712, 96, 0, 0},  .text = "0,5 стакана", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label72", .parent = "TabSheet3", .rect = {472, 128, 0, 0}, .text = "Сливочное масло ", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label73", .parent = "TabSheet3", .rect = {712, 120, 0, 0}, .text = "110-125 г", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label74", .parent = "TabSheet3", .rect = {472, 152, 0, 0}, .text = "Разрыхлитель", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label75", .parent = "TabSheet3", .rect = {696, 144, 0, 0}, .text = "1 чайная ложка", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label76", .parent = "TabSheet3", .rect = {464, 176, 0, 0}, .text = "Для творожной начинки ", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label77", .parent = "TabSheet3", .rect = {472, 208, 0, 0}, .text = "Творог", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label78", .parent = "TabSheet3", .rect = {712, 200, 0, 0}, .text = "400-450 г", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label79", .parent = "TabSheet3", .rect = {472, 232, 0, 0}, .text = "Сметана", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label80", .parent = "TabSheet3", .rect = {712, 224, 0, 0}, .text = "0-75 г", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label81", .parent = "TabSheet3", .rect = {472, 256, 0, 0}, .text = "Яйцо", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label82", .parent = "TabSheet3", .rect = {712, 248, 0, 0}, .text = "3 шт", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label84", .parent = "TabSheet3", .rect = {472, 280, 0, 0}, .text = "Сахар", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label87", .parent = "TabSheet3", .rect = {712, 272, 0, 0}, .text = "0,5 стакана", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label83", .parent = "TabSheet3", .rect = {472, 304, 0, 0}, .text = "Ванильный сахар ", .font = R21, .options = Transparent},
    {.kind = Kind::Label, .name = "Label86", .parent = "TabSheet3", .rect = {704, 296, 0, 0}, .text = "1 чайная ложка", .font = R21, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit25",  .parent = "TabSheet3", .rect = {872, 72, 121, 32},  .text = "0", .font = R21, .tabOrder = 1, .labels = {"Label68", "Label69"}, .onMouseMove = &TForm5::Edit25MouseMove, .onEnter = &TForm5::Edit25MouseMove},
    {.kind = Kind::Edit,  .name = "Edit26",  .parent = "TabSheet3", .rect = {872, 96, 121, 32},  .text = "0", .font = R21, .tabOrder = 2, .labels = {"Label70", "Label71"}},
    {.kind = Kind::Edit,  .name = "Edit27",  .parent = "TabSheet3", .rect = {872, 120, 121, 32}, .text = "0", .font = R21, .tabOrder = 3, .labels = {"Label72", "Label73"}},
    {.kind = Kind::Edit,  .name = "Edit28",  .parent = "TabSheet3", .rect = {872, 144, 121, 32}, .text = "0", .font = R21, .tabOrder = 4, .labels = {"Label74", "Label75"}},
    {.kind = Kind::Edit,  .name = "Edit29",  .parent = "TabSheet3", .rect = {872, 200, 121, 32}, .text = "0", .font = R21, .tabOrder = 5, .labels = {"Label77", "Label78"}},
    {.kind = Kind::Edit,  .name = "Edit30",  .parent = "TabSheet3", .rect = {872, 224, 121, 32}, .text = "0", .font = R21, .tabOrder = 6, .labels = {"Label79", "Label80"}},
    {.kind = Kind::Edit,  .name = "Edit31",  .parent = "TabSheet3", .rect = {872, 248, 121, 32}, .text = "0", .font = R21, .tabOrder = 7, .labels = {"Label81", "Label82"}},
    {.kind = Kind::Edit,  .name = "Edit32",  .parent = "TabSheet3", .rect = {872, 272, 121, 32}, .text = "0", .font = R21, .tabOrder = 8, .labels = {"Label84", "Label87"}},
    {.kind = Kind::Edit,  .name = "Edit33",  .parent = "TabSheet3", .rect = {872, 296, 121, 32}, .text = "0", .font = R21, .tabOrder = 9, .labels = {"Label83", "Label86"}},
    {.kind = Kind::Label, .name = "Label85", .parent = "TabSheet3", .rect = {768, 352, 74, 24},  .text = "Порций", .font = R21, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit34",  .parent = "TabSheet3", .rect = {864, 344, 121, 32}, .text = "0", .font = R21, .tabOrder = 12, .labels = {"Label85"}},
    {.kind = Kind::BitBtn, .name = "BitBtn3", .parent = "TabSheet3", .rect = {864, 384, 121, 33}, .text = "Рассчитать", .font = R21, .tabOrder = 11, .onClick = &TForm5::BitBtn3Click},
    {.kind = Kind::Label, .name = "Label88", .parent = "TabSheet3", .rect = {648, 424, 215, 24}, .text = "Требующийся бюджет ", .font = R21, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit35",  .parent = "TabSheet3", .rect = {864, 424, 121, 32}, .text = "0", .font = R21, .tabOrder = 13, .labels = {"Label88"}},
    {.kind = Kind::Button, .name = "Button5", .parent = "TabSheet3", .rect = {864, 464, 121, 33}, .text = "<< Меню", .tabOrder = 10, .onClick = &TForm5::Button5Click},
    {.kind = Kind::Label, .name = "Label92", .parent = "TabSheet3", .rect = {1024, 48, 69, 19}, .text = "Сумма кг", .visible = false, .options = Transparent},
    {.kind = Kind::Memo,  .name = "Memo3",   .parent = "TabSheet3", .rect = {8, 288, 449, 241}, .text = Memo3Text, .font = Page3Font, .color = clInfoBk, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button6", .parent = "TabSheet3", .rect = {144, 352, 137, 33}, .text = "Приготовление", .tabOrder = 14, .onClick = &TForm5::Button6Click},

    // Page 4, "Печенье с изюмом"
    {.kind = Kind::TabSheet, .name = "TabSheet4", .parent = "PageControl1", .text = "Печенье с изюмом", .options = Current, .onEscape = &TForm5::Memo4MouseMove},
    {.kind = Kind::Image, .name = "Image4",  .parent = "TabSheet4", .rect = {16, 8, 417, 321}, .picture = ":/Unit5/Image4.jpg", .labels = {"Label54"}},
    {.kind = Kind::Label, .name = "Label54", .parent = "TabSheet4", .rect = {664, 16, 242, 32}, .text = "Печенье с изюмом", .font = {"Times New Roman", 29, fsBold, clGreen}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label55", .parent = "TabSheet4", .rect = {488, 64, 149, 26}, .text = "Ингредиенты", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label56", .parent = "TabSheet4", .rect = {448, 144, 0, 0}, .text = "Яйцо", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label57", .parent = "TabSheet4", .rect = {840, 144, 0, 0}, .text = "3 дана", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label58", .parent = "TabSheet4", .rect = {448, 168, 0, 0}, .text = "Сливочного масла или маргарина", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label60", .parent = "TabSheet4", .rect = {840, 168, 0, 0}, .text = "100 г", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label59", .parent = "TabSheet4", .rect = {448, 192, 0, 0}, .text = "Сахар", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label62", .parent = "TabSheet4", .rect = {840, 192, 0, 0}, .text = "100 г", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label61", .parent = "TabSheet4", .rect = {448, 216, 0, 0}, .text = "Ванильного сахара", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label63", .parent = "TabSheet4", .rect = {752, 216, 0, 0}, .text = "1-3 ас қасық", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label64", .parent = "TabSheet4", .rect = {448, 240, 0, 0}, .text = "Мука", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label65", .parent = "TabSheet4", .rect = {840, 240, 0, 0}, .text = "200 г", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label66", .parent = "TabSheet4", .rect = {440, 264, 0, 0}, .text = " Изюма", .font = G24, .options = Transparent},
    {.kind = Kind::Label, .name = "Label67", .parent = "TabSheet4", .rect = {840, 264, 0, 0}, .text = "100 г", .font = G24, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit36",  .parent = "TabSheet4", .rect = {912, 144, 80, 34}, .text = "0", .font = G24, .tabOrder = 0, .labels = {"Label56", "Label57"}},
    {.kind = Kind::Edit,  .name = "Edit37",  .parent = "TabSheet4", .rect = {912, 168, 80, 34}, .text = "0", .font = G24, .tabOrder = 1, .labels = {"Label58", "Label60"}, .onMouseMove = &TForm5::Edit37MouseMove, .onEnter = &TForm5::Edit37MouseMove},
    {.kind = Kind::Edit,  .name = "Edit38",  .parent = "TabSheet4", .rect = {912, 192, 80, 34}, .text = "0", .font = G24, .tabOrder = 2, .labels = {"Label59", "Label62"}},
    {.kind = Kind::Edit,  .name = "Edit39",  .parent = "TabSheet4", .rect = {912, 216, 80, 34}, .text = "0", .font = G24, .tabOrder = 3, .labels = {"Label61", "Label63"}},
    {.kind = Kind::Edit,  .name = "Edit40",  .parent = "TabSheet4", .rect = {912, 240, 80, 34}, .text = "0", .font = G24, .tabOrder = 4, .labels = {"Label64", "Label65"}},
    {.kind = Kind::Edit,  .name = "Edit41",  .parent = "TabSheet4", .rect = {912, 264, 80, 34}, .text = "0", .font = G24, .tabOrder = 5, .labels = {"Label66", "Label67"}},
    {.kind = Kind::Label, .name = "Label89", .parent = "TabSheet4", .rect = {768, 352, 86, 26},  .text = "Порций", .font = G24, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit42",  .parent = "TabSheet4", .rect = {864, 344, 121, 34}, .text = "0", .font = G24, .tabOrder = 6, .labels = {"Label89"}},
    {.kind = Kind::BitBtn, .name = "BitBtn4", .parent = "TabSheet4", .rect = {864, 384, 121, 33}, .text = "Рассчитать", .font = G24, .tabOrder = 9, .onClick = &TForm5::BitBtn4Click},
    {.kind = Kind::Label, .name = "Label90", .parent = "TabSheet4", .rect = {616, 424, 247, 26}, .text = "Требующийся бюджет ", .font = G24, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit43",  .parent = "TabSheet4", .rect = {864, 424, 121, 34}, .text = "0", .font = G24, .tabOrder = 7, .labels = {"Label90"}},
    {.kind = Kind::Button, .name = "Button7", .parent = "TabSheet4", .rect = {864, 464, 121, 25}, .text = "<< Меню", .font = {"MS Sans Serif", 11, fsBold, clWindowText}, .tabOrder = 8, .onClick = &TForm5::Button7Click},
    {.kind = Kind::Label, .name = "Label91", .parent = "TabSheet4", .rect = {1024, 72, 63, 16}, .text = "Cумма кг", .font = {"KZ Taurus", 13, fsBold, clNavy}, .visible = false, .options = Transparent},
    {.kind = Kind::Memo,  .name = "Memo4",   .parent = "TabSheet4", .rect = {16, 288, 417, 241}, .text = Memo4Text, .font = {"Times New Roman", 16, fsBold, clGreen}, .color = clWindow, .tabOrder = 10, .options = ScrollV | WordWrap, .onMouseMove = &TForm5::Memo4MouseMove},
    {.kind = Kind::Button, .name = "Button9", .parent = "TabSheet4", .rect = {160, 376, 137, 33}, .text = "Приготовление", .font = {"Times New Roman", 13, fsBold, clNavy}, .tabOrder = 11, .onClick = &TForm5::Button9Click},
    // clang-format on
};

// Page 1: read Edit1..Edit12, then the portions; the sum leaves field order after the fifth term.
const DishFormula Page1 = {
    .readOrder = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                  "Edit11", "Edit12"},
    .terms = {{"Edit1", 0.015L},
              {"Edit2", 0.01L},
              {"Edit3", 0.002L},
              {"Edit4", 2.0L},
              {"Edit5", 0.2L},
              {"Edit10", 0.003L},
              {"Edit7", 0.025L},
              {"Edit6", 0.002L},
              {"Edit9", 0.005L},
              {"Edit8", 0.002L},
              {"Edit11", 0.003L},
              {"Edit12", 0.003L}},
    .portions = "Edit13",
    .budget = "Edit14",
};

// Page 2: the chocolate, Edit21, is counted twice.
const DishFormula Page2 = {
    .terms = {{"Edit15", 3.0L},
              {"Edit16", 0.025L},
              {"Edit17", 0.015L},
              {"Edit18", 0.025L},
              {"Edit19", 0.025L},
              {"Edit20", 0.015L},
              {"Edit21", 0.1L},
              {"Edit22", 0.5L},
              {"Edit21", 0.1L}},
    .portions = "Edit23",
    .budget = "Edit24",
};

// Page 3: the eggs, Edit31, are counted twice.
const DishFormula Page3 = {
    .terms = {{"Edit25", 0.016L},
              {"Edit26", 0.005L},
              {"Edit27", 0.015L},
              {"Edit28", 0.0025L},
              {"Edit29", 0.4L},
              {"Edit30", 0.0075L},
              {"Edit31", 3.0L},
              {"Edit32", 0.005L},
              {"Edit31", 3.0L},
              {"Edit33", 0.005L}},
    .portions = "Edit34",
    .budget = "Edit35",
};

// Where the label gives an amount, the factor is that amount: 3 for three eggs priced by the
// piece, 0.1 for 100 g and 0.2 for 200 g priced by the kilogram. With prices of 50, 1000, 400,
// 2000, 300 and 1500 in Edit36 to Edit41 the terms are 150 + 100 + 40 + 10 + 60 + 150 = 510. No
// readOrder is given, since the terms already stand in field order, unlike those of Page1. Keep
// the L suffix: where long double is wider than double, 0.1 and 0.1L are different values, and the
// order of adding can affect the last digits too.
const DishFormula Page4 = {
    .terms = {{"Edit36", 3.0L},
              {"Edit37", 0.1L},
              {"Edit38", 0.1L},
              {"Edit39", 0.005L},
              {"Edit40", 0.2L},
              {"Edit41", 0.1L}},
    .portions = "Edit42",
    .budget = "Edit43",
};

} // namespace

// The four dish pages, in the order of their tabs.
const std::array<DishPage, 4> TForm5::Pages = {{
    // clang-format off
    {.sheet = "TabSheet1", .calculate = "BitBtn1", .back = "Button2", .preparation = "Memo1", .preparationButton = "Button1", .hintField = "Edit1", .hint = "Label94", .formula = Page1},
    {.sheet = "TabSheet2", .calculate = "BitBtn2", .back = "Button4", .preparation = "Memo2", .preparationButton = "Button3", .hintField = "Edit15", .hint = "Label93", .formula = Page2},
    {.sheet = "TabSheet3", .calculate = "BitBtn3", .back = "Button5", .preparation = "Memo3", .preparationButton = "Button6", .hintField = "Edit25", .hint = "Label92", .formula = Page3},
    {.sheet = "TabSheet4", .calculate = "BitBtn4", .back = "Button7", .preparation = "Memo4", .preparationButton = "Button9", .hintField = "Edit37", .hint = "Label91", .background = PageBackground::TextHidesItself, .formula = Page4},
    // clang-format on
}};

// The base class gets this explicitly because the handlers in Layout are pointers to members of
// TForm5, which can be called only on an object of that type. While the base constructor runs, the
// members that TForm5 itself declares are not yet initialised, so no handler that uses them may
// run that early. Window and Layout are objects of static duration and outlive any form built from
// them. They must also be initialised before the first form is built: a form constructed during
// the static initialisation of another file could meet empty tables, as the order between files is
// not fixed.
TForm5::TForm5() : TForm(this, Window, Layout) {
    // Has to follow the base constructor, because the entries of Pages refer to controls that
    // Layout declares. The first entry, for example, ties TabSheet1 to BitBtn1, Button2, Memo1,
    // Button1, Edit1 and Label94, and to the formula Page1. To add a dish, put its sheet and
    // controls in Layout, write a formula above Pages, append an entry and raise the array size
    // here and in the class. The size is checked in one direction only: a fifth entry in an array
    // of four does not compile, but a missing one leaves an element with default values, which
    // names no controls.
    preparePages(*this, Pages);
}

// Takes no page argument, since the destination is the same whichever dish is open. Each entry of
// Pages has its own button in .back: Button2, Button4, Button5 and Button7, all with the caption
// "<< Меню". The function itself reads and clears nothing, neither prices nor portions nor the
// chosen tab, so any wish to reset the form on leaving would need a step of its own, placed before
// the call that switches screens.
void TForm5::backToMenu() {
    // The first argument is the screen to go to and the second is the one being left. Both are
    // forms, so take care not to swap them. Form9 is declared in screens/Unit9.h, which is what
    // that include is for, and it is dereferenced without a check: the form it stands for must
    // exist by the time a user can leave this screen. Nothing follows the call, so this function
    // does not depend on the state in which goBack leaves the current form; keep it as the last
    // statement if more work is added.
    goBack(*Form9, *this);
}

} // namespace vk
