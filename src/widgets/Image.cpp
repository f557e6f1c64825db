#include "widgets/Image.h"

#include "widgets/Picture.h"

#include <QBuffer>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QRegion>
#include <QTimerEvent>

#include <utility>

#include <chrono>

namespace vk {

namespace {

// A focus frame that shows on any picture: a band of the highlight colour with a white line
// inside it, both within the picture's rectangle.
void drawFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette) {
    constexpr int band = TImage::FocusBand;
    const QRect inner = area.adjusted(band, band, -band, -band);
    for (const QRect& part : QRegion(area).subtracted(QRegion(inner)))
        painter.fillRect(part, palette.color(QPalette::Active, QPalette::Highlight));
    for (const QRect& part : QRegion(inner).subtracted(QRegion(inner.adjusted(1, 1, -1, -1))))
        painter.fillRect(part, Qt::white);
}

} // namespace

TImage::TImage(QWidget* parent) : TControlOf<QWidget>(parent) {}

TImage::~TImage() = default;

void TImage::setEmbedded(const QString& resourcePath) {
    ahead_ = {};
    picture_.reset();
    pendingResource_ = resourcePath;
    source_ = resourcePath;
    update();
}

// The device pixels the picture covers.
QSize TImage::drawnSize() const {
    return drawnSizeOf(size(), devicePixelRatioF());
}

QSize TImage::drawnSizeOf(QSize size, qreal devicePixelRatio) {
    return (QSizeF(size) * devicePixelRatio).toSize();
}

void TImage::decodeAhead() {
    if (pendingResource_.isEmpty() || pendingResource_.endsWith(QLatin1String(".gif")) || ahead_.valid())
        return;
    ahead_ = std::async(std::launch::async, decodeResource, pendingResource_, drawnSize());
}

bool TImage::isDecodingAhead() const {
    return ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void TImage::ensureDecoded() const {
    if (pendingResource_.isEmpty())
        return;
    const QString path = pendingResource_;
    pendingResource_.clear();
    std::unique_ptr<Picture> picture = ahead_.valid() ? ahead_.get() : decodeResource(path, drawnSize());
    if (picture)
        const_cast<TImage*>(this)->install(std::move(picture), path);
}

void TImage::loadFromFile(const QString& path) {
    const QString absolutePath = QDir::current().absoluteFilePath(path);
    std::unique_ptr<Picture> picture = loadPictureFile(absolutePath, drawnSize());
    ahead_ = {};
    pendingResource_.clear();
    install(std::move(picture), absolutePath);
}

void TImage::install(std::unique_ptr<Picture> picture, const QString& source) {
    picture_ = std::move(picture);
    source_ = source;
    if (picture_->movie)
        connect(picture_->movie.get(), &QMovie::frameChanged, this, [this] { update(); });
    followVisibility(covered_);
    update();
}

bool TImage::movieToStart() const {
    return picture_ && picture_->movie && picture_->movie->state() == QMovie::NotRunning &&
           !picture_->still.isNull();
}

// Starting decodes the first frame again, the one shown until now.
void TImage::startMovie() {
    if (!movieToStart())
        return;
    picture_->movie->start();
    if (picture_->movie->state() == QMovie::Running) {
        picture_->still = QImage();
    } else { // the frame read ahead stays, as a still picture
        picture_->movie.reset();
        picture_->buffer.reset();
    }
    followVisibility(covered_);
}

void TImage::timerEvent(QTimerEvent* event) {
    if (event->timerId() != movieStart_) {
        TControlOf<QWidget>::timerEvent(event);
        return;
    }
    killTimer(std::exchange(movieStart_, 0));
    startMovie();
}

bool TImage::isAnimating() const {
    return picture_ && picture_->movie && picture_->movie->state() == QMovie::Running;
}

// Resuming where it stopped rather than at the frame it would show by now: the frames between
// were not seen, and a GIF's frames build on each other, so reaching a later one would decode all
// of them at once.
void TImage::followVisibility(bool unseen) {
    covered_ = unseen;
    if (!picture_ || !picture_->movie || picture_->movie->state() == QMovie::NotRunning)
        return;
    const bool seen = isVisible() && !unseen;
    picture_->movie->setPaused(!seen);
}

void TImage::showEvent(QShowEvent* event) {
    TControlOf<QWidget>::showEvent(event);
    followVisibility(covered_);
}

void TImage::hideEvent(QHideEvent* event) {
    TControlOf<QWidget>::hideEvent(event);
    followVisibility(covered_);
}

bool TImage::hasPicture() const {
    ensureDecoded();
    return picture_ != nullptr;
}

QSize TImage::pictureSize() const {
    ensureDecoded();
    return picture_ ? picture_->size : QSize();
}

bool TImage::isAnimated() const {
    ensureDecoded();
    return picture_ && picture_->movie;
}

QImage TImage::currentImage() const {
    ensureDecoded();
    if (!picture_)
        return {};
    return picture_->movie && !movieToStart() ? picture_->movie->currentImage() : picture_->still;
}

void TImage::paintEvent(QPaintEvent*) {
    const QSize drawn = drawnSize();
    // A box resized since its embedded picture was decoded decodes it again at the new size.
    if (picture_ && !picture_->movie && picture_->still.size() != drawn &&
        source_.startsWith(QLatin1Char(':')))
        pendingResource_ = source_;
    ensureDecoded();
    if (!picture_)
        return;
    QImage image;
    if (movieToStart()) {
        // An animation read ahead shows its first frame, and its movie starts once that is on show.
        image = scaledTo(picture_->still, drawn);
        if (movieStart_ == 0)
            movieStart_ = startTimer(0);
    } else if (picture_->movie) {
        if (picture_->movie->scaledSize() != drawn)
            picture_->movie->setScaledSize(drawn);
        image = scaledTo(picture_->movie->currentImage(), drawn);
    } else {
        if (picture_->still.size() != drawn)
            picture_->still = scaledTo(picture_->still, drawn);
        image = picture_->still;
    }
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    if (showsFocusFrame())
        drawFocusFrame(painter, rect(), palette());
}

// Qt marks a window whose focus was last moved by the keyboard and unmarks it at a click; push
// buttons draw their focus cue by the same mark.
bool TImage::showsFocusFrame() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void TImage::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (isPressable() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    }
    TControlOf<QWidget>::keyPressEvent(event);
}

void TImage::focusInEvent(QFocusEvent* event) {
    TControlOf<QWidget>::focusInEvent(event);
    update();
}

void TImage::focusOutEvent(QFocusEvent* event) {
    TControlOf<QWidget>::focusOutEvent(event);
    update();
}

// An embedded still picture is decoded again from the program when it is next painted or decoded
// ahead; movies and pictures from files stay, as the file may have changed since. One still being
// decoded ahead is left to its worker (waiting for it here would hold up the thread that hides).
void TImage::releaseEmbedded() {
    if (picture_ && !picture_->movie && source_.startsWith(QLatin1Char(':'))) {
        picture_.reset();
        pendingResource_ = source_;
    }
    if (ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        ahead_ = {};
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        fire(OnClick);
}

} // namespace vk
