#include "widgets/Form.h"

#include "widgets/ErrorReporter.h"
#include "widgets/ScreenOrder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <malloc.h>
#include <map>
#include <vector>

namespace vk {

namespace {

// Where no window manager reports a frame: an 8 px border on each side and a 30 px caption.
constexpr QSize AssumedFrame(16, 38);

Qt::WindowFlags flagsFor(const WindowLayout& window) {
    if (window.borderless)
        return Qt::Window | Qt::FramelessWindowHint;
    // A caption and a sizeable border, but no system menu and no caption-bar buttons.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void setTextColour(QPalette& palette, TColor colour) {
    const QColor text = toQColor(colour);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
}

void setRole(QPalette& palette, QPalette::ColorRole role, TColor colour) {
    palette.setColor(role, toQColor(colour));
}

// Qt polishes every new widget from the event loop. The controls of a hidden screen wait until
// their screen is shown (showing polishes them), so start-up does not measure the fonts of eight
// screens nobody has opened yet.
class PolishWhenShown : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::PolishRequest || !target->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(target)->window();
        return dynamic_cast<const TForm*>(window) != nullptr && !window->isVisible();
    }
};

void deferPolishOfHiddenScreens() {
    static QObject* filter = [] {
        auto* created = new PolishWhenShown(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    (void)filter;
}

bool isContainer(Kind kind) {
    return kind == Kind::Panel || kind == Kind::PageControl || kind == Kind::TabSheet;
}

} // namespace

TForm::TForm(const WindowLayout& window, std::span<const Ctl> layout)
    : QWidget(nullptr, flagsFor(window)), windowLayout_(window), scrollArea_(new QScrollArea(this)),
      client_(new QWidget) {
    deferPolishOfHiddenScreens();
    setWindowTitle(QString::fromUtf8(window.caption));
    setAccessibleName(QString::fromUtf8(window.accessibleName ? window.accessibleName : window.caption));
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette palette = QApplication::palette();
    setRole(palette, QPalette::Window, window.color);
    setTextColour(palette, window.font.color);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->verticalScrollBar()->setPalette(desktopPalette());
    scrollArea_->horizontalScrollBar()->setPalette(desktopPalette());
    scrollArea_->setWidgetResizable(true);
    client_->setAutoFillBackground(true);

    // The client goes into the scroll area while still empty: putting it there shows and polishes
    // it, and controls polished now would measure their fonts long before anyone sees them.
    scrollArea_->setWidget(client_);
    build(layout);

    const QSize outer(window.bounds.width, window.bounds.height);
    resize(window.borderless ? outer : outer - AssumedFrame);
    if (!window.centred)
        move(window.bounds.left, window.bounds.top);
}

TForm::~TForm() = default;

QWidget* TForm::find(const char* name) const {
    QWidget* control = controls_.value(QString::fromUtf8(name), nullptr);
    if (!control)
        throw LayoutError(std::string("no such control: ") + name);
    return control;
}

namespace {

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return "label";
    case Kind::Edit:
        return "edit box";
    case Kind::Memo:
        return "memo";
    case Kind::Button:
        return "push button";
    case Kind::BitBtn:
        return "bit button";
    case Kind::SpeedButton:
        return "speed button";
    case Kind::Panel:
        return "panel";
    case Kind::PageControl:
        return "page control";
    case Kind::TabSheet:
        return "tab sheet";
    case Kind::Image:
        return "picture box";
    }
    return "control";
}

// The options each kind understands.
unsigned optionsOf(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return Transparent | WordWrap;
    case Kind::Memo:
        return WordWrap | ScrollBoth;
    case Kind::BitBtn:
        return AbortGlyph;
    case Kind::TabSheet:
        return Current;
    default:
        return NoOptions;
    }
}

// A row whose options or picture do not fit its kind is a fault of the layout, not of the user.
void checkRow(const Ctl& row) {
    if ((row.options & ~optionsOf(row.kind)) != 0)
        throw LayoutError(std::string("option that a ") + kindName(row.kind) + " does not have: " + row.name);
    if (row.picture && row.kind != Kind::Image)
        throw LayoutError(std::string("picture on a ") + kindName(row.kind) + ": " + row.name);
}

TScrollStyle scrollStyleOf(unsigned options) {
    const unsigned scroll = options & ScrollBoth;
    return scroll == ScrollBoth ? TScrollStyle::Both
           : scroll == ScrollV  ? TScrollStyle::Vertical
           : scroll == ScrollH  ? TScrollStyle::Horizontal
                                : TScrollStyle::None;
}

} // namespace

