#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vk {

// A file that cannot be read; what() is the system's reason ("No such file or directory"), in the
// encoding of the user's locale.
class FileReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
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

    std::int64_t size() const { return size_; }
    // Nanoseconds since the epoch.
    std::int64_t modified() const { return modified_; }
    // The whole contents, in any container of bytes with resize() and data() (std::string,
    // QByteArray), so that it is read once into the memory its user keeps; throws FileReadError
    // when reading fails.
    template <class Bytes> Bytes readAll() {
        Bytes data;
        const auto resize = [&data](std::size_t size) {
            data.resize(static_cast<decltype(data.size())>(size));
        };
        // One byte more than the file has, to see its end in the first pass.
        std::size_t capacity = static_cast<std::size_t>(size_) + 1;
        std::size_t filled = 0;
        resize(capacity);
        for (;;) {
            if (filled == capacity) {
                capacity = filled + filled / 2 + 65536;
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

    int descriptor_ = -1;
    std::int64_t size_ = 0;
    std::int64_t modified_ = 0;
};

// The whole contents of a file; throws FileReadError with the system's reason.
template <class Bytes> Bytes readWholeFile(const std::string& path) {
    ReadableFile file(path);
    return file.readAll<Bytes>();
}

} // namespace vk
