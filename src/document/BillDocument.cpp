// The bill as a document: its table of rows, painted on pages, written as PDF, put on the clipboard.
#include "document/BillDocument.h"

#include "widgets/Fonts.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace vk {

namespace {

// The columns of the dish rows, and where each begins across the page (a fraction of its width).
constexpr int Columns = 3;
// Column i runs from edge i to edge i + 1, which is why there is one edge more than columns: 56%,
// 16% and 28% of the width.
constexpr std::array<qreal, Columns + 1> ColumnEdges = {0.0, 0.56, 0.72, 1.0};
constexpr qreal CellPadding = 0.01; // of the page width, on each side of a cell's text
constexpr qreal HallShare = 0.5;    // the hall picture takes at most this much of a page's height

// The three kinds excluded here make up the header; paintBill cuts the row list at the first row
// for which this is true.
bool isBodyRow(RowKind kind) {
    return kind != RowKind::Title && kind != RowKind::Made && kind != RowKind::Heading;
}

bool isBold(RowKind kind) {
    return kind == RowKind::Heading || kind == RowKind::Category || kind == RowKind::Total;
}

QFont textFont(RowKind kind, const QPaintDevice& device) {
    QFont font(familyFor(kind == RowKind::Title ? "Tahoma" : "Arial"));
    font.setPointSizeF(kind == RowKind::Title ? 22 : 11);
    font.setBold(kind == RowKind::Title || isBold(kind));
    // Ties the font to the device, so that point sizes follow its resolution: 11 pt at 300 dpi is
    // about 46 units.
    return QFont(font, &device);
}

// Lays the rows out on pages; the title, the date and the column headings head each page.
class PageWriter {
  public:
    // The painter must already be active on the device and the page layout set, because the size
    // is read once here and the header is drawn at once. Device and painter are only referenced
    // and must outlive the writer.
    PageWriter(QPagedPaintDevice& device, QPainter& painter, QList<BillRow> header)
        : device_(device), painter_(painter), header_(std::move(header)), width_(device.width()),
          height_(device.height()) {
        writeHeader();
    }

    void write(const BillRow& row) {
        const qreal height = rowHeight(row);
        // The second condition holds back the page break directly under a header. Without it, a
        // row taller than the page would leave behind a page with nothing but the header.
        if (y_ + height > height_ && y_ > headerBottom_) {
            device_.newPage();
            writeHeader();
        }
        draw(row, height);
    }

    void picture(const QImage& image) {
        // Fits the picture into the page width and half the height, keeping its proportions; a
        // small picture is enlarged.
        QSizeF size = QSizeF(image.size()).scaled(width_, height_ * HallShare, Qt::KeepAspectRatio);
        if (y_ + size.height() > height_) {
            device_.newPage();
            writeHeader();
        }
        painter_.drawImage(QRectF(QPointF(0, y_), size), image);
        y_ += size.height();
    }

  private:
    // On a page 1000 units wide, column 0 with span 1 runs from 10 to 550, and with span 2 to 710.
    // The end column is clamped to the last edge.
    QRectF cell(int column, qreal top, qreal height, int span) const {
        const qreal pad = width_ * CellPadding;
        const qreal left = width_ * ColumnEdges.at(static_cast<size_t>(column)) + pad;
        const qreal right =
            width_ * ColumnEdges.at(static_cast<size_t>(std::min(column + span, Columns))) - pad;
        return {left, top, right - left, height};
    }

    // A row's cells: one spans the page, two are a label and the last column, three the columns.
    QList<QPair<int, int>> placesOf(const BillRow& row) const {
        // The list is indexed by cell number, so a row may have at most three cells.
        switch (row.cells.size()) {
        case 1:
            return {{0, Columns}};
        case 2:
            return {{0, Columns - 1}, {Columns - 1, 1}};
        default:
            return {{0, 1}, {1, 1}, {2, 1}};
        }
    }

    static int flagsOf(int column) {
        // A long figure breaks anywhere and is printed whole; names break between words.
        return Qt::TextWrapAnywhere | (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    }

    qreal rowHeight(const BillRow& row) const {
        painter_.setFont(textFont(row.kind, device_));
        qreal height = 0;
        const auto places = placesOf(row);
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            // Measures with the same font, width and flags that draw uses, so the wrapping agrees;
            // the page height only serves as room to measure in.
            const QRectF box = cell(places.at(i).first, 0, height_, places.at(i).second);
            height = std::max(
                height, painter_.boundingRect(box, flagsOf(places.at(i).first), row.cells.at(i)).height());
        }
        // The tallest cell sets the row, and the extra 35% separates it from the next: text 40
        // units high makes a row of 54.
        return height * 1.35;
    }

    void draw(const BillRow& row, qreal height) {
        painter_.setFont(textFont(row.kind, device_));
        const auto places = placesOf(row);
        for (qsizetype i = 0; i < row.cells.size(); ++i)
            painter_.drawText(cell(places.at(i).first, y_, height, places.at(i).second),
                              flagsOf(places.at(i).first), row.cells.at(i));
        y_ += height;
        // The rule lies in that extra space: in a row of 54 units it is drawn 8.1 above the
        // bottom, 5.9 below text 40 units high.
        if (row.kind == RowKind::Heading || row.kind == RowKind::Total)
            painter_.drawLine(QPointF(0, y_ - height * 0.15), QPointF(width_, y_ - height * 0.15));
    }

