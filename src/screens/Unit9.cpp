// The menu screen: sixteen dishes under four categories, and the way to the bill; layout and handlers.
#include "screens/Unit9.h"

#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "widgets/Navigation.h"

#include <utility>

namespace vk {

// Screens reach each other through namespace-level handles such as this one. The handlers below
// dereference Form2 to Form5 for the four categories, Form6 for the bill and Form1 for the way
// back.
ScreenHandle<TForm9> Form9;

namespace {

// Image2 has no picture in its Layout row, so the onShow handler is what fills it.
const WindowLayout Window = {.caption = "Меню",
                             .bounds = {14, 99, 991, 569},
                             .color = clBlack,
                             .onShow = &TForm9::FormShow,
                             .keptWhileHidden = true};

// Shared by the four category headers and the two buttons at the lower right, so a change here
// alters all six.
constexpr TFont Header = {"Arial Black", 13, fsBold, clGreen};
constexpr TFont Dish = {"MS Sans Serif", 11, fsBold, clWindowText};
constexpr TFont SecondDish = {"Tahoma", 13, fsBold, clWindowText};

// Each panel starts one pixel above its header's bottom edge: BitBtn1 covers y 128 to 153 and
// Panel1 begins at 152. The pointer can therefore pass from header to panel without touching
// Image1, whose move handler closes the panels. Tab orders alternate in the same way, header 0,
// panel 1, header 2, panel 3, so Tab leads from a header into the panel its focus has just opened.
// A button's rect counts from its panel's corner: the last one in Panel1 spans 128 to 177, the
// panel's full height.
const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Label,  .name = "Label1",   .rect = {272, 24, 421, 79},    .text = "Меню ресторана", .font = {"Monotype Corsiva", 64, fsBold | fsItalic, clFuchsia}, .options = Transparent},
    {.kind = Kind::Image,  .name = "Image1",   .rect = {-47, 100, 1058, 481}, .picture = ":/Unit9/Image1.jpg", .accessibleName = "Деревянный стол", .onMouseMove = &TForm9::Image1MouseMove},
    {.kind = Kind::Image,  .name = "Image2",   .rect = {24, 8, 233, 89}, .accessibleName = "Тарелка с вишнями, вилка и нож"},
    {.kind = Kind::BitBtn, .name = "BitBtn1",  .rect = {8, 128, 217, 25},     .text = "Первые блюда", .font = Header, .tabOrder = 0, .onMouseMove = &TForm9::BitBtn1MouseMove, .onEnter = &TForm9::BitBtn1MouseMove, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::BitBtn, .name = "BitBtn2",  .rect = {232, 128, 265, 25},   .text = "Вторые блюда", .font = Header, .tabOrder = 2, .onMouseMove = &TForm9::BitBtn2MouseMove, .onEnter = &TForm9::BitBtn2MouseMove, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::BitBtn, .name = "BitBtn3",  .rect = {512, 128, 241, 25},   .text = "Салаты", .font = Header, .tabOrder = 4, .onMouseMove = &TForm9::BitBtn3MouseMove, .onEnter = &TForm9::BitBtn3MouseMove, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::BitBtn, .name = "BitBtn5",  .rect = {776, 128, 185, 25},   .text = "Десерт", .font = Header, .tabOrder = 6, .onMouseMove = &TForm9::BitBtn5MouseMove, .onEnter = &TForm9::BitBtn5MouseMove, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::BitBtn, .name = "BitBtn6",  .rect = {864, 464, 118, 41},   .text = "Счет ", .font = Header, .tabOrder = 8, .onClick = &TForm9::BitBtn6Click, .onMouseMove = &TForm9::BitBtn6MouseMove, .onEnter = &TForm9::BitBtn6MouseMove},
    {.kind = Kind::Button, .name = "Button17", .rect = {864, 424, 118, 41},   .text = "<<< Главная", .font = Header, .tabOrder = 9, .onClick = &TForm9::Button17Click},

