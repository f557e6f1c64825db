// The print module: the preview of a document and the desktop's print dialog, the part of the
// program that needs Qt's print support. The program opens it the first time it prints.
#include "document/PrintModule.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT int vkPreviewAndPrint(QWidget* parent, const vk::print::PagePainter* paint,
                                               QString* failedPrinter);

// The preview paints the document on its own pages; printing from it (its print button opens the
// print dialog) paints it again on the printer, where a failure is what the printer gives back.
int vkPreviewAndPrint(QWidget* parent, const vk::print::PagePainter* paint, QString* failedPrinter) {
    using vk::print::Outcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Счет"));
    printer.setCreator(QStringLiteral("Вкуснелла"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    bool painted = true;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [paint, &painted](QPrinter* target) { painted = (*paint)(*target); });
    if (preview.exec() != QDialog::Accepted)
        return static_cast<int>(Outcome::Cancelled);
    if (!painted || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        *failedPrinter =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        return static_cast<int>(Outcome::Failed);
    }
    return static_cast<int>(Outcome::Printed);
}
