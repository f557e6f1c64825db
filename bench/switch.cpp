// The reference a move between the program's screens is measured against: two stock-Qt windows of
// the main screen's size, each with a line of text; a click on either shows the other and hides it.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace {

class Window : public QWidget {
  public:
    explicit Window(const QString& title) {
        setWindowTitle(title);
        resize(850, 505);
        auto* text = new QLabel(QStringLiteral("Ресторан «Вкуснелла»"), this);
        text->setFont(QFont(QStringLiteral("Liberation Serif"), 21, QFont::Bold));
    }
    Window* other = nullptr;

  protected:
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {
        other->show();
        other->raise();
        other->activateWindow();
        hide();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window first(QStringLiteral("Первое")), second(QStringLiteral("Второе"));
    first.other = &second;
    second.other = &first;
    first.show();
    return QApplication::exec();
}