    {.kind = Kind::Panel,  .name = "Panel1",   .rect = {8, 152, 217, 177}, .visible = false, .tabOrder = 1, .onMouseMove = &TForm9::Panel1MouseMove, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::Button, .name = "Button3",  .parent = "Panel1", .rect = {0, 0, 217, 41},   .text = "Суп с морепродуктами", .font = Dish, .tabOrder = 0, .onClick = &TForm9::Button3Click},
    {.kind = Kind::Button, .name = "Button1",  .parent = "Panel1", .rect = {0, 40, 217, 41},  .text = "Гороховый суп с копченостями", .font = Dish, .tabOrder = 1, .onClick = &TForm9::Button1Click},
    {.kind = Kind::Button, .name = "Button4",  .parent = "Panel1", .rect = {0, 80, 217, 49},  .text = "Томатный крем-суп с макаронами", .font = Dish, .tabOrder = 2, .onClick = &TForm9::Button4Click},
    {.kind = Kind::Button, .name = "Button5",  .parent = "Panel1", .rect = {0, 128, 217, 49}, .text = "Лагман из курицы ", .font = Dish, .tabOrder = 3, .onClick = &TForm9::Button5Click},

    {.kind = Kind::Panel,  .name = "Panel2",   .rect = {232, 152, 265, 177}, .visible = false, .tabOrder = 3, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::Button, .name = "Button6",  .parent = "Panel2", .rect = {0, 0, 265, 41},   .text = "Баранина, тушенная с помидорами", .font = SecondDish, .tabOrder = 0, .onClick = &TForm9::Button6Click},
    {.kind = Kind::Button, .name = "Button7",  .parent = "Panel2", .rect = {0, 40, 265, 49},  .text = "Ленивые голубцы", .font = SecondDish, .tabOrder = 1, .onClick = &TForm9::Button7Click},
    {.kind = Kind::Button, .name = "Button8",  .parent = "Panel2", .rect = {0, 88, 265, 41},  .text = "Рататуй", .font = SecondDish, .tabOrder = 2, .onClick = &TForm9::Button8Click},
    {.kind = Kind::Button, .name = "Button9",  .parent = "Panel2", .rect = {0, 128, 265, 49}, .text = "Лазанья", .font = SecondDish, .tabOrder = 3, .onClick = &TForm9::Button9Click},

    {.kind = Kind::Panel,  .name = "Panel3",   .rect = {512, 152, 241, 177}, .visible = false, .tabOrder = 5, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::Button, .name = "Button10", .parent = "Panel3", .rect = {0, 0, 241, 41},   .text = "Гнездо глухаря", .font = Dish, .tabOrder = 0, .onClick = &TForm9::Button10Click},
    {.kind = Kind::Button, .name = "Button11", .parent = "Panel3", .rect = {0, 40, 241, 49},  .text = "Весенний салат", .font = Dish, .tabOrder = 1, .onClick = &TForm9::Button11Click},
    {.kind = Kind::Button, .name = "Button12", .parent = "Panel3", .rect = {0, 88, 241, 41},  .text = "Салат со свеклой и черносливом", .font = {"MS Sans Serif", 9, fsBold, clWindowText}, .tabOrder = 2, .onClick = &TForm9::Button12Click},
    {.kind = Kind::Button, .name = "Button13", .parent = "Panel3", .rect = {0, 128, 241, 49}, .text = "Сухарики с куриным филе", .font = Dish, .tabOrder = 3, .onClick = &TForm9::Button13Click},

