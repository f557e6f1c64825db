#include "widgets/Form.h"

#include "widgets/Accessible.h"
#include "widgets/ErrorReporter.h"
#include "widgets/ScreenOrder.h"
#include "widgets/WindowFrame.h"
#include "widgets/X11.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <malloc.h>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vk {

namespace {

// How long the first show waits for the window manager to say which frame it will draw. One that
// does not answer in time reports the frame once it has drawn it, and the screen is placed again.
constexpr int FrameAnswerMs = 250;

// How long a screen raised while on show may take to paint what the screens above it covered.
constexpr int RaisedPaintsWithinMs = 100;

// How often a window image asked for ahead looks again whether its pictures are decoded.
constexpr int PictureWaitMs = 5;

// The frame of the screens with a border, once a window manager has reported it. They all carry
// the same window flags, so they all get the same frame.
std::optional<QMargins>& knownFrame() {
    static std::optional<QMargins> frame;
    return frame;
}

Qt::WindowFlags flagsFor(const WindowLayout& window) {
    if (window.borderless)
        return Qt::Window | Qt::FramelessWindowHint;
    // A caption and a sizeable border, without a system menu or a close or maximise button. The
    // minimise button stays: window managers that follow the flags refuse to minimise a window
    // without it, by their keys and task bars too.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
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

// The images of a screen, told apart by type (the controls are no QObject classes of their own).
template <class Each> void forEachImage(QWidget* screen, Each each) {
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (auto* image = dynamic_cast<TImage*>(control))
            each(image);
}

// Each screen's animations run only where they can be seen: on a screen the desktop shows, not
// under the screens above it that cover them wholly, frames included. (Window managers that
// composite report every window as unobscured, so the screens' places and stacking tell.)
void checkScreensVisibility() {
    const std::vector<QWidget*> onDesktop = screensOnDesktopTopFirst();
    for (QWidget* screen : screensFrontFirst())
        if (std::find(onDesktop.begin(), onDesktop.end(), screen) == onDesktop.end())
            forEachImage(screen, [](TImage* image) { image->followVisibility(true); });
    QRegion above;
    for (QWidget* screen : onDesktop) {
        forEachImage(screen, [&above](TImage* image) {
            image->followVisibility(
                QRegion(QRect(image->mapToGlobal(QPoint()), image->size())).subtracted(above).isEmpty());
        });
        above += outerOf(screen);
    }
}

bool leadsTo(const std::vector<TForm*>& ahead, const TForm* screen) {
    return std::find(ahead.begin(), ahead.end(), screen) != ahead.end();
}

// The screens on show behind the one in front, which no move from it leads to, give back their
// window's image and pictures as hidden ones do: what the desktop shows of them stays on the X
// server (in the window, or in a compositing window manager's copy of it), and an exposure
// paints them whole again. The screens kept while hidden keep them here too.
void releaseScreensBehind(const TForm* front, const std::vector<TForm*>& ahead) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* screen = dynamic_cast<TForm*>(window);
        if (!screen || screen == front || !screen->isVisible() || screen->windowLayout().keptWhileHidden ||
            leadsTo(ahead, screen))
            continue;
        screen->releasePictures();
        screen->releaseWindowImage();
    }
}

// A screen's controls polished and measured as its show would (their fonts loaded, captions laid
// out), every page included. Polishing the screen alone stops at its client area, which the scroll
// area polished while it was still empty.
void polishAhead(TForm* screen) {
    screen->ensurePolished();
    for (QWidget* control : screen->findChildren<QWidget*>())
        control->ensurePolished();
}

// The hidden screen's window image at the screen's size, drawn whole as its show will draw it: the
// show that follows paints into pages already mapped, with the glyphs of its fonts and the style's
// faces already made. While one of its pictures still decodes ahead it waits (false), so that the
// idle turn does not.
bool makeWindowImage(TForm* screen) {
    QBackingStore* store = screen->backingStore();
    if (!store || !screen->isHidden() || store->size() == screen->size())
        return true;
    bool decoding = false;
    forEachImage(screen,
                 [&decoding](const TImage* image) { decoding = decoding || image->isDecodingAhead(); });
    if (decoding)
        return false;
    // One such image at a time: the pointer is on one control.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* other = dynamic_cast<TForm*>(window);
            other && other != screen && other->isHidden() && !other->windowLayout().keptWhileHidden)
            other->releaseWindowImage();
    const QRect whole(QPoint(0, 0), screen->size());
    store->resize(whole.size());
    store->beginPaint(whole);
    screen->render(store->paintDevice());
    store->endPaint();
    return true;
}

