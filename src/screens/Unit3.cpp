// The second courses screen: four dish pages, each a cost calculator; layout and handlers.
#include "screens/Unit3.h"

#include "screens/Unit9.h"

namespace vk {

// This definition stands outside the unnamed namespace below because names in there have internal
// linkage: moved inside, it would be a separate object and other source files using vk::Form3
// would no longer link. It plays the part for this screen that Form9 plays in backToMenu().
// Objects of one source file that need dynamic initialisation are set up in order of definition,
// so this handle comes before Window, Layout, the formulas and Pages. A TForm3 reads all of those
// tables while it is constructed, so it has to be created after static initialisation has
// finished, not from another global's constructor.
ScreenHandle<TForm3> Form3;

namespace {

// The constructor hands this to the TForm base together with Layout, so the window's settings are
// in place before the TForm3 body runs. The caption belongs to the window alone; the tab captions
// are the .text values of the TabSheet rows. The first bound is negative, so the element type has
// to stay signed. Red and blue are both C1 in the colour, which therefore reads the same in either
// byte order; that does not hold for memo colours such as 0xFF8040. Designated initialisers must
// follow the order in which the struct declares its members, and an omitted member takes its
// default.
const WindowLayout Window = {
    .caption = "Вторые блюда", .bounds = {-3, 106, 1036, 609}, .color = rgb(0xC1FFC1)};

// Fonts of the pages.
constexpr TFont Page1Font = {"KZ Taurus", 13, fsBold, clRed};  // shown by no control: each sets its own
// The title Label13, the budget label Label12 and the hint Label84 do not use this font. Its size
// is tied to the fixed coordinates in Layout: the boxes of Label1 and Label11 are 24 high, and the
// closest ingredient rows are 24 apart. Label6 starts at 184, so 24-high text ends at 208, exactly
// where Label8 starts. A larger size would make those rows run into each other unless their tops
// are moved too. Most ingredient rows give zero for width and height, so their position is the
// part of the rectangle to adjust.
constexpr TFont P1 = {"Times New Roman", 21, fsBold, clGreen}; // page 1's labels
// Shared by Edit1 to Edit5 and Label12, so a change here touches the inputs and the result row
// together. The price fields are 30 high and 32 apart: Edit1 covers 120 to 150, Edit2 begins at
// 152 and Edit3 at 184, which leaves two pixels between them. A font that needs taller fields
// therefore also needs new tops for the rows. Label12 has a fixed box of 220 by 22 starting at
// 248, so it ends at 468, twenty pixels before Edit5 at 488; a wider face uses up that gap first.
constexpr TFont P1Arial = {"Arial", 19, fsBold, clGreen};      // page 1's fields and budget label
// Used by BitBtn1 and Button1, while the page's third button has Button8Font. Label84 spells out
// the same face, size, style and colour in its own row, so a change here does not reach that hint
// and has to be repeated there if the two are to stay alike. Both buttons are 121 by 33 and share
// a column with the fields: Edit4 ends at 326, BitBtn1 covers 336 to 369, Edit5 covers 376 to 406,
// and Button1 starts at 416. A taller button would have to fit into those gaps of seven to ten
// pixels.
constexpr TFont P1Button = {"Times New Roman", 16, fsBold, clRed};
// Memo2 uses this font as well, so changing it also changes how the preparation text wraps and how
// much of it is visible at once. The title Label53, the hint Label83 and Button7 have fonts of
// their own. Text of this size is given 23 pixels in the sized labels, and the closest ingredient
// rows are 24 apart: Label17 starts at 144 and ends at 167, one pixel above Label19. The lower
// column is just as tight, with Edit12 ending at 383 above BitBtn2 at 384, and Edit13 ending at
// 463 above Button2 at 464.
constexpr TFont P2 = {"Times New Roman", 21, fsRegular, clGreen};  // page 2's labels, fields and buttons
// Besides the labels it serves the hint Label85, the text of Memo3 and the caption of Button6, so
// a colour change here shows in all of them. The title Label52, Button3 and BitBtn3 set their own
// fonts. The ingredient list runs in steps of 24 from top 32 to top 416, seventeen rows, and the
// sized labels are 19 high, which leaves five pixels per row. At size 21, as on pages 2 and 4, the
// labels are 23 high and one pixel would remain, so this longer list depends on the smaller size.
constexpr TFont P3 = {"Times New Roman", 16, fsRegular, clGreen};  // page 3's labels
// Used by Edit14 to Edit20, the price fields as well as the portions and budget fields. BitBtn3
// repeats the face and size in its own row with clNavy, so it does not follow a change made here.
// The first three fields are 27 high but 24 apart, so neighbours share three pixels: Edit14 covers
// 32 to 59 and Edit15 starts at 56. Edit19 and BitBtn3 meet in the same way, at 459 and 456. A
// change of size has to be checked against those shared edges. The face is a plain string, so the
// compiler does not notice a misspelt name.
constexpr TFont P3Edit = {"KZ Taurus", 16, fsRegular, clOlive};    // page 3's fields
// Face, size and style equal those of P2; only the colour differs. That is why labels with the
// same text have the same boxes on both pages: the portions label is 69 by 23 and the budget label
// 204 by 23 on each. If one of the two fonts changes size, those boxes stop matching and the
// changed page needs new ones. The ten priced ingredients run from top 80 to top 296 in steps of
// 24, leaving one pixel under 23-high text. The title Label56 and the hint Label86 do not use this
// font.
constexpr TFont P4 = {"Times New Roman", 21, fsRegular, clOlive};  // page 4's labels
// Used by Edit21 to Edit32: ten price fields, then portions and budget. The price fields are 31
// high and 24 apart, so each reaches seven pixels into the next row: Edit21 covers 80 to 111 and
// Edit22 starts at 104. The lower fields are not stacked this way, since Edit31 ends at 407, just
// above BitBtn4 at 408. A different size has to be tried in both places. The amounts beside the
// fields, such as Label58, use P4, so the two columns of a row are styled separately.
constexpr TFont P4Edit = {"Comic Sans MS", 16, fsRegular, clTeal}; // page 4's fields
// Shared by BitBtn4 and Button4; Button5, which lies over the memo, has its own font. Button4
// comes first in the tab order here, 13 against 14, although it sits lower on the page, at 472
// against 408. Keyboard focus therefore reaches the menu button before the calculate button, as it
// does on page 3, where Button3 has 8 and BitBtn3 has 9. On pages 1 and 2 the calculate button
// comes first. Moving a button on the page does not change this; .tabOrder has to be edited as
// well.
constexpr TFont P4Button = {"Arial", 16, fsRegular, clTeal};
// Serves Label83 and Label86, which start with .visible = false and are named as .hint in Pages.
// The small size lets them fit above the first price field. On page 2 the hint covers 104 to 119
// and Edit6 starts at 128, with both ending at 569 on the right (504 + 65 and 448 + 121). On page
// 4 it covers 56 to 71 and Edit21 starts at 80. The hints of pages 1 and 3 do not follow a change
// here: Label84 has a literal font and Label85 uses P3.
constexpr TFont SmallHint = {"Times New Roman", 13, fsBold, clWindowText}; // hints of pages 2 and 4
// Button8's caption in the desktop's button-text colour: white on the light button face could not
// be read.
constexpr TFont Button8Font = {"Times New Roman", 19, fsRegular, clBtnText};

// Preparation texts, one line of the memo per line here.
const char* const Memo1Text = "Мясо промыть, обсушить и нарезать кусками по 3-4 см.\n"
                              "Лук очистить и мелко нарезать.\n"
                              "Чеснок очистить и мелко порубить.\n"
                              "Помидоры очистить от кожицы и размять в пюре.\n"
                              "В сотейнике разогреть растительное масло.\n"
                              "Обжарить лук и чеснок до мягкости, 3-4 минуты.\n"
                              "Мясо посолить, поперчить и выложить к луку.\n"
                              "Обжарить мясо с обеих сторон до румяной корочки.\n"
                              "Добавить томатное пюре вместе с соком и перемешать.\n"
                              "Довести до кипения и убавить огонь.\n"
                              "Тушить под крышкой 40-50 минут до мягкости мяса.\n"
                              "За 5 минут до конца добавить рубленую зелень.\n"
                              "Подавать горячим с отварным рисом.\n"
                              "Приятного аппетита!\n"
                              "";

// Adjacent literals are joined with nothing in between, so each line needs its own \n; without it
// the last word of one line runs into the first word of the next. The lone \n near the end leaves
// one empty line after the recipe, while the closing empty literal adds no characters. Memo2 also
// has WordWrap, so a line wider than the memo breaks again on its own. At about 23 pixels a line,
// its 217 pixels show roughly nine of the 26 text lines, which is why its row needs ScrollV.
// Amounts written here are plain text: changing them alters neither the labels nor Page2.
const char* const Memo2Text = "Ленивыми эти голубцы называют потому,\n"
                              "что капусту не нужно разбирать на листья\n"
                              "и заворачивать в неё начинку:\n"
                              "всё просто перемешивают.\n"
                              "Капусту мелко нашинковать.\n"
                              "Залить её кипятком на 5 минут,\n"
                              "затем откинуть на дуршлаг и отжать.\n"
                              "Лук очистить и мелко нарезать.\n"
                              "Рис отварить до готовности.\n"
                              "В миске соединить капусту, фарш,\n"
                              "отварной рис и лук.\n"
                              "Посолить, поперчить и хорошо\n"
                              "вымесить массу руками.\n"
                              "Мокрыми руками сформовать\n"
                              "небольшие продолговатые котлеты.\n"
                              "Обвалять их в панировочных сухарях.\n"
                              "Обжарить на растительном масле\n"
                              "с двух сторон до румяной корочки.\n"
                              "Выложить голубцы в форму для запекания.\n"
                              "Для соуса смешать сметану\n"
                              "с томатной пастой и стаканом воды,\n"
                              "посолить и поперчить.\n"
                              "Залить голубцы соусом.\n"
                              "Запекать в духовке при 180 градусах\n"
                              "40-45 минут.\n"
                              "Подавать горячими со сметаной.\n"
                              "\n"
                              "";

// Section names such as "Томатный соус." and "Сборка." are ordinary lines, because the memo row
// has a single font for the whole text; their position is all that sets them apart. The text has
// 63 lines and then an empty one, while Memo3 is 217 high and P3 needs about 19 pixels a line, so
// some eleven lines are visible and the rest is reached by scrolling. The sauce and the dressing
// are separate sections here, and the calculator has one field for each, Edit17 and Edit18, in
// place of a field per ingredient.
const char* const Memo3Text = "Рататуй - овощное блюдо из Прованса.\n"
                              "Готовится оно долго, но очень просто.\n"
                              "Подготовка овощей.\n"
                              "Баклажаны вымыть и обсушить.\n"
                              "Нарезать их кружками толщиной 3-4 мм.\n"
                              "Посыпать кружки солью и оставить\n"
                              "на 15-20 минут, чтобы ушла горечь.\n"
                              "Затем промыть баклажаны и обсушить.\n"
                              "Кабачки и цуккини вымыть.\n"
                              "Нарезать их такими же тонкими кружками.\n"
                              "Помидоры вымыть и нарезать кружками\n"
                              "той же толщины.\n"
                              "Томатный соус.\n"
                              "Лук очистить и мелко нарезать.\n"
                              "Болгарский перец очистить от семян\n"
                              "и нарезать мелкими кубиками.\n"
                              "Помидоры для соуса обдать кипятком,\n"
                              "снять кожицу и мелко порубить.\n"
                              "В сковороде разогреть 2 ложки масла.\n"
                              "Обжарить лук до прозрачности,\n"
                              "около 5 минут.\n"
                              "Добавить болгарский перец и жарить\n"
                              "ещё 5 минут, помешивая.\n"
                              "Положить рубленые помидоры\n"
                              "и томатную пасту.\n"
                              "Влить вино и перемешать.\n"
                              "Посолить и поперчить по вкусу.\n"
                              "Тушить соус на слабом огне\n"
                              "10-15 минут, пока он не загустеет.\n"
                              "Выложить соус ровным слоем\n"
                              "в форму для запекания.\n"
                              "Сборка.\n"
                              "На соус уложить кружки овощей,\n"
                              "чередуя их: баклажан, кабачок,\n"
                              "цуккини, помидор.\n"
                              "Кружки ставить на ребро плотно\n"
                              "друг к другу, по кругу от края\n"
                              "формы к середине.\n"
                              "Пряная приправа.\n"
                              "Острый перец очистить от семян\n"
                              "и очень мелко порубить.\n"
                              "Петрушку вымыть и мелко нарезать.\n"
                              "Чеснок очистить и пропустить\n"
                              "через пресс.\n"
                              "Смешать перец, зелень и чеснок\n"
                              "с оливковым маслом.\n"
                              "Добавить щепотку соли и перца.\n"
                              "Полить приправой овощи в форме.\n"
                              "Запекание.\n"
                              "Духовку разогреть до 190-200 градусов.\n"
                              "Вырезать круг из пергамента\n"
                              "по размеру формы.\n"
                              "Накрыть им овощи.\n"
                              "Запекать около часа,\n"
                              "пока овощи не станут мягкими.\n"
                              "Готовый рататуй достать из духовки\n"
                              "и дать ему постоять 10-15 минут.\n"
                              "За это время вкусы соединятся.\n"
                              "Подавать тёплым, как самостоятельное\n"
                              "блюдо или гарнир к мясу.\n"
                              "Хорош рататуй и на следующий день,\n"
                              "холодным.\n"
                              "Приятного аппетита!\n"
                              "\n"
                              "";

// The lines are kept short because Memo4 uses Arial at size 21 in a width of 473; WordWrap would
// split longer ones at places not chosen here. Its 74 lines need the scroll bar, since a height of
// 233 shows about ten. This text ends with a single \n, so unlike the texts of pages 2 and 3 it
// has no empty line after the closing wish. The tomato sauce near the end is optional and has no
// price field on the page, so it is not part of the budget. Memo4 is the one memo whose row says
// .visible = false.
const char* const Memo4Text = "Лазанья - знаменитое блюдо\n"
                              "итальянской кухни.\n"
                              "Это слоёная запеканка из листов\n"
                              "теста с мясным соусом,\n"
                              "соусом бешамель и сыром.\n"
                              "Мясной соус.\n"
                              "Лук очистить и мелко нарезать.\n"
                              "Чеснок очистить и порубить.\n"
                              "Морковь очистить и натереть\n"
                              "на мелкой тёрке.\n"
                              "Помидоры обдать кипятком,\n"
                              "снять кожицу и нарезать\n"
                              "мелкими кубиками.\n"
                              "В сковороде разогреть\n"
                              "растительное масло.\n"
                              "Обжарить лук и чеснок\n"
                              "2-3 минуты.\n"
                              "Добавить морковь и жарить\n"
                              "ещё 5 минут.\n"
                              "Выложить фарш и обжаривать,\n"
                              "разбивая комочки лопаткой,\n"
                              "пока он не изменит цвет.\n"
                              "Добавить помидоры,\n"
                              "посолить и поперчить.\n"
                              "Тушить соус под крышкой\n"
                              "на слабом огне 20 минут.\n"
                              "Соус бешамель.\n"
                              "В сотейнике растопить\n"
                              "сливочное масло.\n"
                              "Всыпать муку и обжарить её,\n"
                              "помешивая, 1-2 минуты.\n"
                              "Тонкой струйкой влить молоко,\n"
                              "всё время помешивая венчиком,\n"
                              "чтобы не было комочков.\n"
                              "Варить на слабом огне,\n"
                              "пока соус не загустеет.\n"
                              "Посолить по вкусу.\n"
                              "Сыр.\n"
                              "Твёрдый сыр натереть\n"
                              "на крупной тёрке.\n"
                              "Пармезан натереть\n"
                              "на мелкой тёрке.\n"
                              "Сборка.\n"
                              "Форму для запекания смазать\n"
                              "растительным маслом.\n"
                              "На дно налить немного\n"
                              "соуса бешамель.\n"
                              "Уложить слой листов лазаньи.\n"
                              "На листы выложить часть\n"
                              "мясного соуса.\n"
                              "Полить соусом бешамель.\n"
                              "Посыпать твёрдым сыром.\n"
                              "Повторять слои, пока\n"
                              "не кончатся продукты.\n"
                              "Верхний слой - листы,\n"
                              "бешамель и сыр.\n"
                              "Запекание.\n"
                              "Духовку разогреть\n"
                              "до 180 градусов.\n"
                              "Запекать лазанью 40-45 минут.\n"
                              "За 5 минут до готовности\n"
                              "посыпать её пармезаном.\n"
                              "Дать лазанье постоять\n"
                              "10 минут и нарезать.\n"
                              "По желанию к лазанье можно\n"
                              "приготовить томатный соус.\n"
                              "Для него обжарить лук\n"
                              "и чеснок,\n"
                              "добавить рубленые помидоры,\n"
                              "соль, перец и базилик.\n"
                              "Тушить соус 15 минут.\n"
                              "Подавать лазанью горячей,\n"
                              "с томатным соусом.\n"
                              "Приятного аппетита!\n"
                              "";
// Controls refer to each other by name, so renaming one means updating .parent, .labels, Pages and
// the formulas; the compiler does not check these strings. Each parent is listed before its
// children, but .labels may point forward: Image3 names Label52 from the row below it. Row order
// also decides what lies on top, so each memo follows its photo and each "Приготовление" button
// follows the memo whose area it sits in. Tab orders restart at 0 on each page, without gaps or
// repeats. Binding .onEnter and .onEscape to the mouse-move handlers gives keyboard users the same
// reactions.
const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {8, 8, 1113, 545}},

