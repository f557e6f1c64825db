// What the screens show can be read: measured on the pixels the controls draw, with real fonts.
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "widgets/Style.h"

#include "core/DecimalSeparator.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace vk;

namespace {

// Shows a screen on one of its pages (from 1; 0 for a screen without pages).
TForm* openOn(int number, int page) {
    TForm* screen = test::screenNumbered(number);
    if (page > 0)
        screen->ctl<TPageControl>("PageControl1")->setCurrentIndex(page - 1);
    if (!test::showAndWait(screen))
        qFatal("screen %d is not shown", number);
    return screen;
}

// Types a text into an edit box as the user does: the old text selected and typed over. The box
// gives up the focus afterwards, so no blinking cursor stands in the pictures.
void typeInto(TEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    field->clearFocus();
    QCoreApplication::processEvents();
}

int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The ink of a text: the pixels of `area` that differ clearly from the background colour.
struct Ink {
    QRect bounds;
    int pixels = 0;
};

Ink inkIn(const QImage& image, const QRect& area, QColor background) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (difference(image.pixel(x, y), background.rgb()) > 96) {
                ink.bounds |= QRect(x, y, 1, 1);
                ++ink.pixels;
            }
    return ink;
}

// An edit box's own picture and the part of it inside its frame.
QImage pictureOf(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect insideFrame(const QWidget* field) {
    return field->rect().adjusted(3, 3, -3, -3);
}

QColor backgroundOf(const TEdit* field) {
    return field->palette().color(QPalette::Base);
}

// The separate spots of ink in an area: their bounding boxes, left to right as they are found.
QList<QRect> inkSpots(const QImage& image, const QRect& area, QColor background) {
    QList<QRect> spots;
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    const auto inked = [&](QPoint p) {
        return area.contains(p) && difference(image.pixel(p), background.rgb()) > 96;
    };
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (seen[qsizetype(y) * image.width() + x] || !inked(QPoint(x, y)))
                continue;
            QRect spot;
            QList<QPoint> open{QPoint(x, y)};
            seen[qsizetype(y) * image.width() + x] = true;
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                spot |= QRect(p, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = p + step;
                    if (inked(next) && !seen[qsizetype(next.y()) * image.width() + next.x()]) {
                        seen[qsizetype(next.y()) * image.width() + next.x()] = true;
                        open << next;
                    }
                }
            }
            spots << spot;
        }
    return spots;
}

