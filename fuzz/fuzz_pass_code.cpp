// The pass-code reader: any men_id reads without a fault, a member whose own line cannot be read
// is never let in without a code, and adding a code keeps every line already there byte for byte
// and every other member's stored form as it was.
#include "FuzzSupport.h"

#include "core/PassCode.h"
#include "core/SharedData.h"

using namespace core;

namespace {

const QString kNewStoredForm = QString(64, QLatin1Char('f'));

QString storedFormOf(const QString& code) {
    SharedData d;
    d.settings.AppDir = fuzzing::scratchDir();
    d.member.MemberCode = code;
    fuzzing::QuietDialogs dialogs;
    ReadPassCode(d, dialogs);
    return d.pass.PassStored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    const QString path = fuzzing::writeFile(QStringLiteral("men_id"), bytes);
    const QStringList others = {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("\"01")};
    QStringList before;
    for (const QString& code : others)
        before << storedFormOf(code);
    SharedData d;
    d.settings.AppDir = fuzzing::scratchDir();
    const WriteResult added = AppendPassCode(d, QStringLiteral("999"), kNewStoredForm);
    const QByteArray after = fuzzing::readFile(path);
    if (!added.isWritten()) {
        fuzzing::require(after == bytes, "a refused registration leaves the file as it was");
        return 0;
    }
    fuzzing::require(after.startsWith(bytes), "the lines already there stay byte for byte");
    for (qsizetype i = 0; i < others.size(); ++i)
        fuzzing::require(storedFormOf(others[i]) == before[i], "no other member's code changes");
    const QString stored = storedFormOf(QStringLiteral("999"));
    fuzzing::require(stored == kNewStoredForm || !stored.isEmpty(),
                     "the new member is never let in without a code");
    return 0;
}
