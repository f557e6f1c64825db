#include "widgets/Accessible.h"

#include "widgets/Controls.h"
#include "widgets/Image.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>

namespace vk {

namespace {

class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(TImage* image)
        : QAccessibleWidget(image, QAccessible::Graphic), image_(image) {}

    QAccessible::Role role() const override {
        return image_->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (image_->isPressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && image_->isPressable())
            image_->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

  private:
    TImage* image_;
};

// Where a window's announcements appear to screen readers: a notification that shows, named by
// what it says, each time something is said. It is one pixel, draws nothing and takes neither
// the pointer nor the focus, so nothing of it shows on the screen.
class Announcement : public QWidget {
  public:
    explicit Announcement(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

    static void say(QWidget* window, const QString& text) {
        auto* announcement = dynamic_cast<Announcement*>(
            window->findChild<QWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly));
        if (!announcement)
            announcement = new Announcement(window);
        announcement->hide();
        announcement->setAccessibleName(text);
        announcement->show();
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {}
};

QAccessibleInterface* interfaceOf(const QString&, QObject* object) {
    if (!object)
        return nullptr;
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    if (auto* image = dynamic_cast<TImage*>(object))
        return new PictureAccessible(image);
    // The screens are the program's windows of the plain widget class; boxes and tooltips have
    // classes of their own, which Qt's interfaces already describe.
    if (object->isWidgetType() && object->metaObject() == &QWidget::staticMetaObject &&
        static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* panel = dynamic_cast<TPanel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceOf);
        return true;
    }();
    (void)installed;
}

void announce(QWidget* control, const QString& text) {
    control->setAccessibleDescription(text);
    if (control->hasFocus())
        Announcement::say(control->window(), text);
}

QString spokenField(const TEdit& field) {
    return field.accessibleName() + QStringLiteral(": ") + field.Text();
}

void nameScrollBars(const QAbstractScrollArea* area, const QString& what) {
    area->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка по вертикали: ") + what);
    area->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка по горизонтали: ") + what);
}

} // namespace vk
