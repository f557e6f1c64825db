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

} // namespace

FileReadError::FileReadError(const QString& reason) : std::runtime_error(reason.toStdString()) {}

ReadableFile::ReadableFile(const QString& path) {
    // Non-blocking, so that opening a named pipe does not wait for a writer.
    descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FileReadError(reasonOf(errno));
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) {
        const int error = errno;
        ::close(descriptor_);
        throw FileReadError(reasonOf(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor_);
        throw FileReadError(S_ISDIR(info.st_mode) ? reasonOf(EISDIR) : QStringLiteral("Not a regular file"));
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