// Prepares the moves from the screen in front, in idle time: the screens they lead to get their
// native window and are polished (a first show would make and measure both on its way to the
// screen) and decode their pictures ahead; every hidden screen not kept while hidden gives back its
// window's image, and its pictures unless a move from here leads to it. (Given back as the screen
// hid, the memory would be unmapped on the way to the next screen's frame.)
void prepareScreensAhead() {
    const auto* front = dynamic_cast<const TForm*>(screenInFront());
    if (!front)
        return;
    const std::vector<TForm*> ahead = front->screensAhead();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* screen = dynamic_cast<TForm*>(window);
        if (!screen || !screen->isHidden())
            continue;
        const bool isAhead = leadsTo(ahead, screen);
        if (isAhead) {
            (void)screen->winId();
            polishAhead(screen);
            screen->decodeAhead();
        }
        if (screen->windowLayout().keptWhileHidden)
            continue;
        if (!isAhead)
            screen->releasePictures();
        screen->releaseWindowImage();
    }
    releaseScreensBehind(front, ahead);
    malloc_trim(0);
}

// On X11 the window manager has its say on a change only once it has acted on it: the check
// runs after its events (restacking, minimising, mapping, moves) have come in. Elsewhere the
// program's own state tells at once.
void followScreensVisibility() {
    static const bool watching = [] {
        watchDesktopChanges(checkScreensVisibility);
        return true;
    }();
    (void)watching;
    if (!connection())
        checkScreensVisibility();
}

} // namespace

TForm::TForm(const std::type_info& screen, const WindowLayout& window, std::span<const Ctl> layout)
    : QWidget(nullptr, flagsFor(window)), screenType_(screen), windowLayout_(window),
      scrollArea_(new QScrollArea(this)), client_(new QWidget) {
    deferPolishOfHiddenScreens();
    installAccessibility();
    setWindowTitle(QString::fromUtf8(window.caption));
    setAccessibleName(QString::fromUtf8(window.accessibleName ? window.accessibleName : window.caption));
    if (window.accessibleDescription)
        setAccessibleDescription(QString::fromUtf8(window.accessibleDescription));
    // To a screen reader the scroll area is the screen itself.
    scrollArea_->setAccessibleName(accessibleName());
    nameScrollBars(scrollArea_, accessibleName());
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette palette = layoutPalette();
    setRole(palette, QPalette::Window, window.color);
    setTextColour(palette, window.font.color);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    setScrollBarLook(scrollArea_->verticalScrollBar());
    setScrollBarLook(scrollArea_->horizontalScrollBar());
    scrollArea_->setWidgetResizable(true);
    // A click on the bare screen takes the focus off the controls, but the scroll area shows
    // nothing and is no stop of the Tab key.
    scrollArea_->setFocusPolicy(Qt::ClickFocus);
    client_->setAutoFillBackground(true);

    // The client goes into the scroll area while still empty: putting it there shows and polishes
    // it, and controls polished now would measure their fonts long before anyone sees them.
    scrollArea_->setWidget(client_);
    // A control that takes the focus, by Tab or otherwise, comes into view whole (as far as the
    // screen shows) when the screen is smaller than its layout; the scroll area's own care is
    // for the text cursor only. The focus a screen opens with, unseen, scrolls nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !client_->isAncestorOf(now) || now == unseenFocus_)
            return;
        // A control the pointer presses comes into view in the next turn. The press draws the
        // pressed button before it returns; a release that came with it (a quick click) then runs
        // the click's handler before the screen scrolls and paints again.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QMetaObject::invokeMethod(
                this, [this, control = QPointer<QWidget>(now)] { scrollIntoView(control); },
                Qt::QueuedConnection);
        else
            scrollIntoView(now);
    });
    if (window.onShow && *window.onShow.screen != screenType_)
        throw LayoutError(std::string("show handler of another screen's class: ") + window.caption);
    build(layout);

    // The place and size are set before each show from hidden (placeForShow), once the frame is known.
    resize(QRect(0, 0, window.bounds.width, window.bounds.height)
               .marginsRemoved(window.borderless ? QMargins() : AssumedFrame)
               .size());
    aheadTurn_.setSingleShot(true);
    connect(&aheadTurn_, &QTimer::timeout, this, [this] {
        aheadDue_ = false;
        guarded(prepareScreensAhead);
    });
    imageTurn_.setSingleShot(true);
    connect(&imageTurn_, &QTimer::timeout, this, [this] {
        guarded([this] {
            if (!makeWindowImage(this))
                imageTurn_.start(PictureWaitMs);
        });
    });
    // A screen created while another is in front (in idle time, after the first frame) may be
    // one of that screen's screens ahead.
    if (screenInFront())
        aheadTurn_.start(0);
}

