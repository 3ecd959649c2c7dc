#pragma once

#include "ui/Printing.h"

// The printer dialog comes with Qt Print Support, in a module of its own (ui/ProgramModules.h).
namespace ui::print {

// The module's file from the program's folder, and its one function.
inline constexpr char kModuleFromProgram[] = NORREL_PRINT_MODULE_FROM_PROGRAM;
using PrintWithDialog = PrintOutcome (*)(QWidget* parent, const QString& documentName,
                                         const PaintPages& paint);
inline constexpr char kPrintWithDialog[] = "norrelPrintWithDialog";

} // namespace ui::print
