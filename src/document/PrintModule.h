// What the print module, opened at first use, offers the program: a preview of the document from
// which the desktop's print dialog prints it.
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace vk::print {

enum class Outcome : int { Cancelled, Printed, Failed };

// Paints the document on the device; false when the device takes no painting.
using PagePainter = std::function<bool(QPagedPaintDevice&)>;
// Returns the Outcome; on failure, names the printer that failed.
using PreviewAndPrint = int (*)(QWidget* parent, const PagePainter* paint, QString* failedPrinter);

// The module's file name without its suffix, and its one entry point.
inline constexpr const char* ModuleName = "vkusnella-print";
inline constexpr const char* EntryPoint = "vkPreviewAndPrint";

} // namespace vk::print