    void writeHeader() {
        y_ = 0;
        for (const BillRow& row : header_)
            draw(row, rowHeight(row));
        // Remembered so that write can tell a page that holds only the header from one with rows
        // on it.
        headerBottom_ = y_;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QList<BillRow> header_;
    qreal width_, height_;
    // Top of the next row in device units; draw and picture move it down, writeHeader sets it back
    // to zero.
    qreal y_ = 0;
    qreal headerBottom_ = 0;
};

QString reasonText(const QString& path, const QString& reason) {
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    return QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, reason);
}

} // namespace

// The title, date and heading rows must come first and together, since paintBill repeats
// everything before the first body row on each page.
QList<BillRow> billRows(const BillDocument& bill) {
    QList<BillRow> rows = {
        {RowKind::Title, {QStringLiteral("Вкуснелла")}},
        {RowKind::Made,
         {QStringLiteral("Составлен"), QLocale(QLocale::Russian).toString(bill.made, "dd.MM.yyyy HH:mm")}},
        {RowKind::Heading, {QStringLiteral("Блюдо"), QStringLiteral("Порций"), QStringLiteral("Бюджет")}},
    };
    bool anyDish = false;
    for (const BillCategory& category : bill.categories) {
        // The empty middle cell keeps the sum in the third column, under the budgets, in the
        // tab-separated form too.
        rows.append({RowKind::Category, {category.name, QString(), category.sum}});
        for (const BillDish& dish : category.dishes)
            rows.append({RowKind::Dish, {dish.name, dish.portions, dish.budget}});
        anyDish = anyDish || !category.dishes.isEmpty();
    }
    // The note appears only if no category has a dish; the category rows with their sums are
    // listed regardless.
    if (!anyDish)
        rows.append({RowKind::Note, {QStringLiteral("Ни одно блюдо не рассчитано: все бюджеты равны нулю")}});
    rows.append(
        {RowKind::Total,
         {QStringLiteral("Итого"), QString(), bill.total.isEmpty() ? TotalNotCalculated : bill.total}});
    // The path is shown only when there is a picture; a path with a null image reads as no hall.
    rows.append({RowKind::Hall, {QStringLiteral("Зал"), bill.hall.isNull() ? NoHall : bill.hallPath}});
    return rows;
}

QString billTsv(const BillDocument& bill) {
    QString text;
    for (const BillRow& row : billRows(bill)) {
        QStringList cells = row.cells;
        // A tab or line break inside a cell would shift the columns or split the row when pasted,
        // so each becomes a blank.
        for (QString& cell : cells)
            cell.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString billHtml(const BillDocument& bill) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const BillRow& row : billRows(bill)) {
        // Header, category and total rows become th cells; dishes, the note and the hall become
        // td.
        const QString tag =
            isBodyRow(row.kind) && !isBold(row.kind) ? QStringLiteral("td") : QStringLiteral("th");
        html += QStringLiteral("<tr>");
        const qsizetype last = row.cells.size() - 1;
        for (qsizetype i = 0; i <= last; ++i) {
            // The last cell takes up the remaining columns: a single cell spans 3, the second of
            // two spans 2, the third of three spans 1.
            const int span = i == last ? Columns - static_cast<int>(last) : 1;
            html += QStringLiteral("<%1%2>%3</%1>")
                        .arg(tag, span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString(),
                             row.cells.at(i).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    if (!bill.hall.isNull()) {
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        // Reduced or enlarged to fit 480 by 360, then embedded in the HTML itself, so that the
        // pasted table needs no image file.
        bill.hall.scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&jpeg, "JPG", 85);
        html += QStringLiteral("<tr><td colspan=\"%1\"><img src=\"data:image/jpeg;base64,%2\"></td></tr>\n")
                    .arg(Columns)
                    .arg(QString::fromLatin1(jpeg.data().toBase64()));
    }
    return html + QStringLiteral("</table></body></html>\n");
}

void copyBill(const BillDocument& bill) {
    auto* data = new QMimeData;
    data->setText(billTsv(bill));
    data->setHtml(billHtml(bill));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void paintBill(const BillDocument& bill, QPagedPaintDevice& device) {
    // Must come before the painter begins and before PageWriter reads the device size.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        throw DocumentError("Документ не удалось начать");
    QList<BillRow> rows = billRows(bill);
    const auto body =
        std::find_if(rows.begin(), rows.end(), [](const BillRow& row) { return isBodyRow(row.kind); });
    // The header rows are copied into the writer, which draws them again at the top of each page.
    PageWriter pages(device, painter, QList<BillRow>(rows.begin(), body));
    for (auto row = body; row != rows.end(); ++row)
        pages.write(*row);
    if (!bill.hall.isNull())
        pages.picture(bill.hall);
    // Ended explicitly, because the destructor could not report a failure to the caller.
    if (!painter.end())
        throw DocumentError("Документ не удалось закончить");
}

void saveBillPdf(const BillDocument& bill, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw DocumentError(reasonText(path, file.errorString()).toStdString());
    {
        // The inner block destroys the writer before commit, so nothing is still writing to the
        // file. If paintBill throws, commit is never reached and the file already at the path
        // stays as it was.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Счет"));
        writer.setCreator(QStringLiteral("Вкуснелла"));
        // Set before painting, as it decides the size that the layout works with: 174 mm between
        // the margins is about 2055 units.
        writer.setResolution(300);
        paintBill(bill, writer);
    }
    if (!file.commit())
        throw DocumentError(reasonText(path, file.errorString()).toStdString());
}

} // namespace vk
