// The run-time files at their worst: for each kind, the user's action that opens it over a normal
// file, over files the bounds refuse, and over the largest and hardest files they let through. Each
// figure: the action's time (median and worst over the repetitions), the longest single event in
// the half second after it (an animation's frames), the peak resident memory it took above what the
// process held before, and the boxes it raised. Every repetition sees the file anew (its time is
// touched), so nothing remembered of an earlier one is reused.
//   bench_files [repetitions]
#include "Guarded.h"
#include "ProcessMemory.h"
#include "app/ScreenSet.h"
#include "core/FileRead.h"
#include "screens/Unit1.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "widgets/ErrorReporter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace vk;

namespace {

// Every event's delivery timed: the longest one since the last reset.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        QElapsedTimer timer;
        timer.start();
        const bool done = QApplication::notify(receiver, event);
        longestNs = std::max(longestNs, timer.nsecsElapsed());
        return done;
    }
    qint64 longestNs = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeSparse(const QString& path, const QByteArray& head, qint64 size) {
    writeFile(path, head);
    if (!QFile::resize(path, size))
        throw std::runtime_error("cannot extend " + path.toStdString());
}

QByteArray randomBytes(qint64 size) {
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    QRandomGenerator random(25);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
}

// A photograph-like picture of the most pixels allowed, saved at the best quality that keeps it
// within the bound of pictures.
QByteArray largestJpeg(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int noise = static_cast<int>(random.bounded(64));
            line[x] = qRgb((x * 255 / side + noise) % 256, (y * 255 / side + noise) % 256, (x ^ y) % 256);
        }
    }
    for (int quality = 95; quality > 5; quality -= 5) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        if (bytes.size() <= FileBound::Picture)
            return bytes;
    }
    throw std::runtime_error("no quality keeps the picture within its bound");
}

// A small JPEG whose frame header claims `side` x `side` pixels.
QByteArray claimingJpeg(int side) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        throw std::runtime_error("no baseline frame header");
    bytes[frame + 5] = static_cast<char>(side >> 8);
    bytes[frame + 6] = static_cast<char>(side & 0xFF);
    bytes[frame + 7] = static_cast<char>(side >> 8);
    bytes[frame + 8] = static_cast<char>(side & 0xFF);
    return bytes;
}

// An animation of frames of noise, `side` pixels square, as many as the bound of animations holds.
QByteArray largestGif(const QString& dir, int side) {
    const QString frame = dir + "/frame.gif";
    const QString size = QString::number(side) + "x" + QString::number(side);
    if (std::system(qPrintable("convert -size " + size + " xc: +noise Random -colors 256 " + frame)) != 0)
        throw std::runtime_error("ImageMagick's convert is needed for the animation");
    const qint64 frameBytes = QFileInfo(frame).size();
    QString frames;
    for (qint64 total = frameBytes; total + frameBytes < FileBound::Animation - 65536; total += frameBytes)
        frames += " " + frame;
    const QString out = dir + "/largest.gif";
    if (std::system(qPrintable("convert -delay 2 -loop 0 " + frame + frames + " " + out)) != 0)
        throw std::runtime_error("convert could not put the frames together");
    QByteArray bytes = contentsOf(out);
    if (bytes.size() > FileBound::Animation)
        throw std::runtime_error("the animation is over its bound");
    return bytes;
}

// A track made of as many copies of a real one as the bound of music holds.
QByteArray longestTrack(const QByteArray& track) {
    QByteArray bytes;
    while (bytes.size() + track.size() <= FileBound::Music)
        bytes += track;
    return bytes;
}

struct Figure {
    double medianMs = 0;
    double worstMs = 0;
    double longestEventMs = 0;
    double peakMiB = 0;
    int boxes = 0; // over all the repetitions
    std::string message;
};

// The error boxes so far, and the reason of the last.
int boxes = 0;
std::string& lastBox() {
    static std::string reason;
    return reason;
}

Figure measure(TimedApplication& app, const QString& path, int repetitions, int settleMs,
               const std::function<void()>& action) {
    std::vector<double> times;
    Figure figure;
    const QByteArray name = QFile::encodeName(path);
    const int boxesBefore = boxes;
    for (int k = 0; k < repetitions; ++k) {
        ::utimensat(AT_FDCWD, name.constData(), nullptr, 0); // seen anew
        const std::int64_t resident = vk::test::startPeak();
        QElapsedTimer timer;
        timer.start();
        action();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        app.longestNs = 0;
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < settleMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        figure.longestEventMs = std::max(figure.longestEventMs, static_cast<double>(app.longestNs) / 1e6);
        figure.peakMiB = std::max(figure.peakMiB, static_cast<double>(vk::test::peakAbove(resident)) / 1024);
    }
    figure.medianMs = median(times);
    figure.worstMs = *std::max_element(times.begin(), times.end());
    figure.boxes = boxes - boxesBefore;
    figure.message = figure.boxes ? lastBox() : std::string();
    return figure;
}

void print(const char* kind, const char* file, const Figure& f) {
    std::printf("| %s | %s | %.1f | %.1f | %.1f | %.1f | %d: %s |\n", kind, file, f.medianMs, f.worstMs,
                f.longestEventMs, f.peakMiB, f.boxes, f.message.empty() ? "none" : f.message.c_str());
}