    // Page 1, "Баранина, тушенная с помидорами"
    {.kind = Kind::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .text = "Баранина, тушенная с помидорами", .font = Page1Font, .options = Current, .onMouseMove = &TForm3::TabSheet1MouseMove, .onEscape = &TForm3::TabSheet1MouseMove},
    {.kind = Kind::Label, .name = "Label13", .parent = "TabSheet1", .rect = {104, 24, 458, 39}, .text = "Баранина, тушенная с помидорами", .font = {"Monotype Corsiva", 32, fsBold | fsItalic, clGreen}},
    {.kind = Kind::Label, .name = "Label1",  .parent = "TabSheet1", .rect = {56, 80, 129, 24},  .text = "Ингредиенты", .font = P1, .color = clMoneyGreen, .options = Transparent},
    {.kind = Kind::Image, .name = "Image1",  .parent = "TabSheet1", .rect = {624, 0, 473, 313}, .picture = ":/Unit3/Image1.jpg", .labels = {"Label13"}},
    {.kind = Kind::Label, .name = "Label2",  .parent = "TabSheet1", .rect = {8, 128, 0, 0},   .text = "Баранины (или свинины, говядины)", .font = P1},
    {.kind = Kind::Label, .name = "Label3",  .parent = "TabSheet1", .rect = {424, 128, 0, 0}, .text = "500 г", .font = P1},
    {.kind = Kind::Edit,  .name = "Edit1",   .parent = "TabSheet1", .rect = {488, 120, 121, 30}, .text = "0", .font = P1Arial, .tabOrder = 1, .labels = {"Label2", "Label3"}, .onMouseMove = &TForm3::Edit1MouseMove, .onEnter = &TForm3::Edit1MouseMove},
    {.kind = Kind::Label, .name = "Label4",  .parent = "TabSheet1", .rect = {8, 160, 0, 0},   .text = "Помидоров в собственном соку ", .font = P1},
    {.kind = Kind::Label, .name = "Label5",  .parent = "TabSheet1", .rect = {424, 160, 0, 0}, .text = "300 г ", .font = P1},
    {.kind = Kind::Edit,  .name = "Edit2",   .parent = "TabSheet1", .rect = {488, 152, 121, 30}, .text = "0", .font = P1Arial, .tabOrder = 2, .labels = {"Label4", "Label5"}},
    {.kind = Kind::Label, .name = "Label6",  .parent = "TabSheet1", .rect = {8, 184, 0, 0},   .text = "Лук", .font = P1},
    {.kind = Kind::Label, .name = "Label7",  .parent = "TabSheet1", .rect = {424, 192, 0, 0}, .text = "150 г ", .font = P1},
    {.kind = Kind::Edit,  .name = "Edit3",   .parent = "TabSheet1", .rect = {488, 184, 121, 30}, .text = "0", .font = P1Arial, .tabOrder = 3, .labels = {"Label6", "Label7"}},
    {.kind = Kind::Label, .name = "Label8",  .parent = "TabSheet1", .rect = {8, 208, 0, 0},   .text = "3 зубчика чеснока", .font = P1},
    {.kind = Kind::Label, .name = "Label9",  .parent = "TabSheet1", .rect = {8, 240, 0, 0},   .text = "Зелень по вкусу (у меня майоран),соль,перец", .font = P1},
    {.kind = Kind::Label, .name = "Label10", .parent = "TabSheet1", .rect = {8, 264, 0, 0},   .text = "Растительное масло", .font = P1},
    {.kind = Kind::Label, .name = "Label82", .parent = "TabSheet1", .rect = {8, 296, 0, 0},   .text = "Отварного риса", .font = P1},
    {.kind = Kind::Label, .name = "Label11", .parent = "TabSheet1", .rect = {408, 304, 74, 24},  .text = "Порций", .font = P1},
    {.kind = Kind::Label, .name = "Label12", .parent = "TabSheet1", .rect = {248, 384, 220, 22}, .text = "Требующийся бюджет ", .font = P1Arial},
    {.kind = Kind::Label, .name = "Label84", .parent = "TabSheet1", .rect = {512, 96, 69, 19},   .text = "Cумма кг", .font = {"Times New Roman", 16, fsBold, clRed}, .visible = false},
    {.kind = Kind::Memo,  .name = "Memo1",   .parent = "TabSheet1", .rect = {624, 280, 473, 225}, .text = Memo1Text, .font = {"Times New Roman", 16, fsBold, clWhite}, .color = rgb(0xFF8040), .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Edit,  .name = "Edit4",   .parent = "TabSheet1", .rect = {488, 296, 121, 30}, .text = "0", .font = P1Arial, .tabOrder = 4, .labels = {"Label11"}},
    {.kind = Kind::Edit,  .name = "Edit5",   .parent = "TabSheet1", .rect = {488, 376, 121, 30}, .text = "0", .font = P1Arial, .tabOrder = 5, .labels = {"Label12"}},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .parent = "TabSheet1", .rect = {488, 336, 121, 33}, .text = "Рассчитать", .font = P1Button, .tabOrder = 6, .onClick = &TForm3::BitBtn1Click},
    {.kind = Kind::Button, .name = "Button1", .parent = "TabSheet1", .rect = {488, 416, 121, 33}, .text = "<< Меню", .font = P1Button, .tabOrder = 7, .onClick = &TForm3::Button1Click},
    {.kind = Kind::Button, .name = "Button8", .parent = "TabSheet1", .rect = {784, 344, 129, 33}, .text = "Приготовление", .font = Button8Font, .tabOrder = 8, .onClick = &TForm3::Button8Click},

    // Page 2, "Ленивые голубцы"
    {.kind = Kind::TabSheet, .name = "TabSheet2", .parent = "PageControl1", .text = "Ленивые голубцы", .onMouseMove = &TForm3::TabSheet2MouseMove, .onEscape = &TForm3::TabSheet2MouseMove},
    {.kind = Kind::Label, .name = "Label53", .parent = "TabSheet2", .rect = {128, 16, 280, 42}, .text = "Ленивые голубцы", .font = {"Times New Roman", 37, fsRegular, clGreen}},
    {.kind = Kind::Label, .name = "Label14", .parent = "TabSheet2", .rect = {88, 80, 119, 23},  .text = "Ингредиенты", .font = P2},
    {.kind = Kind::Image, .name = "Image2",  .parent = "TabSheet2", .rect = {584, 0, 481, 313}, .picture = ":/Unit3/Image2.jpg", .labels = {"Label53"}},
    {.kind = Kind::Label, .name = "Label15", .parent = "TabSheet2", .rect = {8, 120, 0, 0},   .text = "Капусты", .font = P2},
    {.kind = Kind::Label, .name = "Label16", .parent = "TabSheet2", .rect = {384, 128, 0, 0}, .text = "400 г ", .font = P2},
    {.kind = Kind::Edit,  .name = "Edit6",   .parent = "TabSheet2", .rect = {448, 128, 121, 31}, .text = "0", .font = P2, .tabOrder = 1, .labels = {"Label15", "Label16"}, .onMouseMove = &TForm3::Edit6MouseMove, .onEnter = &TForm3::Edit6MouseMove},
    {.kind = Kind::Label, .name = "Label17", .parent = "TabSheet2", .rect = {8, 144, 0, 0},   .text = "Фарша (любого, по вкусу)", .font = P2},
    {.kind = Kind::Label, .name = "Label18", .parent = "TabSheet2", .rect = {384, 152, 0, 0}, .text = "500 г ", .font = P2},
    {.kind = Kind::Edit,  .name = "Edit7",   .parent = "TabSheet2", .rect = {448, 152, 121, 31}, .text = "0", .font = P2, .tabOrder = 2, .labels = {"Label17", "Label18"}},
    {.kind = Kind::Label, .name = "Label19", .parent = "TabSheet2", .rect = {8, 168, 0, 0},   .text = "Отварного риса", .font = P2},
    {.kind = Kind::Label, .name = "Label20", .parent = "TabSheet2", .rect = {384, 176, 0, 0}, .text = "200 г ", .font = P2},
    {.kind = Kind::Edit,  .name = "Edit8",   .parent = "TabSheet2", .rect = {448, 176, 121, 31}, .text = "0", .font = P2, .tabOrder = 3, .labels = {"Label19", "Label20"}},
    {.kind = Kind::Label, .name = "Label21", .parent = "TabSheet2", .rect = {8, 192, 0, 0},   .text = "Лук", .font = P2},
    {.kind = Kind::Label, .name = "Label22", .parent = "TabSheet2", .rect = {384, 200, 0, 0}, .text = "150 г ", .font = P2},
    {.kind = Kind::Edit,  .name = "Edit9",   .parent = "TabSheet2", .rect = {448, 200, 121, 31}, .text = "0", .font = P2, .tabOrder = 4, .labels = {"Label21", "Label22"}},
    {.kind = Kind::Label, .name = "Label23", .parent = "TabSheet2", .rect = {8, 216, 0, 0},   .text = "Томатной пасты (или кетчупа)", .font = P2},
    {.kind = Kind::Label, .name = "Label24", .parent = "TabSheet2", .rect = {384, 224, 0, 0}, .text = "250 г ", .font = P2},
    {.kind = Kind::Edit,  .name = "Edit10",  .parent = "TabSheet2", .rect = {448, 224, 121, 31}, .text = "0", .font = P2, .tabOrder = 5, .labels = {"Label23", "Label24"}},
    {.kind = Kind::Label, .name = "Label25", .parent = "TabSheet2", .rect = {8, 248, 0, 0},   .text = "Сметаны (10-20%)", .font = P2},
    {.kind = Kind::Label, .name = "Label26", .parent = "TabSheet2", .rect = {384, 248, 0, 0}, .text = "250 г ", .font = P2},
    {.kind = Kind::Edit,  .name = "Edit11",  .parent = "TabSheet2", .rect = {448, 248, 121, 31}, .text = "0", .font = P2, .tabOrder = 6, .labels = {"Label25", "Label26"}},
    {.kind = Kind::Label, .name = "Label27", .parent = "TabSheet2", .rect = {8, 280, 0, 0},   .text = "Панировочные сухари, соль, перец", .font = P2},
    {.kind = Kind::Label, .name = "Label28", .parent = "TabSheet2", .rect = {8, 312, 0, 0},   .text = "Растительное масло", .font = P2},
    {.kind = Kind::Label, .name = "Label29", .parent = "TabSheet2", .rect = {312, 352, 69, 23},  .text = "Порций", .font = P2},
    {.kind = Kind::Label, .name = "Label30", .parent = "TabSheet2", .rect = {208, 432, 204, 23}, .text = "Требующийся бюджет ", .font = P2},
    {.kind = Kind::Label, .name = "Label83", .parent = "TabSheet2", .rect = {504, 104, 65, 15},  .text = "Цена за 1кг", .font = SmallHint, .visible = false},
    {.kind = Kind::Memo,  .name = "Memo2",   .parent = "TabSheet2", .rect = {584, 296, 481, 217}, .text = Memo2Text, .font = P2, .color = rgb(0xFF8040), .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Edit,  .name = "Edit12",  .parent = "TabSheet2", .rect = {416, 352, 121, 31}, .text = "0", .font = P2, .tabOrder = 7, .labels = {"Label29"}},
    {.kind = Kind::Edit,  .name = "Edit13",  .parent = "TabSheet2", .rect = {416, 432, 121, 31}, .text = "0", .font = P2, .tabOrder = 8, .labels = {"Label30"}},
    {.kind = Kind::BitBtn, .name = "BitBtn2", .parent = "TabSheet2", .rect = {416, 384, 121, 41}, .text = "Рассчитать", .font = P2, .tabOrder = 9, .onClick = &TForm3::BitBtn2Click},
    {.kind = Kind::Button, .name = "Button2", .parent = "TabSheet2", .rect = {416, 464, 121, 33}, .text = "<< Меню", .font = P2, .tabOrder = 10, .onClick = &TForm3::Button2Click},
    {.kind = Kind::Button, .name = "Button7", .parent = "TabSheet2", .rect = {744, 344, 145, 33}, .text = "Приготовление", .font = {"Times New Roman", 19, fsRegular, clGreen}, .tabOrder = 11, .onClick = &TForm3::Button7Click},

    // Page 3, "Рататуй". The title comes after the photo: it is drawn over the photo's corner.
    {.kind = Kind::TabSheet, .name = "TabSheet3", .parent = "PageControl1", .text = "Рататуй", .onMouseMove = &TForm3::TabSheet3MouseMove, .onEscape = &TForm3::TabSheet3MouseMove},
    {.kind = Kind::Label, .name = "Label31", .parent = "TabSheet3", .rect = {104, 8, 92, 19},   .text = "Ингредиенты", .font = P3},
    {.kind = Kind::Image, .name = "Image3",  .parent = "TabSheet3", .rect = {624, 8, 441, 305}, .picture = ":/Unit3/Image3.bmp", .labels = {"Label52"}},
    {.kind = Kind::Label, .name = "Label52", .parent = "TabSheet3", .rect = {624, 16, 98, 31},  .text = "Рататуй", .font = {"Times New Roman", 27, fsBold, clGreen}},
    {.kind = Kind::Label, .name = "Label32", .parent = "TabSheet3", .rect = {16, 32, 0, 0},   .text = "Баклажаны ", .font = P3},
    {.kind = Kind::Label, .name = "Label33", .parent = "TabSheet3", .rect = {424, 32, 0, 0},  .text = "300 г", .font = P3},
    {.kind = Kind::Edit,  .name = "Edit14",  .parent = "TabSheet3", .rect = {480, 32, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 1, .labels = {"Label32", "Label33"}, .onMouseMove = &TForm3::Edit14MouseMove, .onEnter = &TForm3::Edit14MouseMove},
    {.kind = Kind::Label, .name = "Label34", .parent = "TabSheet3", .rect = {16, 56, 0, 0},   .text = "Кабачки и цуккини ", .font = P3},
    {.kind = Kind::Label, .name = "Label35", .parent = "TabSheet3", .rect = {424, 56, 0, 0},  .text = "300 г", .font = P3},
    {.kind = Kind::Edit,  .name = "Edit15",  .parent = "TabSheet3", .rect = {480, 56, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 2, .labels = {"Label34", "Label35"}},
    {.kind = Kind::Label, .name = "Label36", .parent = "TabSheet3", .rect = {16, 80, 0, 0},   .text = "Помидоры ", .font = P3},
    {.kind = Kind::Label, .name = "Label37", .parent = "TabSheet3", .rect = {424, 80, 0, 0},  .text = "500 г", .font = P3},
    {.kind = Kind::Edit,  .name = "Edit16",  .parent = "TabSheet3", .rect = {480, 80, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 3, .labels = {"Label36", "Label37"}},
    {.kind = Kind::Label, .name = "Label38", .parent = "TabSheet3", .rect = {16, 104, 0, 0},  .text = "Соль", .font = P3},
    {.kind = Kind::Label, .name = "Label39", .parent = "TabSheet3", .rect = {16, 128, 0, 0},  .text = "Для томатного соуса ", .font = P3},
    {.kind = Kind::Edit,  .name = "Edit17",  .parent = "TabSheet3", .rect = {480, 128, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 4, .labels = {"Label39"}},
    {.kind = Kind::Label, .name = "Label40", .parent = "TabSheet3", .rect = {16, 152, 0, 0},  .text = "Лук репчатый  - 1 шт, ", .font = P3},
    {.kind = Kind::Label, .name = "Label41", .parent = "TabSheet3", .rect = {16, 176, 0, 0},  .text = "Перец болгарский  - 1 шт", .font = P3},
    {.kind = Kind::Label, .name = "Label42", .parent = "TabSheet3", .rect = {16, 200, 0, 0},  .text = "Помидоры   - 3-4 шт", .font = P3},
    {.kind = Kind::Label, .name = "Label43", .parent = "TabSheet3", .rect = {16, 224, 0, 0},  .text = "Томатная паста  - 2 столовых ложки", .font = P3},
    {.kind = Kind::Label, .name = "Label44", .parent = "TabSheet3", .rect = {16, 248, 0, 0},  .text = "Красное (или белое) сухое вино  - 2 столовых ложки", .font = P3},
    {.kind = Kind::Label, .name = "Label45", .parent = "TabSheet3", .rect = {16, 272, 0, 0},  .text = "Оливковое или растительное масло для  - 4 столовых ложки", .font = P3},
    {.kind = Kind::Label, .name = "Label46", .parent = "TabSheet3", .rect = {16, 296, 0, 0},  .text = "Соль, перец ", .font = P3},
    {.kind = Kind::Label, .name = "Label47", .parent = "TabSheet3", .rect = {16, 320, 0, 0},  .text = "Для пряной приправы ", .font = P3},
    {.kind = Kind::Edit,  .name = "Edit18",  .parent = "TabSheet3", .rect = {488, 312, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 5, .labels = {"Label47"}},
    {.kind = Kind::Label, .name = "Label48", .parent = "TabSheet3", .rect = {16, 344, 0, 0},  .text = "Острый перец - ~1/4 шт. (в зависимости от желаемой остроты блюда), ", .font = P3},
    {.kind = Kind::Label, .name = "Label49", .parent = "TabSheet3", .rect = {16, 368, 0, 0},  .text = "Петрушка - 1 столовых ложки ", .font = P3},
    {.kind = Kind::Label, .name = "Label50", .parent = "TabSheet3", .rect = {16, 392, 0, 0},  .text = "Чеснок - 1 зубчик, ", .font = P3},
    {.kind = Kind::Label, .name = "Label51", .parent = "TabSheet3", .rect = {16, 416, 0, 0},  .text = "Оливковое или растительное масло - 3 столовых ложки", .font = P3},
    {.kind = Kind::Label, .name = "Label54", .parent = "TabSheet3", .rect = {424, 432, 54, 19},  .text = "Порций", .font = P3},
    {.kind = Kind::Label, .name = "Label55", .parent = "TabSheet3", .rect = {328, 488, 155, 19}, .text = "Требующийся бюджет ", .font = P3},
    {.kind = Kind::Label, .name = "Label85", .parent = "TabSheet3", .rect = {552, 8, 62, 19},    .text = "Сумма кг", .font = P3, .visible = false},
    {.kind = Kind::Memo,  .name = "Memo3",   .parent = "TabSheet3", .rect = {624, 288, 441, 217}, .text = Memo3Text, .font = P3, .color = rgb(0x80FF00), .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Edit,  .name = "Edit19",  .parent = "TabSheet3", .rect = {488, 432, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 6, .labels = {"Label54"}},
    {.kind = Kind::Edit,  .name = "Edit20",  .parent = "TabSheet3", .rect = {488, 488, 121, 27}, .text = "0", .font = P3Edit, .tabOrder = 7, .labels = {"Label55"}},
    {.kind = Kind::Button, .name = "Button3", .parent = "TabSheet3", .rect = {64, 472, 113, 33},  .text = "<< Меню", .font = {"Times New Roman", 16, fsRegular, clTeal}, .tabOrder = 8, .onClick = &TForm3::Button3Click},
    {.kind = Kind::BitBtn, .name = "BitBtn3", .parent = "TabSheet3", .rect = {488, 456, 121, 33}, .text = "Рассчитать", .font = {"KZ Taurus", 16, fsRegular, clNavy}, .tabOrder = 9, .onClick = &TForm3::BitBtn3Click},
    {.kind = Kind::Button, .name = "Button6", .parent = "TabSheet3", .rect = {776, 352, 121, 33}, .text = "Приготовление", .font = P3, .tabOrder = 10, .onClick = &TForm3::Button6Click},

    // Page 4, "Лазанья"
    {.kind = Kind::TabSheet, .name = "TabSheet4", .parent = "PageControl1", .text = "Лазанья", .onMouseMove = &TForm3::TabSheet4MouseMove, .onEscape = &TForm3::TabSheet4MouseMove},
    {.kind = Kind::Label, .name = "Label56", .parent = "TabSheet4", .rect = {344, 8, 91, 36},  .text = "Лазанья", .font = {"Monotype Corsiva", 29, fsBold | fsItalic, clOlive}},
    {.kind = Kind::Label, .name = "Label79", .parent = "TabSheet4", .rect = {64, 40, 119, 23}, .text = "Ингредиенты", .font = P4},
    {.kind = Kind::Image, .name = "Image5",  .parent = "TabSheet4", .rect = {576, 0, 473, 289}, .picture = ":/Unit3/Image5.bmp", .labels = {"Label56"}},
    {.kind = Kind::Label, .name = "Label57", .parent = "TabSheet4", .rect = {16, 80, 0, 0},   .text = "Листов лазаньи", .font = P4},
    {.kind = Kind::Label, .name = "Label58", .parent = "TabSheet4", .rect = {320, 80, 0, 0},  .text = "200-250 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit21",  .parent = "TabSheet4", .rect = {440, 80, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 1, .labels = {"Label57", "Label58"}, .onMouseMove = &TForm3::Edit21MouseMove, .onEnter = &TForm3::Edit21MouseMove},
    {.kind = Kind::Label, .name = "Label59", .parent = "TabSheet4", .rect = {16, 104, 0, 0},  .text = "Фарша", .font = P4},
    {.kind = Kind::Label, .name = "Label60", .parent = "TabSheet4", .rect = {368, 104, 0, 0}, .text = "1 кг ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit22",  .parent = "TabSheet4", .rect = {440, 104, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 2, .labels = {"Label59", "Label60"}},
    {.kind = Kind::Label, .name = "Label61", .parent = "TabSheet4", .rect = {16, 128, 0, 0},  .text = "Помидоров", .font = P4},
    {.kind = Kind::Label, .name = "Label62", .parent = "TabSheet4", .rect = {352, 128, 0, 0}, .text = "500 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit23",  .parent = "TabSheet4", .rect = {440, 128, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 3, .labels = {"Label61", "Label62"}},
    {.kind = Kind::Label, .name = "Label63", .parent = "TabSheet4", .rect = {16, 152, 0, 0},  .text = "Лук", .font = P4},
    {.kind = Kind::Label, .name = "Label64", .parent = "TabSheet4", .rect = {352, 152, 0, 0}, .text = "200 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit24",  .parent = "TabSheet4", .rect = {440, 152, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 4, .labels = {"Label63", "Label64"}},
    {.kind = Kind::Label, .name = "Label65", .parent = "TabSheet4", .rect = {16, 176, 0, 0},  .text = "Моркови", .font = P4},
    {.kind = Kind::Label, .name = "Label66", .parent = "TabSheet4", .rect = {352, 176, 0, 0}, .text = "150 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit25",  .parent = "TabSheet4", .rect = {440, 176, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 5, .labels = {"Label65", "Label66"}},
    {.kind = Kind::Label, .name = "Label67", .parent = "TabSheet4", .rect = {16, 200, 0, 0},  .text = "Молока", .font = P4},
    {.kind = Kind::Label, .name = "Label68", .parent = "TabSheet4", .rect = {344, 200, 0, 0}, .text = "1 литр ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit26",  .parent = "TabSheet4", .rect = {440, 200, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 6, .labels = {"Label67", "Label68"}},
    {.kind = Kind::Label, .name = "Label69", .parent = "TabSheet4", .rect = {16, 224, 0, 0},  .text = "Сливочного масла", .font = P4},
    {.kind = Kind::Label, .name = "Label70", .parent = "TabSheet4", .rect = {352, 224, 0, 0}, .text = "100 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit27",  .parent = "TabSheet4", .rect = {440, 224, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 7, .labels = {"Label69", "Label70"}},
    {.kind = Kind::Label, .name = "Label71", .parent = "TabSheet4", .rect = {16, 248, 0, 0},  .text = "Муки", .font = P4},
    {.kind = Kind::Label, .name = "Label72", .parent = "TabSheet4", .rect = {352, 248, 0, 0}, .text = "100 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit28",  .parent = "TabSheet4", .rect = {440, 248, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 8, .labels = {"Label71", "Label72"}},
    {.kind = Kind::Label, .name = "Label73", .parent = "TabSheet4", .rect = {16, 272, 0, 0},  .text = "Твердого сыра", .font = P4},
    {.kind = Kind::Label, .name = "Label74", .parent = "TabSheet4", .rect = {344, 272, 0, 0}, .text = "300 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit29",  .parent = "TabSheet4", .rect = {440, 272, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 9, .labels = {"Label73", "Label74"}},
    {.kind = Kind::Label, .name = "Label75", .parent = "TabSheet4", .rect = {16, 296, 0, 0},  .text = "Пармезана", .font = P4},
    {.kind = Kind::Label, .name = "Label76", .parent = "TabSheet4", .rect = {352, 296, 0, 0}, .text = "50 г ", .font = P4},
    {.kind = Kind::Edit,  .name = "Edit30",  .parent = "TabSheet4", .rect = {440, 296, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 10, .labels = {"Label75", "Label76"}},
    {.kind = Kind::Label, .name = "Label77", .parent = "TabSheet4", .rect = {8, 320, 0, 0},   .text = "Соль, перец, растительное масло", .font = P4},
    {.kind = Kind::Label, .name = "Label78", .parent = "TabSheet4", .rect = {8, 352, 0, 0},   .text = "3-4 зубчика чеснока", .font = P4},
    {.kind = Kind::Label, .name = "Label80", .parent = "TabSheet4", .rect = {328, 376, 69, 23},  .text = "Порций", .font = P4},
    {.kind = Kind::Label, .name = "Label81", .parent = "TabSheet4", .rect = {200, 448, 204, 23}, .text = "Требующийся бюджет ", .font = P4},
    {.kind = Kind::Label, .name = "Label86", .parent = "TabSheet4", .rect = {464, 56, 68, 15},   .text = "Цена за 1 кг", .font = SmallHint, .visible = false},
    {.kind = Kind::Memo,  .name = "Memo4",   .parent = "TabSheet4", .rect = {576, 272, 473, 233}, .text = Memo4Text, .font = {"Arial", 21, fsRegular, clWhite}, .color = rgb(0x804000), .visible = false, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Edit,  .name = "Edit31",  .parent = "TabSheet4", .rect = {408, 376, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 11, .labels = {"Label80"}},
    {.kind = Kind::Edit,  .name = "Edit32",  .parent = "TabSheet4", .rect = {408, 440, 121, 31}, .text = "0", .font = P4Edit, .tabOrder = 12, .labels = {"Label81"}},
    {.kind = Kind::Button, .name = "Button4", .parent = "TabSheet4", .rect = {408, 472, 121, 33}, .text = "<< Меню", .font = P4Button, .tabOrder = 13, .onClick = &TForm3::Button4Click},
    {.kind = Kind::BitBtn, .name = "BitBtn4", .parent = "TabSheet4", .rect = {408, 408, 121, 33}, .text = "Рассчитать", .font = P4Button, .tabOrder = 14, .onClick = &TForm3::BitBtn4Click},
    {.kind = Kind::Button, .name = "Button5", .parent = "TabSheet4", .rect = {760, 336, 129, 33}, .text = "Приготовление", .font = {"MS Sans Serif", 13, fsBold, clOlive}, .tabOrder = 15, .onClick = &TForm3::Button5Click},
    // clang-format on
};

// clang-format off
// Page 1.
const DishFormula Page1 = {
    .terms = {{"Edit1", 0.5L}, {"Edit2", 0.3L}, {"Edit3", 0.15L}},
    .portions = "Edit4",
    .budget = "Edit5",
};

// Page 2: the onion (Edit9) is read fourth but added last.
const DishFormula Page2 = {
    .readOrder = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"},
    .terms = {{"Edit6", 0.4L}, {"Edit7", 0.5L}, {"Edit8", 0.2L}, {"Edit10", 0.025L}, {"Edit11", 0.025L}, {"Edit9", 0.015L}},
    .portions = "Edit12",
    .budget = "Edit13",
};

// Page 3.
const DishFormula Page3 = {
    .terms = {{"Edit14", 0.3L}, {"Edit15", 0.3L}, {"Edit16", 0.5L}, {"Edit17", 0.3L}, {"Edit18", 0.02L}},
    .portions = "Edit19",
    .budget = "Edit20",
};

// Page 4: read top to bottom; after the carrot (Edit25) the terms run parmesan, butter, milk,
// hard cheese, flour.
const DishFormula Page4 = {
    .readOrder = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30"},
    .terms = {{"Edit21", 0.2L}, {"Edit22", 1.0L}, {"Edit23", 0.5L}, {"Edit24", 0.2L}, {"Edit25", 0.015L}, {"Edit30", 0.005L}, {"Edit27", 0.01L}, {"Edit26", 1.0L}, {"Edit29", 0.03L}, {"Edit28", 0.01L}},
    .portions = "Edit31",
    .budget = "Edit32",
};
// clang-format on

} // namespace

// The four dish pages, in the order of their tabs.
const std::array<DishPage, 4> TForm3::Pages = {{
    // clang-format off
    {.sheet = "TabSheet1", .calculate = "BitBtn1", .back = "Button1", .preparation = "Memo1", .preparationButton = "Button8", .hintField = "Edit1", .hint = "Label84", .formula = Page1},
    {.sheet = "TabSheet2", .calculate = "BitBtn2", .back = "Button2", .preparation = "Memo2", .preparationButton = "Button7", .hintField = "Edit6", .hint = "Label83", .formula = Page2},
    {.sheet = "TabSheet3", .calculate = "BitBtn3", .back = "Button3", .preparation = "Memo3", .preparationButton = "Button6", .hintField = "Edit14", .hint = "Label85", .formula = Page3},
    {.sheet = "TabSheet4", .calculate = "BitBtn4", .back = "Button4", .preparation = "Memo4", .preparationButton = "Button5", .hintField = "Edit21", .hint = "Label86", .formula = Page4},
    // clang-format on
}};

// The base constructor receives Window and Layout first, because Pages refers to controls by name
// and preparePages() can only work with controls that exist. It gets this before TForm3's own
// members are initialised, so the handlers bound in Layout must not run during that step. Pages
// ties each sheet to its buttons, memo, hint and formula. A formula weights prices per kilogram:
// with 400, 100 and 40 in Edit1 to Edit3, page 1's terms are 400 × 0.5 + 100 × 0.3 + 40 × 0.15 =
// 236. Fields start at "0", so an untouched price is still a number.
TForm3::TForm3() : TForm(this, Window, Layout) {
    preparePages(*this, Pages);
}

// Leaves this screen for Form9, which is passed first as the destination, with the current form
// second; the order matters because both arguments are screens. Form9 is dereferenced here without
// a check, so that screen has to exist by the time a user can go back. The function names no page
// and reads no field, so it suits all four "<< Меню" buttons, Button1 to Button4, whichever tab is
// open. It is also the one place in this file that needs Unit9.h.
void TForm3::backToMenu() {
    goBack(*Form9, *this);
}

} // namespace vk
