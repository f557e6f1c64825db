// The print module: the preview of a document and the desktop's print dialog, the part of the
// program that needs Qt's print support. The program opens it the first time it prints.
#include "document/PrintModule.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT vk::print::Result vkPreviewAndPrint(QWidget* parent,
                                                             const vk::print::PagePainter& paint);

// The preview paints the document on its own pages; printing from it (its print button opens the
// print dialog) paints it again on the printer, where a failure is what the printer gives back.
vk::print::Result vkPreviewAndPrint(QWidget* parent, const vk::print::PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Счет"));
    printer.setCreator(QStringLiteral("Вкуснелла"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    bool painted = true;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint, &painted](QPrinter* target) { painted = paint(*target); });
    if (preview.exec() != QDialog::Accepted)
        return {};
    if (!painted || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        const QString name =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        return {vk::print::Outcome::Failed, name};
    }
    return {vk::print::Outcome::Printed, {}};
}
