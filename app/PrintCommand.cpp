#include "app/PrintCommand.h"

#include "app/CommandLine.h"
#include "app/CommandSetReading.h"
#include "app/StandardOutput.h"

#include "core/RecordFile.h"
#include "core/Worksheet.h"
#include "ui/Fonts.h"
#include "ui/WorksheetPainter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextStream>

namespace app {

namespace {

struct PrintOptions {
    bool answers = false;
    bool force = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QStringList paths;
};

std::optional<PrintOptions> parsePrint(const QStringList& args) {
    PrintOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--answers") {
            o.answers = true;
        } else if (a == u"--force") {
            o.force = true;
        } else if (a == u"--paper" && i + 1 < args.size()) {
            const QString paper = args[++i].toLower();
            if (paper == u"a4")
                o.paper = QPageSize::A4;
            else if (paper == u"letter")
                o.paper = QPageSize::Letter;
            else
                return std::nullopt;
        } else if (a.startsWith(u'-')) {
            return std::nullopt;
        } else {
            o.paths << a;
        }
    }
    if (o.paths.size() != 2)
        return std::nullopt;
    return o;
}

} // namespace

int runPrint(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese) {
    const std::optional<PrintOptions> o = parsePrint(args);
    if (!o) {
        err << (japanese
                    ? "使い方: norrel print [--answers] [--paper a4|letter] [--force] 問題集.mon 出力.pdf\n"
                    : "usage: norrel print [--answers] [--paper a4|letter] [--force] SET.mon OUT.pdf\n");
        return 2;
    }
    const QString& target = o->paths[1];
    if (QFileInfo::exists(target) && !o->force) {
        err << "norrel print: " << target
            << (japanese ? " はすでにあります。置き換えるには --force を付けてください\n"
                         : " exists; --force replaces it\n");
        return 1;
    }
    const CommandSet read = readSetForCommand(o->paths[0]);
    if (!read.problems.isEmpty()) {
        for (const QString& problem : read.problems)
            err << "norrel print: " << problem << '\n';
        return 1;
    }
    const core::Worksheet sheet = core::MakeWorksheet(read.d.set);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(o->paper));
        writer.setResolution(300);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Norrel"));
        if (!ui::paintWorksheet(writer, sheet, o->answers, QFileInfo(o->paths[0]).absolutePath())) {
            err << "norrel print: " << target
                << (japanese ? ": 印刷できませんでした\n" : ": could not be printed\n");
            return 1;
        }
    }
    const core::WriteResult written = core::writeBytes(target, pdf.data());
    if (written.isFailed()) {
        err << "norrel print: " << written.error()->message() << '\n';
        return 1;
    }
    out << target << ": " << sheet.items.size() << (japanese ? " 問\n" : " questions\n");
    return 0;
}

int runPrintCommand(int argc, char** argv) {
    // The worksheet is drawn without a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ui::installFontSubstitutions();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return finishStandardOutput(
        out, runPrint(QCoreApplication::arguments().mid(2), out, err, prefersJapanese()), "print");
}

} // namespace app
