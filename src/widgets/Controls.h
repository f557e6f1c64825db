#pragma once

#include "widgets/Style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vk {

using TNotifyEvent = std::function<void()>;

// What every control kind shares: its click, pointer-move, focus and Escape events, run inside
// the guard. A pointer move reaches only the control under the pointer, never the parent beneath it.
class TControl {
  public:
    virtual ~TControl() = default;
    TNotifyEvent OnClick;
    TNotifyEvent OnMouseMove;
    // The keyboard focus coming in: by Tab, Shift+Tab, an arrow key or the program. A click, and a
    // window handing back the focus it had when it is activated again, do not fire it.
    TNotifyEvent OnEnter;
    // Escape pressed on the control, or on a control inside it that has no use for the key.
    TNotifyEvent OnEscape;

    // Graphic controls (labels, pictures, flat buttons) are drawn on their parent,
    // beneath the windowed ones (edit boxes, buttons, memos, panels, page controls).
    virtual bool isGraphic() const { return false; }

    // The layout's font for this control. It is applied when the control's screen is first
    // shown: loading the fonts of screens nobody has opened would only slow the start.
    virtual void setLayoutFont(const QFont& font) = 0;

  protected:
    void fire(const TNotifyEvent& handler);
    static void prepare(QWidget* widget);
    // A wheel turn the control has no use for scrolls the screen: over a label or a picture, or
    // over a memo that has come to its end that way.
    static void scrollScreen(const QWidget* control, QWheelEvent* event);
    void focusIn(QWidget* widget, const QFocusEvent* event);
    bool escape(QKeyEvent* event);
    // A left button let go over the control: a click.
    static bool releasedInside(const QWidget* widget, const QMouseEvent* event);
    static void releaseFocus(QWidget* widget);
};

template <class QtBase> class TControlOf : public QtBase, public TControl {
  public:
    explicit TControlOf(QWidget* parent) : QtBase(parent) { prepare(this); }

    void setLayoutFont(const QFont& font) override {
        if (QtBase::testAttribute(Qt::WA_WState_Polished))
            QtBase::setFont(font);
        else
            pendingFont_ = font;
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Polish && pendingFont_) {
            QtBase::setFont(*pendingFont_);
            pendingFont_.reset();
        }
        return QtBase::event(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QtBase::mouseMoveEvent(event);
        event->accept();
        fire(OnMouseMove);
    }
    void wheelEvent(QWheelEvent* event) override {
        QtBase::wheelEvent(event);
        if (!event->isAccepted())
            scrollScreen(this, event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QtBase::focusInEvent(event);
        focusIn(this, event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!escape(event))
            QtBase::keyPressEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        QtBase::hideEvent(event);
        releaseFocus(this);
    }

  private:
    std::optional<QFont> pendingFont_;
};

class TLabel : public TControlOf<QLabel> {
  public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // Transparent labels show their parent through; opaque ones fill with their colour.
    void setTransparent(bool transparent);
    void setAutoSizeWrap(bool wordWrap, int width);
    bool isGraphic() const override { return true; }

  protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitToText();
    void keepInkInside();
    bool transparent_ = false;
    bool wordWrap_ = false;
    int wrapWidth_ = 0;
};

// A single-line edit box. Its text is drawn from the top of the box, just inside the frame: where
// the layouts overlap two boxes, the upper one's text stays in the strip the lower one leaves free.
class TEdit : public TControlOf<QLineEdit> {
  public:
    explicit TEdit(QWidget* parent);
    QString Text() const { return text(); }
    // A text the program writes is shown from its first character, with the cursor at its start.
    // It hides QLineEdit::setText, which leaves the cursor at the end and shows the text's tail:
    // write an edit box's text through its TEdit, never through a QLineEdit pointer.
    void setText(const QString& value);

  protected:
    // A box that does not show its whole text gives it whole in its tooltip, and while the box is
    // not being edited, the text ends in an ellipsis mark at each edge it goes on past (the right
    // one for a text the program writes). The mark is drawn only: the text, as copied or read
    // out, stays whole.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool showsWholeText() const;
    QRect textArea() const;
    qreal characterLeft(qsizetype position) const;
};

enum class TScrollStyle { None, Vertical, Horizontal, Both };

class TMemo : public TControlOf<QPlainTextEdit> {
  public:
    explicit TMemo(QWidget* parent);
    QString Text() const { return pendingText_ ? *pendingText_ : toPlainText(); }
    // The lines, one per '\n'-separated part. Like the font, the text is laid out only when the
    // memo's screen is first shown.
    void setText(const QString& text);
    int lineCount() const;
    void setScrollBars(TScrollStyle style);
    void setWordWrap(bool wrap);

  protected:
    bool event(QEvent* event) override;

  private:
    std::optional<QString> pendingText_;
};

// A push button. Enter and the keypad's Enter press the focused button, as Space does.
class TButton : public TControlOf<QPushButton> {
  public:
    explicit TButton(QWidget* parent);
    QString Caption() const { return text(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

enum class TBitBtnKind { Custom, Abort };

class TBitBtn : public TButton {
  public:
    explicit TBitBtn(QWidget* parent);
    void setKind(TBitBtnKind kind);
    TBitBtnKind kind() const { return kind_; }

  private:
    TBitBtnKind kind_ = TBitBtnKind::Custom;
};

// A flat button that takes no focus, drawn like a graphic control. Given the focus, Enter presses
// it as it does a push button.
class TSpeedButton : public TControlOf<QToolButton> {
  public:
    explicit TSpeedButton(QWidget* parent);
    QString Caption() const { return text(); }
    bool isGraphic() const override { return true; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TPanel : public TControlOf<QFrame> {
  public:
    explicit TPanel(QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString caption_;
};

class TTabSheet;

// Escape on the tabs counts as Escape on the current page.
class TPageControl : public TControlOf<QTabWidget> {
  public:
    explicit TPageControl(QWidget* parent);
    TTabSheet* ActivePage() const;
    void setActivePage(TTabSheet* page);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// One page of a page control. Its own pointer-move event fires over its bare background only.
class TTabSheet : public TControlOf<QWidget> {
  public:
    TTabSheet(TPageControl* pageControl, const QString& caption);
    TPageControl* PageControl() const { return pageControl_; }

  private:
    TPageControl* pageControl_;
};

} // namespace vk
