// The salads screen: four dish pages, each a cost calculator; layout and handlers.
#include "screens/Unit4.h"

#include "screens/Unit9.h"

namespace vk {

// Globals in one source file that need run-time initialisation are set up from top to bottom, so
// this handle comes before any such set-up of Window, Layout and TForm4::Pages further down.
// Constructing a TForm4 reads all three. The form must therefore be created only once the
// program's globals are ready, not from the initialiser of another global, or it could be built
// from empty tables.
ScreenHandle<TForm4> Form4;

namespace {

// The fields are given by name, and C++ wants such names in the order in which the struct declares
// them, so a new entry can't simply go at the end; a field left out gets its default. The caption
// names the whole screen, while the dish names are the captions of the tab sheets in Layout. The
// black here is the window's own colour; the memos on pages 1, 3 and 4 set theirs separately in
// Layout.
const WindowLayout Window = {.caption = "Салаты", .bounds = {-8, 105, 1036, 603}, .color = clBlack};

// The page font: the tab captions and every control of the pages that sets no font of its own.
constexpr TFont PageFont = {"Arial", 12, fsBold, clPurple};

// Fonts of the pages' labels and fields.
constexpr TFont P1 = {"Times New Roman", 27, fsRegular, clTeal};
// Shared by the seven fields of page 1, the portions and the budget included, so a change here
// shows in all of them. They are 35 px high, but the ingredient rows are 32 px apart: Edit1 covers
// 80 to 115 and Edit2 starts at 112, an overlap of 3 px. A larger font that needs taller fields
// would also need a wider row step in Layout.
constexpr TFont P1Field = {"Arial Black", 19, fsBold, clTeal};
// The same face, size and style as the label fonts of pages 1 and 3; only the colour differs. This
// page has the tightest rows, with labels as little as 24 px apart, as from 104 to 128, so size 27
// already leaves no room between some lines. Raising it means moving the rows in Layout too.
constexpr TFont P2 = {"Times New Roman", 27, fsRegular, clGreen};
// The smallest of the four field fonts, on the page whose price fields overlap the most. Each
// field is 28 px high on a 24 px step, so Edit14 covers 120 to 148 while Edit15 starts at 144.
// Text has to stay readable within those 24 px, which is why the sizes of the other pages can't
// simply be copied here. The colour is that of PageFont, not the green of this page's labels.
constexpr TFont P2Field = {"Arial Black", 13, fsBold, clPurple};
// Used by the ingredient, portions and budget labels of page 3, but not by the dish title Label35,
// which carries its own font in Layout. The budget label is 267 px wide in this size: it runs from
// 536 to 803 and its field starts at 816, so 13 px are left before a wider font would reach the
// field.
constexpr TFont P3 = {"Times New Roman", 27, fsRegular, clMaroon};
// The largest field font of the four, which works because the rows of page 3 meet without
// overlapping: each field is 32 px high on a 32 px step, so Edit8 ends at 136, exactly where Edit9
// begins. There is no slack, and making the fields taller without moving the rows would lay each
// one over the next.
constexpr TFont P3Field = {"Times New Roman", 21, fsBold, clMaroon};
// Smaller than the label fonts of the other pages, and the layout of page 4 relies on it. The
// budget label Label60 is 198 px wide here against 267 px at size 27. It runs from 648 to 846, and
// Edit26 starts at 848, so only 2 px are left between them. A wider face or a larger size needs
// Label60 moved to the left.
constexpr TFont P4 = {"Times New Roman", 19, fsBold, clYellow};
// Not for fields alone: the calculate button BitBtn4 uses it too, so changing it for the fields
// changes that button's caption as well. Give the button a font of its own first if the two should
// differ. The fields of page 4 are 27 px high on a 32 px step, which leaves a gap of 5 px, as
// between 123, where Edit21 ends, and 128, where Edit22 begins.
constexpr TFont P4Field = {"Times New Roman", 16, fsBold, clBlue};
// Page 4's back button Button5 draws its caption in the desktop's button-text colour: yellow on
// the light button face could not be read.
constexpr TFont Button5Font = {"Times New Roman", 15, fsBold, clBtnText};

// Preparation texts, one line of the memo per line here.
const char* const Memo1Text = "Куриное филе залить холодной водой,\n"
                              "довести до кипения и снять пену.\n"
                              "Посолить и варить на слабом огне\n"
                              "25-30 минут до готовности.\n"
                              "Остудить филе прямо в бульоне,\n"
                              "затем нарезать тонкой соломкой.\n"
                              "Яйца отварить вкрутую 10 минут,\n"
                              "переложить в холодную воду и очистить.\n"
                              "Белки отделить от желтков.\n"
                              "Лук очистить и мелко нарезать.\n"
                              "Нарезанный лук ошпарить кипятком,\n"
                              "чтобы ушла горечь, и откинуть на сито.\n"
                              "Картофель очистить, промыть\n"
                              "и нарезать очень тонкой соломкой.\n"
                              "Соломку промыть в холодной воде\n"
                              "и хорошо обсушить на полотенце.\n"
                              "В глубокой сковороде разогреть\n"
                              "много растительного масла.\n"
                              "Жарить картофель небольшими порциями\n"
                              "до золотистого цвета и хруста.\n"
                              "Готовую соломку выложить на салфетку,\n"
                              "чтобы стекло лишнее масло, посолить.\n"
                              "Огурцы нарезать тонкой соломкой\n"
                              "и дать стечь лишнему соку.\n"
                              "Белки натереть на мелкой тёрке.\n"
                              "В миске соединить филе, лук, огурцы\n"
                              "и половину белков, посолить.\n"
                              "Заправить майонезом и перемешать.\n"
                              "На плоское блюдо выложить салат\n"
                              "горкой и сделать в центре углубление.\n"
                              "Края и верх обложить картофельной\n"
                              "соломкой, чтобы получилось гнездо.\n"
                              "Присыпать оставшимися белками и зеленью.\n"
                              "В углубление положить 3-4 перепелиных\n"
                              "яйца или шарики из желтков с майонезом.\n"
                              "Подавать сразу, пока соломка хрустит.\n"
                              "";

// The compiler joins the adjacent literals into one string, so only the \n at the end of each
// piece makes a new line in the memo. Leave one out and two lines run together without even a
// space between them. The empty literal at the end adds nothing; it lets each line of text above
// it have the same form, so lines can be added or moved without touching the semicolon. The
// numbered layers are plain text, so a layer put in between means renumbering the ones after it by
// hand.
const char* const Memo2Text = "Очень нежный и красивый салат,\n"
                              "украшение любого праздничного стола!\n"
                              "Лучше всего брать лук порей:\n"
                              "он мягче и не перебивает вкус.\n"
                              "Картофель и морковь вымыть и отварить\n"
                              "в мундире до готовности, остудить.\n"
                              "Куриное филе отварить в подсоленной\n"
                              "воде 25-30 минут и остудить в бульоне.\n"
                              "Яйца сварить вкрутую и очистить.\n"
                              "Картофель очистить и натереть\n"
                              "на крупной тёрке.\n"
                              "Морковь очистить и натереть на тёрке.\n"
                              "Филе мелко нарезать или разобрать\n"
                              "руками на волокна.\n"
                              "Шампиньоны нарезать пластинками.\n"
                              "Лук тонко нашинковать кольцами.\n"
                              "Яйца натереть на мелкой тёрке.\n"
                              "Салат выкладывать слоями на тарелку:\n"
                              "1 - картофель, посолить, майонез;\n"
                              "2 - шампиньоны;\n"
                              "3 - морковь, майонез;\n"
                              "4 - куриное филе, посолить, майонез;\n"
                              "5 - лук;\n"
                              "6 - яйцо, майонез.\n"
                              "Верх украсить зеленью петрушки\n"
                              "и укропа. Дать салату пропитаться\n"
                              "в холодильнике 1-2 часа.\n"
                              "";

// Some of these lines are longer than those of the first two texts; the opening one has 49
// characters. Memo3 is 457 px wide and has WordWrap set, so a line too wide for it continues on
// the next one, and the breaks written here are not the only ones a reader may see. ScrollV is set
// as well, since the text is not limited to the 209 px height of the memo.
const char* const Memo3Text = "Свеклу вымыть и отварить до мягкости, 1-1,5 часа.\n"
                              "Остудить, очистить и натереть на крупной тёрке.\n"
                              "Чернослив промыть; если он жёсткий,\n"
                              "замочить на 15 минут в горячей воде.\n"
                              "Обсушить чернослив и нарезать полосками.\n"
                              "Грецкие орехи подсушить на сковороде\n"
                              "и измельчить скалкой или в ступке.\n"
                              "Чеснок очистить и пропустить через пресс.\n"
                              "Соединить свеклу, чернослив, орехи и чеснок.\n"
                              "Посолить по вкусу.\n"
                              "Заправить майонезом и хорошо перемешать.\n"
                              "Дать салату настояться 30 минут.\n"
                              "Можно подать порционно: выложить салат\n"
                              "в кулинарное кольцо, слегка утрамбовать\n"
                              "и аккуратно снять кольцо.\n"
                              "Украсить зеленью и половинками орехов.\n"
                              "";

// The text names the ingredients but not their weights, so a changed amount doesn't touch it. The
// amount stands in two other places that have to agree: the label in Layout and the factor in the
// page's formula. Bread, for example, is "200 г" in Label53 and 0.2 beside Edit22 in Page4.
// Changing only the label would show one amount and calculate with another. The order of the steps
// does matter here: the croutons go in last so that they stay crisp.
const char* const Memo4Text = "Куриное филе отварить в подсоленной воде\n"
                              "до готовности, остудить и нарезать кубиками.\n"
                              "Белый хлеб нарезать кубиками по 1 см.\n"
                              "Обжарить кубики на растительном масле\n"
                              "до золотистых хрустящих сухариков.\n"
                              "Твёрдый сыр нарезать мелкими кубиками.\n"
                              "С кукурузы слить жидкость.\n"
                              "Соединить филе, сыр и кукурузу.\n"
                              "Сухарики добавить перед самой подачей,\n"
                              "чтобы они не размокли.\n"
                              "Посолить, заправить майонезом,\n"
                              "перемешать и сразу подавать.\n"
                              "";

// A flat list that describes a tree: .parent names the container, and each container stands above
// the controls inside it. Rects are left, top, width and height; the ingredient labels give 0 for
// both sizes, so only their position is set here. Names are plain strings, repeated in .parent,
// .labels, the formulas and Pages, so the compiler won't notice a rename that misses one of them.
// The handlers are member pointers, which it does check. On page 4 Button5 goes back and Button4
// is for the preparation, unlike pages 1 to 3, where the back button has the page's number.
const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {8, 8, 1113, 561}, .font = PageFont, .tabOrder = 0},

