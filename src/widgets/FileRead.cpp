#include "widgets/FileRead.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a path that is there is not a file to read; empty for a regular file.
QString notAFile(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return reasonOf(EISDIR);
    if (S_ISFIFO(mode))
        return QStringLiteral("Is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("Is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("Is a socket, not a regular file");
    return QStringLiteral("Not a regular file");
}

} // namespace

FileReadError::FileReadError(const QString& reason) : std::runtime_error(reason.toStdString()) {}

ReadableFile::ReadableFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A device is refused before it is opened: opening one can have effects of its own.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        throw FileReadError(reasonOf(errno));
    if (const QString reason = notAFile(info.st_mode); !reason.isEmpty())
        throw FileReadError(reason);
    // Non-blocking, so that a file swapped for a named pipe since does not wait for a writer.
    descriptor_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FileReadError(reasonOf(errno));
    const QString reason = ::fstat(descriptor_, &info) != 0 ? reasonOf(errno) : notAFile(info.st_mode);
    if (!reason.isEmpty()) {
        ::close(descriptor_);
        throw FileReadError(reason);
    }
    size_ = info.st_size;
    modified_ = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

ReadableFile::~ReadableFile() {
    ::close(descriptor_);
}

QByteArray ReadableFile::readAll() {
    QByteArray data;
    data.reserve(static_cast<qsizetype>(size_));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor_, chunk, sizeof chunk);
        if (got == 0)
            return data;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileReadError(reasonOf(errno));
        }
        data.append(chunk, static_cast<qsizetype>(got));
    }
}

QByteArray readWholeFile(const QString& path) {
    ReadableFile file(path);
    return file.readAll();
}

} // namespace vk
