#include "widgets/Picture.h"

#include "widgets/FileRead.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>

#include <deque>

namespace vk {

Picture::Picture() = default;
Picture::~Picture() = default;

namespace {

[[noreturn]] void cannotOpen(const QString& absolutePath, const QString& reason) {
    throw PictureError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(absolutePath), reason)
                           .toStdString());
}

// Still pictures decoded from files, by path, size and modification time: a file that is shown
// again (a hall under the pointer) is opened every time but decoded once.
struct DecodedFile {
    QString path;
    qint64 size;
    qint64 modified;
    QImage image;
};

std::deque<DecodedFile>& decodedFiles() {
    static std::deque<DecodedFile> files;
    return files;
}

constexpr std::size_t DecodedFilesKept = 8;

const DecodedFile* findDecoded(const QString& path, qint64 size, qint64 modified) {
    for (const DecodedFile& entry : decodedFiles())
        if (entry.path == path && entry.size == size && entry.modified == modified)
            return &entry;
    return nullptr;
}

void keepDecoded(const QString& path, qint64 size, qint64 modified, const QImage& image) {
    auto& files = decodedFiles();
    std::erase_if(files, [&](const DecodedFile& entry) { return entry.path == path; });
    files.push_front({path, size, modified, image});
    if (files.size() > DecodedFilesKept)
        files.pop_back();
}

// Walks a GIF's blocks: a whole file reaches its trailer before its data runs out.
bool gifReachesTrailer(const QByteArray& data) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(data[k]); };
    const qsizetype size = data.size();
    qsizetype k = 13; // header and logical screen descriptor
    if (size < k)
        return false;
    if (at(10) & 0x80)
        k += 3 * (qsizetype(1) << ((at(10) & 7) + 1)); // global colour table
    // Skips a chain of sub-blocks ended by an empty one; false when the data ends first.
    const auto skipSubBlocks = [&]() {
        while (k < size) {
            const int length = at(k++);
            if (length == 0)
                return true;
            k += length;
        }
        return false;
    };
    while (k < size) {
        const unsigned char block = at(k++);
        if (block == 0x3B)
            return true;
        if (block == 0x21) { // extension: label, then sub-blocks
            ++k;
            if (!skipSubBlocks())
                return false;
        } else if (block == 0x2C) { // image: descriptor, local colour table, LZW data
            if (k + 9 > size)
                return false;
            const unsigned char flags = at(k + 8);
            k += 9;
            if (flags & 0x80)
                k += 3 * (qsizetype(1) << ((flags & 7) + 1));
            ++k; // LZW minimum code size
            if (!skipSubBlocks())
                return false;
        } else {
            return false;
        }
    }
    return false;
}

// Whether picture data ends the way its format ends: a truncated file decodes partly without an
// error from the decoder, and must not be shown as if it were whole.
bool isComplete(const QByteArray& format, const QByteArray& data) {
    if (format == "jpeg") {
        const qsizetype end = data.lastIndexOf(QByteArray("\xFF\xD9", 2));
        return end >= 0 && data.size() - end <= 64;
    }
    if (format == "gif")
        return gifReachesTrailer(data);
    if (format == "bmp" && data.size() >= 6) {
        const auto byte = [&](int k) { return static_cast<quint32>(static_cast<unsigned char>(data[k])); };
        const quint32 declared = byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24;
        return declared == 0 || data.size() >= static_cast<qsizetype>(declared);
    }
    return true;
}

} // namespace

// Decodes picture data: animated GIFs become a running movie, everything else a still image.
std::unique_ptr<Picture> decodePicture(QByteArray data) {
    auto picture = std::make_unique<Picture>();
    picture->data = std::move(data);
    QBuffer probe(&picture->data);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !isComplete(format, picture->data))
        return nullptr;
    if (format == "gif" && reader.supportsAnimation() && reader.imageCount() != 1) {
        picture->buffer = std::make_unique<QBuffer>(&picture->data);
        picture->buffer->open(QIODevice::ReadOnly);
        picture->movie = std::make_unique<QMovie>(picture->buffer.get(), QByteArray("gif"));
        if (!picture->movie->isValid() || !picture->movie->jumpToFrame(0))
            return nullptr;
        picture->size = picture->movie->currentImage().size();
        return picture;
    }
    picture->still = reader.read();
    if (picture->still.isNull())
        return nullptr;
    picture->size = picture->still.size();
    return picture;
}

std::unique_ptr<Picture> decodeResource(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return decodePicture(file.readAll());
}

std::unique_ptr<Picture> loadPictureFile(const QString& absolutePath) {
    try {
        ReadableFile file(absolutePath);
        if (const DecodedFile* decoded = findDecoded(absolutePath, file.size(), file.modified())) {
            auto picture = std::make_unique<Picture>();
            picture->still = decoded->image;
            picture->size = decoded->image.size();
            return picture;
        }
        std::unique_ptr<Picture> picture = decodePicture(file.readAll());
        if (!picture)
            throw PictureError(QStringLiteral("Cannot load picture file \"%1\". It is not a valid picture")
                                   .arg(QDir::toNativeSeparators(absolutePath))
                                   .toStdString());
        if (!picture->movie)
            keepDecoded(absolutePath, file.size(), file.modified(), picture->still);
        return picture;
    } catch (const FileReadError& error) {
        cannotOpen(absolutePath, error.reason());
    }
}

} // namespace vk
