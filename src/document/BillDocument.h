// The bill as a document: its rows, on paper or in a PDF file, and on the clipboard.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

class QPagedPaintDevice;

namespace vk {

// A document that could not be made or written; the text says which and why.
class DocumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the bill shows, each figure as the screens show it.
struct BillDish {
    QString name;
    QString portions;
    QString budget;
};

struct BillCategory {
    QString name;
    QList<BillDish> dishes; // those whose budget is not zero
    QString sum;
};

struct BillDocument {
    QDateTime made;
    QList<BillCategory> categories;
    QString total = {}; // empty: no total that holds for the sums shown
    QString hallPath = {};
    QImage hall = {}; // null: no hall shown
};

inline const QString TotalNotCalculated = QStringLiteral("Итог не рассчитан");
inline const QString NoHall = QStringLiteral("Зал не выбран");

// The document's table: one list of cells a row. The title and date rows have fewer cells.
enum class RowKind { Title, Made, Heading, Category, Dish, Note, Total, Hall };
struct BillRow {
    RowKind kind;
    QStringList cells;
};
QList<BillRow> billRows(const BillDocument& bill);

// The table as tab-separated lines and as an HTML table, the two forms the clipboard holds.
QString billTsv(const BillDocument& bill);
QString billHtml(const BillDocument& bill);
void copyBill(const BillDocument& bill);

// Lays the document out on the device's pages: A4, the header on each page. Throws DocumentError
// when the device takes no painting.
void paintBill(const BillDocument& bill, QPagedPaintDevice& device);

// Writes the document as PDF to a file beside the path, then renames it to the path: the path holds
// the old file or the whole new one, never a part. Throws DocumentError naming the path and the reason.
void saveBillPdf(const BillDocument& bill, const QString& path);

} // namespace vk
