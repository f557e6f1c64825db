#include "app/ScreenSet.h"

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/Platform.h"
#include "app/RegionalSettings.h"
#include "app/RunningCopy.h"
#include "app/SessionBus.h"
#include "app/SessionSignals.h"
#include "core/DecimalSeparator.h"
#include "core/PhaseMarks.h"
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
#include "widgets/Picture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <future>
#include <optional>
#include <utility>

namespace vk {

namespace {

template <class Screen, ScreenHandle<Screen>* Handle> constexpr ScreenEntry entry(const char* instance) {
    return {instance,
            []() -> TForm* { return static_cast<Screen*>(*Handle); },
            [] { *Handle = new Screen; },
            [] { Handle->createLater(); },
            [] { Handle->createIfPending(); },
            [] {
                delete static_cast<Screen*>(*Handle);
                *Handle = nullptr;
            }};
}

} // namespace

constinit const std::array<ScreenEntry, 9> ScreenSet = {{
    entry<TForm1, &Form1>("Form1"),
    entry<TForm2, &Form2>("Form2"),
    entry<TForm3, &Form3>("Form3"),
    entry<TForm4, &Form4>("Form4"),
    entry<TForm5, &Form5>("Form5"),
    entry<TForm6, &Form6>("Form6"),
    entry<TForm7, &Form7>("Form7"),
    entry<TForm8, &Form8>("Form8"),
    entry<TForm9, &Form9>("Form9"),
}};

TForm* screenNamed(std::string_view instance) {
    for (const ScreenEntry& entry : ScreenSet)
        if (instance == entry.instance)
            return entry.screen();
    return nullptr;
}

// Only the main screen's close ends the program (TForm1::closeEvent): no other window does, not
// even the last message box to close while the main screen is hidden.
static void mainScreenAloneEnds() {
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

// Ctrl+Q, the desktops' quit key, on any screen closes the main screen, as its "X" does. Keys
// typed into a message box or a menu stay theirs.
class QuitKey : public QObject {
  public:
    using QObject::QObject;
    static constexpr QKeyCombination QuitKeys{Qt::ControlModifier, Qt::Key_Q};
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->keyCombination() != QuitKeys || !target->isWidgetType() ||
            !dynamic_cast<TForm*>(static_cast<QWidget*>(target)->window()))
            return false;
        guarded([] {
            if (Form1)
                Form1->close();
        });
        return true;
    }
};

