#include "widgets/Form.h"

#include "widgets/ErrorReporter.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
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
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(window.font.toQFont());

    QPalette palette = QApplication::palette();
    setRole(palette, QPalette::Window, window.color);
    setTextColour(palette, window.font.color);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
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

void TForm::build(std::span<const Ctl> layout) {
    struct Made {
        QWidget* widget;
        const Ctl* row;
        QWidget* parent;
    };
    std::vector<Made> made;
    // The font and colour each container hands to controls that set none of their own.
    std::map<QWidget*, TFont> fontOf{{client_, windowLayout_.font}};
    std::map<QWidget*, TColor> colourOf{{client_, windowLayout_.color}};

    for (const Ctl& row : layout) {
        const QString name = QString::fromUtf8(row.name);
        if (controls_.contains(name))
            throw LayoutError(std::string("control named twice: ") + row.name);
        QWidget* parent = row.parent ? find(row.parent) : client_;
        const TFont font = row.font.isSet() ? row.font : fontOf.at(parent);
        const QString text = QString::fromUtf8(row.text);

        QPalette palette = QApplication::palette();
        setRole(palette, QPalette::Window, colourOf.at(parent));
        setTextColour(palette, font.color);

        QWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::Label: {
            auto* label = new TLabel(parent);
            if (row.color != clNone)
                setRole(palette, QPalette::Window, row.color);
            label->setTransparent((row.options & Transparent) != 0);
            widget = label;
            break;
        }
        case Kind::Edit: {
            auto* edit = new TEdit(parent);
            setRole(palette, QPalette::Base, row.color != clNone ? row.color : clWindow);
            edit->setText(text);
            widget = edit;
            break;
        }
        case Kind::Memo: {
            auto* memo = new TMemo(parent);
            setRole(palette, QPalette::Base, row.color != clNone ? row.color : clWindow);
            const unsigned scroll = row.options & ScrollBoth;
            memo->setScrollBars(scroll == ScrollBoth ? TScrollStyle::Both
                                : scroll == ScrollV  ? TScrollStyle::Vertical
                                : scroll == ScrollH  ? TScrollStyle::Horizontal
                                                     : TScrollStyle::None);
            memo->setWordWrap((row.options & WordWrap) != 0);
            memo->setText(text);
            widget = memo;
            break;
        }
        case Kind::Button:
        case Kind::BitBtn: {
            TButton* button = row.kind == Kind::BitBtn ? new TBitBtn(parent) : new TButton(parent);
            if (row.color != clNone)
                setRole(palette, QPalette::Button, row.color);
            button->setText(text);
            if (row.options & AbortGlyph)
                static_cast<TBitBtn*>(button)->setKind(TBitBtnKind::Abort);
            widget = button;
            break;
        }
        case Kind::SpeedButton: {
            auto* button = new TSpeedButton(parent);
            button->setText(text);
            widget = button;
            break;
        }
        case Kind::Panel: {
            auto* panel = new TPanel(parent);
            const TColor colour = row.color != clNone ? row.color : clBtnFace;
            setRole(palette, QPalette::Window, colour);
            panel->setCaption(text);
            colourOf[panel] = colour;
            widget = panel;
            break;
        }
        case Kind::PageControl: {
            auto* pages = new TPageControl(parent);
            colourOf[pages] = row.color != clNone ? row.color : clBtnFace;
            widget = pages;
            break;
        }
        case Kind::TabSheet: {
            auto* pageControl = dynamic_cast<TPageControl*>(parent);
            if (!pageControl)
                throw LayoutError(std::string("tab sheet outside a page control: ") + row.name);
            auto* sheet = new TTabSheet(pageControl, text);
            const TColor colour = row.color != clNone ? row.color : clBtnFace;
            setRole(palette, QPalette::Window, colour);
            sheet->setAutoFillBackground(true);
            colourOf[sheet] = colour;
            if (row.options & Current)
                pageControl->setActivePage(sheet);
            widget = sheet;
            break;
        }
        case Kind::Image: {
            auto* image = new TImage(parent);
            if (row.picture)
                image->setEmbedded(QString::fromUtf8(row.picture));
            widget = image;
            break;
        }
        }

        widget->setObjectName(name);
        widget->setProperty("layoutRect",
                            QRect(row.rect.left, row.rect.top, row.rect.width, row.rect.height));
        widget->setPalette(palette);
        dynamic_cast<TControl*>(widget)->setLayoutFont(font.toQFont());
        if (isContainer(row.kind))
            fontOf[widget] = font;
        if (row.kind != Kind::TabSheet)
            widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
        if (auto* label = dynamic_cast<TLabel*>(widget)) {
            label->setText(text);
            label->setAutoSizeWrap((row.options & WordWrap) != 0, row.rect.width);
        }
        if (!row.visible)
            widget->hide();
        if (row.tabOrder < 0 && row.kind != Kind::TabSheet && row.kind != Kind::PageControl)
            widget->setFocusPolicy(dynamic_cast<TControl*>(widget)->isGraphic() ? Qt::NoFocus
                                                                                : widget->focusPolicy());
        controls_.insert(name, widget);
        made.push_back({widget, &row, parent});
    }

    // Windowed controls above graphic ones; within each group a later row above an earlier one.
    for (const Made& m : made)
        if (!dynamic_cast<TControl*>(m.widget)->isGraphic() && m.row->kind != Kind::TabSheet)
            m.widget->raise();

    // Tab order: within each parent, the rows' tab order numbers.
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

    updateExtent();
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

void TForm::Show() {
    show();
    raise();
    activateWindow();
}

void TForm::Hide() {
    hide();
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
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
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
