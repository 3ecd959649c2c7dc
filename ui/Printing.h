#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace ui {

// Paints the pages of a print job onto the printer's device; false when it could not.
using PaintPages = std::function<bool(QPagedPaintDevice&)>;

enum class PrintOutcome { Printed, Cancelled, Failed };

// The printer dialog of Qt Print Support over parent, and the pages printed on the printer the
// user chose. It is Failed where the printing module cannot be loaded (said on standard error).
PrintOutcome printWithDialog(QWidget* parent, const QString& documentName, const PaintPages& paint);

} // namespace ui
