// Printing the bill: through the print module, opened the first time the bill is printed.
#pragma once

#include "document/BillDocument.h"

class QWidget;

namespace vk {

// The preview of the document, from which the desktop's print dialog prints it. Cancelling either
// changes nothing. Throws DocumentError when the print module cannot be opened or the printer
// takes no document.
void printBill(const BillDocument& bill, QWidget* parent);

// Whether the print module, and with it Qt's print support, has been opened in this run.
bool printModuleOpened();

} // namespace vk
