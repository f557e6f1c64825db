// Writes every generated picture and the music as WAV into the given directories:
//   assetgen <assets dir> <data dir> <work dir>
// The embedded pictures go to <assets dir>/UnitN/, the run-time pictures to <data dir>, the animation
// frames (PNG) and the WAV files to <work dir>, where tools/make-assets turns them into GIF and MP3.

#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

// Set by any failed write and never cleared. A failure does not stop the run: the remaining files
// are still written, and main() turns the flag into its exit code.
bool failed = false;

// Creates the target directory if needed, so callers may name new subdirectories. The result of
// mkpath is not checked here; a missing directory shows up as a failed write below. The format is
// passed explicitly and must be in lower case for the comparisons to match.
void save(const QImage& image, const QString& path, const char* format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (QByteArray(format) == "jpeg") {
        writer.setQuality(85);
        writer.setOptimizedWrite(true);
    }
    // Bitmaps are reduced to three bytes per pixel without alpha. For the other formats the copy
    // is cheap, because QImage shares its pixels.
    const QImage out = QByteArray(format) == "bmp" ? image.convertToFormat(QImage::Format_RGB888) : image;
    if (!writer.write(out)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        failed = true;
    }
}

void saveFrames(const QList<QImage>& frames, const QString& dir) {
    // Deletes the whole directory, so it must hold nothing but frames. Otherwise, after a run with
    // fewer frames, the surplus ones would stay and end up in the animation.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    // Numbers are padded to three digits, so sorting by name keeps the frame order: twelve frames
    // become 000.png to 011.png.
    for (qsizetype i = 0; i < frames.size(); ++i)
        save(frames[i], QStringLiteral("%1/%2.png").arg(dir).arg(i, 3, 10, QLatin1Char('0')), "png");
}

} // namespace

// Returns 2 for wrong arguments, 1 if at least one file could not be written and 0 otherwise.
int main(int argc, char** argv) {
    // Comes before the count of arguments, because Qt removes the options it recognises from argc
    // and argv.
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: assetgen <assets dir> <data dir> <work dir>\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString data = QString::fromLocal8Bit(argv[2]);
    const QString work = QString::fromLocal8Bit(argv[3]);

    struct DishFile {
        const char* path;
        int width, height;
        const char* format;
    };
    // Menu order: first courses (Unit2), second courses (Unit3), salads (Unit4), desserts (Unit5).
    const DishFile dishes[gen::kDishCount] = {
        {"Unit2/Image2.jpg", 640, 480, "jpeg"}, {"Unit2/Image1.jpg", 640, 480, "jpeg"},
        {"Unit2/Image4.jpg", 640, 480, "jpeg"}, {"Unit2/Image6.jpg", 466, 319, "jpeg"},
        {"Unit3/Image1.jpg", 640, 480, "jpeg"}, {"Unit3/Image2.jpg", 640, 480, "jpeg"},
        {"Unit3/Image3.bmp", 466, 319, "bmp"},  {"Unit3/Image5.bmp", 644, 484, "bmp"},
        {"Unit4/Image1.jpg", 640, 480, "jpeg"}, {"Unit4/Image2.jpg", 640, 480, "jpeg"},
        {"Unit4/Image3.bmp", 644, 484, "bmp"},  {"Unit4/Image4.jpg", 640, 480, "jpeg"},
        {"Unit5/Image1.jpg", 640, 480, "jpeg"}, {"Unit5/Image2.bmp", 644, 484, "bmp"},
        {"Unit5/Image3.jpg", 466, 319, "jpeg"}, {"Unit5/Image4.jpg", 640, 480, "jpeg"},
    };
    // The index is both the table row and the dish number, so reordering rows would put dishes
    // into the wrong files. File numbers do not follow it: dish 0 goes to Unit2/Image2.jpg and
    // dish 1 to Unit2/Image1.jpg.
    for (int i = 0; i < gen::kDishCount; ++i) {
        const DishFile& d = dishes[i];
        save(gen::dishPicture(i, QSize(d.width, d.height)), assets + "/" + d.path, d.format);
    }

    // Halls: the small picture on the hall screen and the full picture in img/ show the same room.
    struct HallFile {
        const char* thumb;
        // Relative to the data directory, while thumb is relative to the assets directory.
        const char* full;
        int width, height;
    };
    const HallFile halls[6] = {
        {"Unit8/Image3.jpg", "img/1.jpg", 940, 627},   {"Unit8/Image9.jpg", "img/3.jpg", 690, 460},
        {"Unit8/Image10.jpg", "img/22.jpg", 600, 435}, {"Unit8/Image11.jpg", "img/4.jpg", 600, 400},
        {"Unit8/Image12.jpg", "img/5.jpg", 1200, 797}, {"Unit8/Image13.jpg", "img/6.jpg", 600, 450},
    };
    for (int i = 0; i < 6; ++i) {
        // Drawn once and saved twice, so both files have the same content and the same pixel size,
        // such as 940 by 627 for hall 0.
        const QImage hall = gen::hallPicture(i, QSize(halls[i].width, halls[i].height));
        save(hall, assets + "/" + halls[i].thumb, "jpeg");
        save(hall, data + "/" + halls[i].full, "jpeg");
    }
    // Variants 6 to 8 are each written to one place only and so stay out of the table; 7 goes to
    // the data directory, the other two to the assets.
    save(gen::hallPicture(6, QSize(977, 390)), assets + "/Unit6/Image1.jpg", "jpeg");
    save(gen::hallPicture(7, QSize(800, 533)), data + "/img/st.jpg", "jpeg");
    save(gen::hallPicture(8, QSize(202, 201)), assets + "/Unit1/Image3.jpg", "jpeg");

    save(gen::facadePicture(QSize(700, 467)), assets + "/Unit1/Image1.jpg", "jpeg");
    save(gen::menuBookPicture(QSize(216, 233)), assets + "/Unit1/Image2.jpg", "jpeg");
    save(gen::menuBackground(QSize(1366, 768)), assets + "/Unit9/Image1.jpg", "jpeg");
    save(gen::authorPicture(QSize(600, 517)), assets + "/Unit7/Image2.jpg", "jpeg");

    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        save(gen::iconPicture(size), QStringLiteral("%1/icon/vkusnella-%2.png").arg(assets).arg(size), "png");
    // writeIconSvg() does not create directories; it relies on the icon directory that the PNG
    // sizes above have just made.
    if (!gen::writeIconSvg(assets + "/icon/vkusnella.svg")) {
        std::fprintf(stderr, "cannot write %s/icon/vkusnella.svg\n", qPrintable(assets));
        failed = true;
    }

    // These calls also create the work directory, into which the WAV files are written next.
    saveFrames(gen::steamingCupFrames(QSize(321, 350), 12), work + "/frames/Image4");
    saveFrames(gen::candleFrames(QSize(321, 350), 12), work + "/frames/1");
    saveFrames(gen::turningPlateFrames(QSize(233, 89), 12), work + "/frames/3");

    // Tracks count from 1, unlike the dishes and halls, and the number is also the file name:
    // 1.wav to 3.wav.
    for (int track = 1; track <= 3; ++track) {
        const QString wav = QStringLiteral("%1/%2.wav").arg(work).arg(track);
        if (!gen::writeTrack(track, wav)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(wav));
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
