#include "widgets/Picture.h"

#include "core/FileRead.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <future>
#include <optional>
#include <string>

namespace vk {

Picture::Picture() = default;
Picture::~Picture() = default;

namespace {

std::string cannotOpen(const QString& absolutePath, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QDir::toNativeSeparators(absolutePath), reason)
        .toStdString();
}

// Still pictures decoded from files, by path, the file's identity and the size they are drawn at:
// a file that is shown again (a hall under the pointer) is opened every time but decoded once.
// Only the last one is kept, at its drawn size, sharing its pixels with the picture box that
// shows it: another hall under the pointer, or the bill's picture, decodes its file anew (a few
// ms) rather than keep half a megabyte per picture for the whole run.
struct DecodedFile {
    QString path;
    FileIdentity identity;
    QSize drawnSize;
    QImage image;
    QSize pictureSize;
};

std::deque<DecodedFile>& decodedFiles() {
    static std::deque<DecodedFile> files;
    return files;
}

constexpr std::size_t DecodedFilesKept = 1;

const DecodedFile* findDecoded(const QString& path, const FileIdentity& identity, QSize drawnSize) {
    for (const DecodedFile& entry : decodedFiles())
        if (entry.path == path && entry.identity == identity && entry.drawnSize == drawnSize)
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

FailedFiles& failedFiles() {
    static FailedFiles files;
    return files;
}

// The most pixels a picture may have a side: well above what any picture box shows (the largest
// is 785 x 473) and every picture shipped (1200 x 797), and few enough that decoding one takes
// about as long as a normal photo. An animation decodes every frame at its full size while it runs.
constexpr int LargestStillSide = 2048;
constexpr int LargestAnimationSide = 640;

// A picture that declares more pixels than the program decodes.
class TooManyPixels : public std::runtime_error {
  public:
    TooManyPixels(QSize size, int largest)
        : std::runtime_error(QStringLiteral("It is %1 x %2 pixels, more than the %3 x %3 allowed")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(largest)
                                 .toStdString()) {}
};

// Whether the file's first bytes are those of a GIF, which is read to the bound of animations.
bool startsAsGif(const std::string& head) {
    return head.starts_with("GIF87a") || head.starts_with("GIF89a");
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

thread_local std::uint64_t stillsDecoded = 0;

} // namespace

std::uint64_t stillsDecodedOnThisThread() {
    return stillsDecoded;
}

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

namespace {

// Makes an animation's movie over its file's data, not started.
void attachMovie(Picture& picture, QSize drawnSize) {
    picture.buffer = std::make_unique<QBuffer>(&picture.data);
    picture.buffer->open(QIODevice::ReadOnly);
    picture.movie = std::make_unique<QMovie>(picture.buffer.get(), QByteArray("gif"));
    if (!drawnSize.isEmpty())
        picture.movie->setScaledSize(drawnSize);
}

} // namespace

// Decodes picture data: animated GIFs become a running movie, everything else a still image. Only
// a movie keeps the file's data, which it reads its frames from.
std::unique_ptr<Picture> decodePicture(QByteArray data, QSize drawnSize, Movie movie) {
    auto picture = std::make_unique<Picture>();
    QBuffer probe(&data);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !isComplete(format, data))
        return nullptr;
    const bool animated = format == "gif" && reader.supportsAnimation() && reader.imageCount() != 1;
    const int largest = animated ? LargestAnimationSide : LargestStillSide;
    if (const QSize declared = reader.size(); declared.width() > largest || declared.height() > largest)
        throw TooManyPixels(declared, largest);
    if (animated && movie == Movie::Later) {
        // The first frame as the movie decodes it: read at the drawn size, then kept in the format
        // the movie's frames are drawn in.
        QBuffer frames(&data);
        frames.open(QIODevice::ReadOnly);
        QImageReader first(&frames, format);
        if (!drawnSize.isEmpty())
            first.setScaledSize(drawnSize);
        const QImage frame = first.read();
        if (frame.isNull())
            return nullptr;
        picture->size = reader.size().isValid() ? reader.size() : frame.size();
        picture->still = scaledTo(frame, drawnSize);
        picture->data = std::move(data);
        return picture;
    }
    if (animated) {
        picture->size = reader.size();
        picture->data = std::move(data);
        attachMovie(*picture, drawnSize);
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
    const QSize own = reader.size();
    // A JPEG at least twice the size it is drawn at is decoded at a half, a quarter or an eighth of
    // its size, as its format allows, and only then scaled: a fraction of the time and memory.
    if (format == "jpeg" && own.isValid() && !drawnSize.isEmpty()) {
        int reduced = 1;
        while (reduced < 8 && own.width() >= 2 * reduced * drawnSize.width() &&
               own.height() >= 2 * reduced * drawnSize.height())
            reduced *= 2;
        if (reduced > 1)
            reader.setScaledSize(
                QSize((own.width() + reduced - 1) / reduced, (own.height() + reduced - 1) / reduced));
    }
    ++stillsDecoded;
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    picture->size = own.isValid() ? own : image.size();
    picture->still = scaledTo(image, drawnSize);
    return picture;
}

namespace {

// Lets the pages of the program's file that hold an embedded picture go from the resident set once
// it is read: they stay in the system's file cache, from which the next read maps them again.
// Only the pages wholly inside the picture's bytes, which hold nothing else.
void dropResourcePages(const QString& resourcePath) {
    const QResource resource(resourcePath);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
    if (begin == 0 || page == 0)
        return;
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(resource.size())) / page * page;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

} // namespace

std::unique_ptr<Picture> decodeResource(const QString& resourcePath, QSize drawnSize) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray data = file.readAll();
    file.close();
    dropResourcePages(resourcePath);
    try {
        return decodePicture(std::move(data), drawnSize);
    } catch (const TooManyPixels&) {
        return nullptr;
    }
}

namespace {

std::unique_ptr<Picture> loadFile(const QString& absolutePath, QSize drawnSize, Movie movie) {
    const QString shownPath = QDir::toNativeSeparators(absolutePath);
    const auto cannotLoad = [&](const QString& reason) {
        return QStringLiteral("Cannot load picture file \"%1\". %2").arg(shownPath, reason).toStdString();
    };
    const std::string name = QFile::encodeName(absolutePath).toStdString();
    std::optional<ReadableFile> file;
    try {
        file.emplace(name);
    } catch (const FileReadError& error) {
        throw PictureError(cannotOpen(absolutePath, QString::fromLocal8Bit(error.what())));
    }
    const FileIdentity identity = file->identity();
    if (const std::string* failed = failedFiles().find(name, identity))
        throw PictureError(*failed);
    if (const DecodedFile* decoded = findDecoded(absolutePath, identity, drawnSize)) {
        auto picture = std::make_unique<Picture>();
        picture->still = decoded->image;
        picture->size = decoded->pictureSize;
        return picture;
    }
    // Whatever goes wrong from here is told in words of the file and kept with its identity, and
    // the memory it took is given back before the message is shown. A lack of memory is not kept:
    // the same file may well load once memory is to be had.
    std::string failure;
    bool kept = true;
    try {
        const std::int64_t bound = startsAsGif(file->head(6)) ? FileBound::Animation : FileBound::Picture;
        std::unique_ptr<Picture> picture = decodePicture(file->readAll<QByteArray>(bound), drawnSize, movie);
        if (picture) {
            if (!picture->movie && picture->data.isEmpty())
                keepDecoded({absolutePath, identity, drawnSize, picture->still, picture->size});
            failedFiles().forget(name);
            return picture;
        }
        failure = cannotLoad(QStringLiteral("It is not a valid picture"));
    } catch (const FileReadError& error) {
        failure = cannotOpen(absolutePath, QString::fromLocal8Bit(error.what()));
        kept = dynamic_cast<const NotEnoughMemory*>(&error) == nullptr;
    } catch (const TooManyPixels& error) {
        failure = cannotLoad(QString::fromStdString(error.what()));
    } catch (const std::bad_alloc&) {
        failure = cannotLoad(QStringLiteral("There is not enough memory to decode it"));
        kept = false;
    }
    if (kept)
        failedFiles().remember(name, identity, failure);
    throw PictureError(failure);
}

// The one file being read ahead, on a worker, with the drawn size it is decoded for.
struct FileAhead {
    QString absolutePath;
    QSize drawnSize;
    std::future<std::unique_ptr<Picture>> picture;
};
std::optional<FileAhead>& fileAhead() {
    static std::optional<FileAhead> ahead;
    return ahead;
}

} // namespace

void readPictureFileAhead(const QString& absolutePath, QSize drawnSize) {
    fileAhead().emplace(
        FileAhead{absolutePath, drawnSize,
                  std::async(std::launch::async, loadFile, absolutePath, drawnSize, Movie::Later)});
}

void dropPictureFileAhead() {
    if (std::optional<FileAhead>& ahead = fileAhead()) {
        ahead->picture.wait();
        ahead.reset();
    }
}

std::unique_ptr<Picture> loadPictureFile(const QString& absolutePath, QSize drawnSize) {
    if (std::optional<FileAhead>& ahead = fileAhead()) {
        // Taken, or waited for and dropped: the files that failed and the pictures decoded are
        // the worker's until it is done.
        std::future<std::unique_ptr<Picture>> picture = std::move(ahead->picture);
        const bool same = ahead->absolutePath == absolutePath && ahead->drawnSize == drawnSize;
        ahead.reset();
        picture.wait();
        if (same) {
            std::unique_ptr<Picture> taken = picture.get();
            if (taken && !taken->data.isEmpty())
                attachMovie(*taken, drawnSize);
            return taken;
        }
    }
    return loadFile(absolutePath, drawnSize, Movie::Started);
}

} // namespace vk
