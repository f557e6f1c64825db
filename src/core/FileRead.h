#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <new>
#include <stdexcept>
#include <string>

namespace vk {

// A file that cannot be read; what() is the system's reason ("No such file or directory"), in the
// encoding of the user's locale.
class FileReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file that is larger than the most the program reads of its kind; what() names both sizes.
class FileTooLarge : public FileReadError {
  public:
    FileTooLarge(std::int64_t size, std::int64_t bound);
};

// Memory for a file's contents could not be had. Not the file's fault: a later attempt may succeed.
class NotEnoughMemory : public FileReadError {
  public:
    using FileReadError::FileReadError;
};

// The most the program reads of each kind of file: far above every file it ships (pictures of
// under 100 KiB, animations of under 400 KiB, tracks of about 1 MiB), far below what would hold up
// the screen or the memory while it is read.
namespace FileBound {
inline constexpr std::int64_t Picture = std::int64_t{1} << 20;
inline constexpr std::int64_t Animation = std::int64_t{2} << 20;
inline constexpr std::int64_t Music = std::int64_t{8} << 20;
} // namespace FileBound

// A size as a user reads it: "512 bytes", "60 KiB", "4.5 MiB", "1 GiB".
std::string sizeText(std::int64_t bytes);

// What tells one version of a file from another: a file replaced, grown or written since has
// another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};

// A file opened for reading. Only regular files are read: a pipe, a device or a folder is refused
// at once, without waiting for a writer or for data that never ends.
class ReadableFile {
  public:
    // Throws FileReadError when the file cannot be opened or is not a regular file. The path is in
    // the file system's encoding.
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    std::int64_t size() const { return identity_.size; }
    const FileIdentity& identity() const { return identity_; }
    // The first bytes of the file, at most `count`, without moving the place readAll starts at.
    std::string head(std::size_t count);
    // The whole contents, in any container of bytes with resize() and data() (std::string,
    // QByteArray), so that it is read once into the memory its user keeps. A file larger than
    // `bound` is refused before anything is read, and one that grows past it while it is read is
    // refused there (FileTooLarge); memory that cannot be had throws NotEnoughMemory, and a failing
    // read FileReadError.
    template <class Bytes> Bytes readAll(std::int64_t bound) {
        if (size() > bound)
            throw FileTooLarge(size(), bound);
        Bytes data;
        const auto resize = [&data, this](std::size_t size) {
            try {
                data.resize(static_cast<decltype(data.size())>(size));
            } catch (const std::bad_alloc&) {
                throw outOfMemory();
            }
        };
        // One byte more than the file has, to see its end in the first pass.
        const auto most = static_cast<std::size_t>(bound) + 1;
        std::size_t capacity = static_cast<std::size_t>(size()) + 1;
        std::size_t filled = 0;
        resize(capacity);
        for (;;) {
            if (filled == capacity) {
                if (capacity == most)
                    throw grownPast(bound);
                capacity = std::min(most, filled + filled / 2 + 65536);
                resize(capacity);
            }
            const std::size_t got = readSome(data.data() + filled, capacity - filled);
            if (got == 0)
                break;
            filled += got;
        }
        resize(filled);
        return data;
    }

  private:
    // Up to `room` bytes at the current position; 0 at the end of the file.
    std::size_t readSome(char* into, std::size_t room);
    // The file has grown past the bound since it was opened: refused with the size it has now.
    FileTooLarge grownPast(std::int64_t bound) const;
    NotEnoughMemory outOfMemory() const;

    int descriptor_ = -1;
    FileIdentity identity_;
};

// Files that failed after they were opened (too large, unreadable, not of their kind), by path and
// identity, with the message they failed with: as long as a file stays as it was, it fails the
// same way without being read again; any change to it (replaced, written, grown) reads it anew.
// Only the latest few are kept.
class FailedFiles {
  public:
    // The message the file failed with, when it failed as it is now; nullptr otherwise.
    const std::string* find(const std::string& path, const FileIdentity& identity) const;
    void remember(const std::string& path, const FileIdentity& identity, const std::string& message);
    void forget(const std::string& path);

  private:
    struct Failure {
        std::string path;
        FileIdentity identity;
        std::string message;
    };
    static constexpr std::size_t Kept = 16;
    std::deque<Failure> failures_;
};

} // namespace vk
