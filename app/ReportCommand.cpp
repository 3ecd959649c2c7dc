#include "app/ReportCommand.h"

#include "app/StandardOutput.h"

#include "core/ClassReport.h"
#include "core/ClassReportFormats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace app {

namespace {

const QString kUsage = QStringLiteral("usage: norrel report [--json|--csv] DIR\n");

enum class Format { Text, Json, Csv };

} // namespace

int runReport(const QStringList& args, QTextStream& out, QTextStream& err) {
    Format format = Format::Text;
    bool badOption = false;
    QStringList paths;
    for (const QString& a : args) {
        if ((a == u"--json" || a == u"--csv") && format == Format::Text)
            format = a == u"--json" ? Format::Json : Format::Csv;
        else if (a.startsWith(u'-'))
            badOption = true; // an unknown option, or a second format
        else
            paths << a;
    }
    if (badOption || paths.size() != 1) {
        err << kUsage;
        return 2;
    }
    if (!QFileInfo(paths[0]).isDir()) {
        err << "norrel report: " << paths[0] << ": not a directory\n";
        return 1;
    }
    const core::ClassReport report = core::buildClassReport(paths[0]);
    switch (format) {
    case Format::Text:
        out << core::classReportText(report);
        break;
    case Format::Json:
        out << QString::fromUtf8(core::classReportJson(report));
        break;
    case Format::Csv:
        out << QString::fromUtf8(core::classReportCsv(report));
        break;
    }
    out.flush();
    return 0;
}

int runReportCommand(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return finishStandardOutput(out, runReport(QCoreApplication::arguments().mid(2), out, err), "report");
}

} // namespace app
