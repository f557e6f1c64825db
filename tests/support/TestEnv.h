#pragma once

#include "widgets/ErrorReporter.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace vk::test {

// Records what the error reporter would show instead of opening message boxes.
class Recorder {
  public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QStringList errors() const;
    QStringList messages() const;
    void clear() { entries_.clear(); }

  private:
    QList<QPair<ErrorReporter::Kind, QString>> entries_;
    ErrorReporter::Sink previous_;
};

// A fresh working directory holding a copy of the program's data files (or none of them).
class DataDir {
  public:
    enum Contents { WithData, Empty };
    explicit DataDir(Contents contents = WithData);
    ~DataDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    // What the program reports when one of its files here is missing.
    QString missingFileError(const QString& relative) const;
    void remove(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    // A JPEG of one colour and the given size; false when it could not be saved.
    bool writePicture(const QString& relative, QSize size, QColor colour) const;

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// Whether a process (this one when pid is 0) runs the music output's writer thread, that is,
// whether its audio output is open.
bool musicOutputOpen(qint64 pid = 0);

// How many times the threads of this process other than the calling one have been switched to so
// far: each wake of any of them counts.
qint64 otherThreadsWakes();

} // namespace vk::test
