#include "core/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

std::string reasonOf(int error) {
    return std::strerror(error);
}

// Why a path that is there is not a file to read; empty for a regular file.
std::string notAFile(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return reasonOf(EISDIR);
    if (S_ISFIFO(mode))
        return "Is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "Is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "Is a socket, not a regular file";
    return "Not a regular file";
}

} // namespace

ReadableFile::ReadableFile(const std::string& path) {
    // A device is refused before it is opened: opening one can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        throw FileReadError(reasonOf(errno));
    if (const std::string reason = notAFile(info.st_mode); !reason.empty())
        throw FileReadError(reason);
    // Non-blocking, so that a file swapped for a named pipe since does not wait for a writer.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FileReadError(reasonOf(errno));
    const std::string reason = ::fstat(descriptor_, &info) != 0 ? reasonOf(errno) : notAFile(info.st_mode);
    if (!reason.empty()) {
        ::close(descriptor_);
        throw FileReadError(reason);
    }
    size_ = info.st_size;
    modified_ = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

ReadableFile::~ReadableFile() {
    ::close(descriptor_);
}

std::size_t ReadableFile::readSome(char* into, std::size_t room) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, into, room);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw FileReadError(reasonOf(errno));
    }
}

} // namespace vk
