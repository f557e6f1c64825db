#pragma once

#include "widgets/Controls.h"

#include <QImage>
#include <QString>

#include <future>
#include <memory>

namespace vk {

struct Picture;

// A picture box that stretches its picture to its rectangle: JPEG, bitmap or animated GIF,
// embedded (a Qt resource, decoded when first needed) or loaded from a file. A picture is kept at
// the size it is drawn.
class TImage : public TControlOf<QWidget> {
  public:
    explicit TImage(QWidget* parent);
    ~TImage() override;

    void setEmbedded(const QString& resourcePath);
    // Starts decoding the embedded still picture on a worker, for the size the box has now; the box
    // takes the result when it first needs its picture. (A movie is decoded where it plays.)
    void decodeAhead();
    // Whether a picture decoding ahead is not done yet.
    bool isDecodingAhead() const;
    // Lets go of an embedded still picture, decoded or decoded ahead; it is decoded again when next
    // painted.
    void releaseEmbedded();
    // The device pixels a picture of a box of this size covers at this pixel ratio.
    static QSize drawnSizeOf(QSize size, qreal devicePixelRatio);
    // Replaces the picture with the file's; on failure throws PictureError and keeps the old one.
    void loadFromFile(const QString& path);

    bool hasPicture() const;
    QSize pictureSize() const;
    bool isAnimated() const;
    // Whether an animation's frames are being decoded and painted: only while it can be seen.
    bool isAnimating() const;
    // Runs an animation while it can be seen and pauses it otherwise: the box or its screen hidden,
    // or, as unseen says, its screen off the desktop (minimised) or the box wholly under the
    // program's other screens. It resumes where it stopped.
    void followVisibility(bool unseen);
    QImage currentImage() const;
    // The resource path or absolute file path of the picture shown; empty when there is none.
    QString source() const { return source_; }
    bool isGraphic() const override { return true; }
    // A picture with a click handler acts as a button; pressing it runs the handler. Its row makes
    // it a stop of the Tab key (a click gives it no focus), Enter and Space press it, and it wears a
    // focus frame while the focus is on it and its window was last worked from the keyboard.
    bool isPressable() const { return static_cast<bool>(OnClick); }
    void press() { fire(OnClick); }
    bool showsFocusFrame() const;
    // The frame's band of highlight colour, in pixels from the edge; a white line runs inside it.
    static constexpr int FocusBand = 2;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    QSize drawnSize() const;
    void ensureDecoded() const;
    void install(std::unique_ptr<Picture> picture, const QString& source);
    // An animation read ahead whose movie has not started: it shows its first frame until then.
    bool movieToStart() const;
    void startMovie();

    mutable std::unique_ptr<Picture> picture_;
    mutable QString pendingResource_;
    mutable std::future<std::unique_ptr<Picture>> ahead_; // the pending resource, decoding
    QString source_;
    bool covered_ = false; // unseen though visible: its screen off the desktop, or the box covered
    int movieStart_ = 0;   // the timer that starts a movie read ahead, once its first frame is drawn
};

} // namespace vk
