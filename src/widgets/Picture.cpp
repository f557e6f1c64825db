#include "widgets/Picture.h"

#include "core/FileRead.h"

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

// Still pictures decoded from files, by path, size, modification time and the size they are drawn
// at: a file that is shown again (a hall under the pointer) is opened every time but decoded once.
// Only the last two are kept, at their drawn size; the one on screen shares its pixels with the
// picture box.
struct DecodedFile {
    QString path;
    qint64 size;
    qint64 modified;
    QSize drawnSize;
    QImage image;
    QSize pictureSize;
};

std::deque<DecodedFile>& decodedFiles() {
    static std::deque<DecodedFile> files;
    return files;
}

constexpr std::size_t DecodedFilesKept = 2;

const DecodedFile* findDecoded(const QString& path, qint64 size, qint64 modified, QSize drawnSize) {
    for (const DecodedFile& entry : decodedFiles())
        if (entry.path == path && entry.size == size && entry.modified == modified &&
            entry.drawnSize == drawnSize)
            return &entry;
    return nullptr;
}

void keepDecoded(const DecodedFile& decoded) {
    auto& files = decodedFiles();
    std::erase_if(files, [&](const DecodedFile& entry) {
        return entry.path == decoded.path && entry.drawnSize == decoded.drawnSize;
    });
    files.push_front(decoded);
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

QImage scaledTo(const QImage& image, QSize drawnSize) {
    QImage drawn = drawnSize.isEmpty() || image.size() == drawnSize
                       ? image
                       : image.scaled(drawnSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Kept in a format the screen draws without converting it on every paint.
    const QImage::Format format =
        drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (drawn.format() != format)
        drawn.convertTo(format);
    return drawn;
}

// Decodes picture data: animated GIFs become a running movie, everything else a still image. Only
// a movie keeps the file's data, which it reads its frames from.
std::unique_ptr<Picture> decodePicture(QByteArray data, QSize drawnSize) {
    auto picture = std::make_unique<Picture>();
    QBuffer probe(&data);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !isComplete(format, data))
        return nullptr;
    if (format == "gif" && reader.supportsAnimation() && reader.imageCount() != 1) {
        picture->size = reader.size();
        picture->data = std::move(data);
        picture->buffer = std::make_unique<QBuffer>(&picture->data);
        picture->buffer->open(QIODevice::ReadOnly);
        picture->movie = std::make_unique<QMovie>(picture->buffer.get(), QByteArray("gif"));
        if (!drawnSize.isEmpty())
            picture->movie->setScaledSize(drawnSize);
        if (!picture->movie->isValid())
            return nullptr;
        // Starting decodes the first frame, and only it; a movie whose first frame cannot be read
        // does not start.
        picture->movie->start();
        if (picture->movie->state() != QMovie::Running || picture->movie->currentImage().isNull())
            return nullptr;
        if (!picture->size.isValid())
            picture->size = picture->movie->currentImage().size();
        return picture;
    }
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    picture->size = image.size();
    picture->still = scaledTo(image, drawnSize);
    return picture;
}

std::unique_ptr<Picture> decodeResource(const QString& resourcePath, QSize drawnSize) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return decodePicture(file.readAll(), drawnSize);
}

std::unique_ptr<Picture> loadPictureFile(const QString& absolutePath, QSize drawnSize) {
    try {
        ReadableFile file(QFile::encodeName(absolutePath).toStdString());
        if (const DecodedFile* decoded = findDecoded(absolutePath, file.size(), file.modified(), drawnSize)) {
            auto picture = std::make_unique<Picture>();
            picture->still = decoded->image;
            picture->size = decoded->pictureSize;
            return picture;
        }
        std::unique_ptr<Picture> picture = decodePicture(file.readAll<QByteArray>(), drawnSize);
        if (!picture)
            throw PictureError(QStringLiteral("Cannot load picture file \"%1\". It is not a valid picture")
                                   .arg(QDir::toNativeSeparators(absolutePath))
                                   .toStdString());
        if (!picture->movie)
            keepDecoded(
                {absolutePath, file.size(), file.modified(), drawnSize, picture->still, picture->size});
        return picture;
    } catch (const FileReadError& error) {
        cannotOpen(absolutePath, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace vk
