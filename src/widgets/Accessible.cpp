#include "widgets/Accessible.h"

#include "widgets/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

QAccessibleInterface* pictureInterface(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<TImage*>(object))
        return new PictureAccessible(image);
    return nullptr;
}

} // namespace

void installPictureAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    (void)installed;
}

} // namespace vk
