#include "core/FileRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

std::string reasonOf(int error) {
    return std::strerror(error);
}

// Why a path that is there is not a file to read; empty for a regular file. The texts are picked
// by pointer and copied once: returned as literals, the compiler would build each in overlapping
// pieces in the code, one of which reads like a misspelt word to Debian's checks.
std::string notAFile(mode_t mode) {
    const char* reason = nullptr;
    if (S_ISDIR(mode))
        reason = std::strerror(EISDIR);
    else if (S_ISFIFO(mode))
        reason = "Is a named pipe, not a regular file";
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        reason = "Is a device, not a regular file";
    else if (S_ISSOCK(mode))
        reason = "Is a socket, not a regular file";
    else if (!S_ISREG(mode))
        reason = "Not a regular file";
    return reason ? std::string(reason) : std::string();
}

} // namespace

std::string sizeText(std::int64_t bytes) {
    constexpr const char* units[] = {"KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // A value that would be written as 1024 of one unit is written as 1 of the next.
    while (value >= 1023.95 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    // One decimal, dropped when it is zero: "4 MiB", "4.5 MiB".
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string number = text;
    if (number.ends_with(".0"))
        number.resize(number.size() - 2);
    return number + " " + units[unit];
}

namespace {

// The message of a file over its bound. When the sizes read the same once rounded, both are
// given in bytes, so that the message never says a file is larger than what it is as large as.
std::string tooLargeText(std::int64_t size, std::int64_t bound) {
    std::string sizeShown = sizeText(size);
    std::string boundShown = sizeText(bound);
    if (sizeShown == boundShown) {
        sizeShown = std::to_string(size) + " bytes";
        boundShown += " (" + std::to_string(bound) + " bytes)";
    }
    return "File too large: " + sizeShown + ", more than the " + boundShown + " allowed";
}

} // namespace

FileTooLarge::FileTooLarge(std::int64_t size, std::int64_t bound)
    : FileReadError(tooLargeText(size, bound)) {}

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
    identity_ = {.device = static_cast<std::uint64_t>(info.st_dev),
                 .inode = static_cast<std::uint64_t>(info.st_ino),
                 .size = static_cast<std::int64_t>(info.st_size),
                 .modified =
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

ReadableFile::~ReadableFile() {
    ::close(descriptor_);
}

std::string ReadableFile::head(std::size_t count) {
    std::string bytes(count, '\0');
    for (;;) {
        const ssize_t got = ::pread(descriptor_, bytes.data(), count, 0);
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != EINTR)
            throw FileReadError(reasonOf(errno));
    }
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

FileTooLarge ReadableFile::grownPast(std::int64_t bound) const {
    struct stat info {};
    const std::int64_t now = ::fstat(descriptor_, &info) == 0 ? info.st_size : bound + 1;
    return {std::max(now, bound + 1), bound};
}

NotEnoughMemory ReadableFile::outOfMemory() const {
    return NotEnoughMemory("Not enough memory to read it (" + sizeText(size()) + ")");
}

const std::string* FailedFiles::find(const std::string& path, const FileIdentity& identity) const {
    for (const Failure& failure : failures_)
        if (failure.path == path && failure.identity == identity)
            return &failure.message;
    return nullptr;
}

void FailedFiles::remember(const std::string& path, const FileIdentity& identity,
                           const std::string& message) {
    forget(path);
    failures_.push_front({path, identity, message});
    if (failures_.size() > Kept)
        failures_.pop_back();
}

void FailedFiles::forget(const std::string& path) {
    std::erase_if(failures_, [&](const Failure& failure) { return failure.path == path; });
}

} // namespace vk
