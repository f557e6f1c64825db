// The author screen: who made the program and who supervised the work; layout and handlers.
#include "screens/Unit7.h"

#include "screens/Unit1.h"
#include "widgets/Navigation.h"

namespace vk {

ScreenHandle<TForm7> Form7;

namespace {

const WindowLayout Window = {
    .caption = "Автор и руководитель", .bounds = {62, 190, 900, 380}, .centred = true, .color = clBlack};

constexpr TFont Corsiva27 = {"Monotype Corsiva", 27, fsBold | fsItalic, clBlue};

// The back button lies below the window's bottom edge: the screen's scroll bar reaches it.
const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Label,  .name = "Label1",  .rect = {456, 56, 208, 33},  .text = "Выполнила проект", .font = Corsiva27, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label3",  .rect = {416, 112, 296, 33}, .text = "2-й курс, студия «Вкуснелла»", .font = Corsiva27, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label2",  .rect = {408, 160, 335, 36}, .text = "команда «Кухня на клавишах»", .font = {"Monotype Corsiva", 29, fsBold | fsItalic, clBlue}, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label4",  .rect = {464, 216, 202, 25}, .text = "под руководством", .font = {"Tahoma", 21, fsBold, clPurple}, .options = Transparent | WordWrap},
    {.kind = Kind::Label,  .name = "Label5",  .rect = {352, 248, 452, 29}, .text = "кафедры информационных технологий", .font = {"MS Sans Serif", 24, fsRegular, clFuchsia}},
    {.kind = Kind::Image,  .name = "Image2",  .rect = {40, 32, 265, 273},  .picture = ":/Unit7/Image2.jpg", .accessibleName = "Портрет автора"},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .rect = {40, 504, 113, 25},  .text = "<<< Главный", .font = {"Comic Sans MS", 15, fsBold, clGreen}, .tabOrder = 0, .onClick = &TForm7::BitBtn1Click},
    // clang-format on
};

} // namespace

TForm7::TForm7() : TForm(this, Window, Layout) {}

void TForm7::BitBtn1Click() {
    showThenHide(*Form1, *this);
}

} // namespace vk
