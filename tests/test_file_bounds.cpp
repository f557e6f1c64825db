// Run-time files of any size: each kind is read up to its bound and refused before reading when it
// is larger, a file that failed is not read again until it changes, and no failure costs the
// screen more time or memory than a normal file of its kind.
#include "screens/Unit1.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/ProcessMemory.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/FileRead.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vk;

namespace {

// The run-time files, one of each kind, and what opens each.
enum class FileKind { Hall, NoHall, Animation, Music };

// What happens to the file: between the two actions (same file both times unless said).
enum class Case {
    OverBound,      // sparse, one byte over its bound
    GarbageUnder,   // one byte under its bound, the real file's first bytes then random ones
    Grows,          // the real file first, then grown in place past its bound
    ReplacedByGood, // over its bound first, then a good file renamed into its place
};

struct KindInfo {
    const char* file;
    std::int64_t bound;
    int headBytes; // of the real file kept at the start of a garbage file
};

KindInfo infoOf(FileKind kind) {
    switch (kind) {
    case FileKind::Hall:
        return {"img/1.jpg", FileBound::Picture, 16};
    case FileKind::NoHall:
        return {"img/st.jpg", FileBound::Picture, 16};
    case FileKind::Animation:
        return {"3.gif", FileBound::Animation, 16};
    case FileKind::Music:
        return {"2.mp3", FileBound::Music, 0};
    }
    return {};
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A sparse file: the first bytes of `head`, then holes up to `size`.
bool writeSparse(const QString& path, const QByteArray& head, std::int64_t size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head.left(4096)) >= 0 &&
           file.resize(size);
}

// Grows a file in place (same inode) to `size`, the added part a hole.
bool growInPlace(const QString& path, std::int64_t size) {
    return ::truncate(QFile::encodeName(path).constData(), size) == 0;
}

// Puts `bytes` in the file's place as a new file, the way a program saving a file does.
bool replaceWith(const QString& path, const QByteArray& bytes) {
    const QString fresh = path + ".new";
    QFile file(fresh);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
}

// `head`, then pseudo-random bytes up to `size`, written a little at a time so that making it
// takes none of the memory that is measured.
bool writeGarbage(const QString& path, const QByteArray& head, std::int64_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    QRandomGenerator random(25);
    QByteArray chunk(65536, Qt::Uninitialized);
    for (std::int64_t left = size - head.size(); left > 0; left -= chunk.size()) {
        random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        if (file.write(chunk.constData(), std::min<std::int64_t>(left, chunk.size())) < 0)
            return false;
    }
    return true;
}

// Copies of a track that is no music in memory at once: the file's, and those the audio library
// makes while it tries the decoders that need the whole file (the sanitizers' allocator gives no
// freed block back at once).
#ifdef VK_SANITIZED
constexpr qint64 MusicCopies = 4;
#else
constexpr qint64 MusicCopies = 2;
#endif

constexpr qint64 SlackKiB = qint64{6} * 1024; // what any event may take beside the bytes of the file

} // namespace

Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(Case)

class FileBoundsTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    // Brings up the screen whose action opens the file.
    static void reach(FileKind kind) {
        switch (kind) {
        case FileKind::Hall:
            QVERIFY(test::showAndWait(Form8));
            break;
        case FileKind::NoHall:
            QVERIFY(test::showAndWait(Form6));
            break;
        case FileKind::Animation:
            // Shown once before, so that what the menu screen takes to be drawn is not counted.
            QVERIFY(test::showAndWait(Form9));
            Form9->Hide();
            break;
        case FileKind::Music:
            QVERIFY(test::showAndWait(Form1));
            break;
        }
    }

    // What the user does that opens the file: a new spot under the pointer, a click, a screen shown.
    static void act(FileKind kind, int round) {
        switch (kind) {
        case FileKind::Hall:
            test::pointTo(Form8->Image3, QPoint(10 + round, 10));
            break;
        case FileKind::NoHall:
            test::click(Form6->Button1);
            break;
        case FileKind::Animation:
            Form9->Hide();
            Form9->Show();
            QCoreApplication::processEvents();
            break;
        case FileKind::Music:
            test::click(Form1->SpeedButton1);
            break;
        }
    }

    // The picture or track the file gives when it is good.
    static QString shown(FileKind kind) {
        switch (kind) {
        case FileKind::Hall:
            return Form8->Image2->source();
        case FileKind::NoHall:
            return Form6->Image1->source();
        case FileKind::Animation:
            return Form9->Image2->source();
        case FileKind::Music:
            return Form1->MediaPlayer1.mode() == TMediaPlayer::Mode::Playing ? Form1->MediaPlayer1.openFile()
                                                                             : QString();
        }
        return {};
    }

    // What one action cost: its time, and the resident memory it took at its peak.
    struct Cost {
        qint64 ms = 0;
        qint64 peakKiB = 0;
    };
    static Cost measured(FileKind kind, int round) {
        [&] { QVERIFY(test::settleScreensAhead()); }();
        const std::int64_t resident = test::startPeak();
        QElapsedTimer timer;
        timer.start();
        act(kind, round);
        return {timer.elapsed(), test::peakAbove(resident)};
    }

  private slots:
    void cleanup() { fx.reset(); }

    // Memory that runs out while a hall is read is told with the file's name, once while it keeps
    // running out, and the hall is shown once there is memory again. The moves run in a child
    // process with next to no memory left.
    void outOfMemoryNamesTheFileOnce() {
#ifdef VK_SANITIZED
        QSKIP("the sanitizers' allocator maps address space of its own");
#endif
        fx.emplace();
        const QString path = fx->data().file("img/1.jpg");
        QVERIFY(writeGarbage(path, {}, FileBound::Picture - 1));
        QVERIFY(test::showAndWait(Form8));
        test::pointTo(Form8->Image9);
        fx->recorder().clear();
        int channel[2];
        QCOMPARE(::pipe(channel), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(channel[0]);
            // The address space is held to what the process has, and what the heap can still
            // give is taken in blocks kept for good, but for a little left to handle the events.
            const rlim_t held = static_cast<rlim_t>(test::statusKiB("VmSize") + 1024) * 1024;
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            const rlim_t before = limit.rlim_cur;
            limit.rlim_cur = held;
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(2);
            std::vector<void*> taken;
            taken.reserve(65536);
            while (taken.size() < taken.capacity())
                if (void* block = std::malloc(std::size_t{128} * 1024))
                    taken.push_back(block);
                else
                    break;
            for (int k = 0; k < 4 && !taken.empty(); ++k) {
                std::free(taken.back());
                taken.pop_back();
            }
            for (int round = 0; round < 3; ++round)
                test::pointTo(Form8->Image3, QPoint(10 + round, 10));
            // Memory to be had again: the same file is read anew, and found to be no picture.
            for (void* block : taken)
                std::free(block);
            taken.clear();
            limit.rlim_cur = before;
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(4);
            test::pointTo(Form8->Image3, QPoint(20, 10));
            const QByteArray report =
                fx->recorder().errors().join('\n').toUtf8() + '\n' + Form8->Image2->source().toUtf8();
            const auto length = static_cast<std::size_t>(report.size());
            const bool written = ::write(channel[1], report.constData(), length) == report.size();
            ::_exit(written ? 0 : 3);
        }
        ::close(channel[1]);
        QByteArray report;
        char chunk[4096];
        for (ssize_t got = 0; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
            report.append(chunk, got);
        ::close(channel[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        const QStringList lines = QString::fromUtf8(report).split('\n');
        const QString shown = QDir::toNativeSeparators(path);
        QCOMPARE(
            lines,
            (QStringList{
                QStringLiteral("Cannot open file \"%1\". Not enough memory to read it (1 MiB).").arg(shown),
                QStringLiteral("Cannot load picture file \"%1\". It is not a valid picture.").arg(shown),
                fx->data().file("img/3.jpg")}));
    }

    // A file that failed and has not changed since is not read again: put back good in its place
    // with its old size and time, it still fails; once it has a time of its own, it is read anew.
    void unchangedFailureIsNotReadAgain_data() {
        QTest::addColumn<FileKind>("kind");
        QTest::newRow("hall") << FileKind::Hall;
        QTest::newRow("no hall") << FileKind::NoHall;
        QTest::newRow("animation") << FileKind::Animation;
        QTest::newRow("music") << FileKind::Music;
    }
    void unchangedFailureIsNotReadAgain() {
        QFETCH(FileKind, kind);
        const KindInfo info = infoOf(kind);
        const QByteArray real = contentsOf(QStringLiteral(VK_DATA_DIR "/") + info.file);
        fx.emplace([&](const test::DataDir& data) { data.write(info.file, QByteArray(real.size(), '\0')); });
        const QString path = fx->data().file(info.file);
        const QByteArray name = QFile::encodeName(path);
        const QString message =
            (kind == FileKind::Music
                 ? QStringLiteral("Cannot open media file \"%1\". Not a playable audio file.")
                 : QStringLiteral("Cannot load picture file \"%1\". It is not a valid picture."))
                .arg(QDir::toNativeSeparators(path));
        if (kind == FileKind::Animation)
            QVERIFY(test::showAndWait(Form1));
        else
            reach(kind);
        if (kind == FileKind::Hall)
            test::pointTo(Form8->Image9);
        test::Recorder recorder;
        act(kind, 1);
        QCOMPARE(recorder.errors(), QStringList{message});
        const QString afterFailure = shown(kind);

        struct stat failed {};
        QCOMPARE(::stat(name.constData(), &failed), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(real), real.size());
        file.close();
        const timespec times[2] = {failed.st_atim, failed.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        act(kind, 2);
        // A move of the pointer repeats no box; a click or a screen shown again does.
        const QStringList errors = recorder.errors();
        QCOMPARE(errors.size(), kind == FileKind::Hall ? 1 : 2);
        QCOMPARE(errors.last(), message);
        QCOMPARE(shown(kind), afterFailure);

        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), nullptr, 0), 0);
        act(kind, 3);
        QCOMPARE(shown(kind), path);
        QCOMPARE(recorder.errors().size(), kind == FileKind::Hall ? 1 : 2);
    }

    // The sizes in the message are those a user reads, exact where rounding would make them equal.
    void tooLargeNamesBothSizes_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sizes");
        QTest::newRow("a gibibyte") << (qint64{1} << 30) << "1 GiB, more than the 1 MiB allowed";
        QTest::newRow("four and a half mebibytes")
            << (qint64{9} << 19) << "4.5 MiB, more than the 1 MiB allowed";
        QTest::newRow("a byte over") << qint64{FileBound::Picture + 1}
                                     << "1048577 bytes, more than the 1 MiB (1048576 bytes) allowed";
    }
    void tooLargeNamesBothSizes() {
        QFETCH(qint64, size);
        QFETCH(QString, sizes);
        fx.emplace();
        const QString path = fx->data().file("img/1.jpg");
        QVERIFY(writeSparse(path, contentsOf(path), size));
        QVERIFY(test::showAndWait(Form8));
        test::Recorder recorder;
        test::pointTo(Form8->Image3);
        QCOMPARE(recorder.errors(), QStringList{QStringLiteral("Cannot open file \"%1\". File too large: %2.")
                                                    .arg(QDir::toNativeSeparators(path), sizes)});
    }

    // A still picture is decoded up to so many pixels a side; one larger is refused before it is.
    void picturePixels_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reason"); // empty: shown
        QTest::newRow("widest shown") << QSize(2048, 8) << QString();
        QTest::newRow("tallest shown") << QSize(8, 2048) << QString();
        QTest::newRow("largest shown") << QSize(2048, 2048) << QString();
        QTest::newRow("too wide") << QSize(2049, 8)
                                  << "It is 2049 x 8 pixels, more than the 2048 x 2048 allowed";
        QTest::newRow("too tall") << QSize(8, 2049)
                                  << "It is 8 x 2049 pixels, more than the 2048 x 2048 allowed";
    }
    void picturePixels() {
        QFETCH(QSize, size);
        QFETCH(QString, reason);
        fx.emplace(
            [&](const test::DataDir& data) { QVERIFY(data.writePicture("img/1.jpg", size, Qt::darkRed)); });
        QVERIFY(test::showAndWait(Form8));
        test::pointTo(Form8->Image9);
        test::Recorder recorder;
        test::pointTo(Form8->Image3);
        const QString path = fx->data().file("img/1.jpg");
        if (reason.isEmpty()) {
            QCOMPARE(recorder.errors(), QStringList());
            QCOMPARE(Form8->Image2->source(), path);
            QCOMPARE(Form8->Image2->pictureSize(), size);
        } else {
            QCOMPARE(recorder.errors(), QStringList{QStringLiteral("Cannot load picture file \"%1\". %2.")
                                                        .arg(QDir::toNativeSeparators(path), reason)});
            QCOMPARE(Form8->Image2->source(), fx->data().file("img/3.jpg"));
        }
    }

    void boundedFile_data() {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<Case>("fileCase");
        const struct {
            const char* name;
            FileKind kind;
        } kinds[] = {{"hall", FileKind::Hall},
                     {"no hall", FileKind::NoHall},
                     {"animation", FileKind::Animation},
                     {"music", FileKind::Music}};
        const struct {
            const char* name;
            Case fileCase;
        } cases[] = {{"over its bound", Case::OverBound},
                     {"garbage under its bound", Case::GarbageUnder},
                     {"grows past its bound", Case::Grows},
                     {"replaced by a good one", Case::ReplacedByGood}};
        for (const auto& k : kinds)
            for (const auto& c : cases)
                QTest::addRow("%s, %s", k.name, c.name) << k.kind << c.fileCase;
    }
    void boundedFile() {
        QFETCH(FileKind, kind);
        QFETCH(Case, fileCase);
        const KindInfo info = infoOf(kind);
        const QByteArray real = contentsOf(QStringLiteral(VK_DATA_DIR "/") + info.file);
        QVERIFY(!real.isEmpty());
        fx.emplace();
        const QString path = QDir(fx->data().path()).absoluteFilePath(info.file);
        const QString nativePath = QDir::toNativeSeparators(path);
        reach(kind);
        // The action once over the real file: what a normal file of the kind takes.
        const Cost normal = measured(kind, 0);
        const QString before = shown(kind);
        QCOMPARE(before, path);

        const bool music = kind == FileKind::Music;
        const QString tooLarge = QStringLiteral("Cannot open%1 file \"%2\". File too large: %3 bytes, more "
                                                "than the %4 MiB (%5 bytes) allowed.")
                                     .arg(music ? " media" : "", nativePath)
                                     .arg(info.bound + 1)
                                     .arg(info.bound >> 20)
                                     .arg(info.bound);
        const QString invalid =
            music ? QStringLiteral("Cannot open media file \"%1\". Not a playable audio file.")
                  : QStringLiteral("Cannot load picture file \"%1\". It is not a valid picture.");

        // The file before the first action, the change before the second, and what each reports.
        QStringList expected;
        qint64 readKiB = 0; // what the first action may read of a bad file
        switch (fileCase) {
        case Case::OverBound:
            QVERIFY(writeSparse(path, real, info.bound + 1));
            expected << tooLarge;
            break;
        case Case::GarbageUnder:
            QVERIFY(writeGarbage(path, real.left(info.headBytes), info.bound - 1));
            expected << invalid.arg(nativePath);
            readKiB = (music ? MusicCopies : 1) * info.bound / 1024;
            break;
        case Case::Grows:
            break;
        case Case::ReplacedByGood:
            QVERIFY(writeSparse(path, real, info.bound + 1));
            expected << tooLarge;
            break;
        }
        // A failure repeated by a move of the pointer is shown once; one repeated by a click or a
        // screen shown again is shown each time.
        if (kind != FileKind::Hall && (fileCase == Case::OverBound || fileCase == Case::GarbageUnder))
            expected << expected.first();

        test::Recorder recorder;
        Cost worst;
        for (int round = 1; round <= 2; ++round) {
            if (round == 2 && fileCase == Case::Grows) {
                QVERIFY(growInPlace(path, info.bound + 1));
                expected << tooLarge;
            }
            if (round == 2 && fileCase == Case::ReplacedByGood)
                QVERIFY(replaceWith(path, real));
            const Cost cost = measured(kind, round);
            worst.ms = std::max(worst.ms, cost.ms);
            worst.peakKiB = std::max(worst.peakKiB, cost.peakKiB);
            const qint64 allowed = normal.peakKiB + SlackKiB + (round == 1 ? readKiB : 0);
            QVERIFY2(cost.peakKiB <= allowed,
                     qPrintable(QStringLiteral("action %1: peak %2 KiB above the memory "
                                               "before, more than %3 KiB")
                                    .arg(round)
                                    .arg(cost.peakKiB)
                                    .arg(allowed)));
        }
        qInfo("normal file: %lld ms, peak %lld KiB; worst: %lld ms, peak %lld KiB",
              static_cast<long long>(normal.ms), static_cast<long long>(normal.peakKiB),
              static_cast<long long>(worst.ms), static_cast<long long>(worst.peakKiB));

        QCOMPARE(recorder.errors(), expected);
        const bool goodAtEnd = fileCase == Case::ReplacedByGood;
        if (goodAtEnd)
            QCOMPARE(shown(kind), path);
        else if (music) // the failed open closed the track that played
            QCOMPARE(shown(kind), QString());
        else
            QCOMPARE(shown(kind), fileCase == Case::Grows ? path : before);
        // Twice what the normal file took, and a little more for a loaded machine.
        const qint64 allowedMs = 2 * normal.ms + 150;
        QVERIFY2(
            worst.ms <= allowedMs,
            qPrintable(
                QStringLiteral("an action took %1 ms, a normal file %2 ms").arg(worst.ms).arg(normal.ms)));
    }
};

VK_TEST_MAIN(FileBoundsTest)
#include "test_file_bounds.moc"