    {.kind = Kind::Panel,  .name = "Panel4",   .rect = {776, 152, 185, 177}, .visible = false, .tabOrder = 7, .onEscape = &TForm9::PanelEscape},
    {.kind = Kind::Button, .name = "Button2",  .parent = "Panel4", .rect = {0, 0, 193, 41},   .text = "Маффины 'Зебра'", .font = Dish, .tabOrder = 0, .onClick = &TForm9::Button2Click},
    {.kind = Kind::Button, .name = "Button14", .parent = "Panel4", .rect = {0, 40, 193, 41},  .text = "Пирог \"Наслаждение\"", .font = Dish, .tabOrder = 1, .onClick = &TForm9::Button14Click},
    {.kind = Kind::Button, .name = "Button15", .parent = "Panel4", .rect = {0, 80, 185, 49},  .text = "Творожный пирог", .font = Dish, .tabOrder = 2, .onClick = &TForm9::Button15Click},
    {.kind = Kind::Button, .name = "Button16", .parent = "Panel4", .rect = {0, 128, 185, 49}, .text = "Печенье с изюмом", .font = Dish, .tabOrder = 3, .onClick = &TForm9::Button16Click},
    // clang-format on
};

} // namespace

// The naming is done in the body because panelHeaders() reads this class's control members, which
// are not initialized until the base constructor has returned.
TForm9::TForm9() : TForm(this, Window, Layout) {
    // Each panel of dishes is named after its category's header.
    for (const auto& [panel, header] : panelHeaders())
        panel->setAccessibleName(header->Caption().trimmed());
}

void TForm9::FormShow() {
    // The name is relative, so the file is looked up in the working directory, while Image1's
    // picture comes from the Qt resources under ":/".
    Image2->loadFromFile("3.gif");
}

// Lists the screens the menu leads on to, in the order of its headers, with the bill last. Form1
// is left out although Button17 goes there. The pointers come from the global handles, and the
// list does not own them.
std::vector<TForm*> TForm9::screensAhead() const {
    return {Form2, Form3, Form4, Form5, Form6};
}

namespace {

// A category's panel opened: the photographs of all its screen's pages are decoded ahead (any of
// its dishes may be next) and the screen's window image made ready.
void prepareCategory(TForm& screen) {
    // This runs for every pointer move over a header as well as on focus, so both calls are
    // repeated while the panel is already open. Anything added here is repeated just as often.
    screen.decodeAhead(true);
    screen.prepareWindowImage();
}

} // namespace

// The headers of the first three categories leave the desserts panel as it is.
void TForm9::BitBtn1MouseMove() {
    // The Layout binds this handler to both onMouseMove and onEnter, so pointer and focus take the
    // same path. If the desserts were open, Panel1 and Panel4 are now open together; they do not
    // overlap, as Panel1 ends at x 225 and Panel4 starts at 776.
    prepareCategory(*Form2);
    Panel1->show();
    Panel2->hide();
    Panel3->hide();
}
void TForm9::BitBtn2MouseMove() {
    prepareCategory(*Form3);
    Panel2->show();
    Panel3->hide();
    Panel1->hide();
}
void TForm9::BitBtn3MouseMove() {
    prepareCategory(*Form4);
    Panel3->show();
    Panel2->hide();
    Panel1->hide();
}
// Unlike the other three headers, this one closes every other panel, so the desserts are then the
// only panel open.
void TForm9::BitBtn5MouseMove() {
    prepareCategory(*Form5);
    Panel4->show();
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
}
// Closes all four panels. The background picture calls it on pointer moves, and PanelEscape()
// calls it directly, so a new panel must be added here to be closed by either.
void TForm9::Image1MouseMove() {
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
    Panel4->hide();
}
void TForm9::Panel1MouseMove() {
    Panel1->show();
}

// The single table of which header opens which panel, used by the constructor and PanelEscape().
// The numbers do not always match: Panel4 belongs to BitBtn5.
std::array<std::pair<TPanel*, TBitBtn*>, 4> TForm9::panelHeaders() const {
    return {{{Panel1, BitBtn1}, {Panel2, BitBtn2}, {Panel3, BitBtn3}, {Panel4, BitBtn5}}};
}