int run(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("VKUSNELLA_AUDIO_DEVICE") == nullptr)
        setenv("VKUSNELLA_AUDIO_DEVICE", "null", 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    TimedApplication app(argc, argv);
    prepareApplication();
    ErrorReporter::setSink([](ErrorReporter::Kind kind, const QString& text) {
        if (kind != ErrorReporter::Kind::Error)
            return;
        ++boxes;
        // The reason only: the folder is a temporary one.
        const QString reason = text.section(QStringLiteral("\". "), 1);
        lastBox() = reason.toStdString();
    });
    QTemporaryDir data;
    for (const char* file : {"1.mp3", "2.mp3", "3.mp3", "1.gif", "3.gif", "img/1.jpg", "img/3.jpg",
                             "img/22.jpg", "img/4.jpg", "img/5.jpg", "img/6.jpg", "img/st.jpg"}) {
        QDir(data.path()).mkpath(QStringLiteral("img"));
        QFile::copy(QStringLiteral(VK_DATA_DIR "/") + file, data.filePath(file));
    }
    QDir::setCurrent(data.path());
    createScreens(Music::Starts);
    Form1->Show();

    const QString hall = data.filePath("img/1.jpg");
    const QString noHall = data.filePath("img/st.jpg");
    const QString gif = data.filePath("3.gif");
    const QString track = data.filePath("2.mp3");
    const QByteArray realHall = contentsOf(hall), realNoHall = contentsOf(noHall), realGif = contentsOf(gif),
                     realTrack = contentsOf(track);
    const QByteArray bigStill = largestJpeg(2048);
    const QByteArray claiming = claimingJpeg(20000);
    const QByteArray bigGif = largestGif(data.path(), 640);
    const QByteArray bigTrack = longestTrack(realTrack);
    const qint64 gib = qint64{1} << 30;

    std::printf(
        "| Kind | File | Action, median (ms) | Action, worst (ms) | Longest event after (ms) | Peak RSS "
        "above before (MiB) | Boxes: the last |\n|---|---|---|---|---|---|---|\n");

    // The hall preview: a pointer move over the first hall's thumbnail, each at a new spot.
    Form8->Show();
    QWidget* thumbnail = Form8->ctl<TImage>("Image3");
    int spot = 0;
    const auto moveOverHall = [&] {
        const QPointF at(5 + spot++ % 60, 10);
        QMouseEvent event(QEvent::MouseMove, at, thumbnail->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(thumbnail, &event);
    };
    const auto still = [&](const char* kind, const QString& path, const QByteArray& real,
                           const std::function<void()>& action) {
        writeFile(path, real);
        print(kind, "the shipped picture", measure(app, path, repetitions, 0, action));
        writeSparse(path, real, gib);
        print(kind, "1 GiB, sparse", measure(app, path, repetitions, 0, action));
        writeFile(path, real.left(16) + randomBytes(FileBound::Picture - 17));
        print(kind, "random bytes, one under the bound", measure(app, path, repetitions, 0, action));
        writeFile(path, bigStill);
        print(kind, "2048 x 2048, the most pixels allowed", measure(app, path, repetitions, 0, action));
        writeFile(path, claiming);
        print(kind, "claims 20000 x 20000 pixels", measure(app, path, repetitions, 0, action));
        writeFile(path, real);
    };
    still("hall (pointer move)", hall, realHall, moveOverHall);

    // The bill's "Ok" with no hall chosen: the fallback picture.
    Form8->Hide();
    Form6->Show();
    auto* ok = Form6->ctl<TButton>("Button1");
    still("no hall (click)", noHall, realNoHall, [&] { ok->click(); });
    Form6->Hide();

    // The menu's animation, loaded each time the menu is shown; its frames follow for half a second.
    const auto showMenu = [&] {
        Form9->Hide();
        Form9->Show();
    };
    print("animation (menu shown)", "the shipped animation", measure(app, gif, repetitions, 500, showMenu));
    writeSparse(gif, realGif, gib);
    print("animation (menu shown)", "1 GiB, sparse", measure(app, gif, repetitions, 500, showMenu));
    writeFile(gif, realGif.left(16) + randomBytes(FileBound::Animation - 17));
    print("animation (menu shown)", "random bytes, one under the bound",
          measure(app, gif, repetitions, 500, showMenu));
    writeFile(gif, bigGif);
    print("animation (menu shown)", "640 x 640 frames of noise, within the bound",
          measure(app, gif, repetitions, 500, showMenu));
    writeFile(gif, realGif);
    Form9->Hide();

    // A music button.
    auto* two = Form1->ctl<TSpeedButton>("SpeedButton1");
    const auto press = [&] { two->click(); };
    print("music (button)", "the shipped track", measure(app, track, repetitions, 0, press));
    writeSparse(track, realTrack, gib);
    print("music (button)", "1 GiB, sparse", measure(app, track, repetitions, 0, press));
    writeFile(track, randomBytes(FileBound::Music - 1));
    print("music (button)", "random bytes, one under the bound", measure(app, track, repetitions, 0, press));
    writeFile(track, bigTrack);
    print("music (button)", "copies of the shipped track, within the bound",
          measure(app, track, repetitions, 0, press));
    writeFile(track, realTrack);
    Form1->MediaPlayer1.Close();
    destroyScreens();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return bench::guardedMain(run, argc, argv);
}
