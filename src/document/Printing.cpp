// Printing the bill: the print module is opened at first use, so that Qt's print support (and the
// libraries it brings) costs the program's start nothing.
#include "document/Printing.h"

#include "document/PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPagedPaintDevice>

namespace vk {

namespace {

QLibrary& module() {
    static QLibrary library;
    return library;
}

print::PreviewAndPrint openModule() {
    QLibrary& library = module();
    if (!library.isLoaded()) {
        // Beside the program in the build folder; in the library folder where it is installed.
        const QDir programDir(QCoreApplication::applicationDirPath());
        QString reasons;
        for (const QString& folder :
             {programDir.path(), programDir.filePath(QStringLiteral(VK_PRINT_MODULE_DIR))}) {
            library.setFileName(QDir(folder).filePath(QString::fromUtf8(print::ModuleName)));
            if (library.load())
                break;
            reasons += QLatin1Char('\n') + library.errorString();
        }
        if (!library.isLoaded())
            throw DocumentError(
                QStringLiteral("Печать недоступна: модуль печати не открылся.%1").arg(reasons).toStdString());
    }
    auto entry = reinterpret_cast<print::PreviewAndPrint>(library.resolve(print::EntryPoint));
    if (!entry)
        throw DocumentError(QStringLiteral("Печать недоступна: %1").arg(library.errorString()).toStdString());
    return entry;
}

} // namespace

void printBill(const BillDocument& bill, QWidget* parent) {
    const print::PreviewAndPrint previewAndPrint = openModule();
    const print::PagePainter paint = [&bill](QPagedPaintDevice& device) {
        try {
            paintBill(bill, device);
            return true;
        } catch (const DocumentError&) {
            return false;
        }
    };
    QString failedPrinter;
    if (previewAndPrint(parent, &paint, &failedPrinter) == static_cast<int>(print::Outcome::Failed))
        throw DocumentError(QStringLiteral("Печать не удалась: принтер «%1» не принял документ")
                                .arg(failedPrinter)
                                .toStdString());
}

bool printModuleOpened() {
    return module().isLoaded();
}

} // namespace vk
