#include "ui/Printing.h"

#include "ui/ProgramModules.h"
#include "ui/print/PrintModule.h"

namespace ui {

PrintOutcome printWithDialog(QWidget* parent, const QString& documentName, const PaintPages& paint) {
    static const auto print = reinterpret_cast<print::PrintWithDialog>(
        moduleFunction(print::kModuleFromProgram, print::kPrintWithDialog, "no printing"));
    return print ? print(parent, documentName, paint) : PrintOutcome::Failed;
}

} // namespace ui