TForm::~TForm() = default;

QWidget* TForm::find(const char* name) const {
    QWidget* control = controls_.value(QString::fromUtf8(name), nullptr);
    if (!control)
        throw LayoutError(std::string("no such control: ") + name);
    return control;
}

QStringList TForm::rowsWithoutMember() const {
    QStringList rows;
    for (auto control = controls_.cbegin(); control != controls_.cend(); ++control)
        if (!members_.contains(control.key()))
            rows << control.key();
    rows.sort();
    return rows;
}

namespace {

TScrollStyle scrollStyleOf(unsigned options) {
    const unsigned scroll = options & ScrollBoth;
    return scroll == ScrollBoth ? TScrollStyle::Both
           : scroll == ScrollV  ? TScrollStyle::Vertical
           : scroll == ScrollH  ? TScrollStyle::Horizontal
                                : TScrollStyle::None;
}

// A made widget and its control interface.
struct Widget {
    QWidget* widget;
    TControl* control;
};

template <class T> Widget widgetOf(T* control) {
    return {control, control};
}

// How each kind's widget is made from its row: its text and options, not yet its colours.
Widget makeLabel(const Ctl& row, QWidget* parent) {
    auto* label = new TLabel(parent);
    label->setText(QString::fromUtf8(row.text));
    label->setTransparent((row.options & Transparent) != 0);
    label->setAutoSizeWrap((row.options & WordWrap) != 0, row.rect.width);
    return widgetOf(label);
}

Widget makeEdit(const Ctl& row, QWidget* parent) {
    auto* edit = new TEdit(parent);
    edit->setText(QString::fromUtf8(row.text));
    return widgetOf(edit);
}

Widget makeMemo(const Ctl& row, QWidget* parent) {
    auto* memo = new TMemo(parent);
    memo->setScrollBars(scrollStyleOf(row.options));
    memo->setWordWrap((row.options & WordWrap) != 0);
    memo->setText(QString::fromUtf8(row.text));
    return widgetOf(memo);
}

Widget makeButton(const Ctl& row, QWidget* parent) {
    auto* button = new TButton(parent);
    button->setText(QString::fromUtf8(row.text));
    return widgetOf(button);
}

Widget makeBitBtn(const Ctl& row, QWidget* parent) {
    auto* button = new TBitBtn(parent);
    button->setText(QString::fromUtf8(row.text));
    if (row.options & AbortGlyph)
        button->setKind(TBitBtnKind::Abort);
    return widgetOf(button);
}

Widget makeSpeedButton(const Ctl& row, QWidget* parent) {
    auto* button = new TSpeedButton(parent);
    button->setText(QString::fromUtf8(row.text));
    return widgetOf(button);
}

Widget makePanel(const Ctl& row, QWidget* parent) {
    auto* panel = new TPanel(parent);
    panel->setCaption(QString::fromUtf8(row.text));
    return widgetOf(panel);
}

Widget makePageControl(const Ctl&, QWidget* parent) {
    return widgetOf(new TPageControl(parent));
}

Widget makeTabSheet(const Ctl& row, QWidget* parent) {
    auto* pageControl = dynamic_cast<TPageControl*>(parent);
    if (!pageControl)
        throw LayoutError(std::string("tab sheet outside a page control: ") + row.name);
    auto* sheet = new TTabSheet(pageControl, QString::fromUtf8(row.text));
    sheet->setAutoFillBackground(true);
    if (row.options & Current)
        pageControl->setActivePage(sheet);
    return widgetOf(sheet);
}

Widget makeImage(const Ctl& row, QWidget* parent) {
    auto* image = new TImage(parent);
    if (row.picture)
        image->setEmbedded(QString::fromUtf8(row.picture));
    return widgetOf(image);
}

// What sets a kind apart in the builder.
enum Trait : unsigned {
    NoTraits = 0,
    IsContainer = 1u << 0,    // hands its font and colour to the controls inside it
    IsButton = 1u << 1,       // a screen reader names it by its caption when nothing else does
    IsPage = 1u << 2,         // placed and stacked by its page control, not by its row
    TakesPicture = 1u << 3,   // its row may embed a picture
    TabsWhenActing = 1u << 4, // a stop of the Tab key when its row gives it a click handler
};

// The events a control can raise.
enum Event : unsigned {
    NoEvents = 0,
    Click = 1u << 0,
    MouseMove = 1u << 1,
    Enter = 1u << 2,  // the keyboard focus coming in
    Escape = 1u << 3, // on the control or inside it
};

// The facts about each kind of control, in the order of Kind.
struct KindFacts {
    Kind kind;
    const char* name; // as layout errors call it
    unsigned options; // the options it understands
    unsigned events;  // the events it raises
    unsigned traits;
    QPalette::ColorRole colourRole; // the palette role its colour fills; NoRole: none
    TColor defaultColour;           // its colour when the row sets none; clNone: the inherited one
    Widget (*make)(const Ctl& row, QWidget* parent);
};

constexpr std::array<KindFacts, 10> Kinds = {{
    // clang-format off
    // kind              name            options                 events                                 traits                          colour role       default    made by
    {Kind::Label,       "label",        Transparent | WordWrap, Click | MouseMove,                     NoTraits,                       QPalette::Window, clNone,    makeLabel},
    {Kind::Edit,        "edit box",     NoOptions,              Click | MouseMove | Enter | Escape,    NoTraits,                       QPalette::Base,   clWindow,  makeEdit},
    {Kind::Memo,        "memo",         WordWrap | ScrollBoth,  MouseMove | Enter | Escape,            NoTraits,                       QPalette::Base,   clWindow,  makeMemo},
    {Kind::Button,      "push button",  NoOptions,              Click | MouseMove | Enter | Escape,    IsButton,                       QPalette::Button, clNone,    makeButton},
    {Kind::BitBtn,      "bit button",   AbortGlyph,             Click | MouseMove | Enter | Escape,    IsButton,                       QPalette::Button, clNone,    makeBitBtn},
    {Kind::SpeedButton, "speed button", NoOptions,              Click | MouseMove,                     IsButton,                       QPalette::NoRole, clNone,    makeSpeedButton},
    {Kind::Panel,       "panel",        NoOptions,              Click | MouseMove | Escape,            IsContainer,                    QPalette::Window, clBtnFace, makePanel},
    {Kind::PageControl, "page control", NoOptions,              MouseMove | Enter | Escape,            IsContainer,                    QPalette::NoRole, clBtnFace, makePageControl},
    {Kind::TabSheet,    "tab sheet",    Current,                MouseMove | Escape,                    IsContainer | IsPage,           QPalette::Window, clBtnFace, makeTabSheet},
    {Kind::Image,       "picture box",  NoOptions,              Click | MouseMove | Enter | Escape,    TakesPicture | TabsWhenActing,  QPalette::NoRole, clNone,    makeImage},
    // clang-format on
}};

static_assert(
    [] {
        for (std::size_t k = 0; k < Kinds.size(); ++k)
            if (Kinds[k].kind != static_cast<Kind>(k))
                return false;
        return true;
    }(),
    "the kind facts follow the order of Kind");

const KindFacts& factsOf(Kind kind) {
    return Kinds.at(static_cast<std::size_t>(kind));
}

// A row whose options, picture or events do not fit its kind is a fault of the layout, not of the
// user.
void checkRow(const Ctl& row, const KindFacts& facts) {
    if ((row.options & ~facts.options) != 0)
        throw LayoutError(std::string("option that a ") + facts.name + " does not have: " + row.name);
    if (row.picture && !(facts.traits & TakesPicture))
        throw LayoutError(std::string("picture on a ") + facts.name + ": " + row.name);
    if (row.onClick && !(facts.events & Click))
        throw LayoutError(std::string("click handler on a ") + facts.name +
                          ", which raises no clicks: " + row.name);
    if (row.onMouseMove && !(facts.events & MouseMove))
        throw LayoutError(std::string("pointer-move handler on a ") + facts.name +
                          ", which raises no pointer moves: " + row.name);
    if (row.onEnter && !(facts.events & Enter))
        throw LayoutError(std::string("focus handler on a ") + facts.name +
                          ", which takes no focus: " + row.name);
    if (row.onEnter && (facts.traits & TabsWhenActing) && !row.onClick)
        throw LayoutError(std::string("focus handler on a ") + facts.name +
                          " without a click handler, which takes no focus: " + row.name);
    if (row.onEscape && !(facts.events & Escape))
        throw LayoutError(std::string("Escape handler on a ") + facts.name +
                          ", which gets no keys: " + row.name);
}

} // namespace