// One made control: its widget, its control interface, its row and its parent.
struct TForm::Made {
    QWidget* widget;
    TControl* control;
    const Ctl* row;
    QWidget* parent;
};

void TForm::build(std::span<const Ctl> layout) {
    std::vector<Made> made;
    Inherited inherited{{{client_, windowLayout_.font}}, {{client_, windowLayout_.color}}};
    for (const Ctl& row : layout)
        made.push_back(makeControl(row, inherited));
    stackControls(made);
    orderTabs(made);
    nameControls(made);
    updateExtent();
}

TForm::Made TForm::makeControl(const Ctl& row, Inherited& inherited) {
    checkRow(row);
    const QString name = QString::fromUtf8(row.name);
    if (controls_.contains(name))
        throw LayoutError(std::string("control named twice: ") + row.name);
    QWidget* parent = row.parent ? find(row.parent) : client_;
    const TFont font = row.font.isSet() ? row.font : inherited.font.at(parent);

    QPalette palette = QApplication::palette();
    setRole(palette, QPalette::Window, inherited.colour.at(parent));
    setTextColour(palette, font.color);

    const Made m = createControl(row, parent, palette, inherited);
    m.widget->setObjectName(name);
    m.widget->setProperty("layoutRect", QRect(row.rect.left, row.rect.top, row.rect.width, row.rect.height));
    m.widget->setPalette(palette);
    m.control->setLayoutFont(font.toQFont());
    if (isContainer(row.kind))
        inherited.font[m.widget] = font;
    if (row.kind != Kind::TabSheet)
        m.widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    if (!row.visible)
        m.widget->hide();
    if (row.tabOrder < 0 && row.kind != Kind::TabSheet && row.kind != Kind::PageControl &&
        m.control->isGraphic())
        m.widget->setFocusPolicy(Qt::NoFocus);
    controls_.insert(name, m.widget);
    return m;
}

// The control of a row's kind, with its text, colours and options.
TForm::Made TForm::createControl(const Ctl& row, QWidget* parent, QPalette& palette, Inherited& inherited) {
    const QString text = QString::fromUtf8(row.text);
    const auto made = [&](auto* control) { return Made{control, control, &row, parent}; };
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new TLabel(parent);
        if (row.color != clNone)
            setRole(palette, QPalette::Window, row.color);
        label->setTransparent((row.options & Transparent) != 0);
        label->setText(text);
        label->setAutoSizeWrap((row.options & WordWrap) != 0, row.rect.width);
        return made(label);
    }
    case Kind::Edit: {
        auto* edit = new TEdit(parent);
        setRole(palette, QPalette::Base, row.color != clNone ? row.color : clWindow);
        edit->setText(text);
        return made(edit);
    }
    case Kind::Memo: {
        auto* memo = new TMemo(parent);
        setRole(palette, QPalette::Base, row.color != clNone ? row.color : clWindow);
        memo->setScrollBars(scrollStyleOf(row.options));
        memo->setWordWrap((row.options & WordWrap) != 0);
        memo->setText(text);
        return made(memo);
    }
    case Kind::Button: {
        auto* button = new TButton(parent);
        if (row.color != clNone)
            setRole(palette, QPalette::Button, row.color);
        button->setText(text);
        return made(button);
    }
    case Kind::BitBtn: {
        auto* button = new TBitBtn(parent);
        if (row.color != clNone)
            setRole(palette, QPalette::Button, row.color);
        button->setText(text);
        if (row.options & AbortGlyph)
            button->setKind(TBitBtnKind::Abort);
        return made(button);
    }
    case Kind::SpeedButton: {
        auto* button = new TSpeedButton(parent);
        button->setText(text);
        return made(button);
    }
    case Kind::Panel: {
        auto* panel = new TPanel(parent);
        const TColor colour = row.color != clNone ? row.color : clBtnFace;
        setRole(palette, QPalette::Window, colour);
        panel->setCaption(text);
        inherited.colour[panel] = colour;
        return made(panel);
    }
    case Kind::PageControl: {
        auto* pages = new TPageControl(parent);
        inherited.colour[pages] = row.color != clNone ? row.color : clBtnFace;
        return made(pages);
    }
    case Kind::TabSheet: {
        auto* pageControl = dynamic_cast<TPageControl*>(parent);
        if (!pageControl)
            throw LayoutError(std::string("tab sheet outside a page control: ") + row.name);
        auto* sheet = new TTabSheet(pageControl, text);
        const TColor colour = row.color != clNone ? row.color : clBtnFace;
        setRole(palette, QPalette::Window, colour);
        sheet->setAutoFillBackground(true);
        inherited.colour[sheet] = colour;
        if (row.options & Current)
            pageControl->setActivePage(sheet);
        return made(sheet);
    }
    case Kind::Image: {
        auto* image = new TImage(parent);
        if (row.picture)
            image->setEmbedded(QString::fromUtf8(row.picture));
        return made(image);
    }
    }
    throw LayoutError(std::string("unknown kind of control: ") + row.name);
}

