// The pictures compiled into the program, the data files beside it, and the font substitutes.

#include "support/TestMain.h"
#include "widgets/Fonts.h"
#include "widgets/Style.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// VK_DATA_DIR has to be a string literal macro: it is joined to "/" at compile time, so a variable
// would not build here.
QString dataFile(const char* name) {
    return QStringLiteral(VK_DATA_DIR "/") + QString::fromUtf8(name);
}

} // namespace

// Qt Test calls a slot ending in _data first to fill a table, then the slot of the same name once
// per row. QFETCH finds a column by its name and type, so a column renamed or retyped in one of
// the two must change in the other as well.
class TestAssets : public QObject {
    Q_OBJECT

  private slots:
    void pictureKindAndSize_data();
    void pictureKindAndSize();
    void music_data();
    void music();
    void fontSubstitutes_data();
    void fontSubstitutes();
    void scalableIcon_data();
    void scalableIcon();
};

void TestAssets::pictureKindAndSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    // The path serves as the row's name too, so a failure says which picture it was.
    auto row = [](const QString& path, const char* format, int w, int h) {
        QTest::newRow(qPrintable(path)) << path << QByteArray(format) << QSize(w, h);
    };
    // Main screen.
    row(":/Unit1/Image1.jpg", "jpeg", 700, 467);
    row(":/Unit1/Image2.jpg", "jpeg", 216, 233);
    row(":/Unit1/Image3.jpg", "jpeg", 202, 201);
    row(":/Unit1/Image4.gif", "gif", 321, 350);
    // First courses.
    row(":/Unit2/Image2.jpg", "jpeg", 640, 480);
    row(":/Unit2/Image1.jpg", "jpeg", 640, 480);
    row(":/Unit2/Image4.jpg", "jpeg", 640, 480);
    row(":/Unit2/Image6.jpg", "jpeg", 466, 319);
    // Second courses.
    row(":/Unit3/Image1.jpg", "jpeg", 640, 480);
    row(":/Unit3/Image2.jpg", "jpeg", 640, 480);
    row(":/Unit3/Image3.bmp", "bmp", 466, 319);
    row(":/Unit3/Image5.bmp", "bmp", 644, 484);
    // Salads.
    row(":/Unit4/Image1.jpg", "jpeg", 640, 480);
    row(":/Unit4/Image2.jpg", "jpeg", 640, 480);
    row(":/Unit4/Image3.bmp", "bmp", 644, 484);
    row(":/Unit4/Image4.jpg", "jpeg", 640, 480);
    // Desserts.
    row(":/Unit5/Image1.jpg", "jpeg", 640, 480);
    row(":/Unit5/Image2.bmp", "bmp", 644, 484);
    row(":/Unit5/Image3.jpg", "jpeg", 466, 319);
    row(":/Unit5/Image4.jpg", "jpeg", 640, 480);
    // Bill, author, hall selection, menu.
    row(":/Unit6/Image1.jpg", "jpeg", 977, 390);
    row(":/Unit7/Image2.jpg", "jpeg", 600, 517);
    row(":/Unit8/Image3.jpg", "jpeg", 940, 627);
    row(":/Unit8/Image9.jpg", "jpeg", 690, 460);
    row(":/Unit8/Image10.jpg", "jpeg", 600, 435);
    row(":/Unit8/Image11.jpg", "jpeg", 600, 400);
    row(":/Unit8/Image12.jpg", "jpeg", 1200, 797);
    row(":/Unit8/Image13.jpg", "jpeg", 600, 450);
    row(":/Unit9/Image1.jpg", "jpeg", 1366, 768);
    // Files in the working directory: each hall's full picture matches its small picture's size.
    row(dataFile("1.gif"), "gif", 321, 350);
    row(dataFile("3.gif"), "gif", 233, 89);
    // The six hall pictures repeat, in order, the sizes of Unit8's Image3, 9, 10, 11, 12 and 13
    // above. Both sizes are written out and no check compares the two files, so replacing a
    // picture by one of another size means editing both rows.
    row(dataFile("img/1.jpg"), "jpeg", 940, 627);
    row(dataFile("img/3.jpg"), "jpeg", 690, 460);
    row(dataFile("img/22.jpg"), "jpeg", 600, 435);
    row(dataFile("img/4.jpg"), "jpeg", 600, 400);
    row(dataFile("img/5.jpg"), "jpeg", 1200, 797);
    row(dataFile("img/6.jpg"), "jpeg", 600, 450);
    row(dataFile("img/st.jpg"), "jpeg", 800, 533);
}

void TestAssets::pictureKindAndSize() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(path);
    // The suffix is ignored and the bytes decide, so a PNG renamed to .jpg fails the format
    // comparison below instead of passing on its name.
    reader.setDecideFormatFromContent(true);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // canRead() looks only at the start of the data, while read() decodes the pixels, so damage
    // further on can still show up here.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (format == "bmp") {
        // Uncompressed 24-bit: the file is header plus padded rows of three bytes a pixel.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(54);
        // Checked before the bytes are indexed: a file shorter than its 14-byte file header and
        // 40-byte info header stops here.
        QCOMPARE(header.size(), 54);
        // Two bytes, low one first: 24 and 0 give 24 | 0 << 8 = 24. The casts keep a byte of 0x80
        // or more from turning negative where char is signed.
        const int bitsPerPixel =
            static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
        const int compression = static_cast<unsigned char>(header[30]);
        QCOMPARE(bitsPerPixel, 24);
        QCOMPARE(compression, 0);
        QCOMPARE(image.hasAlphaChannel(), false);
    }
    if (format == "gif") {
        // A fresh reader, as the first one has already read a frame.
        QImageReader frames(path);
        QVERIFY2(frames.imageCount() > 1, "a GIF here must be animated");
        // -1 means looping for ever and passes; 0 is an animation that plays through once and
        // stops.
        QVERIFY(frames.loopCount() != 0);
    }
}

