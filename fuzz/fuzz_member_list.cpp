// The member list reader: any file reads without a fault; written back and read again it gives
// the same members, and every line the reader could not take is still there byte for byte.
#include "FuzzSupport.h"

#include "core/PersonalFile.h"
#include "core/RecordLines.h"
#include "screens/home/MemberListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    const QString path = fuzzing::writeFile(screens::kMemberFileName, bytes);
    fuzzing::QuietDialogs dialogs;
    const QStringList entries = screens::ReadMemberList(fuzzing::scratchDir(), dialogs);
    for (const QString& entry : entries)
        fuzzing::require(core::isMemberCode(screens::entryCode(entry)),
                         "every member read has a code of three digits");
    if (!screens::WriteMemberList(fuzzing::scratchDir(), entries).isWritten())
        return 0; // a name Shift-JIS cannot hold: refused, and said
    const QByteArray written = fuzzing::readFile(path);
    QStringList cut;
    for (const QString& entry : entries)
        cut << screens::memberEntry(screens::entryCode(entry), screens::entryName(entry));
    const QStringList again = screens::ReadMemberList(fuzzing::scratchDir(), dialogs);
    fuzzing::require(again == cut, "the members written read back the same");
    // A line whose code is not three digits is never a member: it must be kept as it is.
    for (const core::RecordLine& line : core::splitRecordLines(bytes)) {
        if (!line.isBlank() && (!line.fields || !core::isMemberCode(line.fields->at(0))))
            fuzzing::require(written.contains(line.bytes + "\r\n"), "a line that is not read is kept");
    }
    return 0;
}