// Windowed controls above graphic ones; within each group a later row above an earlier one.
void TForm::stackControls(const std::vector<Made>& made) {
    for (const Made& m : made)
        if (!m.control->isGraphic() && m.row->kind != Kind::TabSheet)
            m.widget->raise();
}

// Tab order: within each parent, the rows' tab order numbers.
void TForm::orderTabs(const std::vector<Made>& made) {
    std::map<QWidget*, std::vector<const Made*>> byParent;
    for (const Made& m : made)
        if (m.row->tabOrder >= 0)
            byParent[m.parent].push_back(&m);
    for (auto& [parent, list] : byParent) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Made* a, const Made* b) { return a->row->tabOrder < b->row->tabOrder; });
        for (std::size_t k = 1; k < list.size(); ++k)
            QWidget::setTabOrder(list[k - 1]->widget, list[k]->widget);
    }
}

namespace {

// A label's caption as a name: without the blanks around it and without a closing colon.
QString spokenCaption(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

bool isButton(Kind kind) {
    return kind == Kind::Button || kind == Kind::BitBtn || kind == Kind::SpeedButton;
}

} // namespace

// The names a screen reader reads: a row's own name, else its labels' captions joined by commas,
// else a button's caption. Labels may come later in the layout than the control they name.
void TForm::nameControls(const std::vector<Made>& made) const {
    for (const Made& m : made) {
        const Ctl& row = *m.row;
        QStringList parts;
        for (const char* label : row.labels)
            if (label) {
                const QString caption = spokenCaption(ctl<TLabel>(label)->Caption());
                if (!caption.isEmpty())
                    parts << caption;
            }
        const QString name = row.accessibleName   ? QString::fromUtf8(row.accessibleName)
                             : !parts.isEmpty()   ? parts.join(QStringLiteral(", "))
                             : isButton(row.kind) ? QString::fromUtf8(row.text).trimmed()
                                                  : QString();
        if (!name.isEmpty())
            m.widget->setAccessibleName(name);
    }
}

// The scroll extent: the union of the client area and the controls' rectangles.
void TForm::updateExtent() {
    int right = 0, bottom = 0;
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        right = std::max(right, control->geometry().right() + 1);
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    client_->setMinimumSize(right, bottom);
}

// In front first, and on its way to the screen before the show handler runs, so that a box from
// that handler sits on this screen, which the desktop already shows behind it.
void TForm::Show() {
    const bool wasHidden = isHidden();
    noteBroughtToFront(this);
    show();
    raise();
    activateWindow();
    if (wasHidden)
        guarded([this] { FormShow(); });
}

void TForm::Hide() {
    hide();
    // A hidden screen gives back its window and the backing store drawn for it (as big as the
    // screen); showing it again creates both anew. The memory its pictures and backing store
    // held then goes back to the system rather than staying with the allocator.
    destroy();
    malloc_trim(0);
}

// The screen's font goes on when it is first polished (shown), before its controls are: set at
// creation, the edit boxes and tab bars of hidden screens would load it to lay out their empty
// texts at once.
bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !fontApplied_) {
        fontApplied_ = true;
        setFont(windowLayout_.font.toQFont());
    }
    return QWidget::event(event);
}

void TForm::showEvent(QShowEvent* event) {
    updateExtent(); // labels have measured their captions by now
    if (windowLayout_.centred && !centredOnce_) {
        centredOnce_ = true;
        const QSize outer(windowLayout_.bounds.width, windowLayout_.bounds.height);
        if (const QScreen* screen = QApplication::primaryScreen()) {
            const QRect desktop = screen->availableGeometry();
            move(desktop.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    QWidget::showEvent(event);
    applyFrame();
}

// The screen stays where it is, visible: it is left only through its own buttons.
void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    applyFrame();
}

// Once the window manager reports the real frame, the client area is the outer size less it.
void TForm::applyFrame() {
    if (frameApplied_ || windowLayout_.borderless || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    frameApplied_ = true;
    resize(QSize(windowLayout_.bounds.width, windowLayout_.bounds.height) - frame);
}

} // namespace vk
