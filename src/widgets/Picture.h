#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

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

// A decoded picture: an animated GIF as a movie over its data, anything else as a still image.
struct Picture {
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    QByteArray data;
    QImage still;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QMovie> movie;
    QSize size;
};

// Decodes picture data (JPEG, bitmap, GIF); nullptr when it is not a whole, valid picture.
std::unique_ptr<Picture> decodePicture(QByteArray data);

// Decodes an embedded picture (a Qt resource); nullptr when there is none or it is not valid.
std::unique_ptr<Picture> decodeResource(const QString& resourcePath);

// Opens and decodes a picture file. The file is opened every time, so a missing or damaged file is
// always reported; a still picture already decoded from the same file is not decoded again.
// Throws PictureError with the message the user sees.
std::unique_ptr<Picture> loadPictureFile(const QString& absolutePath);

} // namespace vk