// One made control: its widget, its control interface, its row, its kind and its parent.
struct TForm::Made {
    QWidget* widget;
    TControl* control;
    const Ctl* row;
    unsigned traits;
    QWidget* parent;
};

void TForm::build(std::span<const Ctl> layout) {
    std::vector<Made> made;
    Inherited inherited{{{client_, windowLayout_.font}}, {{client_, windowLayout_.color}}};
    for (const Ctl& row : layout)
        made.push_back(makeControl(row, inherited));
    for (const Made& m : made)
        if (m.row->kind == Kind::Image)
            images_.push_back(static_cast<TImage*>(m.widget));
    stackControls(made);
    orderTabs(made);
    nameControls(made);
    addActions();
    updateExtent();
}

// The screen's commands: each an entry of the background's context menu showing its keys, and the
// keys themselves anywhere on the screen. Shift+F10 opens the menu as the Menu key does.
void TForm::addActions() {
    if (windowLayout_.actions.empty())
        return;
    for (const ActionRow& row : windowLayout_.actions) {
        auto* action = new QAction(QString::fromUtf8(row.text), client_);
        action->setObjectName(QString::fromUtf8(row.name));
        action->setShortcut(QKeySequence(QString::fromUtf8(row.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        commands_.push_back(bound(row.onExecute, row.name));
        connect(action, &QAction::triggered, this,
                [this, index = commands_.size() - 1] { guarded(commands_.at(index)); });
        client_->addAction(action);
        actions_.insert(action->objectName(), action);
    }
    // The controls keep mouse events to themselves, so each but the edit boxes and memos (which
    // have menus of their own) offers the screen's menu as its background does.
    // The scroll area holds the focus once the bare screen is clicked: the Menu key asks it.
    QList<QWidget*> offering = client_->findChildren<QWidget*>();
    offering << scrollArea_;
    client_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (auto* control : offering)
        if (!qobject_cast<QLineEdit*>(control) &&
            (control == scrollArea_ || !qobject_cast<QAbstractScrollArea*>(control))) {
            control->setContextMenuPolicy(Qt::ActionsContextMenu);
            control->addActions(client_->actions());
        }
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { popUpContextMenu(); });
    for (auto* edit : client_->findChildren<QLineEdit*>())
        edit->installEventFilter(this);
}

QAction* TForm::action(const char* name) const {
    QAction* action = actions_.value(QString::fromUtf8(name), nullptr);
    if (!action)
        throw LayoutError(std::string("no such action: ") + name);
    return action;
}

// The context menu the keyboard asks for, as the Menu key gives it: for the control in focus,
// which hands it to the background when it has none of its own.
void TForm::popUpContextMenu() {
    QWidget* target = focusWidget() ? focusWidget() : client_;
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &event);
}

// An edit box takes the keys of its own commands (Ctrl+C among them) before the screen's; one
// that holds no selection passes the keys of a command that yields to a selection on to it.
bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // The expose that paints the first frame of a show: the moves from here are prepared in the
    // turn after it.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (aheadDue_)
            aheadTurn_.start(0);
        // Only what is dirty is painted, and an exposure paints nothing: the image let go of is
        // painted whole first.
        if (std::exchange(imageReleased_, false))
            update();
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress || edit->hasSelectedText())
        return QWidget::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const ActionRow& row : windowLayout_.actions)
        if (row.yieldsToSelection && QKeySequence(QString::fromUtf8(row.keys)) == pressed) {
            action(row.name)->trigger();
            return true;
        }
    return QWidget::eventFilter(watched, event);
}

