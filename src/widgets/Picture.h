#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

class QBuffer;
class QMovie;

namespace vk {

// Thrown when a picture file cannot be opened or decoded; the picture box keeps its picture.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A decoded picture: an animated GIF as a running movie over its data, anything else as a still
// image. Either is kept at the size it is drawn, when that size was given, and only at that size.
struct Picture {
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    QByteArray data; // a movie's file; empty for a still picture
    // A still picture; for an animation read ahead, its first frame until its movie starts.
    QImage still;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QMovie> movie;
    QSize size; // the picture's own size, in pixels of the file
};

// When an animation's movie starts: at once, or (off the thread that shows it) once its first
// frame, decoded here, was drawn; the movie is then made over the data on the thread that shows it.
enum class Movie { Started, Later };

// Decodes picture data (JPEG, bitmap, GIF) for drawing on drawnSize device pixels (an empty size
// keeps the picture's own size); nullptr when it is not a whole, valid picture. A picture that
// claims more pixels than the program decodes throws std::runtime_error with the sizes. A movie
// started here decodes its first frame; a later one has it in `still`, and no movie yet.
std::unique_ptr<Picture> decodePicture(QByteArray data, QSize drawnSize, Movie movie = Movie::Started);

// Decodes an embedded picture (a Qt resource); nullptr when there is none or it is not valid.
std::unique_ptr<Picture> decodeResource(const QString& resourcePath, QSize drawnSize);

// Opens and decodes a picture file. The file is opened every time, so a missing or damaged file is
// always reported; a still picture recently decoded from the same file for the same size is not
// decoded again, and a file that failed is not read again while it stays as it was. A file over
// the bound of its kind, or a picture of too many pixels, is refused before it is read or decoded.
// Throws PictureError with the message the user sees, which names the file.
std::unique_ptr<Picture> loadPictureFile(const QString& absolutePath, QSize drawnSize);

// How many still pictures the calling thread has decoded so far: the screens decode theirs ahead,
// on workers, so that the thread that shows them decodes none during a move.
std::uint64_t stillsDecodedOnThisThread();

// Starts loading a picture file on a worker, as the next loadPictureFile of the same file and size
// would (an animation with its first frame decoded and its movie not started), and hands the result
// to that call, failure included. Any other call waits for the worker first.
void readPictureFileAhead(const QString& absolutePath, QSize drawnSize);

// Waits for a file still read ahead that no call took, and lets go of it: its worker uses the
// application object's image plugins, so it ends before they go.
void dropPictureFileAhead();

// The still image at drawnSize: the image itself when it has that size, else a smooth scale of it.
QImage scaledTo(const QImage& image, QSize drawnSize);

} // namespace vk
