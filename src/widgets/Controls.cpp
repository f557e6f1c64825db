#include "widgets/Controls.h"

#include "app/ErrorReporter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <sys/stat.h>

namespace vk {

// ---------------------------------------------------------------------------------------------
// TControl

void TControl::fire(const TNotifyEvent& handler) {
    if (handler)
        guarded(handler);
}

void TControl::prepare(QWidget* widget) {
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

namespace {

bool releasedInside(QWidget* widget, QMouseEvent* event) {
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TLabel

TLabel::TLabel(QWidget* parent) : TControlOf<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    if (testAttribute(Qt::WA_WState_Polished))
        fitToText();
}

// A label measures its caption when its screen is about to be shown for the first time: the
// fonts of screens nobody has opened yet are not loaded at start-up.
bool TLabel::event(QEvent* event) {
    const bool handled = TControlOf<QLabel>::event(event);
    if (event->type() == QEvent::Polish)
        fitToText();
    return handled;
}

void TLabel::setTransparent(bool transparent) {
    setAutoFillBackground(!transparent);
}

void TLabel::setAutoSizeWrap(bool wordWrap, int width) {
    wordWrap_ = wordWrap;
    wrapWidth_ = width;
    setWordWrap(wordWrap);
    if (testAttribute(Qt::WA_WState_Polished))
        fitToText();
}

void TLabel::fitToText() {
    if (wordWrap_) {
        // A caption that fits the width on one line stays on one line.
        const QFontMetrics metrics(font());
        setWordWrap(metrics.horizontalAdvance(text()) > wrapWidth_);
        resize(wrapWidth_, wordWrap() ? heightForWidth(wrapWidth_) : metrics.height());
    } else {
        // An empty caption measures as one blank, so the label still has a place to point at.
        const QFontMetrics metrics(font());
        resize(metrics.size(0, text().isEmpty() ? QStringLiteral(" ") : text()));
    }
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        fire(OnClick);
}

// ---------------------------------------------------------------------------------------------
// TEdit, TMemo

TEdit::TEdit(QWidget* parent) : TControlOf<QLineEdit>(parent) {}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        fire(OnClick);
}

TMemo::TMemo(QWidget* parent) : TControlOf<QPlainTextEdit>(parent) {
    viewport()->setMouseTracking(true);
    setTabChangesFocus(true); // Tab moves on to the next control instead of typing a tab
    setScrollBars(TScrollStyle::None);
}

void TMemo::setText(const QString& text) {
    if (testAttribute(Qt::WA_WState_Polished)) {
        setPlainText(text);
        pendingText_.reset();
    } else {
        pendingText_ = text;
    }
}

int TMemo::lineCount() const {
    return pendingText_ ? static_cast<int>(pendingText_->count(QLatin1Char('\n'))) + 1 : blockCount();
}

bool TMemo::event(QEvent* event) {
    const bool handled = TControlOf<QPlainTextEdit>::event(event);
    if (event->type() == QEvent::Polish && pendingText_) {
        setPlainText(*pendingText_);
        pendingText_.reset();
    }
    return handled;
}

void TMemo::setScrollBars(TScrollStyle style) {
    const bool vertical = style == TScrollStyle::Vertical || style == TScrollStyle::Both;
    const bool horizontal = style == TScrollStyle::Horizontal || style == TScrollStyle::Both;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::setWordWrap(bool wrap) {
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// ---------------------------------------------------------------------------------------------
// Buttons

TButton::TButton(QWidget* parent) : TControlOf<QPushButton>(parent) {
    connect(this, &QPushButton::clicked, this, [this] { fire(OnClick); });
}

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

namespace {

// The abort kind's glyph: a white cross on a red disc.
QIcon abortGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0, 0), 1));
    painter.setBrush(QColor(0xE0, 0x20, 0x20));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return QIcon(pixmap);
}

} // namespace

void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    setIcon(kind == TBitBtnKind::Abort ? abortGlyph() : QIcon());
    setIconSize(QSize(16, 16));
}

TSpeedButton::TSpeedButton(QWidget* parent) : TControlOf<QToolButton>(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { fire(OnClick); });
}

// ---------------------------------------------------------------------------------------------
// TPanel

TPanel::TPanel(QWidget* parent) : TControlOf<QFrame>(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        fire(OnClick);
}

// ---------------------------------------------------------------------------------------------
// TPageControl, TTabSheet

