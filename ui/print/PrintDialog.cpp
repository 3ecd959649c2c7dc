#include "ui/print/PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT ui::PrintOutcome norrelPrintWithDialog(QWidget* parent, const QString& documentName,
                                                                const ui::PaintPages& paint) {
    static_assert(std::is_same_v<decltype(&norrelPrintWithDialog), ui::print::PrintWithDialog>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    if (dialog.exec() != QDialog::Accepted)
        return ui::PrintOutcome::Cancelled;
    return paint(printer) ? ui::PrintOutcome::Printed : ui::PrintOutcome::Failed;
}
