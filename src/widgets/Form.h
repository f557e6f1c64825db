#pragma once

#include "widgets/Controls.h"
#include "widgets/Image.h"
#include "widgets/Layout.h"

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

class QAction;
class QScrollArea;

namespace vk {

// A layout that names a control that is missing, of another kind, or twice.
class LayoutError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A screen: a top-level window built from its layout table, scrolling automatically over the
// extent of its controls. Screens are only ever shown and hidden; the main screen alone closes:
// a request to close any other (the window manager's close button, Alt+F4) is refused.
class TForm : public QWidget {
  public:
    // A screen's constructor passes itself: its rows' handlers are its own methods.
    template <class Screen>
    TForm(const Screen* /*screen*/, const WindowLayout& window, std::span<const Ctl> layout)
        : TForm(typeid(Screen), window, layout) {}
    // A screen whose rows name no handlers.
    TForm(const WindowLayout& window, std::span<const Ctl> layout) : TForm(typeid(TForm), window, layout) {}
    ~TForm() override;

    // Navigation primitives, the only way a screen is shown or hidden. Show makes the screen
    // visible, raises and activates it; its show handler runs only when it goes from hidden to
    // shown. Hide keeps every control's state and the native window; a screen not kept while
    // hidden (WindowLayout::keptWhileHidden) gives back its window's image and pictures once the
    // screen in front has painted its frame (the pictures stay if a move from there leads back).
    // (QWidget's own show() and hide() would skip both, so a screen does not offer them.)
    void Show();
    void Hide();

    // The control of the given layout name and kind; throws LayoutError otherwise.
    template <class T> T* ctl(const char* name) const {
        T* control = dynamic_cast<T*>(find(name));
        if (!control)
            throw LayoutError(std::string("control of another kind: ") + name);
        return control;
    }
    QWidget* find(const char* name) const;
    // The control of a member `CONTROL(Type, Name)`: the row of that name, made as exactly that
    // kind (a bit button is no push button here). Throws LayoutError otherwise.
    template <class T> T* member(const char* name) {
        QWidget* control = find(name);
        if (typeid(*control) != typeid(T))
            throw LayoutError(std::string("member of another kind than its row: ") + name);
        members_.insert(QString::fromUtf8(name));
        return static_cast<T*>(control);
    }
    // The rows that no member of the screen class stands for, by name in alphabetical order.
    QStringList rowsWithoutMember() const;
    // The client area that holds the layout's top-level controls (inside the scroll area).
    QWidget* client() const { return client_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    const WindowLayout& windowLayout() const { return windowLayout_; }
    // The command of the given action row's name; throws LayoutError otherwise.
    QAction* action(const char* name) const;

    // The screens this one's moves lead to, of those created: while this screen is in front, they
    // are polished and their pictures decoded ahead, once its frame is painted, and those of every
    // other hidden screen not kept while hidden are given back.
    virtual std::vector<TForm*> screensAhead() const { return {}; }
    // Starts decoding on workers the embedded still pictures that the screen's next show draws, or
    // with everyPage those of its pages not current as well (a dish button may select any).
    void decodeAhead(bool everyPage = false);
    // Lets go of the embedded still pictures, decoded or decoded ahead.
    void releasePictures();
    // Makes the hidden screen's window image at its size in the next idle turn, drawn as its show
    // will draw it, for the show the pointer or the focus is on: that show paints into memory
    // already there, with its fonts' glyphs and the style's faces made. The image goes again once
    // another screen is in front, as every hidden screen's not kept while hidden does.
    void prepareWindowImage();
    // Lets go of the window's image, as big as the screen. What the desktop shows of the window
    // stays on the X server; the next exposure or update paints the whole screen into a new image.
    void releaseWindowImage();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QWidget::hide;
    using QWidget::show;
    TForm(const std::type_info& screen, const WindowLayout& window, std::span<const Ctl> layout);
    struct Made;
    // The font and colour each container hands to controls that set none of their own.
    struct Inherited {
        std::map<QWidget*, TFont> font;
        std::map<QWidget*, TColor> colour;
    };
    void build(std::span<const Ctl> layout);
    Made makeControl(const Ctl& row, Inherited& inherited);
    static void stackControls(const std::vector<Made>& made);
    static void orderTabs(const std::vector<Made>& made);
    void nameControls(const std::vector<Made>& made) const;
    void addActions();
    void popUpContextMenu();
    TNotifyEvent bound(const Handler& handler, const char* name);
    void placeForShow();
    QWidget* firstTabStop() const;
    void updateExtent();
    void scrollIntoView(const QWidget* control);

    const std::type_info& screenType_;
    WindowLayout windowLayout_;
    QScrollArea* scrollArea_;
    QWidget* client_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> actions_;
    std::vector<TNotifyEvent> commands_; // the action rows' handlers, in the rows' order
    QSet<QString> members_;
    std::vector<TImage*> images_; // the picture rows' controls
    // Shown, the screen has its screens ahead prepared once its first frame is painted, in the
    // turn after it.
    bool aheadDue_ = false;
    // The window's image was let go of: the next paint is of the whole screen.
    bool imageReleased_ = false;
    QTimer aheadTurn_;
    QTimer imageTurn_; // makes the window image asked for ahead
    bool fontApplied_ = false;
    // The frame the screen was last placed for, the one reported once it is on the desktop.
    QMargins frameUsed_;
    // The control the screen put the focus on when it opened, until the first Tab.
    QPointer<QWidget> unseenFocus_;
    // Where the screen was when it was last hidden.
    std::optional<QRect> lastOuter_;
};

// A layout control as a member of the screen class, of its row's name and kind:
// CONTROL(TEdit, Edit7);
#define CONTROL(Type, Name) Type* const Name = member<Type>(#Name)

} // namespace vk