// A row's control in two steps: the widget its kind makes, then the font and colours it takes
// from its row or its container, and its place.
TForm::Made TForm::makeControl(const Ctl& row, Inherited& inherited) {
    const KindFacts& facts = factsOf(row.kind);
    checkRow(row, facts);
    const QString name = QString::fromUtf8(row.name);
    if (controls_.contains(name))
        throw LayoutError(std::string("control named twice: ") + row.name);
    QWidget* parent = row.parent ? find(row.parent) : client_;
    const Widget made = facts.make(row, parent);
    made.widget->setObjectName(name);

    const TFont font = row.font.isSet() ? row.font : inherited.font.at(parent);
    const TColor colour = row.color != clNone ? row.color : facts.defaultColour;
    QPalette palette = layoutPalette();
    setRole(palette, QPalette::Window, inherited.colour.at(parent));
    setTextColour(palette, font.color);
    if (facts.colourRole != QPalette::NoRole && colour != clNone)
        setRole(palette, facts.colourRole, colour);
    made.widget->setPalette(palette);
    made.control->setLayoutFont(font.toQFont());
    if (facts.traits & IsContainer) {
        inherited.font[made.widget] = font;
        inherited.colour[made.widget] = colour;
    }

    if (!(facts.traits & IsPage))
        made.widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    if (!row.visible)
        made.widget->hide();
    if (row.tabOrder < 0 && made.control->isGraphic())
        made.widget->setFocusPolicy(Qt::NoFocus);
    if ((facts.traits & TabsWhenActing) && row.onClick)
        made.widget->setFocusPolicy(Qt::TabFocus);
    controls_.insert(name, made.widget);
    made.control->OnClick = bound(row.onClick, row.name);
    made.control->OnMouseMove = bound(row.onMouseMove, row.name);
    made.control->OnEnter = bound(row.onEnter, row.name);
    made.control->OnEscape = bound(row.onEscape, row.name);
    return {made.widget, made.control, &row, facts.traits, parent};
}

