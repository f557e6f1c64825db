// No letter is cut by its box: on every screen and page, each control's text drawn in its box
// has all the rows of ink the same text has when its box leaves room above and below it, and no
// label without a caption covers any of it.
#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"
#include "widgets/Form.h"

#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

using namespace vk;

namespace {

// Room given above and below a control's box, in pixels; a frame drawn at the edge of the larger
// box stays within Edge pixels of it.
constexpr int Room = 16;
constexpr int Edge = 4;

int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The rows of the image, between from and to, that hold ink: pixels that differ clearly from the
// colour most common in those rows.
int inkRows(const QImage& image, int from, int to) {
    std::map<QRgb, int> counts;
    for (int y = from; y < to; ++y)
        for (int x = Edge; x < image.width() - Edge; ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first;
    int rows = 0;
    for (int y = from; y < to; ++y)
        for (int x = Edge; x < image.width() - Edge; ++x)
            if (difference(image.pixel(x, y), background) > 96) {
                ++rows;
                break;
            }
    return rows;
}

// The text a control draws, if it is of a kind that draws one.
std::optional<QString> textOf(const QWidget* control) {
    if (const auto* label = dynamic_cast<const TLabel*>(control))
        return label->Caption();
    if (const auto* edit = dynamic_cast<const TEdit*>(control))
        return edit->Text();
    if (const auto* button = dynamic_cast<const TButton*>(control))
        return button->Caption();
    if (const auto* button = dynamic_cast<const TSpeedButton*>(control))
        return button->Caption();
    if (const auto* panel = dynamic_cast<const TPanel*>(control))
        return panel->Caption();
    return std::nullopt;
}

// The control drawn in a box Room pixels taller above and below, its text where it was: the
// margins of labels and edit boxes grow by as much; other controls centre their captions.
QImage withRoom(QWidget* control) {
    const QRect box = control->geometry();
    const QMargins margins = control->contentsMargins();
    auto* edit = dynamic_cast<QLineEdit*>(control);
    const QMargins textMargins = edit ? edit->textMargins() : QMargins();
    control->setGeometry(box.adjusted(0, -Room, 0, Room));
    if (edit)
        edit->setTextMargins(textMargins + QMargins(0, Room, 0, Room));
    else if (dynamic_cast<TLabel*>(control))
        control->setContentsMargins(margins + QMargins(0, Room, 0, Room));
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (edit)
        edit->setTextMargins(textMargins);
    control->setContentsMargins(margins);
    control->setGeometry(box);
    return image;
}

// The pixels of the control's own strong ink that the screen shows otherwise under a label
// without a caption: ink that a label with nothing to show covers.
int coveredInk(QWidget* control, const QImage& onScreen, const QList<QRect>& blanks) {
    const QImage own = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = own.pixel(0, 0);
    int covered = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QPoint at = control->mapTo(control->window(), QPoint(x, y));
            if (std::any_of(blanks.begin(), blanks.end(), [at](const QRect& r) { return r.contains(at); }) &&
                difference(own.pixel(x, y), background) > 300 &&
                difference(own.pixel(x, y), onScreen.pixel(x, y)) > 300)
                ++covered;
        }
    return covered;
}

} // namespace

class InkTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    void initTestCase() {
        setDecimalSeparator(',');
        fx.emplace();
    }
    void cleanupTestCase() { fx.reset(); }

    void noLetterCut_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page"); // from 1; 0 for a screen without pages
        for (const int screen : {1, 6, 7, 8, 9})
            QTest::addRow("screen %d", screen) << screen << 0;
        for (const int screen : {2, 3, 4, 5})
            for (int page = 1; page <= 4; ++page)
                QTest::addRow("screen %d, page %d", screen, page) << screen << page;
    }
    void noLetterCut() {
        QFETCH(int, screen);
        QFETCH(int, page);
        TForm* form = test::screenNumbered(screen);
        if (page > 0)
            form->ctl<TPageControl>("PageControl1")->setCurrentIndex(page - 1);
        QVERIFY(test::showAndWait(form));
        QStringList cut;
        QList<QRect> blanks; // the labels without a caption, where the screen shows them
        for (const QWidget* control : form->client()->findChildren<QWidget*>())
            if (const auto* label = dynamic_cast<const TLabel*>(control);
                label && label->isVisibleTo(form) && label->Caption().isEmpty())
                blanks << QRect(label->mapTo(form, QPoint(0, 0)), label->size());
        for (QWidget* control : form->client()->findChildren<QWidget*>()) {
            const std::optional<QString> text = textOf(control);
            if (!text || text->trimmed().isEmpty() || !control->isVisibleTo(form))
                continue;
            const QImage roomy = withRoom(control);
            const int above = inkRows(roomy, Edge, Room);
            const int below = inkRows(roomy, Room + control->height(), roomy.height() - Edge);
            const QImage shown = form->grab(QRect(control->mapTo(form, QPoint(0, 0)), control->size()))
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            if (const int covered = coveredInk(control, shown, blanks); covered > 0)
                cut << QStringLiteral("%1 «%2»: %3 pixels of ink covered")
                           .arg(control->objectName(), text->left(30))
                           .arg(covered);
            if (above > 0 || below > 0)
                cut << QStringLiteral("%1 «%2»: %3 rows above, %4 below")
                           .arg(control->objectName(), text->left(30))
                           .arg(above)
                           .arg(below);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(InkTest)
#include "test_ink.moc"