TPageControl::TPageControl(QWidget* parent) : TControlOf<QTabWidget>(parent) {
    setUsesScrollButtons(true);
    tabBar()->setMouseTracking(true);
}

TTabSheet* TPageControl::ActivePage() const {
    return dynamic_cast<TTabSheet*>(currentWidget());
}

void TPageControl::setActivePage(TTabSheet* page) {
    setCurrentWidget(page);
}

TTabSheet::TTabSheet(TPageControl* pageControl, const QString& caption)
    : TControlOf<QWidget>(nullptr), pageControl_(pageControl) {
    pageControl->addTab(this, caption);
}

// ---------------------------------------------------------------------------------------------
// TImage

struct TImage::Picture {
    QByteArray data;
    QImage still;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QMovie> movie;
    QSize size;
};

namespace {

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void cannotOpen(const QString& absolutePath, int error) {
    throw PictureError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(absolutePath), reasonOf(error))
                           .toStdString());
}

// An open picture file: opening it is what tells whether it can be read at all.
class PictureFile {
  public:
    explicit PictureFile(const QString& absolutePath) : path_(absolutePath) {
        file_ = std::fopen(QFile::encodeName(absolutePath).constData(), "rb");
        if (!file_)
            cannotOpen(path_, errno);
        struct stat info {};
        if (fstat(fileno(file_), &info) != 0)
            cannotOpen(path_, errno);
        size_ = info.st_size;
        modified_ = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    }
    ~PictureFile() { std::fclose(file_); }
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    qint64 size() const { return size_; }
    qint64 modified() const { return modified_; }

    QByteArray readAll() {
        QByteArray data;
        data.reserve(static_cast<qsizetype>(size_));
        char chunk[65536];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file_)) > 0)
            data.append(chunk, static_cast<qsizetype>(got));
        if (std::ferror(file_))
            cannotOpen(path_, errno);
        return data;
    }

  private:
    QString path_;
    std::FILE* file_ = nullptr;
    qint64 size_ = 0;
    qint64 modified_ = 0;
};

// Still pictures decoded from files, by path, size and modification time: a file that is shown
// again (a hall under the pointer) is opened every time but decoded once.
struct DecodedFile {
    QString path;
    qint64 size;
    qint64 modified;
    QImage image;
};

std::deque<DecodedFile>& decodedFiles() {
    static std::deque<DecodedFile> files;
    return files;
}

constexpr std::size_t DecodedFilesKept = 8;

const DecodedFile* findDecoded(const QString& path, qint64 size, qint64 modified) {
    for (const DecodedFile& entry : decodedFiles())
        if (entry.path == path && entry.size == size && entry.modified == modified)
            return &entry;
    return nullptr;
}

void keepDecoded(const QString& path, qint64 size, qint64 modified, const QImage& image) {
    auto& files = decodedFiles();
    std::erase_if(files, [&](const DecodedFile& entry) { return entry.path == path; });
    files.push_front({path, size, modified, image});
    if (files.size() > DecodedFilesKept)
        files.pop_back();
}

// Walks a GIF's blocks: a whole file reaches its trailer before its data runs out.
bool gifReachesTrailer(const QByteArray& data) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(data[k]); };
    const qsizetype size = data.size();
    qsizetype k = 13; // header and logical screen descriptor
    if (size < k)
        return false;
    if (at(10) & 0x80)
        k += 3 * (qsizetype(1) << ((at(10) & 7) + 1)); // global colour table
    // Skips a chain of sub-blocks ended by an empty one; false when the data ends first.
    const auto skipSubBlocks = [&]() {
        while (k < size) {
            const int length = at(k++);
            if (length == 0)
                return true;
            k += length;
        }
        return false;
    };
    while (k < size) {
        const unsigned char block = at(k++);
        if (block == 0x3B)
            return true;
        if (block == 0x21) { // extension: label, then sub-blocks
            ++k;
            if (!skipSubBlocks())
                return false;
        } else if (block == 0x2C) { // image: descriptor, local colour table, LZW data
            if (k + 9 > size)
                return false;
            const unsigned char flags = at(k + 8);
            k += 9;
            if (flags & 0x80)
                k += 3 * (qsizetype(1) << ((flags & 7) + 1));
            ++k; // LZW minimum code size
            if (!skipSubBlocks())
                return false;
        } else {
            return false;
        }
    }
    return false;
}