// A plain edit box of the desktop in the same place, with the same font, colours and text, and the
// cursor at `cursor`: how the box looks without anything of ours drawn over it.
QImage plainBoxPicture(const TEdit* field, qsizetype cursor = 0, const std::optional<QString>& text = {}) {
    QLineEdit plain(field->parentWidget());
    plain.setGeometry(field->geometry());
    plain.setFont(field->font());
    plain.setPalette(field->palette());
    plain.setAlignment(field->alignment());
    plain.setText(text.value_or(field->Text()));
    plain.setCursorPosition(int(cursor));
    plain.show();
    return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The tooltip the box shows when the pointer rests in its middle; empty when it shows none.
QString toolTipOf(TEdit* field) {
    QToolTip::hideText();
    const QPoint middle = field->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, field->mapToGlobal(middle));
    QApplication::sendEvent(field, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Relative luminance and contrast ratio of two colours, as the usual accessibility measure.
double luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between a picture with a text and the same place without it: how clearly
// the text stands out from what lies under it. 1 when the text cannot be seen at all.
double textContrast(const QImage& withText, const QImage& withoutText) {
    double best = 1;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            best = std::max(best, contrast(withText.pixel(x, y), withoutText.pixel(x, y)));
    return best;
}

// The desktop palettes a user may run the program under. Each is given as the desktop gives it,
// a colour for each role.
QPalette paletteOf(QColor window, QColor base, QColor button, QColor text, QColor highlight) {
    QPalette palette(text, button, button.lighter(130), button.darker(130), button.darker(110), text,
                     text.lighter(150), base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

QPalette givenPaletteNamed(const QString& name);

// The palette the desktop gave the program at its start.
QPalette& startPalette() {
    static QPalette palette;
    return palette;
}
QPalette desktopPaletteNamed(const QString& name) {
    return everyRoleSet(givenPaletteNamed(name));
}
QPalette givenPaletteNamed(const QString& name) {
    if (name == "the desktop's")
        return startPalette();
    if (name == "Adwaita-dark")
        return paletteOf(QColor(0x353535), QColor(0x2d2d2d), QColor(0x353535), QColor(0xeeeeec),
                         QColor(0x15539e));
    if (name == "dark Fusion")
        return paletteOf(QColor(0x353535), QColor(0x2a2a2a), QColor(0x353535), Qt::white, QColor(0x2a82da));
    if (name == "high contrast")
        return paletteOf(Qt::black, Qt::black, Qt::black, Qt::white, QColor(0x00ffff));
    return lightDesktopPalette();
}

// What a screen (on one of its pages) draws of its layout, its pictures left out: they are the
// same on every palette, and the animated ones move.
QImage layoutPictureOf(int number, int page) {
    TForm* screen = openOn(number, page);
    QWidget* viewport = screen->scrollArea()->viewport();
    QList<TImage*> hidden;
    QList<QRect> left; // what the picture leaves out, painted over
    // The control kinds are no Qt classes of their own: a picture is told by its C++ type.
    for (QWidget* widget : viewport->findChildren<QWidget*>())
        if (auto* picture = dynamic_cast<TImage*>(widget); picture && picture->isVisible()) {
            if (picture->isAnimated())
                left << QRect(picture->mapTo(viewport, QPoint(0, 0)), picture->size());
            static_cast<QWidget*>(picture)->hide();
            hidden << picture;
        }
    for (const QScrollBar* bar : viewport->findChildren<QScrollBar*>())
        if (bar->isVisible())
            left << QRect(bar->mapTo(viewport, QPoint(0, 0)), bar->size());
    QImage drawn = pictureOf(viewport);
    for (TImage* picture : hidden)
        static_cast<QWidget*>(picture)->show();
    // Left out: the animated pictures, whose frames move on (the others are hidden, as they are
    // the same on every palette), and the scroll bars of the texts, which follow the desktop as
    // the screens' own do.
    QPainter painter(&drawn);
    for (const QRect& part : left)
        painter.fillRect(part, Qt::magenta);
    painter.end();
    static_cast<QWidget*>(screen)->hide();
    return drawn;
}

// Every screen, each dish page of the category screens: (screen, page).
QList<QPair<int, int>> everyScreenAndPage() {
    QList<QPair<int, int>> all;
    for (int number = 1; number <= 9; ++number) {
        const int pages = number >= 2 && number <= 5 ? 4 : 0;
        for (int page = pages > 0 ? 1 : 0; page <= pages; ++page)
            all.append({number, page});
    }
    return all;
}

} // namespace

class ReadableTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;
    QList<QImage> startPictures;

  private slots:
    void initTestCase() {
        startPalette() = QApplication::palette();
        // Run under a dark desktop theme, the suite makes sure the theme did take effect.
        if (qEnvironmentVariableIsSet("VK_DARK_DESKTOP")) {
            const QColor window = startPalette().color(QPalette::Window);
            QVERIFY2(window.lightnessF() < 0.3,
                     qPrintable("the desktop's palette is light: " + window.name()));
        }
        setDecimalSeparator(',');
        fx.emplace();
        // What the screens draw as the program starts on this desktop, before any test sets a
        // palette of its own (which would also drop the theme's palettes for kinds of widget).
        for (const auto& [number, page] : everyScreenAndPage())
            startPictures << layoutPictureOf(number, page);
    }
    void cleanupTestCase() { fx.reset(); }

    // In an edit box taller than its line, the text's line starts just inside the frame, and its
    // ink lies in the upper part of the box.
    void textFromTop_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::newRow("first courses 1, 30 px") << 2 << 1 << "Edit5";
        QTest::newRow("first courses 2, 24 px") << 2 << 2 << "Edit8";
        QTest::newRow("salads 1, 35 px") << 4 << 1 << "Edit1";
        QTest::newRow("salads 2, 28 px") << 4 << 2 << "Edit14";
        QTest::newRow("desserts 4, 34 px") << 5 << 4 << "Edit43";
        QTest::newRow("bill, 38 px") << 6 << 0 << "Edit5";
    }
    void textFromTop() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, field);
        auto* edit = openOn(screen, page)->ctl<TEdit>(field.toUtf8().constData());
        typeInto(edit, QStringLiteral("0"));
        const Ink ink = inkIn(pictureOf(edit), insideFrame(edit), backgroundOf(edit));
        QVERIFY(ink.pixels > 0);

        // Where the ink of "0" starts below the top of a line of this font.
        const QFontMetrics metrics(edit->font());
        QImage line(metrics.horizontalAdvance('0') + 4, metrics.height(), QImage::Format_RGB32);
        line.fill(Qt::white);
        {
            QPainter painter(&line);
            painter.setFont(edit->font());
            painter.setPen(Qt::black);
            painter.drawText(2, metrics.ascent(), QStringLiteral("0"));
        }
        const int glyphTop = inkIn(line, line.rect(), Qt::white).bounds.top();

        const int lineTop = ink.bounds.top() - glyphTop;
        QVERIFY2(lineTop >= 1 && lineTop <= 4,
                 qPrintable(QString("line starts %1 px below the top").arg(lineTop)));
        QVERIFY2(ink.bounds.top() < edit->height() - 1 - ink.bounds.bottom(),
                 qPrintable(QString("ink from %1 to %2 of %3 px")
                                .arg(ink.bounds.top())
                                .arg(ink.bounds.bottom())
                                .arg(edit->height())));
    }

    // Where the layout lets a box cover the lower part of the one above it, «2,5» typed into the
    // upper box is drawn whole, the tail of its comma too, in the strip the lower box leaves free.
    void overlappedTextWhole_data() { overlappingBoxes(true); }
    void overlappedTextWhole() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        TEdit* top = nullptr;
        int strip = 0;
        openOverlap(screen, page, upper, lower, top, strip);
        QVERIFY(strip > 0 && strip < top->height()); // the boxes do overlap
        typeInto(top, QStringLiteral("2,5"));
        // The upper box alone, uncovered, and the page as it is seen, cut to the same rectangle.
        const Ink alone = inkIn(pictureOf(top), insideFrame(top), backgroundOf(top));
        const Ink seen = inkIn(asSeen(top), visibleStrip(top, strip), backgroundOf(top));
        QVERIFY(alone.pixels > 0);
        QVERIFY2(alone.bounds.bottom() < strip,
                 qPrintable(QString("ink down to %1, strip of %2 px").arg(alone.bounds.bottom()).arg(strip)));
        QCOMPARE(seen.pixels, alone.pixels);
        QCOMPARE(seen.bounds, alone.bounds);
    }

    // On every overlapping pair, what the upper box shows of «2,5» differs from «2.5»: where the
    // font's comma reaches a row or two below the strip, its head and the start of its tail still
    // stand in the strip.
    void overlappedCommaNotPoint_data() { overlappingBoxes(false); }
    void overlappedCommaNotPoint() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        TEdit* top = nullptr;
        int strip = 0;
        openOverlap(screen, page, upper, lower, top, strip);
        QVERIFY(strip > 0 && strip < top->height()); // the boxes do overlap
        const QRect visible = visibleStrip(top, strip);
        typeInto(top, QStringLiteral("2,5"));
        const QImage comma = asSeen(top).copy(visible);
        typeInto(top, QStringLiteral("2.5"));
        const QImage point = asSeen(top).copy(visible);
        typeInto(top, QStringLiteral("0"));
        QVERIFY(comma != point);
        // The tail makes the comma's ink larger than the point's.
        const Ink commaInk = inkIn(comma, comma.rect(), backgroundOf(top));
        const Ink pointInk = inkIn(point, point.rect(), backgroundOf(top));
        QVERIFY2(commaInk.bounds.bottom() > pointInk.bounds.bottom(),
                 qPrintable(QString("comma down to %1, point down to %2")
                                .arg(commaInk.bounds.bottom())
                                .arg(pointInk.bounds.bottom())));
    }

    // A result wider than its field is shown from its first character, as the same text typed by
    // hand looks once the cursor goes back to its start.
    void wideResultFromFirstCharacter_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("salads 1, budget") << 4 << "Edit7"
                                          << "209,27684728125";
        QTest::newRow("desserts 3, budget") << 5 << "Edit35"
                                            << "469,66138339";
        QTest::newRow("bill, first courses") << 6 << "Edit1"
                                             << "165028,409372029";
        QTest::newRow("bill, total") << 6 << "Edit5"
                                     << "165707,3476027";
    }
    void wideResultFromFirstCharacter() {
        QFETCH(int, screen);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        calculateWideResults();
        TForm* form = test::screenNumbered(screen);
        QVERIFY(test::showAndWait(form));
        auto* edit = form->ctl<TEdit>(field.toUtf8().constData());
        QCOMPARE(edit->Text(), expected);
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(expected) > insideFrame(edit).width());
        const QImage written = pictureOf(edit);

        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, expected);
        const QImage typedEnd = pictureOf(edit);
        QTest::keyClick(edit, Qt::Key_Home);
        edit->clearFocus();
        QCoreApplication::processEvents();
        const QImage typedStart = pictureOf(edit);
        QCOMPARE(edit->Text(), expected);
        QVERIFY(typedEnd != typedStart); // typing follows the cursor to the end
        QCOMPARE(written, typedStart);
    }

    // A text that fits its box looks as in a plain edit box of the desktop and has no tooltip.
    void fittingTextAsDrawnByTheDesktop_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("bill, first courses") << 6 << 0 << "Edit1"
                                             << "12,5";
        QTest::newRow("bill, total, all but full") << 6 << 0 << "Edit5"
                                                   << "3086419,2";
        QTest::newRow("first courses 1, budget") << 2 << 1 << "Edit7"
                                                 << "4,28";
        QTest::newRow("salads 1, a price") << 4 << 1 << "Edit1"
                                           << "2,5";
        QTest::newRow("desserts 4, an empty price") << 5 << 4 << "Edit36"
                                                    << "";
    }
    void fittingTextAsDrawnByTheDesktop() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* edit = openOn(screen, page)->ctl<TEdit>(field.toUtf8().constData());
        const QString before = edit->Text();
        edit->setText(text);
        edit->clearFocus(); // the plain box has none either
        QCoreApplication::processEvents();
        const QImage picture = pictureOf(edit);
        const QImage plain = plainBoxPicture(edit);
        const QString tip = toolTipOf(edit);
        edit->setText(before);
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(text) < insideFrame(edit).width());
        if (picture != plain) {
            picture.save("/tmp/dw-shots/p1.png");
            plain.save("/tmp/dw-shots/p2.png");
        }
        QCOMPARE(picture, plain);
        QCOMPARE(tip, QString());
    }

    // A text wider than its box ends in an ellipsis mark at the edge it goes on past, three dots
    // beside whole characters: at the right edge as the program writes it, at the left edge as
    // the user leaves it after typing. Its tooltip gives it whole; the text itself stays whole for
    // copying and for screen readers.
    void textGoingOnEndsInAMark_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::newRow("bill, total") << 6 << 0 << "Edit5"
                                     << "30864197,25" << false;
        QTest::newRow("bill, first courses") << 6 << 0 << "Edit1"
                                             << "165028,409372029" << false;
        QTest::newRow("salads 1, budget") << 4 << 1 << "Edit7"
                                          << "209,27684728125" << false;
        QTest::newRow("desserts 3, budget") << 5 << 3 << "Edit35"
                                            << "469,66138339" << false;
        QTest::newRow("bill, first courses, typed") << 6 << 0 << "Edit1"
                                                    << "30864197,25" << true;
        QTest::newRow("first courses 1, a price, typed") << 2 << 1 << "Edit1"
                                                         << "1234567,891011" << true;
    }
    void textGoingOnEndsInAMark() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        auto* edit = openOn(screen, page)->ctl<TEdit>(field.toUtf8().constData());
        const QString before = edit->Text();
        if (typed) {
            typeInto(edit, text);
        } else {
            edit->setText(text);
            edit->clearFocus(); // the plain box has none either
            QCoreApplication::processEvents();
        }
        const QImage picture = pictureOf(edit);
        const QImage plain = plainBoxPicture(edit, typed ? text.size() : 0);
        const QString tip = toolTipOf(edit);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(edit);
        const QString read = spoken ? spoken->text(QAccessible::Value) : QString();
        const QString held = edit->Text();
        edit->selectAll();
        edit->copy();
        const QString copied = QGuiApplication::clipboard()->text();
        edit->setText(before);

        QCOMPARE(held, text);
        QCOMPARE(copied, text);
        QCOMPARE(read, text);
        QCOMPARE(tip, text);
        // Beside the mark the box is the plain box; between the mark and the edge, the mark alone.
        const auto column = [](const QImage& image, int x) { return image.copy(x, 0, 1, image.height()); };
        const QRect inside = insideFrame(edit);
        QRect markArea = inside;
        if (typed) {
            int markRight = picture.width() - 1;
            while (markRight >= 0 && column(picture, markRight) == column(plain, markRight))
                --markRight;
            QVERIFY2(markRight > inside.left() && markRight < inside.left() + inside.width() / 2,
                     qPrintable(QString("the picture differs up to column %1").arg(markRight)));
            markArea.setRight(markRight);
        } else {
            int markLeft = 0;
            while (markLeft < picture.width() && column(picture, markLeft) == column(plain, markLeft))
                ++markLeft;
            QVERIFY2(markLeft > inside.left() + inside.width() / 2 && markLeft < inside.right(),
                     qPrintable(QString("the picture differs from column %1 on").arg(markLeft)));
            markArea.setLeft(markLeft);
        }
        const QList<QRect> dots = inkSpots(picture, markArea, backgroundOf(edit));
        QCOMPARE(dots.size(), 3);
        const QList<QRect> spots = inkSpots(picture, inside, backgroundOf(edit));
        for (const QRect& dot : dots) {
            QVERIFY(dot.width() >= 2 && dot.width() <= dots[0].width() + 1);
            QVERIFY(std::abs(dot.bottom() - dots[0].bottom()) <= 1);
            QVERIFY(dot.height() * 3 < inkIn(picture, inside, backgroundOf(edit)).bounds.height());
        }
        // The dots sit on the line of the digit at the other end of the box.
        const QRect digit = typed ? spots.value(spots.size() - 1) : spots.value(0);
        QVERIFY2(
            std::abs(dots[0].bottom() - digit.bottom()) <= 1,
            qPrintable(
                QString("dots down to %1, the digit down to %2").arg(dots[0].bottom()).arg(digit.bottom())));
    }

    // A number with an exponent that goes on past its box keeps its exponent in sight: the box
    // shows the number's first digits, the mark, then the whole exponent, as a plain box would show
    // that shortened text; tooltip, copy and screen reader keep the number whole.
    void exponentStaysInSight_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("first courses 1, budget, E23") << 2 << 1 << "Edit7"
                                                      << "7,40740734074074E23";
        QTest::newRow("salads 1, budget, E300") << 4 << 1 << "Edit7"
                                                << "1,23456789012346E300";
        QTest::newRow("desserts 3, budget, negative E-6") << 5 << 3 << "Edit35"
                                                          << "-9,87654321098765E-6";
        QTest::newRow("bill, first courses, E-300") << 6 << 0 << "Edit1"
                                                    << "4,44444444444444E-300";
        QTest::newRow("bill, salads, negative E15") << 6 << 0 << "Edit3"
                                                    << "-1,23456789012346E15";
        QTest::newRow("bill, total, short digits E20") << 6 << 0 << "Edit5"
                                                       << "-123456,5E20";
    }
    void exponentStaysInSight() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* edit = openOn(screen, page)->ctl<TEdit>(field.toUtf8().constData());
        const QString before = edit->Text();
        edit->setText(text);
        edit->clearFocus();
        QCoreApplication::processEvents();
        const QImage picture = pictureOf(edit);
        const QString tip = toolTipOf(edit);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(edit);
        const QString read = spoken ? spoken->text(QAccessible::Value) : QString();
        edit->selectAll();
        edit->copy();
        const QString copied = QGuiApplication::clipboard()->text();
        const qsizetype exponent = text.indexOf('E');
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(text) > insideFrame(edit).width());
        // The same glyphs in the same places, give or take the pixel that drawing them in pieces
        // at fractional positions may move them by.
        const auto sameSpots = [&](const QImage& other) {
            const QList<QRect> ours = inkSpots(picture, insideFrame(edit), backgroundOf(edit));
            const QList<QRect> theirs = inkSpots(other, insideFrame(edit), backgroundOf(edit));
            if (ours.size() != theirs.size())
                return false;
            for (qsizetype i = 0; i < ours.size(); ++i)
                for (const int d : {ours[i].left() - theirs[i].left(), ours[i].right() - theirs[i].right(),
                                    ours[i].top() - theirs[i].top(), ours[i].bottom() - theirs[i].bottom()})
                    if (std::abs(d) > 1)
                        return false;
            return true;
        };
        std::optional<qsizetype> shownDigits;
        for (qsizetype digits = exponent; digits >= 1 && !shownDigits; --digits)
            if (sameSpots(plainBoxPicture(edit, 0, text.left(digits) + QChar(0x2026) + text.mid(exponent))))
                shownDigits = digits;
        edit->setText(before);

        QVERIFY2(shownDigits, qPrintable(text + " is not shown as its first digits, the mark, its exponent"));
        QVERIFY(*shownDigits >= 2);
        QCOMPARE(copied, text);
        QCOMPARE(read, text);
        QCOMPARE(tip, text);
    }

    // On the bill after a calculation, the sums, the total and the "Ok" caption stand out clearly
    // from what lies under them; so do the two dish page buttons whose caption was the colour of
    // their face.
    void contrastWithBackground_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("bill, first courses") << 6 << 0 << "Edit1";
        QTest::newRow("bill, second courses") << 6 << 0 << "Edit2";
        QTest::newRow("bill, salads") << 6 << 0 << "Edit3";
        QTest::newRow("bill, desserts") << 6 << 0 << "Edit4";
        QTest::newRow("bill, total") << 6 << 0 << "Edit5";
        QTest::newRow("bill, Ok") << 6 << 0 << "Button1";
        QTest::newRow("second courses 1, Приготовление") << 3 << 1 << "Button8";
        QTest::newRow("salads 4, << Меню") << 4 << 4 << "Button5";
    }
    void contrastWithBackground() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, control);
        calculateWideResults();
        QWidget* widget = openOn(screen, page)->find(control.toUtf8().constData());
        auto* edit = dynamic_cast<TEdit*>(widget);
        auto* button = dynamic_cast<QAbstractButton*>(widget);
        QVERIFY(edit || button);
        const QString text = edit ? edit->Text() : button->text();
        QVERIFY(!text.isEmpty());

        const QImage withText = pictureOf(widget);
        edit ? edit->setText(QString()) : button->setText(QString());
        const QImage withoutText = pictureOf(widget);
        edit ? edit->setText(text) : button->setText(text);
        const double ratio = textContrast(withText, withoutText);
        QVERIFY2(ratio >= 7, qPrintable(QString("contrast %1 : 1").arg(ratio)));
    }

    // The arrows of a scroll bar stand out from the face of their buttons, whatever the colour of
    // the text it scrolls: on every memo with white or yellow text and on the scrolling screens.
    void scrollBarArrowsStandOut_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("memo"); // empty: the screen's own scroll bar
        QTest::addColumn<bool>("vertical");
        QTest::newRow("first courses 2, white on red") << 2 << 2 << "Memo1" << true;
        QTest::newRow("first courses 4, white on brown") << 2 << 4 << "Memo4" << true;
        QTest::newRow("first courses 4, white on brown, sideways") << 2 << 4 << "Memo4" << false;
        QTest::newRow("second courses 1, white on orange") << 3 << 1 << "Memo1" << true;
        QTest::newRow("second courses 4, white on brown") << 3 << 4 << "Memo4" << true;
        QTest::newRow("salads 1, white on olive") << 4 << 1 << "Memo1" << true;
        QTest::newRow("salads 4, yellow on green") << 4 << 4 << "Memo4" << true;
        QTest::newRow("desserts 2, white on brown") << 5 << 2 << "Memo2" << true;
        QTest::newRow("desserts 1, black on yellow") << 5 << 1 << "Memo1" << true;
        QTest::newRow("first courses, the screen sideways") << 2 << 1 << "" << false;
        QTest::newRow("author, the screen") << 7 << 0 << "" << true;
    }
    void scrollBarArrowsStandOut() {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(QString, memo);
        QFETCH(bool, vertical);
        TForm* form = openOn(screen, page);
        QAbstractScrollArea* area = form->scrollArea();
        bool shownHere = false;
        if (!memo.isEmpty()) {
            auto* text = form->ctl<TMemo>(memo.toUtf8().constData());
            shownHere = text->isHidden();
            text->show(); // as its page's "Приготовление" shows it
            area = text;
        }
        QScrollBar* bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
        QVERIFY(bar->isVisible());
        const QImage picture = pictureOf(bar);
        if (shownHere)
            area->hide();
        // The arrow buttons are squares at the two ends of the bar, inside a border of their own.
        const int side = vertical ? picture.width() : picture.height();
        const QPoint end = vertical ? QPoint(0, picture.height() - side) : QPoint(picture.width() - side, 0);
        for (const QRect button : {QRect(0, 0, side, side), QRect(end, QSize(side, side))}) {
            const QRect inside = button.adjusted(3, 3, -3, -3);
            const QRgb face = picture.pixel(inside.topLeft());
            int ink = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    ink += contrast(picture.pixel(x, y), face) >= 3 ? 1 : 0;
            QVERIFY2(ink >= 4, qPrintable(QString("%1 pixels of the arrow at %2, %3 stand out")
                                              .arg(ink)
                                              .arg(button.x())
                                              .arg(button.y())));
        }
    }

    // Under a dark or high-contrast desktop palette, the surfaces under the layouts' fixed text
    // colours keep the light colours the layouts were drawn against: every screen and dish page
    // draws as under the light palette, so its texts keep their contrast.
    void surfacesKeepTheirLightColours_data() {
        QTest::addColumn<QString>("palette");
        for (const char* name : {"Adwaita-dark", "dark Fusion", "high contrast", "the desktop's"})
            QTest::newRow(name) << name;
    }
    void surfacesKeepTheirLightColours() {
        QFETCH(QString, palette);
        const QPalette before = QApplication::palette();
        QList<QImage> light;
        QApplication::setPalette(desktopPaletteNamed("light"));
        fx->restart({});
        for (const auto& [number, page] : everyScreenAndPage())
            light << layoutPictureOf(number, page);
        const bool asStarted = palette == "the desktop's";
        if (!asStarted) {
            QApplication::setPalette(desktopPaletteNamed(palette));
            fx->restart({});
        }
        QStringList changed;
        const auto all = everyScreenAndPage();
        for (qsizetype k = 0; k < all.size(); ++k) {
            const QImage now = asStarted ? startPictures[k] : layoutPictureOf(all[k].first, all[k].second);
            int differ = 0;
            QRect where;
            for (int y = 0; y < std::min(now.height(), light[k].height()); ++y)
                for (int x = 0; x < std::min(now.width(), light[k].width()); ++x)
                    if (now.pixel(x, y) != light[k].pixel(x, y)) {
                        ++differ;
                        where |= QRect(x, y, 1, 1);
                    }
            if (differ > 0 || now.size() != light[k].size())
                changed << QString("screen %1 page %2: %3 pixels within %4x%5+%6+%7")
                               .arg(all[k].first)
                               .arg(all[k].second)
                               .arg(differ)
                               .arg(where.width())
                               .arg(where.height())
                               .arg(where.x())
                               .arg(where.y());
        }
        QApplication::setPalette(before);
        fx->restart({});
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
    }

    // The light palette the screens are compared against is the one Qt gives a desktop that names
    // none, as the offscreen platform is.
    void lightPaletteIsQtsOwn() {
        if (qEnvironmentVariableIsSet("VK_DARK_DESKTOP"))
            QSKIP("the desktop names a theme of its own");
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                if (r != QPalette::NoRole)
                    QCOMPARE(lightDesktopPalette().color(g, r), startPalette().color(g, r));
            }
    }

    // A scroll bar's thumb stands at 3:1 or more against its track, under every desktop palette.
    void scrollBarThumbStandsOut_data() {
        QTest::addColumn<QString>("palette");
        for (const char* name : {"light", "Adwaita-dark", "dark Fusion", "high contrast", "the desktop's"})
            QTest::newRow(name) << name;
    }
    void scrollBarThumbStandsOut() {
        QFETCH(QString, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(desktopPaletteNamed(palette));
        fx->restart({});
        double worst = 21;
        // The first courses scroll sideways, the author screen down.
        for (QScrollBar* bar : {openOn(2, 1)->scrollArea()->horizontalScrollBar(),
                                openOn(7, 0)->scrollArea()->verticalScrollBar()}) {
            QVERIFY(bar->isVisible());
            const QImage picture = pictureOf(bar);
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            const QRect thumb =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            const QRect groove =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
            // The track beyond the thumb, wherever there is more of it.
            const QPoint trackAt =
                bar->orientation() == Qt::Vertical
                    ? QPoint(groove.center().x(), thumb.bottom() + (groove.bottom() - thumb.bottom()) / 2)
                    : QPoint(thumb.right() + (groove.right() - thumb.right()) / 2, groove.center().y());
            worst = std::min(worst, contrast(picture.pixel(thumb.center()), picture.pixel(trackAt)));
        }
        QApplication::setPalette(before);
        fx->restart({});
        QVERIFY2(worst >= 3, qPrintable(QString("thumb against track %1 : 1").arg(worst)));
    }

  private:
    // The pairs of overlapping price fields; `whole` keeps only the pairs whose strip holds the
    // whole of «2,5».
    static void overlappingBoxes(bool whole) {
        struct Pair {
            const char* name;
            int screen, page;
            const char* upper;
            const char* lower;
            bool whole; // false: the last row or rows of the comma's tail lie under the next box
        };
        static constexpr Pair Pairs[] = {
            {"first courses 1", 2, 1, "Edit1", "Edit2", true},
            {"first courses 4", 2, 4, "Edit22", "Edit23", true},
            {"desserts 3", 5, 3, "Edit25", "Edit26", true},
            {"second courses 2", 3, 2, "Edit6", "Edit7", false},
            {"second courses 4", 3, 4, "Edit21", "Edit22", false},
            {"desserts 4", 5, 4, "Edit36", "Edit37", false},
        };
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        for (const Pair& pair : Pairs)
            if (pair.whole || !whole)
                QTest::newRow(pair.name)
                    << pair.screen << pair.page << QString(pair.upper) << QString(pair.lower);
    }

    static void openOverlap(int screen, int page, const QString& upper, const QString& lower, TEdit*& top,
                            int& strip) {
        const TForm* form = openOn(screen, page);
        top = form->ctl<TEdit>(upper.toUtf8().constData());
        const auto* bottom = form->ctl<TEdit>(lower.toUtf8().constData());
        strip = bottom->y() - top->y();
    }

    // A box as the page shows it, with whatever covers it, in the box's own coordinates.
    static QImage asSeen(const TEdit* field) {
        return pictureOf(field->parentWidget()).copy(field->geometry());
    }

    // The part inside the frame that the next box leaves uncovered.
    static QRect visibleStrip(const TEdit* field, int strip) {
        return insideFrame(field).intersected(QRect(0, 0, field->width(), strip));
    }

    // Types the texts into a page's price and portions fields and presses its calculate button.
    static void calculateDish(const TForm* screen, int page, const vk::DishPage& dish,
                              const QStringList& texts) {
        const std::vector<const char*> read = vk::fieldsInReadOrder(dish.formula);
        QStringList fields(read.begin(), read.end());
        fields << dish.formula.portions;
        test::calculateOn(screen, page,
                          {.fields = fields, .calculate = dish.calculate, .budget = dish.formula.budget},
                          texts);
    }

    // Salads page 1 and desserts page 3 calculate budgets wider than their fields, the first
    // courses' page 1 budget is typed by hand, and the bill sums and totals them.
    void calculateWideResults() {
        test::Recorder& recorder = fx->recorder();
        recorder.clear();
        Form6->Hide();
        test::type(Form2, {"Edit7"}, {"165028,409372029"});
        calculateDish(Form4, 1, TForm4::Pages[0], {"12,3", "45,6", "7,89", "10", "3,14159", "7"});
        calculateDish(Form5, 3, TForm5::Pages[2],
                      {"1234,567", "67,8", "9,1", "11,11", "2,5", "33", "4,75", "18", "6,02", "9,37"});
        QVERIFY(test::showAndWait(Form6));
        test::click(Form6->BitBtn2);
        QCOMPARE(recorder.errors(), QStringList());
    }
};

VK_TEST_MAIN(ReadableTest)
#include "test_readable.moc"