// A row's handler as the control calls it: the screen's method on this screen.
TNotifyEvent TForm::bound(const Handler& handler, const char* name) {
    if (!handler)
        return {};
    if (*handler.screen != screenType_)
        throw LayoutError(std::string("handler of another screen's class: ") + name);
    return [this, method = handler.method] { (this->*method)(); };
}

// Windowed controls above graphic ones; within each group a later row above an earlier one.
void TForm::stackControls(const std::vector<Made>& made) {
    for (const Made& m : made)
        if (!m.control->isGraphic() && !(m.traits & IsPage))
            m.widget->raise();
}

namespace {

// Reading order: further down, or level and further right.
bool readsAfter(const Rect& a, const Rect& b) {
    return a.top > b.top || (a.top == b.top && a.left > b.left);
}

} // namespace

// Tab order: within each parent, the rows' tab order numbers. A picture that acts goes where its
// rectangle falls among them, before the first that reads after it; a panel's controls follow the
// panel.
void TForm::orderTabs(const std::vector<Made>& made) {
    std::map<QWidget*, std::vector<const Made*>> byParent;
    std::vector<const Made*> pictures;
    for (const Made& m : made)
        if (m.row->tabOrder >= 0)
            byParent[m.parent].push_back(&m);
        else if ((m.traits & TabsWhenActing) && m.row->onClick)
            pictures.push_back(&m);
    for (auto& [parent, list] : byParent)
        std::stable_sort(list.begin(), list.end(),
                         [](const Made* a, const Made* b) { return a->row->tabOrder < b->row->tabOrder; });
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Made* a, const Made* b) { return readsAfter(b->row->rect, a->row->rect); });
    for (const Made* picture : pictures) {
        std::vector<const Made*>& list = byParent[picture->parent];
        const auto after = std::find_if(list.begin(), list.end(), [picture](const Made* stop) {
            return readsAfter(stop->row->rect, picture->row->rect);
        });
        list.insert(after, picture);
    }

    std::set<QWidget*> spliced;
    for (const auto& [parent, list] : byParent)
        for (const Made* m : list)
            if (m->row->kind == Kind::Panel)
                spliced.insert(m->widget);
    const std::function<void(const std::vector<const Made*>&, std::vector<QWidget*>&)> expand =
        [&](const std::vector<const Made*>& list, std::vector<QWidget*>& chain) {
            for (const Made* m : list) {
                chain.push_back(m->widget);
                if (spliced.contains(m->widget) && byParent.contains(m->widget))
                    expand(byParent.at(m->widget), chain);
            }
        };
    for (const auto& [parent, list] : byParent) {
        if (spliced.contains(parent))
            continue;
        std::vector<QWidget*> chain;
        expand(list, chain);
        for (std::size_t k = 1; k < chain.size(); ++k)
            QWidget::setTabOrder(chain[k - 1], chain[k]);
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
        const QString name = row.accessibleName      ? QString::fromUtf8(row.accessibleName)
                             : !parts.isEmpty()      ? parts.join(QStringLiteral(", "))
                             : (m.traits & IsButton) ? QString::fromUtf8(row.text).trimmed()
                                                     : QString();
        if (!name.isEmpty())
            m.widget->setAccessibleName(name);
    }
}