void TestAssets::music_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("1.mp3") << dataFile("1.mp3");
    QTest::newRow("2.mp3") << dataFile("2.mp3");
    QTest::newRow("3.mp3") << dataFile("3.mp3");
}

void TestAssets::music() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    // The lower bound is exclusive and the upper inclusive: 102400 bytes fail, 1572864 pass.
    QVERIFY(file.size() > qint64{100} * 1024);
    QVERIFY(file.size() <= qint64{1536} * 1024);
    const QByteArray head = file.read(3);
    QCOMPARE(head.size(), 3);
    const bool id3 = head == "ID3";
    // A frame header begins with eleven set bits: 0xFF, then the top three of the next byte. For
    // example 0xFB & 0xE0 is 0xE0, a match. Without the casts a signed char of 0xFF would be -1
    // and never equal 0xFF.
    const bool frameSync =
        static_cast<unsigned char>(head[0]) == 0xFF && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
    QVERIFY2(id3 || frameSync, "an MP3 file starts with an ID3 tag or a frame header");
}

void TestAssets::fontSubstitutes_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("substitute");
    auto row = [](const char* named, const char* substitute) {
        QTest::newRow(named) << QString::fromUtf8(named) << QString::fromUtf8(substitute);
    };
    row("Times New Roman", "Liberation Serif");
    row("Arial", "Liberation Sans");
    row("MS Sans Serif", "Liberation Sans");
    row("Comic Sans MS", "Andika");
    row("Arial Black", "Open Sans Extrabold");
    row("Verdana", "DejaVu Sans");
    row("Tahoma", "DejaVu Sans Condensed");
    row("Trebuchet MS", "PT Sans");
    row("KZ Jikharev", "TriodPostnaja");
    row("KZ Taurus", "Teams");
    row("Monotype Corsiva", "Z003");
    row("AnastasiaScript", "Chancery Uralic");
}

void TestAssets::fontSubstitutes() {
    QFETCH(QString, named);
    QFETCH(QString, substitute);
    // Asks for the family itself, which a QFont substitution does not add to the database. The
    // answer therefore holds for later rows too, although the substitutes installed by an earlier
    // row stay in force for the whole process.
    const bool original = QFontDatabase::hasFamily(named);
    vk::installFontSubstitutes();
    QFont font(named);
    font.setPixelSize(16);
    // Families installed from several foundries are reported as "Family [foundry]".
    const QString resolved = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    // A control's font from its layout row is made in the same family, asked for directly.
    const QByteArray family = named.toUtf8();
    QFont layoutFont = vk::TFont{family.constData(), 16}.toQFont();
    QCOMPARE(QFontInfo(layoutFont).family().section(QStringLiteral(" ["), 0, 0), resolved);
    // family() is the name asked for, QFontInfo the font found. With Arial absent, layoutFont must
    // ask for "Liberation Sans" itself, while font above still says "Arial" and gets there by
    // substitution.
    QCOMPARE(layoutFont.family(), original ? named : substitute);
    // An installed original must win and have no such substitute registered. The return skips the
    // checks below, so the substitute need not be installed on this machine.
    if (original) {
        QCOMPARE(resolved, named);
        QVERIFY(!QFont::substitutes(named).contains(substitute));
        return;
    }
    // The project's scripts install the substitutes (tools/deb-packages.txt): a missing one is a fault.
    QVERIFY2(QFontDatabase::hasFamily(substitute), qPrintable(substitute + " is not installed"));
    QCOMPARE(resolved, substitute);
    // It also covers the Cyrillic the captions are written in.
    QVERIFY(QFontDatabase::writingSystems(substitute).contains(QFontDatabase::Cyrillic));
}

// The scalable icon a desktop draws at any size is the picture of the fixed sizes.
void TestAssets::scalableIcon_data() {
    QTest::addColumn<int>("size");
    // Each size listed needs its own vkusnella-<size>.png in the icon folder.
    for (const int size : {48, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestAssets::scalableIcon() {
    QFETCH(int, size);
    QSvgRenderer svg(QStringLiteral(VK_SOURCE_DIR "/assets/icon/vkusnella.svg"));
    QVERIFY(svg.isValid());
    // render() stretches the view box over the whole image, which is square, so any other shape
    // would come out distorted.
    QCOMPARE(svg.viewBox().width(), svg.viewBox().height());
    QImage drawn(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the drawing leaves those outside its shapes
    // untouched.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage fixed = QImage(QStringLiteral(VK_SOURCE_DIR "/assets/icon/vkusnella-%1.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32);
    // Also catches a picture that failed to load, whose size is 0 by 0, before the loop reads
    // pixels it does not have.
    QCOMPARE(fixed.size(), drawn.size());
    // The mean difference over every channel of every pixel, alpha included, out of 255.
    double difference = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Colours count even under zero alpha: a pixel clear in both pictures still adds 765
            // if the fixed one stores white there.
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = fixed.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    // Four channels a pixel: at size 48 that is 4 * 48 * 48 = 9216 values, so the sum has to stay
    // below 6 * 9216 = 55296.
    difference /= 4.0 * size * size;
    QVERIFY2(difference < 6, qPrintable(QString("mean difference %1 of 255").arg(difference)));
}

// The class has Q_OBJECT inside a .cpp file, so its moc output is included after it; without that
// include the program would not link.
VK_TEST_MAIN(TestAssets)
#include "test_assets.moc"
