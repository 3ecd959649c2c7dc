#include "ui/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

namespace ui {

void (*moduleFunction(const char* moduleFromProgram, const char* symbol, const char* what))() {
    QLibrary module(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                    QLatin1String(moduleFromProgram)));
    const QFunctionPointer found = module.resolve(symbol);
    if (!found)
        std::fprintf(stderr, "norrel: %s: %s\n", what, qPrintable(module.errorString()));
    return found;
}

} // namespace ui