// The control and a margin around it come into view, as far as the screen shows.
void TForm::scrollIntoView(const QWidget* control) {
    if (!control || !client_->isAncestorOf(control))
        return;
    constexpr int Margin = 4;
    const QRect rect(control->mapTo(client_, QPoint(0, 0)), control->size());
    scrollArea_->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + Margin,
                               rect.height() / 2 + Margin);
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
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // A screen opened with no control in focus has it on its first stop, for a screen reader to
    // read out, with the reason of a window's activation, which the controls' focus events
    // ignore: unseen, as after a click, until the first Tab shows it there (focusNextPrevChild).
    if (wasHidden && !focusWidget()) {
        unseenFocus_ = firstTabStop();
        (unseenFocus_ ? unseenFocus_.data() : scrollArea_)->setFocus(Qt::ActiveWindowFocusReason);
    }
    show();
    raise();
    activateWindow();
    followScreensVisibility();
    // Its moves are prepared once its frame is painted, or a while after it is raised if the
    // screen was on show and nothing of it needs painting.
    aheadDue_ = true;
    windowHandle()->installEventFilter(this);
    if (!wasHidden)
        aheadTurn_.start(RaisedPaintsWithinMs);
    if (wasHidden && windowLayout_.onShow)
        guarded([this, method = windowLayout_.onShow.method] { (this->*method)(); });
}

void TForm::Hide() {
    if (isVisible())
        lastOuter_ = geometry() + frameUsed_;
    hide();
    followScreensVisibility();
    // The window stays (the window manager need not frame and place it again on the next show);
    // what it has drawn goes, unless the screen is kept, once the screen in front is painted.
}

void TForm::decodeAhead(bool everyPage) {
    for (TImage* image : images_)
        if (everyPage || image->isVisibleTo(this))
            image->decodeAhead();
}

