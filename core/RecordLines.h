#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {

// A line of a file of one record a line (the member list, the pass codes): its bytes as they
// stand, and its fields when it reads as a plain record: texts between double quotes or bare
// texts without one, separated by commas. A line that does not (an unclosed or stray quote) has
// no fields; it can then be kept byte for byte, and nothing read from it is trusted.
struct RecordLine {
    QByteArray bytes;    // without its line end
    qsizetype start = 0; // where the bytes stand in the file
    std::optional<QStringList> fields;
    bool isBlank() const { return bytes.trimmed().isEmpty(); }
};

// Splits at CR LF, LF or CR. Shift-JIS never has those bytes inside a character.
std::vector<RecordLine> splitRecordLines(const QByteArray& file);

// The file's bytes with a line added at its end, on a line of its own.
QByteArray withLineAppended(const QByteArray& file, const QByteArray& line);

} // namespace core
