// The bill screen: the budgets summed per category, their total, the chosen hall; layout and handlers.
#include "screens/Unit6.h"

#include "core/DecimalSeparator.h"
#include "core/NumberText.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "widgets/Accessible.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Navigation.h"

namespace vk {

ScreenHandle<TForm6> Form6;

namespace {

const WindowLayout Window = {.caption = "Счет",
                             .bounds = {48, 106, 935, 563},
                             .centred = true,
                             .color = clBlack,
                             .font = {"KZ Taurus", 19, fsRegular, clWindowText},
                             .onShow = &TForm6::FormShow};

constexpr TFont White = {"Arial Black", 21, fsBold, clWhite}; // headings and the sum fields

// The five sum fields keep their white text on the window's black, like the white labels beside
// them: on the desktop's white edit background they would look empty. For the same reason "Ok"
// draws its caption in the desktop's button-text colour instead of white on the light face.
constexpr TColor SumBackground = clBlack;
constexpr TFont OkCaption = {"Arial Black", 21, fsBold, clBtnText};

const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Image,  .name = "Image1",  .rect = {336, 16, 569, 481}, .picture = ":/Unit6/Image1.jpg", .accessibleName = "Зал ресторана"},
    {.kind = Kind::Label,  .name = "Label1",  .rect = {72, 24, 172, 77},   .text = "Счет ", .font = {"Tahoma", 64, fsBold, clFuchsia}, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label8",  .rect = {8, 136, 307, 30},   .text = "Зал, который вы выбрали", .font = White, .options = Transparent},
    {.kind = Kind::Label,  .name = "Label7",  .rect = {120, 176, 0, 0}},
    {.kind = Kind::Button, .name = "Button1", .rect = {192, 176, 121, 33}, .text = "Ok", .font = OkCaption, .onClick = &TForm6::Button1Click},
    {.kind = Kind::Label,  .name = "Label2",  .rect = {8, 224, 171, 30},   .text = "Первое блюдо", .font = White, .options = Transparent},
    {.kind = Kind::Edit,   .name = "Edit1",   .rect = {192, 224, 121, 38}, .font = White, .color = SumBackground, .labels = {"Label2"}},
    {.kind = Kind::Label,  .name = "Label3",  .rect = {8, 264, 167, 30},   .text = "Второе блюдо", .font = White, .options = Transparent},
    {.kind = Kind::Edit,   .name = "Edit2",   .rect = {192, 264, 121, 38}, .font = White, .color = SumBackground, .labels = {"Label3"}},
    {.kind = Kind::Label,  .name = "Label4",  .rect = {104, 304, 70, 30},  .text = "Салат", .font = White, .options = Transparent},
    {.kind = Kind::Edit,   .name = "Edit3",   .rect = {192, 304, 121, 38}, .font = White, .color = SumBackground, .labels = {"Label4"}},
    {.kind = Kind::Label,  .name = "Label5",  .rect = {96, 344, 85, 30},   .text = "Десерт", .font = White, .options = Transparent},
    {.kind = Kind::Edit,   .name = "Edit4",   .rect = {192, 344, 121, 38}, .font = White, .color = SumBackground, .labels = {"Label5"}},
    {.kind = Kind::BitBtn, .name = "BitBtn2", .rect = {192, 392, 121, 33}, .text = "Рассчитать", .font = {"Times New Roman", 19, fsBold, clNavy}, .onClick = &TForm6::BitBtn2Click},
    {.kind = Kind::Label,  .name = "Label6",  .rect = {112, 440, 75, 30},  .text = "Итого:", .font = White, .options = Transparent},
    {.kind = Kind::Edit,   .name = "Edit5",   .rect = {192, 432, 121, 38}, .font = White, .color = SumBackground, .labels = {"Label6"}},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .rect = {192, 480, 121, 33}, .text = "<< Главная", .font = {"Times New Roman", 19, fsBold, clBlue}, .onClick = &TForm6::BitBtn1Click},
    // clang-format on
};

// The fallback picture when no hall was chosen.
const char* const NoHallPicture = "img/st.jpg";

// A category's sum: each page's budget field converted in turn, added in extended precision,
// rounded to double.
template <class Screen> QString categorySum(const Screen& screen) {
    long double sum = 0;
    for (const DishPage& page : Screen::Pages)
        sum += textToNumber(screen.template ctl<TEdit>(page.formula.budget)->Text().toStdString(),
                            decimalSeparator());
    return QString::fromStdString(numberToText(toDouble(sum), decimalSeparator()));
}

} // namespace

TForm6::TForm6() : TForm(this, Window, Layout) {}

void TForm6::FormShow() {
    Edit1->setText(categorySum(*Form2));
    Edit2->setText(categorySum(*Form3));
    Edit3->setText(categorySum(*Form4));
    Edit4->setText(categorySum(*Form5));
    // What the bill shows is said with the control the focus is on as it opens.
    QStringList said;
    for (const TEdit* field : {Edit1, Edit2, Edit3, Edit4})
        said << spokenField(*field);
    said << (Label7->accessibleName().isEmpty()
                 ? QStringLiteral("Вы не выбрали зал")
                 : Label8->Caption() + QStringLiteral(": ") + Label7->accessibleName());
    announce(focusWidget() ? focusWidget() : this, said.join(QStringLiteral(", ")));
}

void TForm6::BitBtn2Click() {
    long double total = 0;
    for (const TEdit* field : {Edit1, Edit2, Edit3, Edit4})
        total += textToNumber(field->Text().toStdString(), decimalSeparator());
    Edit5->setText(QString::fromStdString(numberToText(checkedExtended(total), decimalSeparator())));
    announce(BitBtn2, spokenField(*Edit5));
}

void TForm6::Button1Click() {
    if (!Label7->Caption().isEmpty()) {
        Image1->loadFromFile(Label7->Caption());
        Image1->setAccessibleName(Label7->accessibleName());
        return;
    }
    ErrorReporter::showMessage(QStringLiteral("Вы не выбрали зал"));
    Image1->loadFromFile(QString::fromUtf8(NoHallPicture));
}

void TForm6::BitBtn1Click() {
    showThenHide(*Form1, *this);
}

} // namespace vk
