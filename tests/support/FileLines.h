#pragma once

#include "core/Cp932.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace testing_support {

// The CR LF lines of a Shift-JIS file as text; empty when it cannot be read.
inline QStringList linesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = core::cp932::decode(f.readAll());
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace testing_support