    // Page 1, "Гнездо глухаря"
    {.kind = Kind::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .text = "Гнездо глухаря", .onMouseMove = &TForm4::TabSheet1MouseMove, .onEscape = &TForm4::TabSheet1MouseMove},
    {.kind = Kind::Label,  .name = "Label1",  .parent = "TabSheet1", .rect = {656, 8, 196, 39},  .text = "Гнездо глухаря", .font = {"Monotype Corsiva", 32, fsBold | fsItalic, clYellow}},
    {.kind = Kind::Label,  .name = "Label2",  .parent = "TabSheet1", .rect = {480, 48, 155, 31}, .text = "Ингредиенты", .font = P1},
    {.kind = Kind::Image,  .name = "Image1",  .parent = "TabSheet1", .rect = {8, 8, 457, 305}, .picture = ":/Unit4/Image1.jpg", .labels = {"Label1"}},
    {.kind = Kind::Label,  .name = "Label3",  .parent = "TabSheet1", .rect = {480, 80, 0, 0},  .text = "Куриного филе", .font = P1},
    {.kind = Kind::Label,  .name = "Label4",  .parent = "TabSheet1", .rect = {832, 80, 0, 0},  .text = "500 г", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit1",   .parent = "TabSheet1", .rect = {904, 80, 80, 35},  .text = "0", .font = P1Field, .tabOrder = 1, .labels = {"Label3", "Label4"}, .onMouseMove = &TForm4::Edit1MouseMove, .onEnter = &TForm4::Edit1MouseMove},
    {.kind = Kind::Label,  .name = "Label5",  .parent = "TabSheet1", .rect = {480, 112, 0, 0}, .text = "Яйцо", .font = P1},
    {.kind = Kind::Label,  .name = "Label6",  .parent = "TabSheet1", .rect = {832, 112, 0, 0}, .text = "5 шт", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit2",   .parent = "TabSheet1", .rect = {904, 112, 80, 35}, .text = "0", .font = P1Field, .tabOrder = 2, .labels = {"Label5", "Label6"}},
    {.kind = Kind::Label,  .name = "Label7",  .parent = "TabSheet1", .rect = {480, 144, 0, 0}, .text = "Картоп", .font = P1},
    {.kind = Kind::Label,  .name = "Label8",  .parent = "TabSheet1", .rect = {832, 144, 0, 0}, .text = "500 г", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit3",   .parent = "TabSheet1", .rect = {904, 144, 80, 35}, .text = "0", .font = P1Field, .tabOrder = 3, .labels = {"Label7", "Label8"}},
    {.kind = Kind::Label,  .name = "Label9",  .parent = "TabSheet1", .rect = {480, 176, 0, 0}, .text = "Лук", .font = P1},
    {.kind = Kind::Label,  .name = "Label10", .parent = "TabSheet1", .rect = {832, 168, 0, 0}, .text = "100 г", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit4",   .parent = "TabSheet1", .rect = {904, 176, 80, 35}, .text = "0", .font = P1Field, .tabOrder = 4, .labels = {"Label9", "Label10"}},
    {.kind = Kind::Label,  .name = "Label11", .parent = "TabSheet1", .rect = {472, 208, 0, 0}, .text = "Огурцов", .font = P1},
    {.kind = Kind::Label,  .name = "Label12", .parent = "TabSheet1", .rect = {832, 200, 0, 0}, .text = "250 г", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit5",   .parent = "TabSheet1", .rect = {904, 208, 80, 35}, .text = "0", .font = P1Field, .tabOrder = 5, .labels = {"Label11", "Label12"}},
    {.kind = Kind::Label,  .name = "Label13", .parent = "TabSheet1", .rect = {472, 248, 0, 0}, .text = "Зелень, соль, майонез, растительное масло", .font = P1, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label15", .parent = "TabSheet1", .rect = {472, 288, 0, 0}, .text = "3-4 перепелиных яйца для украшения", .font = P1, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label17", .parent = "TabSheet1", .rect = {768, 336, 89, 31}, .text = "Порций", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit6",   .parent = "TabSheet1", .rect = {864, 336, 113, 35}, .text = "0", .font = P1Field, .tabOrder = 6, .labels = {"Label17"}},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .parent = "TabSheet1", .rect = {864, 376, 113, 33}, .text = "Рассчитать", .font = {"Arial Black", 16, fsBold, clTeal}, .tabOrder = 7, .onClick = &TForm4::BitBtn1Click},
    {.kind = Kind::Label,  .name = "Label18", .parent = "TabSheet1", .rect = {592, 416, 267, 31}, .text = "Требующийся бюджет ", .font = P1},
    {.kind = Kind::Edit,   .name = "Edit7",   .parent = "TabSheet1", .rect = {864, 416, 113, 35}, .text = "0", .font = P1Field, .tabOrder = 9, .labels = {"Label18"}},
    {.kind = Kind::Button, .name = "Button1", .parent = "TabSheet1", .rect = {864, 456, 115, 33}, .text = "<< Меню", .font = {"Arial", 19, fsBold, clTeal}, .tabOrder = 8, .onClick = &TForm4::Button1Click},
    {.kind = Kind::Memo,   .name = "Memo1",   .parent = "TabSheet1", .rect = {8, 304, 457, 217}, .text = Memo1Text, .font = {"Arial", 19, fsRegular, clWhite}, .color = rgb(0x9D9D00), .visible = false, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button8", .parent = "TabSheet1", .rect = {144, 336, 145, 33}, .text = "Приготовление", .tabOrder = 10, .onClick = &TForm4::Button8Click},
    {.kind = Kind::Label,  .name = "Label16", .parent = "TabSheet1", .rect = {1048, 48, 51, 15}, .text = "Сумма кг", .visible = false},
    {.kind = Kind::Label,  .name = "Label14", .parent = "TabSheet1", .rect = {504, 224, 5, 22}, .text = "", .font = {"KZ Taurus", 19, fsRegular, clTeal}},

    // Page 2, "Салат \"Весенний день\"": the price fields overlap, each 24 px below the one above
    {.kind = Kind::TabSheet, .name = "TabSheet2", .parent = "PageControl1", .text = "Салат \"Весенний день\"", .onMouseMove = &TForm4::TabSheet2MouseMove, .onEscape = &TForm4::TabSheet2MouseMove},
    {.kind = Kind::Label,  .name = "Label19", .parent = "TabSheet2", .rect = {544, 8, 369, 43},  .text = "Салат \"Весенний день\"", .font = {"Trebuchet MS", 35, fsRegular, clGreen}},
    {.kind = Kind::Label,  .name = "Label20", .parent = "TabSheet2", .rect = {512, 56, 155, 31}, .text = "Ингредиенты", .font = P2},
    {.kind = Kind::Image,  .name = "Image2",  .parent = "TabSheet2", .rect = {8, 0, 441, 329}, .picture = ":/Unit4/Image2.jpg", .labels = {"Label19"}},
    {.kind = Kind::Label,  .name = "Label21", .parent = "TabSheet2", .rect = {464, 104, 0, 0}, .text = "Куриного филе", .font = P2},
    {.kind = Kind::Label,  .name = "Label22", .parent = "TabSheet2", .rect = {816, 112, 0, 0}, .text = "500 г", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit14",  .parent = "TabSheet2", .rect = {888, 120, 105, 28}, .text = "0", .font = P2Field, .tabOrder = 3, .labels = {"Label21", "Label22"}, .onMouseMove = &TForm4::Edit14MouseMove, .onEnter = &TForm4::Edit14MouseMove},
    {.kind = Kind::Label,  .name = "Label23", .parent = "TabSheet2", .rect = {464, 128, 0, 0}, .text = "Яйцо", .font = P2},
    {.kind = Kind::Label,  .name = "Label24", .parent = "TabSheet2", .rect = {816, 136, 0, 0}, .text = "3 шт", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit15",  .parent = "TabSheet2", .rect = {888, 144, 105, 28}, .text = "0", .font = P2Field, .tabOrder = 4, .labels = {"Label23", "Label24"}},
    {.kind = Kind::Label,  .name = "Label25", .parent = "TabSheet2", .rect = {464, 152, 0, 0}, .text = "Картофеля", .font = P2},
    {.kind = Kind::Label,  .name = "Label26", .parent = "TabSheet2", .rect = {816, 160, 0, 0}, .text = "400 г", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit16",  .parent = "TabSheet2", .rect = {888, 168, 105, 28}, .text = "0", .font = P2Field, .tabOrder = 5, .labels = {"Label25", "Label26"}},
    {.kind = Kind::Label,  .name = "Label27", .parent = "TabSheet2", .rect = {464, 184, 0, 0}, .text = "Моркови", .font = P2},
    {.kind = Kind::Label,  .name = "Label28", .parent = "TabSheet2", .rect = {816, 184, 0, 0}, .text = "300 г", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit17",  .parent = "TabSheet2", .rect = {888, 192, 105, 28}, .text = "0", .font = P2Field, .tabOrder = 6, .labels = {"Label27", "Label28"}},
    {.kind = Kind::Label,  .name = "Label29", .parent = "TabSheet2", .rect = {464, 208, 0, 0}, .text = "маринованных шампиньонов", .font = P2},
    {.kind = Kind::Label,  .name = "Label30", .parent = "TabSheet2", .rect = {816, 208, 0, 0}, .text = "200 г", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit18",  .parent = "TabSheet2", .rect = {888, 216, 105, 28}, .text = "0", .font = P2Field, .tabOrder = 7, .labels = {"Label29", "Label30"}},
    {.kind = Kind::Label,  .name = "Label31", .parent = "TabSheet2", .rect = {464, 240, 0, 0}, .text = "Лук порей или репчатый", .font = P2},
    {.kind = Kind::Label,  .name = "Label32", .parent = "TabSheet2", .rect = {464, 272, 0, 0}, .text = "Соль,майонез", .font = P2},
    {.kind = Kind::Label,  .name = "Label33", .parent = "TabSheet2", .rect = {768, 296, 89, 31}, .text = "Порций", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit19",  .parent = "TabSheet2", .rect = {872, 304, 121, 28}, .text = "0", .font = P2Field, .tabOrder = 8, .labels = {"Label33"}},
    {.kind = Kind::BitBtn, .name = "BitBtn2", .parent = "TabSheet2", .rect = {872, 336, 131, 33}, .text = "Рассчитать", .font = {"Times New Roman", 21, fsRegular, clGreen}, .tabOrder = 2, .onClick = &TForm4::BitBtn2Click},
    {.kind = Kind::Label,  .name = "Label34", .parent = "TabSheet2", .rect = {600, 368, 267, 31}, .text = "Требующийся бюджет ", .font = P2},
    {.kind = Kind::Edit,   .name = "Edit20",  .parent = "TabSheet2", .rect = {872, 376, 129, 28}, .text = "0", .font = P2Field, .tabOrder = 9, .labels = {"Label34"}},
    {.kind = Kind::Button, .name = "Button2", .parent = "TabSheet2", .rect = {872, 416, 129, 33}, .text = "<< Меню", .font = {"Arial", 13, fsBold, clPurple}, .tabOrder = 1, .onClick = &TForm4::Button2Click},
    {.kind = Kind::Memo,   .name = "Memo2",   .parent = "TabSheet2", .rect = {8, 296, 441, 233}, .text = Memo2Text, .font = {"Arial", 16, fsBold, clGreen}, .visible = false, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button7", .parent = "TabSheet2", .rect = {144, 352, 145, 33}, .text = "Приготовление", .tabOrder = 10, .onClick = &TForm4::Button7Click},
    {.kind = Kind::Label,  .name = "Label61", .parent = "TabSheet2", .rect = {1032, 88, 51, 15}, .text = "Cумма кг", .visible = false},

    // Page 3, "Салат со свеклой и черносливом"
    {.kind = Kind::TabSheet, .name = "TabSheet3", .parent = "PageControl1", .text = "Салат со свеклой и черносливом", .onMouseMove = &TForm4::TabSheet3MouseMove, .onEscape = &TForm4::TabSheet3MouseMove},
    {.kind = Kind::Label,  .name = "Label35", .parent = "TabSheet3", .rect = {552, 24, 350, 33}, .text = "Салат со свеклой и черносливом", .font = {"Monotype Corsiva", 27, fsBold | fsItalic, clMaroon}},
    {.kind = Kind::Label,  .name = "Label36", .parent = "TabSheet3", .rect = {624, 64, 155, 31}, .text = "Ингредиенты", .font = P3},
    {.kind = Kind::Image,  .name = "Image3",  .parent = "TabSheet3", .rect = {16, 8, 457, 305}, .picture = ":/Unit4/Image3.bmp", .labels = {"Label35"}},
    {.kind = Kind::Label,  .name = "Label37", .parent = "TabSheet3", .rect = {496, 96, 0, 0},  .text = "Свекла", .font = P3},
    {.kind = Kind::Label,  .name = "Label38", .parent = "TabSheet3", .rect = {744, 104, 0, 0}, .text = "1 кг", .font = P3},
    {.kind = Kind::Edit,   .name = "Edit8",   .parent = "TabSheet3", .rect = {856, 104, 80, 32}, .text = "0", .font = P3Field, .tabOrder = 1, .labels = {"Label37", "Label38"}, .onMouseMove = &TForm4::Edit8MouseMove, .onEnter = &TForm4::Edit8MouseMove},
    {.kind = Kind::Label,  .name = "Label39", .parent = "TabSheet3", .rect = {496, 128, 0, 0}, .text = "Чернослив", .font = P3},
    {.kind = Kind::Label,  .name = "Label40", .parent = "TabSheet3", .rect = {744, 136, 0, 0}, .text = "300 г", .font = P3},
    {.kind = Kind::Edit,   .name = "Edit9",   .parent = "TabSheet3", .rect = {856, 136, 80, 32}, .text = "0", .font = P3Field, .tabOrder = 2, .labels = {"Label39", "Label40"}},
    {.kind = Kind::Label,  .name = "Label41", .parent = "TabSheet3", .rect = {496, 160, 0, 0}, .text = "Грецких орехов", .font = P3},
    {.kind = Kind::Label,  .name = "Label42", .parent = "TabSheet3", .rect = {744, 168, 0, 0}, .text = "300 г", .font = P3},
    {.kind = Kind::Edit,   .name = "Edit10",  .parent = "TabSheet3", .rect = {856, 168, 80, 32}, .text = "0", .font = P3Field, .tabOrder = 3, .labels = {"Label41", "Label42"}},
    {.kind = Kind::Label,  .name = "Label43", .parent = "TabSheet3", .rect = {496, 192, 0, 0}, .text = "Зубчика чеснока", .font = P3},
    {.kind = Kind::Label,  .name = "Label44", .parent = "TabSheet3", .rect = {744, 200, 0, 0}, .text = "2-3 шт", .font = P3},
    {.kind = Kind::Edit,   .name = "Edit11",  .parent = "TabSheet3", .rect = {856, 200, 80, 32}, .text = "0", .font = P3Field, .tabOrder = 4, .labels = {"Label43", "Label44"}},
    {.kind = Kind::Label,  .name = "Label45", .parent = "TabSheet3", .rect = {496, 224, 0, 0}, .text = "майонез,соль", .font = P3},
    {.kind = Kind::Label,  .name = "Label46", .parent = "TabSheet3", .rect = {696, 272, 89, 31}, .text = "Порций", .font = P3},
    {.kind = Kind::Edit,   .name = "Edit12",  .parent = "TabSheet3", .rect = {816, 272, 121, 32}, .text = "0", .font = P3Field, .tabOrder = 5, .labels = {"Label46"}},
    {.kind = Kind::BitBtn, .name = "BitBtn3", .parent = "TabSheet3", .rect = {816, 320, 121, 33}, .text = "Рассчитать", .font = {"Arial", 12, fsBold, clMaroon}, .tabOrder = 8, .onClick = &TForm4::BitBtn3Click},
    {.kind = Kind::Label,  .name = "Label47", .parent = "TabSheet3", .rect = {536, 360, 267, 31}, .text = "Требующийся бюджет ", .font = P3},
    {.kind = Kind::Edit,   .name = "Edit13",  .parent = "TabSheet3", .rect = {816, 360, 121, 32}, .text = "0", .font = P3Field, .tabOrder = 6, .labels = {"Label47"}},
    {.kind = Kind::Button, .name = "Button3", .parent = "TabSheet3", .rect = {816, 408, 121, 33}, .text = "<< Меню", .tabOrder = 7, .onClick = &TForm4::Button3Click},
    {.kind = Kind::Memo,   .name = "Memo3",   .parent = "TabSheet3", .rect = {16, 312, 457, 209}, .text = Memo3Text, .font = {"Times New Roman", 16, fsRegular, clMaroon}, .color = rgb(0xFFFF80), .visible = false, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button6", .parent = "TabSheet3", .rect = {144, 368, 153, 33}, .text = "Приготовление", .tabOrder = 9, .onClick = &TForm4::Button6Click},
    {.kind = Kind::Label,  .name = "Label62", .parent = "TabSheet3", .rect = {1040, 72, 51, 15}, .text = "Сумма кг", .visible = false},

    // Page 4, "Салат с сухариками, куриным филе, сыром и кукурузой"
    {.kind = Kind::TabSheet, .name = "TabSheet4", .parent = "PageControl1", .text = "Салат с сухариками, куриным филе, сыром и кукурузой", .options = Current, .onMouseMove = &TForm4::TabSheet4MouseMove, .onEscape = &TForm4::TabSheet4MouseMove},
    {.kind = Kind::Label,  .name = "Label48", .parent = "TabSheet4", .rect = {464, 24, 566, 36}, .text = "Салат с сухариками, куриным филе, сыром и кукурузой", .font = {"Monotype Corsiva", 29, fsBold | fsItalic, clYellow}},
    {.kind = Kind::Label,  .name = "Label49", .parent = "TabSheet4", .rect = {584, 64, 98, 17}, .text = "Ингредиенты", .font = {"Times New Roman", 15, fsBold, clYellow}},
    {.kind = Kind::Image,  .name = "Image4",  .parent = "TabSheet4", .rect = {8, 0, 441, 305}, .picture = ":/Unit4/Image4.jpg", .labels = {"Label48"}},
    {.kind = Kind::Label,  .name = "Label50", .parent = "TabSheet4", .rect = {456, 88, 0, 0},  .text = "Куриного филе", .font = P4},
    {.kind = Kind::Label,  .name = "Label51", .parent = "TabSheet4", .rect = {768, 96, 0, 0},  .text = "300 г", .font = P4},
    {.kind = Kind::Edit,   .name = "Edit21",  .parent = "TabSheet4", .rect = {848, 96, 121, 27}, .text = "0", .font = P4Field, .tabOrder = 1, .labels = {"Label50", "Label51"}, .onMouseMove = &TForm4::Edit21MouseMove, .onEnter = &TForm4::Edit21MouseMove},
    {.kind = Kind::Label,  .name = "Label52", .parent = "TabSheet4", .rect = {456, 120, 0, 0}, .text = "Хлеб", .font = P4},
    {.kind = Kind::Label,  .name = "Label53", .parent = "TabSheet4", .rect = {768, 128, 0, 0}, .text = "200 г", .font = P4},
    {.kind = Kind::Edit,   .name = "Edit22",  .parent = "TabSheet4", .rect = {848, 128, 121, 27}, .text = "0", .font = P4Field, .tabOrder = 2, .labels = {"Label52", "Label53"}},
    {.kind = Kind::Label,  .name = "Label54", .parent = "TabSheet4", .rect = {456, 152, 0, 0}, .text = "Сыра (твердого)", .font = P4},
    {.kind = Kind::Label,  .name = "Label55", .parent = "TabSheet4", .rect = {768, 160, 0, 0}, .text = "200 г", .font = P4},
    {.kind = Kind::Edit,   .name = "Edit23",  .parent = "TabSheet4", .rect = {848, 160, 121, 27}, .text = "0", .font = P4Field, .tabOrder = 3, .labels = {"Label54", "Label55"}},
    {.kind = Kind::Label,  .name = "Label56", .parent = "TabSheet4", .rect = {456, 184, 0, 0}, .text = "Кукуруза", .font = P4},
    {.kind = Kind::Label,  .name = "Label57", .parent = "TabSheet4", .rect = {768, 192, 0, 0}, .text = "1 шт", .font = P4},
    {.kind = Kind::Edit,   .name = "Edit24",  .parent = "TabSheet4", .rect = {848, 192, 121, 27}, .text = "0", .font = P4Field, .tabOrder = 4, .labels = {"Label56", "Label57"}},
    {.kind = Kind::Label,  .name = "Label58", .parent = "TabSheet4", .rect = {456, 240, 0, 0}, .text = "Майонез, соль,растительное масло", .font = P4},
    {.kind = Kind::Label,  .name = "Label59", .parent = "TabSheet4", .rect = {760, 272, 67, 22}, .text = "Порций", .font = P4},
    {.kind = Kind::Edit,   .name = "Edit25",  .parent = "TabSheet4", .rect = {848, 264, 121, 27}, .text = "0", .font = P4Field, .tabOrder = 5, .labels = {"Label59"}},
    {.kind = Kind::BitBtn, .name = "BitBtn4", .parent = "TabSheet4", .rect = {848, 312, 121, 33}, .text = "Рассчитать", .font = P4Field, .tabOrder = 8, .onClick = &TForm4::BitBtn4Click},
    {.kind = Kind::Label,  .name = "Label60", .parent = "TabSheet4", .rect = {648, 360, 198, 22}, .text = "Требующийся бюджет ", .font = P4},
    {.kind = Kind::Edit,   .name = "Edit26",  .parent = "TabSheet4", .rect = {848, 360, 121, 27}, .text = "0", .font = P4Field, .tabOrder = 6, .labels = {"Label60"}},
    {.kind = Kind::Button, .name = "Button5", .parent = "TabSheet4", .rect = {848, 408, 123, 33}, .text = "<< Меню", .font = Button5Font, .tabOrder = 7, .onClick = &TForm4::Button5Click},
    {.kind = Kind::Memo,   .name = "Memo4",   .parent = "TabSheet4", .rect = {8, 288, 441, 233}, .text = Memo4Text, .font = {"Times New Roman", 15, fsBold, clYellow}, .color = clGreen, .visible = false, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button4", .parent = "TabSheet4", .rect = {136, 352, 107, 25}, .text = "Приготовление", .tabOrder = 9, .onClick = &TForm4::Button4Click},
    {.kind = Kind::Label,  .name = "Label63", .parent = "TabSheet4", .rect = {1040, 72, 51, 15}, .text = "Сумма кг", .visible = false},
    // clang-format on
};

// Page 1.
const DishFormula Page1 = {
    .terms = {{"Edit1", 0.5L}, {"Edit2", 5.0L}, {"Edit3", 0.5L}, {"Edit4", 0.1L}, {"Edit5", 0.025L}},
    .portions = "Edit6",
    .divisor = 8,
    .budget = "Edit7",
};

// Page 2.
const DishFormula Page2 = {
    .terms = {{"Edit14", 0.5L}, {"Edit15", 3.0L}, {"Edit16", 0.4L}, {"Edit17", 0.3L}, {"Edit18", 0.2L}},
    .portions = "Edit19",
    .divisor = 8,
    .budget = "Edit20",
};

// Page 3.
const DishFormula Page3 = {
    .terms = {{"Edit8", 1.0L}, {"Edit9", 0.3L}, {"Edit10", 0.3L}, {"Edit11", 3.0L}},
    .portions = "Edit12",
    .budget = "Edit13",
};

// Page 4.
const DishFormula Page4 = {
    .terms = {{"Edit21", 0.3L}, {"Edit22", 0.2L}, {"Edit23", 0.2L}, {"Edit24"}},
    .portions = "Edit25",
    .divisor = 8,
    .budget = "Edit26",
};

} // namespace

// The four dish pages, in the order of their tabs.
const std::array<DishPage, 4> TForm4::Pages = {{
    // clang-format off
    {.sheet = "TabSheet1", .calculate = "BitBtn1", .back = "Button1", .preparation = "Memo1", .preparationButton = "Button8", .hintField = "Edit1", .hint = "Label16", .formula = Page1},
    {.sheet = "TabSheet2", .calculate = "BitBtn2", .back = "Button2", .preparation = "Memo2", .preparationButton = "Button7", .hintField = "Edit14", .hint = "Label61", .formula = Page2},
    {.sheet = "TabSheet3", .calculate = "BitBtn3", .back = "Button3", .preparation = "Memo3", .preparationButton = "Button6", .hintField = "Edit8", .hint = "Label62", .formula = Page3},
    {.sheet = "TabSheet4", .calculate = "BitBtn4", .back = "Button5", .preparation = "Memo4", .preparationButton = "Button4", .hintField = "Edit21", .hint = "Label63", .formula = Page4},
    // clang-format on
}};

// The base class is constructed first, so TForm gets this, the window data and the whole control
// table before any member initialiser of TForm4 itself has run. The pointer and the handlers in
// Layout can be stored at that point, but a handler that relies on members of TForm4 must not run
// yet. The tab sequence comes from .tabOrder, not from the order of the table: on page 1 it goes
// from the fields to BitBtn1 (7), Button1 (8) and only then the budget field Edit7 (9), while on
// page 2 Button2 (1) and BitBtn2 (2) come before the first price field (3).
TForm4::TForm4() : TForm(this, Window, Layout) {
    // Has to stay in the body, after TForm has received Layout, because Pages refers to the
    // controls by name. Each entry ties a sheet to its buttons, memo, hint and formula. A factor
    // goes with the amount on the row's label, in kilograms for weights: on page 2, 400 г of
    // potatoes gives 0.4 and 300 г of carrots 0.3, while 3 eggs count as 3.0. For garlic, "2-3
    // шт", page 3 takes the upper end, 3.0. Page3 names no divisor and Edit24 no factor, so both
    // rely on the defaults of DishFormula; changing those defaults changes these pages.
    preparePages(*this, Pages);
}

// One way out for the whole screen: nothing in it depends on the page, so the four "<< Меню"
// buttons need no separate versions. They are Button1, Button2, Button3 and, on page 4, Button5.
// Their clicks go to the ButtonNClick handlers set in Layout, so a change to how the screen is
// left belongs here and not in a single page.
void TForm4::backToMenu() {
    // The order of the arguments matters: the form to go to comes first, the one being left
    // second. Both are forms, so the call gives little hint if they are swapped. Form9 is a handle
    // and is dereferenced here at the moment of the click, not when this screen is built, so
    // TForm4 can be constructed without touching the menu form.
    goBack(*Form9, *this);
}

} // namespace vk
