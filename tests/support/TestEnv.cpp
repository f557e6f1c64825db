/*
 * Gives a test its own working folder and a record of the program's messages, and puts back the
 * previous folder and message sink at the end. Both keep the old state from their constructor and
 * restore it in their destructor, so nested objects must end in reverse order.
 */
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace vk::test {

Recorder::Recorder() {
    // The sink holds this object's address, so the recorder must stay in place while it is
    // installed.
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
        const QDir source(QStringLiteral(VK_DATA_DIR));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = dir_.filePath(source.relativeFilePath(from));
            // QFile::copy creates no folders, so the target's must exist first.
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
    }
    QDir::setCurrent(dir_.path());
}

DataDir::~DataDir() {
    // Members are destroyed after this body, so the process has left the folder before dir_ goes.
    QDir::setCurrent(previous_);
}

QString DataDir::missingFileError(const QString& relative) const {
    return QStringLiteral("Cannot open file \"%1\". No such file or directory.")
        .arg(QDir::toNativeSeparators(file(relative)));
}

void DataDir::remove(const QString& relative) const {
    const QString path = dir_.filePath(relative);
    // Takes a whole folder with its contents, or a single file.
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
    // Writing an empty file first creates the folders that QImage::save would not.
    write(relative, {});
    return image.save(file(relative), "JPEG");
}

} // namespace vk::test
