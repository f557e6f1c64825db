#include "widgets/Controls.h"

#include "widgets/ErrorReporter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>
#include <functional>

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

// Pointer events stop at the control under the pointer (see prepare), so the screen's scroll area
// gets the wheel turn from the control itself, at the same place on the screen.
void TControl::scrollScreen(const QWidget* control, QWheelEvent* event) {
    QWidget* parent = control->parentWidget();
    while (parent && !qobject_cast<QScrollArea*>(parent))
        parent = parent->parentWidget();
    if (!parent)
        return;
    QWidget* viewport = static_cast<QScrollArea*>(parent)->viewport();
    QWheelEvent passed(viewport->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                       event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                       event->phase(), event->inverted(), event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(viewport, &passed);
    event->setAccepted(passed.isAccepted());
}

namespace {

// Focus moved by the keyboard or by the program, as opposed to a click, a popup, or a window
// that is activated again and hands back the focus it had.
bool movedByKeysOrProgram(const QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return false;
    default:
        return true;
    }
}

} // namespace

// A control reached from the keyboard is scrolled into the screen's view first.
void TControl::focusIn(QWidget* widget, const QFocusEvent* event) {
    if (!movedByKeysOrProgram(event))
        return;
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above)) {
            area->ensureWidgetVisible(widget);
            break;
        }
    fire(OnEnter);
}

bool TControl::escape(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || !OnEscape)
        return false;
    event->accept();
    fire(OnEscape);
    return true;
}

// A control hidden on a visible screen while the focus is on it, or inside it, hands the focus to
// the nearest container that takes it by a click (the screen's scroll area): left to Qt, the focus
// would go on to the next stop of the Tab order and fire its entry as if the user had moved there.
void TControl::releaseFocus(QWidget* widget) {
    const QWidget* window = widget->window();
    const QWidget* focused = window->focusWidget();
    if (!window->isVisible() || !focused || (focused != widget && !widget->isAncestorOf(focused)))
        return;
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (above->focusPolicy() & Qt::ClickFocus) {
            above->setFocus(Qt::OtherFocusReason);
            return;
        }
}

bool TControl::releasedInside(const QWidget* widget, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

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

TEdit::TEdit(QWidget* parent) : TControlOf<QLineEdit>(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TEdit::setText(const QString& value) {
    QLineEdit::setText(value);
    setCursorPosition(0);
}

// The part of the box the text is drawn in, and clipped to.
QRect TEdit::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}

// Where the character at `position` starts, in the box's coordinates (the text's length: where it
// ends), measured from the cursor, which the box keeps in view as it scrolls its text.
qreal TEdit::characterLeft(qsizetype position) const {
    const QFontMetricsF metrics(font());
    const QString shown = displayText();
    const qreal cursor = inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    return cursor + metrics.horizontalAdvance(shown.left(position)) -
           metrics.horizontalAdvance(shown.left(cursorPosition()));
}

bool TEdit::showsWholeText() const {
    const QRect area = textArea();
    return characterLeft(0) >= area.left() && characterLeft(displayText().size()) <= area.right() + 1;
}

bool TEdit::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (showsWholeText())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return TControlOf<QLineEdit>::event(event);
}

namespace {

// The first position in 0..end at which holds(position) is true, for a test that is false and then
// true along the positions; end when it is never true before end.
qsizetype firstWhere(qsizetype end, const std::function<bool(qsizetype)>& holds) {
    qsizetype from = 0;
    qsizetype to = end;
    while (from < to) {
        const qsizetype middle = from + (to - from) / 2;
        if (holds(middle))
            to = middle;
        else
            from = middle + 1;
    }
    return from;
}

} // namespace

// Where the text goes on past an edge of the box, it ends there in the mark: after the last whole
// characters that leave room for it at the right edge, before the first ones at the left edge.
// The box's background covers what lies between the mark and the edge.
void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (hasFocus())
        return;
    const QString shown = displayText();
    const QRect area = textArea();
    const qreal left = area.left();
    const qreal right = area.right() + 1;
    const bool goesOnRight = characterLeft(shown.size()) > right;
    const bool goesOnLeft = characterLeft(0) < left;
    if (!goesOnRight && !goesOnLeft)
        return;
    const auto between = [&shown](qsizetype position) {
        return position == 0 || position == shown.size() || !shown.at(position).isLowSurrogate();
    };
    const QFontMetricsF metrics(font());
    const QString mark(QChar(0x2026));
    const qreal markWidth = metrics.horizontalAdvance(mark);
    const qreal baseline = inputMethodQuery(Qt::ImCursorRectangle).toRectF().top() + metrics.ascent();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const auto cover = [&](qreal from, qreal to, qreal markAt) {
        painter.fillRect(QRectF(from, area.top(), to - from, area.height()), palette().brush(QPalette::Base));
        painter.drawText(QPointF(markAt, baseline), mark);
    };
    // A character's left edge moves right with its position, so the edges are found by halving:
    // a long text (a pasted page) costs a few measurements, not one per character.
    if (goesOnRight) {
        qsizetype kept = std::max<qsizetype>(
            firstWhere(shown.size(), [&](qsizetype p) { return characterLeft(p) > right - markWidth; }) - 1,
            0);
        while (kept > 0 && !between(kept))
            --kept;
        const qreal from = std::max(characterLeft(kept), left);
        cover(from, right, from);
    }
    if (goesOnLeft) {
        qsizetype first =
            firstWhere(shown.size(), [&](qsizetype p) { return characterLeft(p) >= left + markWidth; });
        while (first < shown.size() && !between(first))
            ++first;
        const qreal to = std::min(characterLeft(first), right);
        cover(left, to, to - markWidth);
    }
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        fire(OnClick);
}

TMemo::TMemo(QWidget* parent) : TControlOf<QPlainTextEdit>(parent) {
    viewport()->setMouseTracking(true);
    setTabChangesFocus(true); // Tab moves on to the next control instead of typing a tab
    setScrollBars(TScrollStyle::None);
    setScrollBarLook(verticalScrollBar());
    setScrollBarLook(horizontalScrollBar());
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

namespace {

// Enter or the keypad's Enter, without Ctrl, Alt or Shift, presses the button once: holding the
// key down does not press it again, as holding Space does not.
bool pressedByEnter(QAbstractButton* button, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

} // namespace

TButton::TButton(QWidget* parent) : TControlOf<QPushButton>(parent) {
    connect(this, &QPushButton::clicked, this, [this] { fire(OnClick); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (pressedByEnter(this, event))
        event->accept();
    else
        TControlOf<QPushButton>::keyPressEvent(event);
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

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    if (pressedByEnter(this, event))
        event->accept();
    else
        TControlOf<QToolButton>::keyPressEvent(event);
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

void TPageControl::keyPressEvent(QKeyEvent* event) {
    TTabSheet* page = ActivePage();
    if (event->key() == Qt::Key_Escape && page && page->OnEscape) {
        event->accept();
        fire(page->OnEscape);
        return;
    }
    TControlOf<QTabWidget>::keyPressEvent(event);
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

} // namespace vk
