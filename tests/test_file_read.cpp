// Whole-file reading: a file that changes between its opening and its reading is read as it is
// then, and never past its bound; sizes are written as a user reads them.
#include "core/FileRead.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <string>
#include <unistd.h>

using namespace vk;

// Writes real files into a temporary directory, reads them through ReadableFile and checks the
// bytes returned or the FileTooLarge text thrown for a given bound. The main test opens the file
// first and changes it on disk by its path afterwards, so the read meets a size other than the one
// seen at opening. Bytes there from the start are 'a' and appended ones 'b', which lets the
// content show where each part came from. The size texts are also checked on their own, without a
// file.
class FileReadTest : public QObject {
    Q_OBJECT

    static void write(const std::string& path, std::size_t bytes, char fill, bool append = false) {
        // The stream is local, so its bytes are flushed and the file closed on return, before the
        // caller opens or reads it.
        std::ofstream file(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
        file << std::string(bytes, fill);
    }

  private slots:
    // The file is opened with `before` bytes, then changed to `after` bytes, then read.
    void changedBetweenOpenAndRead_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("failure"); // empty: read whole
        QTest::newRow("unchanged") << 1000 << 1000 << QString();
        QTest::newRow("grown within the bound") << 1000 << 4096 << QString();
        QTest::newRow("grown to the bound") << 1000 << 100000 << QString();
        // 100001 / 1024 and 100000 / 1024 both round to 97.7, so the exact byte counts are
        // expected here; 300000 bytes give 293 KiB, which already differs from the bound.
        QTest::newRow("grown past the bound")
            << 1000 << 100001
            << "File too large: 100001 bytes, more than the 97.7 KiB (100000 bytes) allowed";
        QTest::newRow("grown far past the bound")
            << 1000 << 300000 << "File too large: 293 KiB, more than the 97.7 KiB allowed";
        QTest::newRow("shrunk") << 4096 << 10 << QString();
        QTest::newRow("emptied") << 4096 << 0 << QString();
    }
    void changedBetweenOpenAndRead() {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, failure);
        constexpr std::int64_t bound = 100000;
        QTemporaryDir dir;
        const std::string path = dir.filePath("file").toStdString();
        write(path, static_cast<std::size_t>(before), 'a');
        ReadableFile file(path);
        QCOMPARE(file.size(), before);
        // The unchanged row takes the else branch too: truncating 1000 bytes to 1000 alters
        // nothing.
        if (after > before)
            write(path, static_cast<std::size_t>(after - before), 'b', true);
        else
            QCOMPARE(::truncate(path.c_str(), after), 0);
        try {
            const std::string bytes = file.readAll<std::string>(bound);
            QVERIFY2(failure.isEmpty(), "read past the bound");
            QCOMPARE(bytes.size(), static_cast<std::size_t>(after));
            // From 1000 to 4096 this is 1000 'a' then 3096 'b'; from 4096 to 10 it is 10 'a' and
            // no 'b'.
            QCOMPARE(bytes, std::string(static_cast<std::size_t>(std::min(before, after)), 'a') +
                                std::string(static_cast<std::size_t>(std::max(0, after - before)), 'b'));
        } catch (const FileTooLarge& error) {
            // In a row that expects a whole read, failure is empty, so a thrown error fails this
            // comparison.
            QCOMPARE(QString::fromStdString(error.what()), failure);
        }
    }

    void overTheBoundIsRefusedUnread() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("file").toStdString();
        write(path, 2048, 'a');
        ReadableFile file(path);
        // The bound is inclusive: 2048 bytes are refused at 2047 and read at 2048.
        QVERIFY_THROWS_EXCEPTION(FileTooLarge, file.readAll<std::string>(2047));
        // Nothing was read: the whole file is still there to read under a larger bound.
        QCOMPARE(file.readAll<std::string>(2048).size(), std::size_t{2048});
    }

    void sizeText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one byte") << qint64{1} << "1 byte";
        QTest::newRow("bytes") << qint64{1023} << "1023 bytes";
        QTest::newRow("a kibibyte") << qint64{1024} << "1 KiB";
        QTest::newRow("a fraction") << qint64{1536} << "1.5 KiB";
        // 1048575 bytes are just under 1024 KiB and would round to that, so the text moves up to 1
        // MiB.
        QTest::newRow("rounds up to the next unit") << (qint64{1} << 20) - 1 << "1 MiB";
        QTest::newRow("mebibytes") << qint64{9} * (qint64{1} << 19) << "4.5 MiB";
        QTest::newRow("a gibibyte") << (qint64{1} << 30) << "1 GiB";
        QTest::newRow("tebibytes") << (qint64{3} << 40) << "3 TiB";
    }
    void sizeText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(vk::sizeText(bytes)), text);
    }
};

VK_TEST_GUILESS_MAIN(FileReadTest)
#include "test_file_read.moc"
