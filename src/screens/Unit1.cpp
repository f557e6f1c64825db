// The main screen: the music and the ways to the menu, the halls, the author and out; layout and handlers.
#include "screens/Unit1.h"

#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Navigation.h"
#include "widgets/Picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>

#include <utility>

namespace vk {

ScreenHandle<TForm1> Form1;

namespace {

// The caption is never displayed; a screen reader names the window after the restaurant.
const WindowLayout Window = {.caption = "Главная",
                             .bounds = {0, 0, 850, 505},
                             .centred = true,
                             .borderless = true,
                             .color = clBlack,
                             .accessibleName = "Вкуснелла",
                             .keptWhileHidden = true};

constexpr TFont Track = {"KZ Taurus", 15, fsBold, clGreen};
// The animated picture the layout embeds, shown when "1.gif" is not.
constexpr const char* EmbeddedAnimation = ":/Unit1/Image4.gif";
constexpr const char* AnimationFile = "1.gif";
constexpr Rect AnimationRect = {624, 128, 217, 193};
// Set while the animated picture's file is read ahead for the main screen about to be created.
bool animationReadAhead = false;
// What each of the two animations shows, for screen readers.
constexpr const char* EmbeddedAnimationName = "Чашка кофе";
constexpr const char* AnimationFromFileName = "Горящая свеча";
constexpr TFont Caption = {"Times New Roman", 21, fsBold, clWhite};

const Ctl Layout[] = {
    // clang-format off
    {.kind = Kind::Label,       .name = "Label1",       .rect = {48, 16, 242, 84},    .text = "Ресторан ", .font = {"AnastasiaScript", 64, fsBold, clFuchsia}, .options = Transparent},
    {.kind = Kind::Image,       .name = "Image3",       .rect = {648, 368, 81, 73},   .picture = ":/Unit1/Image3.jpg", .labels = {"Label2"}, .onClick = &TForm1::Image3Click},
    {.kind = Kind::Image,       .name = "Image4",       .rect = AnimationRect,        .picture = EmbeddedAnimation, .accessibleName = EmbeddedAnimationName},
    {.kind = Kind::Image,       .name = "Image2",       .rect = {744, 368, 81, 73},   .picture = ":/Unit1/Image2.jpg", .labels = {"Label4"}, .onClick = &TForm1::Image2Click},
    {.kind = Kind::SpeedButton, .name = "SpeedButton4", .rect = {112, 472, 25, 25},   .text = "X", .font = {"MS Sans Serif", 19, fsBold, clRed}, .accessibleName = "Остановить музыку", .onClick = &TForm1::SpeedButton4Click},
    {.kind = Kind::SpeedButton, .name = "SpeedButton2", .rect = {80, 472, 33, 25},    .text = "3", .font = Track, .accessibleName = "Музыка: трек 3", .onClick = &TForm1::SpeedButton2Click},
    {.kind = Kind::SpeedButton, .name = "SpeedButton1", .rect = {48, 472, 33, 25},    .text = "2", .font = Track, .accessibleName = "Музыка: трек 2", .onClick = &TForm1::SpeedButton1Click},
    {.kind = Kind::SpeedButton, .name = "SpeedButton3", .rect = {24, 472, 25, 25},    .text = "1", .font = Track, .accessibleName = "Музыка: трек 1", .onClick = &TForm1::SpeedButton3Click},
    {.kind = Kind::Label,       .name = "Label2",       .rect = {672, 336, 34, 24},   .text = "Зал", .font = Caption, .options = Transparent},
    {.kind = Kind::Label,       .name = "Label4",       .rect = {752, 336, 57, 24},   .text = "Меню", .font = Caption, .options = Transparent},
    {.kind = Kind::Label,       .name = "Label5",       .rect = {336, 8, 481, 127},   .text = "\"Вкуснелла\"", .font = {"AnastasiaScript", 96, fsBold, clFuchsia}, .options = Transparent},
    {.kind = Kind::Image,       .name = "Image1",       .rect = {24, 128, 569, 345},  .picture = ":/Unit1/Image1.jpg", .accessibleName = "Ресторан «Вкуснелла»"},
    {.kind = Kind::BitBtn,      .name = "BitBtn1",      .rect = {1096, 536, 41, 25},  .text = "X", .font = {"MS Sans Serif", 31, fsRegular, clRed}, .tabOrder = 0, .accessibleName = "Выход", .onClick = &TForm1::BitBtn1Click},
    {.kind = Kind::BitBtn,      .name = "BitBtn2",      .rect = {1040, 8, 65, 25},    .text = "Автор", .font = {"Comic Sans MS", 19, fsBold, clNavy}, .tabOrder = 1, .onClick = &TForm1::BitBtn2Click},
    {.kind = Kind::BitBtn,      .name = "BitBtn3",      .rect = {720, 448, 33, 25},   .text = " ", .font = {"MS Sans Serif", 19, fsBold, clWindowText}, .tabOrder = 2, .options = AbortGlyph, .accessibleName = "Выход", .onClick = &TForm1::BitBtn3Click},
    // clang-format on
};

} // namespace

TForm1::TForm1() : TForm(this, Window, Layout) {
    // The one screen whose closing ends the program (closeEvent).
    setAttribute(Qt::WA_QuitOnClose, true);

    // The three photographs decode on workers while the screen is set up and shown.
    for (TImage* photograph : {Image1, Image2, Image3})
        photograph->decodeAhead();

    // The animated picture is there from the first frame on: read ahead, it is taken as the screen
    // is first shown (or by the creation handler, where nothing is shown).
    animationAhead_ = std::exchange(animationReadAhead, false);
    if (!animationAhead_)
        loadAnimation();
}

// A failure to load the animated picture is reported by FormCreate, after the music, as the
// creation handler does.
void TForm1::loadAnimation() {
    animationAhead_ = false;
    try {
        Image4->loadFromFile(AnimationFile);
        Image4->setAccessibleName(QString::fromUtf8(AnimationFromFileName));
    } catch (const std::exception&) {
        animationError_ = std::current_exception();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    if (animationAhead_)
        loadAnimation();
    TForm::showEvent(event);
}

void TForm1::readAnimationAhead() {
    animationReadAhead = true;
    readPictureFileAhead(
        QDir::current().absoluteFilePath(AnimationFile),
        TImage::drawnSizeOf(QSize(AnimationRect.width, AnimationRect.height), qApp->devicePixelRatio()));
}

// The creation handler, run once the screen's first frame is on show: music first; a track that
// cannot be opened also leaves the embedded picture in place, and the animated picture's own
// failure unreported.
void TForm1::FormCreate() {
    if (animationAhead_)
        loadAnimation();
    MediaPlayer1.FileName = "1.mp3";
    try {
        MediaPlayer1.Open();
    } catch (const MediaError&) {
        animationError_ = nullptr;
        Image4->setEmbedded(EmbeddedAnimation);
        Image4->setAccessibleName(QString::fromUtf8(EmbeddedAnimationName));
        throw;
    }
    MediaPlayer1.Play();
    if (animationError_)
        std::rethrow_exception(std::exchange(animationError_, nullptr));
}

std::vector<TForm*> TForm1::screensAhead() const {
    return {Form9, Form8, Form7};
}

void TForm1::Image2Click() {
    showThenHide(*Form9, *this);
}
void TForm1::Image3Click() {
    showThenHide(*Form8, *this);
}
void TForm1::BitBtn2Click() {
    showThenHide(*Form7, *this);
}
void TForm1::BitBtn1Click() {
    close();
}
void TForm1::BitBtn3Click() {
    close();
}

// Ends the event loop at once. (Asking the application to quit would first ask every screen to
// close, and the other screens refuse.)
void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

void TForm1::SpeedButton3Click() {
    MediaPlayer1.FileName = "1.mp3";
    MediaPlayer1.Open();
    MediaPlayer1.Play();
}
void TForm1::SpeedButton1Click() {
    MediaPlayer1.FileName = "2.mp3";
    MediaPlayer1.Open();
    MediaPlayer1.Play();
}
void TForm1::SpeedButton2Click() {
    MediaPlayer1.FileName = "3.mp3";
    MediaPlayer1.Open();
    MediaPlayer1.Play();
}
// Stop: each track is opened and stopped in turn, the first track last.
void TForm1::SpeedButton4Click() {
    MediaPlayer1.FileName = "3.mp3";
    MediaPlayer1.Open();
    MediaPlayer1.Stop();
    MediaPlayer1.FileName = "2.mp3";
    MediaPlayer1.Open();
    MediaPlayer1.Stop();
    MediaPlayer1.FileName = "1.mp3";
    MediaPlayer1.Open();
    MediaPlayer1.Stop();
}

} // namespace vk