void quitKeyEnds() {
    static QObject* filter = [] {
        auto* created = new QuitKey(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    (void)filter;
}

} // namespace

void createScreens(Music music) {
    mainScreenAloneEnds();
    quitKeyEnds();
    for (const ScreenEntry& entry : ScreenSet) {
        entry.create();
        if (&entry == &ScreenSet.front() && music == Music::Starts)
            guarded([] { Form1->FormCreate(); });
    }
}

void createMainScreen() {
    mainScreenAloneEnds();
    quitKeyEnds();
    TForm1::readAnimationAhead();
    ScreenSet.front().create();
    for (std::size_t k = 1; k < ScreenSet.size(); ++k)
        ScreenSet[k].createLater();
}

namespace {

// Creates the hidden screens in their order, one per turn of the event loop, so that input waits
// at most for one screen's creation; a screen reached earlier was created then. Ends itself after
// the last.
class IdleCreation : public QObject {
  public:
    IdleCreation() : QObject(qApp) {
        connect(&turn_, &QTimer::timeout, this, [this] { createNext(); });
        turn_.start(0);
    }

  private:
    void createNext() {
        guarded(ScreenSet[next_].createIfPending);
        if (++next_ == ScreenSet.size()) {
            turn_.stop();
            deleteLater();
        }
    }
    QTimer turn_;
    std::size_t next_ = 1; // the main screen is there already
};

// Runs once, in the turn after the main screen's first expose was handled (handling it paints the
// first frame), or after a while if the window system never exposes it: the window icon, the
// creation handler (the music), then the hidden screens.
class FirstFrame : public QObject {
  public:
    FirstFrame(QWindow* window, QWidget* screen) : QObject(window), window_(window), screen_(screen) {
        window->installEventFilter(this);
        screen->installEventFilter(this);
        due_.setSingleShot(true);
        connect(&due_, &QTimer::timeout, this, [this] { done(); });
        due_.start(NeverExposedMs);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            markPhase("paint");
        if (event->type() == QEvent::Expose) {
            markPhase("expose");
            due_.start(0);
        }
        return false;
    }

  private:
    static constexpr int NeverExposedMs = 1000;
    void done() {
        window_->removeEventFilter(this);
        screen_->removeEventFilter(this);
        markPhase("first frame");
        guarded(setProgramIcon);
        markPhase("icon");
        guarded([] { Form1->FormCreate(); });
        markPhase("music");
        new IdleCreation;
        deleteLater();
    }
    QWindow* window_;
    QWidget* screen_;
    QTimer due_;
};

} // namespace

void showMainScreen() {
    Form1->Show();
    new FirstFrame(Form1->windowHandle(), Form1);
}

void destroyScreens() {
    for (auto entry = ScreenSet.rbegin(); entry != ScreenSet.rend(); ++entry)
        entry->destroy();
    // A main screen destroyed before it was shown (a signal, a start handed over) took nothing.
    dropPictureFileAhead();
}

namespace {

// The window icon at each of its sizes, decoded on a worker while the program sets itself up.
QList<QImage> decodeIcon() {
    QList<QImage> images;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        images.append(QImage(QStringLiteral(":/icon/vkusnella-%1.png").arg(size)));
    return images;
}
std::future<QList<QImage>>& iconImages() {
    static std::future<QList<QImage>> images;
    return images;
}

} // namespace

void startDecodingIcon() {
    iconImages() = std::async(std::launch::async, decodeIcon);
}

namespace {
constexpr int StyleFacesKiB = 512;
constexpr int LargeBlockBytes = 128 * 1024;
} // namespace

// Qt's own texts (context menus, scroll bar menus, message box buttons, what a screen reader
// hears of the tab bars' arrows) in Russian, as the program's, whatever the locale. Without the
// translations installed they stay in English.
static void qtSpeaksRussian() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void prepareApplication() {
    // The application name is the class of every window (WM_CLASS), which docks match against
    // the desktop entry's StartupWMClass: plain ASCII. The title «Вкуснелла» goes on message boxes
    // by hand: as the display name it would be appended to every window caption.
    QApplication::setApplicationName(QStringLiteral(VK_WM_CLASS));
    QGuiApplication::setDesktopFileName(QStringLiteral(VK_PACKAGE_ID));
    qtSpeaksRussian();
    markPhase("translations");
    // The style keeps the faces it draws for buttons, tabs and scroll bars in the pixmap cache,
    // up to 10 MiB by default: the faces of every screen ever shown would stay, about 6 MiB once
    // all nine were seen. Those of the screen in front fit in this; others are drawn again.
    QPixmapCache::setCacheLimit(StyleFacesKiB);
    // Qt splits a fill of more than a few dozen lines (a scroll bar's gradient) among the threads
    // of the global pool and waits for them; for fills the size of these screens, waking and
    // waiting for up to a thread per core costs more than the fill (about 3 ms of the first frame).
    // One pool thread keeps that to one hand-over.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    readDecimalSeparatorFromSystem();
    installFontSubstitutes();
    markPhase("font families");
}

void setProgramIcon() {
    QIcon icon;
    for (const QImage& image : iconImages().valid() ? iconImages().get() : decodeIcon())
        icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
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
    // Blocks from 128 KiB up (decoded pictures, the screens' backing stores) are mapped from the
    // system and given back when freed. The allocator's own threshold would rise to the largest
    // block freed so far, and later pictures would come from the heap and stay there in pieces
    // once a hidden screen let go of them (about 2.5 MiB after every screen was seen).
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // The workers that decode pictures ahead take their small blocks from the one heap too: an
    // arena of their own each (up to eight a core) would keep its pages after the worker ends.
    mallopt(M_ARENA_MAX, 1);
    if (const std::optional<int> status = readCommandLine(argc, argv))
        return *status;
    // The application object takes the launcher's id for itself: a start handed over to the copy
    // already running passes it on to that copy.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    startAskingBuses();
    XServerProbe probe = choosePlatform(argc, argv);
    markPhase("X server found");
    // Before the application object and any thread that reads the environment: a bus that does not
    // answer in time is replaced there by one that fails at once.
    awaitSessionBuses();
    markPhase("buses answered");
    // Fontconfig starts beside the application object (it needs none); the icon's decoding needs
    // the application object's image plugins and thread set up first.
    startCheckingFonts();
    std::optional<ApplicationStartWatch> watch(std::in_place);
    QApplication application(argc, argv);
    markPhase("application object");
    probe.reset();
    startDecodingIcon();
    watch.reset();
    startAskingForName();
    enterDataFolder();
    markPhase("data folder");
    prepareApplication();
    const SessionSignals session(endSession);
    createMainScreen();
    markPhase("main screen built");
    int code = 0;
    if (!session.arrived() && !handOverToRunningCopy(startupId)) {
        markPhase("name answered");
        showMainScreen();
        markPhase("shown");
        code = QApplication::exec();
    }
    destroyScreens();
    // A music thread hung in the audio device (a stopped sound server) is not waited for: the
    // process ends here, so that no destructor runs under it.
    if (musicOutputHangs()) {
        std::fflush(nullptr);
        ::_exit(code);
    }
    finishAskingForName();
    // A run ended early (a signal within its first milliseconds) may not have taken the icon yet:
    // its decoding uses the application object's image plugins, so it ends before they go.
    if (iconImages().valid())
        iconImages().wait();
    return code;
}

} // namespace vk
