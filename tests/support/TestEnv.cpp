/*
 * Gives tests a controlled surrounding: reporter output caught in a list, a temporary working
 * directory, and readings about threads taken from /proc. Recorder and DataDir each change
 * something process-wide in their constructor, the reporter's sink and the current directory, and
 * put the earlier value back in their destructor, so nested objects must end in reverse order of
 * creation. The thread functions keep no state and read /proc anew on each call, which ties them
 * to Linux.
 */
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <sys/syscall.h>
#include <unistd.h>

namespace vk::test {

Recorder::Recorder() {
    // The lambda holds this, so the recorder must stay at its address while installed. setSink
    // hands back the sink it replaced, for the destructor to reinstall.
    previous_ = ErrorReporter::setSink([this](ErrorReporter::Kind kind, const QString& text) {
        entries_.append({kind, text});
    });
}

Recorder::~Recorder() {
    ErrorReporter::setSink(std::move(previous_));
}

QStringList Recorder::errors() const {
    QStringList list;
    for (const auto& [kind, text] : entries_)
        if (kind == ErrorReporter::Kind::Error)
            list << text;
    return list;
}

QStringList Recorder::messages() const {
    QStringList list;
    for (const auto& [kind, text] : entries_)
        if (kind == ErrorReporter::Kind::Message)
            list << text;
    return list;
}

DataDir::DataDir(Contents contents) : previous_(QDir::currentPath()) {
    if (contents == WithData) {
        // The file system copies the files in the kernel; Qt's copy reads and writes them through
        // a buffer of its own, several times as long for the data folder's 3.6 MiB.
        std::filesystem::copy(VK_DATA_DIR, dir_.path().toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    QDir::setCurrent(dir_.path());
}

DataDir::~DataDir() {
    // Leaves the folder before the member dir_ is destroyed and deletes it.
    QDir::setCurrent(previous_);
}

QString DataDir::missingFileError(const QString& relative) const {
    return QStringLiteral("Cannot open file \"%1\". No such file or directory.")
        .arg(QDir::toNativeSeparators(file(relative)));
}

void DataDir::remove(const QString& relative) const {
    const QString path = dir_.filePath(relative);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void DataDir::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

bool DataDir::writePicture(const QString& relative, QSize size, QColor colour) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // QImage::save makes no folders. Writing an empty file first creates the missing parents, and
    // save then overwrites that file.
    write(relative, {});
    return image.save(file(relative), "JPEG");
}

namespace {

QStringList threadsOf(const QString& process) {
    return QDir("/proc/" + process + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

bool musicOutputOpen(qint64 pid) {
    const QString process = pid == 0 ? QStringLiteral("self") : QString::number(pid);
    const QStringList threads = threadsOf(process);
    // A thread may end between the listing and the open; it then counts as no match. The kernel
    // ends comm with a newline, hence the trimming.
    return std::any_of(threads.begin(), threads.end(), [&process](const QString& thread) {
        QFile name("/proc/" + process + "/task/" + thread + "/comm");
        return name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "vk-music";
    });
}

qint64 otherThreadsWakes() {
    const QString caller = QString::number(::syscall(SYS_gettid));
    qint64 wakes = 0;
    for (const QString& thread : threadsOf("self")) {
        if (thread == caller)
            continue;
        QFile status("/proc/self/task/" + thread + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        // From "voluntary_ctxt_switches:\t12" the part after the colon trims to 12. An ended
        // thread takes its counts with it, so the sum can also fall between two calls.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                wakes += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return wakes;
}

} // namespace vk::test
