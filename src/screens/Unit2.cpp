#include "screens/Unit2.h"

#include "dishpage/DishFormula.h"
#include "dishpage/DishPage.h"
#include "screens/Unit9.h"

namespace vk {

TForm2* Form2 = nullptr;

namespace {

const FormSpec Window = {.caption = "Первые блюда", .bounds = {5, 95, 1036, 612}, .color = rgb(0xA2AEE8)};

// Fonts of the pages.
constexpr TFont Page1Font = {"KZ Taurus", 13, fsRegular, clWindowText};
constexpr TFont P1 = {"Times New Roman", 19, fsBold, clBlue}; // page 1's labels and fields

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

const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {0, 0, 1121, 577}},

    // Page 1, "Суп с морепродуктами"
    {.kind = Kind::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .text = "Суп с морепродуктами", .font = Page1Font, .options = Current},
    {.kind = Kind::Label, .name = "Label1",  .parent = "TabSheet1", .rect = {80, 32, 457, 42},  .text = "Суп с морепродуктами", .font = {"Verdana", 35, fsBold | fsItalic, clBlue}, .options = Transparent},
    {.kind = Kind::Label, .name = "Label17", .parent = "TabSheet1", .rect = {40, 104, 118, 22}, .text = "Ингредиенты", .font = P1, .options = Transparent},
    {.kind = Kind::Image, .name = "Image2",  .parent = "TabSheet1", .rect = {576, 8, 521, 305}, .picture = ":/Unit2/Image2.jpg"},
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
    {.kind = Kind::Edit,  .name = "Edit1",   .parent = "TabSheet1", .rect = {432, 152, 121, 30}, .text = "0", .font = P1, .tabOrder = 1},
    {.kind = Kind::Edit,  .name = "Edit2",   .parent = "TabSheet1", .rect = {432, 176, 121, 30}, .text = "0", .font = P1, .tabOrder = 2},
    {.kind = Kind::Edit,  .name = "Edit3",   .parent = "TabSheet1", .rect = {432, 200, 121, 30}, .text = "0", .font = P1, .tabOrder = 3},
    {.kind = Kind::Edit,  .name = "Edit4",   .parent = "TabSheet1", .rect = {432, 224, 121, 30}, .text = "0", .font = P1, .tabOrder = 4},
    {.kind = Kind::Edit,  .name = "Edit5",   .parent = "TabSheet1", .rect = {432, 248, 121, 30}, .text = "0", .font = P1, .tabOrder = 5},
    {.kind = Kind::Label, .name = "Label14", .parent = "TabSheet1", .rect = {280, 336, 67, 22},  .text = "Порций", .font = P1, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit6",   .parent = "TabSheet1", .rect = {360, 336, 121, 30}, .text = "0", .font = P1, .tabOrder = 6},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .parent = "TabSheet1", .rect = {360, 368, 121, 33}, .text = "Рассчитать", .font = {"Times New Roman", 16, fsBold, clBlue}, .tabOrder = 8},
    {.kind = Kind::Label, .name = "Label15", .parent = "TabSheet1", .rect = {160, 400, 193, 22}, .text = "Требующийся бюджет", .font = P1, .options = Transparent},
    {.kind = Kind::Edit,  .name = "Edit7",   .parent = "TabSheet1", .rect = {360, 400, 121, 30}, .text = "0", .font = P1, .tabOrder = 7},
    {.kind = Kind::Button, .name = "Button2", .parent = "TabSheet1", .rect = {360, 440, 121, 33}, .text = " << Меню", .font = {"Comic Sans MS", 16, fsRegular, clTeal}, .tabOrder = 9},
    {.kind = Kind::Memo,  .name = "Memo2",   .parent = "TabSheet1", .rect = {576, 288, 521, 257}, .text = Memo2Text, .font = {"Times New Roman", 20, fsRegular, clBlue}, .color = clMenu, .tabOrder = 0, .options = ScrollV | WordWrap},
    {.kind = Kind::Button, .name = "Button7", .parent = "TabSheet1", .rect = {768, 360, 145, 25}, .text = "Приготовление", .font = {"Monotype Corsiva", 19, fsItalic, clWindowText}, .tabOrder = 10},
    {.kind = Kind::Label, .name = "Label74", .parent = "TabSheet1", .rect = {456, 128, 85, 17}, .text = "Цена за 1 кг", .font = {"Times New Roman", 15, fsBold, clBlack}, .visible = false, .options = Transparent},
    // clang-format on
};

// Page 1: (Edit1 × 0.3 + Edit2 × 0.5 + Edit3 × 0.15 + Edit4 × 0.1 + Edit5 × 0.02) × Edit6.
const DishFormula Page1 = {
    .readOrder = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
    .terms = {{"Edit1", 0.3L}, {"Edit2", 0.5L}, {"Edit3", 0.15L}, {"Edit4", 0.1L}, {"Edit5", 0.02L}},
    .portions = "Edit6",
    .budget = "Edit7",
};

} // namespace

TForm2::TForm2() : TForm(Window, Layout) {
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    TabSheet1->OnMouseMove = [this] { TabSheet1MouseMove(); };
    Edit1->OnMouseMove = [this] { Edit1MouseMove(); };
}

void TForm2::BitBtn1Click() {
    calculate(Page1, *this);
}
void TForm2::Button2Click() {
    goBack(Form9, this);
}
void TForm2::Button7Click() {
    showPreparation(Memo2, Button7);
}
void TForm2::TabSheet1MouseMove() {
    pageBackgroundMove(Memo2, Button7, Label74);
}
void TForm2::Edit1MouseMove() {
    showHint(Label74);
}

} // namespace vk
