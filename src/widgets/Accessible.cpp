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

QAccessibleInterface* interfaceOf(const QString&, QObject* object) {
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
    // Emptied first, so that the same text said again is a change too.
    control->setAccessibleDescription(QString());
    control->setAccessibleDescription(text);
}

QString spokenField(const TEdit& field) {
    return field.accessibleName() + QStringLiteral(": ") + field.Text();
}

void nameScrollBars(const QAbstractScrollArea* area, const QString& what) {
    area->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка по вертикали: ") + what);
    area->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка по горизонтали: ") + what);
}

} // namespace vk
