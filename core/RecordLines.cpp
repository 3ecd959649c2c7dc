#include "RecordLines.h"

#include "Cp932.h"

#include <QRegularExpression>

namespace core {
namespace {

std::optional<QStringList> fieldsOf(const QString& line) {
    // \G ties each match to the offset, so a stray character fails the line instead of being
    // skipped. The line a, gives two fields, a and an empty one.
    static const QRegularExpression field(
        QStringLiteral(R"re(\G[ \t]*(?:"([^"]*)"|([^",]*?))[ \t]*(,|$))re"));
    QStringList fields;
    qsizetype at = 0;
    for (;;) {
        const QRegularExpressionMatch m = field.match(line, at);
        if (!m.hasMatch())
            return std::nullopt;
        // Group 1 starts at -1 when the field was bare; an empty quoted field still has a start.
        fields << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        at = m.capturedEnd(0);
        if (m.captured(3).isEmpty())
            return fields;
    }
}

} // namespace

std::vector<RecordLine> splitRecordLines(const QByteArray& file) {
    std::vector<RecordLine> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n')
            ++end;
        RecordLine line;
        line.bytes = file.mid(start, end - start);
        line.start = start;
        line.fields = fieldsOf(cp932::decode(line.bytes));
        lines.push_back(std::move(line));
        if (end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QByteArray withLineAppended(const QByteArray& file, const QByteArray& line) {
    QByteArray out = file;
    // Without this the new line would run on from an unfinished last one.
    if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
        out += "\r\n";
    return out + line + "\r\n";
}

} // namespace core
