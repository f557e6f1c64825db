// The menu screen: sixteen dishes under four categories, and the way to the bill; layout and handlers.
#include "screens/Unit9.h"

#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "widgets/Navigation.h"

namespace vk {

TForm9* Form9 = nullptr;

namespace {

const WindowLayout Window = {.caption = "Меню", .bounds = {14, 99, 991, 569}, .color = clBlack};

constexpr TFont Header = {"Arial Black", 13, fsBold, clGreen};
constexpr TFont Dish = {"MS Sans Serif", 11, fsBold, clWindowText};
constexpr TFont SecondDish = {"Tahoma", 13, fsBold, clWindowText};

const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Label,  .name = "Label1",   .rect = {272, 24, 421, 79},    .text = "Меню ресторана", .font = {"Monotype Corsiva", 64, fsBold | fsItalic, clFuchsia}, .options = Transparent},
    {.kind = Kind::Image,  .name = "Image1",   .rect = {-47, 100, 1058, 481}, .picture = ":/Unit9/Image1.jpg"},
    {.kind = Kind::Image,  .name = "Image2",   .rect = {24, 8, 233, 89}},
    {.kind = Kind::BitBtn, .name = "BitBtn1",  .rect = {8, 128, 217, 25},     .text = "Первые блюда", .font = Header},
    {.kind = Kind::BitBtn, .name = "BitBtn2",  .rect = {232, 128, 265, 25},   .text = "Вторые блюда", .font = Header},
    {.kind = Kind::BitBtn, .name = "BitBtn3",  .rect = {512, 128, 241, 25},   .text = "Салаты", .font = Header},
    {.kind = Kind::BitBtn, .name = "BitBtn5",  .rect = {776, 128, 185, 25},   .text = "Десерт", .font = Header},
    {.kind = Kind::BitBtn, .name = "BitBtn6",  .rect = {864, 464, 118, 41},   .text = "Счет ", .font = Header},
    {.kind = Kind::Button, .name = "Button17", .rect = {864, 424, 118, 41},   .text = "<<< Главная", .font = Header},

    {.kind = Kind::Panel,  .name = "Panel1",   .rect = {8, 152, 217, 177}, .visible = false},
    {.kind = Kind::Button, .name = "Button3",  .parent = "Panel1", .rect = {0, 0, 217, 41},   .text = "Суп с морепродуктами", .font = Dish},
    {.kind = Kind::Button, .name = "Button1",  .parent = "Panel1", .rect = {0, 40, 217, 41},  .text = "Гороховый суп с копченостями", .font = Dish},
    {.kind = Kind::Button, .name = "Button4",  .parent = "Panel1", .rect = {0, 80, 217, 49},  .text = "Томатный крем-суп с макаронами", .font = Dish},
    {.kind = Kind::Button, .name = "Button5",  .parent = "Panel1", .rect = {0, 128, 217, 49}, .text = "Лагман из курицы ", .font = Dish},

    {.kind = Kind::Panel,  .name = "Panel2",   .rect = {232, 152, 265, 177}, .visible = false},
    {.kind = Kind::Button, .name = "Button6",  .parent = "Panel2", .rect = {0, 0, 265, 41},   .text = "Баранина, тушенная с помидорами", .font = SecondDish},
    {.kind = Kind::Button, .name = "Button7",  .parent = "Panel2", .rect = {0, 40, 265, 49},  .text = "Ленивые голубцы", .font = SecondDish},
    {.kind = Kind::Button, .name = "Button8",  .parent = "Panel2", .rect = {0, 88, 265, 41},  .text = "Рататуй", .font = SecondDish},
    {.kind = Kind::Button, .name = "Button9",  .parent = "Panel2", .rect = {0, 128, 265, 49}, .text = "Лазанья", .font = SecondDish},

    {.kind = Kind::Panel,  .name = "Panel3",   .rect = {512, 152, 241, 177}, .visible = false},
    {.kind = Kind::Button, .name = "Button10", .parent = "Panel3", .rect = {0, 0, 241, 41},   .text = "Гнездо глухаря", .font = Dish},
    {.kind = Kind::Button, .name = "Button11", .parent = "Panel3", .rect = {0, 40, 241, 49},  .text = "Весенний салат", .font = Dish},
    {.kind = Kind::Button, .name = "Button12", .parent = "Panel3", .rect = {0, 88, 241, 41},  .text = "Салат со свеклой и черносливом", .font = {"MS Sans Serif", 9, fsBold, clWindowText}},
    {.kind = Kind::Button, .name = "Button13", .parent = "Panel3", .rect = {0, 128, 241, 49}, .text = "Сухарики с куриным филе", .font = Dish},

    {.kind = Kind::Panel,  .name = "Panel4",   .rect = {776, 152, 185, 177}, .visible = false},
    {.kind = Kind::Button, .name = "Button2",  .parent = "Panel4", .rect = {0, 0, 193, 41},   .text = "Маффины 'Зебра'", .font = Dish},
    {.kind = Kind::Button, .name = "Button14", .parent = "Panel4", .rect = {0, 40, 193, 41},  .text = "Пирог \"Наслаждение\"", .font = Dish},
    {.kind = Kind::Button, .name = "Button15", .parent = "Panel4", .rect = {0, 80, 185, 49},  .text = "Творожный пирог", .font = Dish},
    {.kind = Kind::Button, .name = "Button16", .parent = "Panel4", .rect = {0, 128, 185, 49}, .text = "Печенье с изюмом", .font = Dish},
    // clang-format on
};

} // namespace

TForm9::TForm9() : TForm(Window, Layout) {
    BitBtn1->OnMouseMove = [this] { BitBtn1MouseMove(); };
    BitBtn2->OnMouseMove = [this] { BitBtn2MouseMove(); };
    BitBtn3->OnMouseMove = [this] { BitBtn3MouseMove(); };
    BitBtn5->OnMouseMove = [this] { BitBtn5MouseMove(); };
    Image1->OnMouseMove = [this] { Image1MouseMove(); };
    Panel1->OnMouseMove = [this] { Panel1MouseMove(); };

    Button3->OnClick = [this] { Button3Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    Button12->OnClick = [this] { Button12Click(); };
    Button13->OnClick = [this] { Button13Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button14->OnClick = [this] { Button14Click(); };
    Button15->OnClick = [this] { Button15Click(); };
    Button16->OnClick = [this] { Button16Click(); };

    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    Button17->OnClick = [this] { Button17Click(); };
}

void TForm9::FormShow() {
    Image2->loadFromFile("3.gif");
}

// The headers of the first three categories leave the desserts panel as it is.
void TForm9::BitBtn1MouseMove() {
    Panel1->show();
    Panel2->hide();
    Panel3->hide();
}
void TForm9::BitBtn2MouseMove() {
    Panel2->show();
    Panel3->hide();
    Panel1->hide();
}
void TForm9::BitBtn3MouseMove() {
    Panel3->show();
    Panel2->hide();
    Panel1->hide();
}
void TForm9::BitBtn5MouseMove() {
    Panel4->show();
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
}
void TForm9::Image1MouseMove() {
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
    Panel4->hide();
}
void TForm9::Panel1MouseMove() {
    Panel1->show();
}

void TForm9::openDish(TForm& screen, TTabSheet* page) {
    screen.Show();
    page->PageControl()->setActivePage(page);
    Panel1->hide();
}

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

void TForm9::BitBtn6Click() {
    showThenHide(*Form6, *this);
}
void TForm9::Button17Click() {
    showThenHide(*Form1, *this);
}

} // namespace vk
