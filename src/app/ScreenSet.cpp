#include "app/ScreenSet.h"

#include "app/RegionalSettings.h"
#include "app/SessionSignals.h"
#include "core/DecimalSeparator.h"
#include "media/MediaPlayer.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QIcon>

namespace vk {

void createScreens() {
    // Only the main screen's close ends the program (TForm1::closeEvent): no other window does,
    // not even the last message box to close while the main screen is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form9 = new TForm9;
}

template <class T> static void destroy(T*& screen) {
    delete screen;
    screen = nullptr;
}

void destroyScreens() {
    destroy(Form9);
    destroy(Form8);
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}

void prepareApplication() {
    // The audio stack loads on a thread of its own while the fonts and the screens are set up.
    // Not earlier: the dynamic loader takes one lock for all threads, and the application object
    // loads its platform plugin through it.
    startLoadingAudio();
    // The title goes on message boxes only: as the display name it would be appended to
    // every window caption by the window system integration.
    QApplication::setApplicationName(ProgramTitle);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/vkusnella-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    readDecimalSeparatorFromSystem();
    installFontSubstitutes();
}

// The session's end (SIGTERM, SIGINT, SIGHUP) closes the main screen, as its own close buttons do.
// It may come while a message box waits for its OK, even one raised while the main screen is still
// being created: ending the event loops closes the box, and no other box is shown after it.
static void endSession() {
    ErrorReporter::endOfRun();
    if (Form1)
        Form1->close();
    else
        QCoreApplication::exit(0);
}

int runProgram(int argc, char** argv) {
    // SDL's own handlers for SIGINT and SIGTERM, installed when the audio opens, would turn them
    // into quit events that no one reads; its environment setting keeps it from installing them.
    // Set first, while no other thread (the audio stack's loader) can read the environment.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
    QApplication application(argc, argv);
    prepareApplication();
    const SessionSignals session(endSession);
    createScreens();
    int code = 0;
    if (!session.arrived()) {
        Form1->Show();
        code = QApplication::exec();
    }
    destroyScreens();
    return code;
}

} // namespace vk
