// The hall selection screen: six halls to preview and to choose from; layout and handlers.
#include "screens/Unit8.h"

#include "screens/Unit1.h"
#include "screens/Unit6.h"
#include "widgets/Navigation.h"
#include "widgets/Picture.h"

namespace vk {

ScreenHandle<TForm8> Form8;

namespace {

const WindowLayout Window = {.caption = "Выберите зал щелчком по нему",
                             .bounds = {117, 69, 843, 594},
                             .color = clWhite,
                             .onShow = &TForm8::FormShow};

const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Image,  .name = "Image2",  .rect = {24, 8, 785, 473}, .accessibleName = "Зал"},
    {.kind = Kind::Image,  .name = "Image3",  .rect = {16, 488, 89, 65},  .picture = ":/Unit8/Image3.jpg", .accessibleName = "Зал 1", .onClick = &TForm8::Image3Click, .onMouseMove = &TForm8::Image3MouseMove, .onEnter = &TForm8::Image3MouseMove},
    {.kind = Kind::Image,  .name = "Image9",  .rect = {136, 488, 81, 65}, .picture = ":/Unit8/Image9.jpg", .accessibleName = "Зал 2", .onClick = &TForm8::Image9Click, .onMouseMove = &TForm8::Image9MouseMove, .onEnter = &TForm8::Image9MouseMove},
    {.kind = Kind::Image,  .name = "Image10", .rect = {256, 488, 81, 65}, .picture = ":/Unit8/Image10.jpg", .accessibleName = "Зал 3", .onClick = &TForm8::Image10Click, .onMouseMove = &TForm8::Image10MouseMove, .onEnter = &TForm8::Image10MouseMove},
    {.kind = Kind::Image,  .name = "Image11", .rect = {384, 488, 81, 65}, .picture = ":/Unit8/Image11.jpg", .accessibleName = "Зал 4", .onClick = &TForm8::Image11Click, .onMouseMove = &TForm8::Image11MouseMove, .onEnter = &TForm8::Image11MouseMove},
    {.kind = Kind::Image,  .name = "Image12", .rect = {512, 488, 81, 65}, .picture = ":/Unit8/Image12.jpg", .accessibleName = "Зал 5", .onClick = &TForm8::Image12Click, .onMouseMove = &TForm8::Image12MouseMove, .onEnter = &TForm8::Image12MouseMove},
    {.kind = Kind::Image,  .name = "Image13", .rect = {640, 488, 81, 65}, .picture = ":/Unit8/Image13.jpg", .accessibleName = "Зал 6", .onClick = &TForm8::Image13Click, .onMouseMove = &TForm8::Image13MouseMove, .onEnter = &TForm8::Image13MouseMove},
    {.kind = Kind::Button, .name = "Button2", .rect = {728, 520, 97, 33}, .text = "<<Главная", .font = {"Arial Black", 13, fsBold, clWindowText}, .tabOrder = 0, .onClick = &TForm8::Button2Click},
    // clang-format on
};

// Each small picture and the file of its hall, relative to the working directory. The keyboard
// focus on a small picture previews its hall as the pointer over it does.
struct Hall {
    const char* thumbnail;
    const char* path;
};

// clang-format off
const Hall Halls[] = {
    {"Image3",  "img/1.jpg"},
    {"Image9",  "img/3.jpg"},
    {"Image10", "img/22.jpg"},
    {"Image11", "img/4.jpg"},
    {"Image12", "img/5.jpg"},
    {"Image13", "img/6.jpg"},
};
// clang-format on

QString hallPath(const TImage* thumbnail) {
    for (const Hall& hall : Halls)
        if (thumbnail->objectName() == QLatin1String(hall.thumbnail))
            return QString::fromUtf8(hall.path);
    throw LayoutError("no hall for " + thumbnail->objectName().toStdString());
}

} // namespace

TForm8::TForm8() : TForm(this, Window, Layout) {}

void TForm8::FormShow() {
    reportedFailures_.clear();
}

// Every move opens the file again; only a failure not yet reported goes on to the error reporter,
// so a missing hall does not raise a box for each movement of the pointer.
void TForm8::previewHall(const TImage* thumbnail) {
    const QString path = hallPath(thumbnail);
    try {
        Image2->loadFromFile(path);
        Image2->setAccessibleName(thumbnail->accessibleName());
    } catch (const std::exception& error) {
        const QString failure = QString::fromUtf8(error.what());
        if (reportedFailures_.value(path) == failure)
            return;
        reportedFailures_.insert(path, failure);
        throw;
    }
    reportedFailures_.remove(path);
}

void TForm8::chooseHall(const TImage* thumbnail) {
    Form6->Label7->setCaption(hallPath(thumbnail));
    Form6->Label7->setAccessibleName(thumbnail->accessibleName()); // the hall the bill says
}

void TForm8::Image3MouseMove() {
    previewHall(Image3);
}
void TForm8::Image9MouseMove() {
    previewHall(Image9);
}
void TForm8::Image10MouseMove() {
    previewHall(Image10);
}
void TForm8::Image11MouseMove() {
    previewHall(Image11);
}
void TForm8::Image12MouseMove() {
    previewHall(Image12);
}
void TForm8::Image13MouseMove() {
    previewHall(Image13);
}

void TForm8::Image3Click() {
    chooseHall(Image3);
}
void TForm8::Image9Click() {
    chooseHall(Image9);
}
void TForm8::Image10Click() {
    chooseHall(Image10);
}
void TForm8::Image11Click() {
    chooseHall(Image11);
}
void TForm8::Image12Click() {
    chooseHall(Image12);
}
void TForm8::Image13Click() {
    chooseHall(Image13);
}

void TForm8::Button2Click() {
    showThenHide(*Form1, *this);
}

} // namespace vk
