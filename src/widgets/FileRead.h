#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace vk {

// A file that cannot be read, with the system's reason ("No such file or directory").
class FileReadError : public std::runtime_error {
  public:
    explicit FileReadError(const QString& reason);
    QString reason() const { return QString::fromUtf8(what()); }
};

// A file opened for reading. Only regular files are read: a pipe, a device or a folder is refused
// at once, without waiting for a writer or for data that never ends.
class ReadableFile {
  public:
    // Throws FileReadError when the file cannot be opened or is not a regular file.
    explicit ReadableFile(const QString& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    qint64 size() const { return size_; }
    // Nanoseconds since the epoch.
    qint64 modified() const { return modified_; }
    // The whole contents; throws FileReadError when reading fails.
    QByteArray readAll();

  private:
    int descriptor_ = -1;
    qint64 size_ = 0;
    qint64 modified_ = 0;
};

// The whole contents of a file; throws FileReadError with the system's reason.
QByteArray readWholeFile(const QString& path);

} // namespace vk