void TForm::prepareWindowImage() {
    if (isHidden() && !imageTurn_.isActive())
        imageTurn_.start(0);
}

void TForm::releasePictures() {
    for (TImage* image : images_)
        image->releaseEmbedded();
}

// One pixel: the X11 backing store takes an invalid size's -1 x -1 for 65535 x 65535.
void TForm::releaseWindowImage() {
    QBackingStore* store = backingStore();
    if (!store || store->size() == QSize(1, 1))
        return;
    store->resize(QSize(1, 1));
    imageReleased_ = true;
}

// The screen's font goes on when it is first polished (shown), before its controls are: set at
// creation, the edit boxes and tab bars of hidden screens would load it to lay out their empty
// texts at once.
bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !fontApplied_) {
        fontApplied_ = true;
        setFont(windowLayout_.font.toQFont());
    }
    // An update of part of a screen whose image was let go of (a control under the pointer, a
    // scroll that copies what was drawn) paints the whole screen into the new image.
    if (event->type() == QEvent::UpdateRequest && std::exchange(imageReleased_, false))
        update();
    const bool result = QWidget::event(event);
    // Minimised, restored or moved, the screen may hide or bare animations.
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Move)
        followScreensVisibility();
    return result;
}

// The first control the Tab key stops at, as Qt's own search from the scroll area finds it.
QWidget* TForm::firstTabStop() const {
    for (QWidget* next = scrollArea_->nextInFocusChain(); next != scrollArea_ && isAncestorOf(next);
         next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !next->focusProxy() &&
            next->isEnabled() && next->isVisibleTo(this))
            return next;
    return nullptr;
}

// The first Tab on a screen still in its opening focus moves no further than the first stop: it
// shows the focus there, as the first Tab did when the screen opened without one.
bool TForm::focusNextPrevChild(bool next) {
    QWidget* const unseen = std::exchange(unseenFocus_, nullptr);
    if (next && unseen && unseen == focusWidget() && !testAttribute(Qt::WA_KeyboardFocusChange)) {
        unseen->clearFocus();
        unseen->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TForm::showEvent(QShowEvent* event) {
    updateExtent(); // labels have measured their captions by now
    if (!event->spontaneous())
        placeForShow();
    QWidget::showEvent(event);
}

// The screen stays where it is, visible: it is left only through its own buttons.
void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// Before the window goes on the desktop: its outer rectangle, frame included, is the layout's
// outer size, centred on the desktop or at its designed place on the first show and where it was
// left on later ones. The frame is the one the window manager says it will draw.
void TForm::placeForShow() {
    const QSize outerSize(windowLayout_.bounds.width, windowLayout_.bounds.height);
    QRect outer(QPoint(windowLayout_.bounds.left, windowLayout_.bounds.top), outerSize);
    if (lastOuter_ && !windowLayout_.centred)
        outer.moveTopLeft(lastOuter_->topLeft());
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Never larger than the work area of the monitor it opens on, frame included: a larger
        // layout keeps its size inside and scrolls. A pixel short of the whole work area, which
        // some window managers (xfwm4) take as a request to maximise and then place by their own
        // rules.
        const QRect desktop = screen->availableGeometry();
        const QSize largest = desktop.size() - QSize(1, 1);
        outer.setSize(outer.size().boundedTo(largest));
        if (windowLayout_.centred)
            outer = centredOuter(outer.size(), desktop);
        outer = fittedInto(outer, desktop);
    }
    if (windowLayout_.borderless) {
        setGeometry(outer);
        return;
    }
    static bool asked = false;
    if (!knownFrame() && !asked) {
        asked = true;
        knownFrame() = askFrame(this, FrameAnswerMs);
    }
    frameUsed_ = knownFrame().value_or(AssumedFrame);
    placeOuter(this, outer, frameUsed_, [this, outer](const QMargins& frame) {
        knownFrame() = frame;
        if (frame != frameUsed_)
            setGeometry(outer - frame);
        frameUsed_ = frame;
    });
}

} // namespace vk