// Whether picture data ends the way its format ends: a truncated file decodes partly without an
// error from the decoder, and must not be shown as if it were whole.
bool isComplete(const QByteArray& format, const QByteArray& data) {
    if (format == "jpeg") {
        const qsizetype end = data.lastIndexOf(QByteArray("\xFF\xD9", 2));
        return end >= 0 && data.size() - end <= 64;
    }
    if (format == "gif")
        return gifReachesTrailer(data);
    if (format == "bmp" && data.size() >= 6) {
        const auto byte = [&](int k) { return static_cast<quint32>(static_cast<unsigned char>(data[k])); };
        const quint32 declared = byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24;
        return declared == 0 || data.size() >= static_cast<qsizetype>(declared);
    }
    return true;
}

} // namespace

TImage::TImage(QWidget* parent) : TControlOf<QWidget>(parent) {}

TImage::~TImage() = default;

// Decodes picture data: animated GIFs become a running movie, everything else a still image.
std::unique_ptr<TImage::Picture> TImage::decode(QByteArray data) {
    auto picture = std::make_unique<Picture>();
    picture->data = std::move(data);
    QBuffer probe(&picture->data);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !isComplete(format, picture->data))
        return nullptr;
    if (format == "gif" && reader.supportsAnimation() && reader.imageCount() != 1) {
        picture->buffer = std::make_unique<QBuffer>(&picture->data);
        picture->buffer->open(QIODevice::ReadOnly);
        picture->movie = std::make_unique<QMovie>(picture->buffer.get(), QByteArray("gif"));
        if (!picture->movie->isValid() || !picture->movie->jumpToFrame(0))
            return nullptr;
        picture->size = picture->movie->currentImage().size();
        return picture;
    }
    picture->still = reader.read();
    if (picture->still.isNull())
        return nullptr;
    picture->size = picture->still.size();
    return picture;
}

void TImage::setEmbedded(const QString& resourcePath) {
    picture_.reset();
    scaled_ = QPixmap();
    pendingResource_ = resourcePath;
    source_ = resourcePath;
    update();
}

void TImage::ensureDecoded() const {
    if (pendingResource_.isEmpty())
        return;
    const QString path = pendingResource_;
    pendingResource_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::unique_ptr<Picture> picture = decode(file.readAll());
    if (picture)
        const_cast<TImage*>(this)->install(std::move(picture), path);
}

void TImage::loadFromFile(const QString& path) {
    const QString absolutePath = QDir::current().absoluteFilePath(path);
    PictureFile file(absolutePath);
    std::unique_ptr<Picture> picture;
    if (const DecodedFile* decoded = findDecoded(absolutePath, file.size(), file.modified())) {
        picture = std::make_unique<Picture>();
        picture->still = decoded->image;
        picture->size = decoded->image.size();
    } else {
        picture = decode(file.readAll());
        if (!picture)
            throw PictureError(QStringLiteral("Cannot load picture file \"%1\". It is not a valid picture")
                                   .arg(QDir::toNativeSeparators(absolutePath))
                                   .toStdString());
        if (!picture->movie)
            keepDecoded(absolutePath, file.size(), file.modified(), picture->still);
    }
    pendingResource_.clear();
    install(std::move(picture), absolutePath);
}

void TImage::install(std::unique_ptr<Picture> picture, const QString& source) {
    // The same decoded image again keeps its scaled copy.
    const bool sameImage = picture_ && !picture_->movie && !picture->movie &&
                           picture_->still.cacheKey() == picture->still.cacheKey();
    picture_ = std::move(picture);
    source_ = source;
    if (!sameImage)
        scaled_ = QPixmap();
    if (picture_->movie) {
        connect(picture_->movie.get(), &QMovie::frameChanged, this, [this] {
            scaled_ = QPixmap();
            update();
        });
        picture_->movie->start();
    }
    update();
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
    return picture_->movie ? picture_->movie->currentImage() : picture_->still;
}

void TImage::paintEvent(QPaintEvent*) {
    ensureDecoded();
    if (!picture_)
        return;
    if (scaled_.size() != size()) {
        const QImage image = picture_->movie ? picture_->movie->currentImage() : picture_->still;
        scaled_ = QPixmap::fromImage(image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaled_);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        fire(OnClick);
}

} // namespace vk
