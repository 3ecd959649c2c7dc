#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

// What a poppler tool (pdftotext, pdfinfo, pdffonts, pdftoppm) prints for the arguments; the
// test fails where the tool is missing or refuses the file.
inline QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString() << " did not run (poppler-utils)";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as pdftotext reads it, in reading order.
inline QString pdfText(const QString& pdf) {
    return popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

} // namespace testing_support
