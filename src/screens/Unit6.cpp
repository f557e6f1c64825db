// The bill screen: the budgets summed per category, their total, the chosen hall; layout and handlers.
#include "screens/Unit6.h"

#include "core/DecimalSeparator.h"
#include "core/NumberText.h"
#include "document/Printing.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Navigation.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace vk {

ScreenHandle<TForm6> Form6;

namespace {

// The bill leaves the screen: printed, saved as PDF, copied as a table.
const ActionRow Actions[] = {
    // clang-format off
    {.name = "ActPrint",   .text = "Печать…",          .keys = "Ctrl+P", .onExecute = &TForm6::ActPrintExecute},
    {.name = "ActSavePdf", .text = "Сохранить в PDF…", .keys = "Ctrl+S", .onExecute = &TForm6::ActSavePdfExecute},
    {.name = "ActCopy",    .text = "Копировать",       .keys = "Ctrl+C", .onExecute = &TForm6::ActCopyExecute, .yieldsToSelection = true},
    // clang-format on
};

const WindowLayout Window = {.caption = "Счет",
                             .bounds = {48, 106, 935, 563},
                             .centred = true,
                             .color = clBlack,
                             .font = {"KZ Taurus", 19, fsRegular, clWindowText},
                             .onShow = &TForm6::FormShow,
                             .accessibleDescription =
                                 "Печать… Ctrl+P, Сохранить в PDF… Ctrl+S, Копировать Ctrl+C; "
                                 "эти команды есть и в контекстном меню экрана: правая кнопка "
                                 "мыши, клавиша меню или Shift+F10",
                             .actions = Actions};

constexpr TFont White = {"Arial Black", 21, fsBold, clWhite}; // headings and the sum fields

// The five sum fields keep their white text on the window's black, like the white labels beside
// them: on the desktop's white edit background they would look empty. For the same reason "Ok"
// draws its caption in the desktop's button-text colour instead of white on the light face.
constexpr TColor SumBackground = clBlack;
constexpr TFont OkCaption = {"Arial Black", 21, fsBold, clBtnText};

const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Image,  .name = "Image1",  .rect = {336, 16, 569, 481}, .picture = ":/Unit6/Image1.jpg"},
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

// A category's dishes whose budget is not zero, each as its page shows it. A budget that is no
// number is no zero either: it goes on the bill as it stands.
template <class Screen> QList<BillDish> dishesOf(const Screen& screen) {
    QList<BillDish> dishes;
    for (const DishPage& page : Screen::Pages) {
        const QString budget = screen.template ctl<TEdit>(page.formula.budget)->Text();
        try {
            if (textToNumber(budget.toStdString(), decimalSeparator()) == 0)
                continue;
        } catch (const ConversionError&) {
        }
        const auto* sheet = screen.template ctl<TTabSheet>(page.sheet);
        dishes.append({sheet->PageControl()->tabText(sheet->PageControl()->indexOf(sheet)),
                       screen.template ctl<TEdit>(page.formula.portions)->Text(), budget});
    }
    return dishes;
}

} // namespace

TForm6::TForm6() : TForm(this, Window, Layout) {}

void TForm6::FormShow() {
    Edit1->setText(categorySum(*Form2));
    Edit2->setText(categorySum(*Form3));
    Edit3->setText(categorySum(*Form4));
    Edit4->setText(categorySum(*Form5));
}

void TForm6::BitBtn2Click() {
    long double total = 0;
    for (const TEdit* field : {Edit1, Edit2, Edit3, Edit4})
        total += textToNumber(field->Text().toStdString(), decimalSeparator());
    Edit5->setText(QString::fromStdString(numberToText(checkedExtended(total), decimalSeparator())));
    totalFrom_ = {Edit1->Text(), Edit2->Text(), Edit3->Text(), Edit4->Text()};
    totalWritten_ = Edit5->Text();
}

void TForm6::Button1Click() {
    if (!Label7->Caption().isEmpty()) {
        Image1->loadFromFile(Label7->Caption());
        hallShown_ = Label7->Caption();
        return;
    }
    ErrorReporter::showMessage(QStringLiteral("Вы не выбрали зал"));
    Image1->loadFromFile(QString::fromUtf8(NoHallPicture));
    hallShown_.clear();
}

void TForm6::BitBtn1Click() {
    showThenHide(*Form1, *this);
}

BillDocument TForm6::document() const {
    BillDocument bill{.made = QDateTime::currentDateTime(),
                      .categories = {{Label2->Caption(), dishesOf(*Form2), Edit1->Text()},
                                     {Label3->Caption(), dishesOf(*Form3), Edit2->Text()},
                                     {Label4->Caption(), dishesOf(*Form4), Edit3->Text()},
                                     {Label5->Caption(), dishesOf(*Form5), Edit4->Text()}}};
    // The total goes on only while it is the one calculated from the sums shown.
    const QStringList sums = {Edit1->Text(), Edit2->Text(), Edit3->Text(), Edit4->Text()};
    if (!Edit5->Text().isEmpty() && Edit5->Text() == totalWritten_ && sums == totalFrom_)
        bill.total = Edit5->Text();
    if (!hallShown_.isEmpty()) {
        bill.hallPath = hallShown_;
        bill.hall = Image1->currentImage();
    }
    return bill;
}

QString TForm6::proposedPdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Счет.pdf"));
}

void TForm6::ActPrintExecute() {
    printBill(document(), this);
}

void TForm6::ActSavePdfExecute() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить в PDF"), proposedPdfPath(), QStringLiteral("Документ PDF (*.pdf)"));
    if (!path.isEmpty())
        saveBillPdf(document(), path);
}

void TForm6::ActCopyExecute() {
    copyBill(document());
}

} // namespace vk