// The keyboard does what the pointer does: the focus on a header opens its panel, and Escape on a
// header or in a panel closes the panels. The focus goes from a dish button back to its header
// before the panels close, as the pointer over the background closes them.
void TForm9::PanelEscape() {
    // When a header has the focus, no panel is its ancestor and the loop changes nothing.
    // Otherwise the focus must leave the panel first, because Qt passes the focus of a hidden
    // widget on along the tab order. From Panel1 it could land on BitBtn2, whose onEnter would
    // open Panel2.
    for (const auto& [panel, header] : panelHeaders())
        if (panel->isAncestorOf(focusWidget()))
            header->setFocus(Qt::OtherFocusReason);
    // This has to come last: giving the focus to a header runs its onEnter handler, which shows
    // that header's panel again.
    Image1MouseMove();
}

// Whichever panel the dish button sits on, it is Panel1 that goes: the panel of a second course,
// a salad or a dessert stays open behind the category screen.
void TForm9::openDish(TForm& screen, TTabSheet* page) {
    // The page is set after Show(), so it replaces whichever page the screen came up with. The
    // page must belong to the given screen, since its page control is taken from the page itself
    // and is not compared with the screen. The menu is not hidden here.
    screen.Show();
    page->PageControl()->setActivePage(page);
    Panel1->hide();
}

// Within each panel the buttons from top to bottom open TabSheet1 to TabSheet4, but button numbers
// do not follow that order: Button3 is the first soup and Button1 the second.
void TForm9::Button3Click() {
    openDish(*Form2, Form2->TabSheet1);
}
void TForm9::Button1Click() {
    openDish(*Form2, Form2->TabSheet2);
}
void TForm9::Button4Click() {
    openDish(*Form2, Form2->TabSheet3);
}
void TForm9::Button5Click() {
    openDish(*Form2, Form2->TabSheet4);
}
// Panel2's buttons, Button6 to Button9, open the pages of Form3 in order.
void TForm9::Button6Click() {
    openDish(*Form3, Form3->TabSheet1);
}
void TForm9::Button7Click() {
    openDish(*Form3, Form3->TabSheet2);
}
void TForm9::Button8Click() {
    openDish(*Form3, Form3->TabSheet3);
}
void TForm9::Button9Click() {
    openDish(*Form3, Form3->TabSheet4);
}
// Panel3's buttons, Button10 to Button13, do the same for Form4.
void TForm9::Button10Click() {
    openDish(*Form4, Form4->TabSheet1);
}
void TForm9::Button11Click() {
    openDish(*Form4, Form4->TabSheet2);
}
void TForm9::Button12Click() {
    openDish(*Form4, Form4->TabSheet3);
}
void TForm9::Button13Click() {
    openDish(*Form4, Form4->TabSheet4);
}
// Button2 is the top button of Panel4, so despite its number it opens a dessert page on Form5;
// Button14 to Button16 follow it.
void TForm9::Button2Click() {
    openDish(*Form5, Form5->TabSheet1);
}
void TForm9::Button14Click() {
    openDish(*Form5, Form5->TabSheet2);
}
void TForm9::Button15Click() {
    openDish(*Form5, Form5->TabSheet3);
}
void TForm9::Button16Click() {
    openDish(*Form5, Form5->TabSheet4);
}

// The pointer or the focus on "Счет " makes the bill's window image ready.
void TForm9::BitBtn6MouseMove() {
    // No panel is shown or hidden here, so one left open stays open while the pointer is on this
    // button.
    Form6->prepareWindowImage();
}
// Unlike openDish(), this hides the menu. Showing the bill runs its FormShow(), which sums the
// category budgets afresh; the total waits for the bill's own button.
void TForm9::BitBtn6Click() {
    showThenHide(*Form6, *this);
}
void TForm9::Button17Click() {
    showThenHide(*Form1, *this);
}

} // namespace vk
