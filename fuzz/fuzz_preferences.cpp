// The preferences reader: any preferences.ini reads without a fault; one it can read takes a
// change of the sound setting and reads back with it, and one it cannot is never written over.
#include "FuzzSupport.h"

#include "core/PreferencesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    const QString path = fuzzing::writeFile(QStringLiteral("preferences.ini"), bytes);
    core::PreferencesFile first(path);
    const bool muted = !first.muted();
    if (!first.readable()) {
        fuzzing::require(!first.muted(), "a file that cannot be read gives the defaults");
        fuzzing::require(!first.setMuted(muted), "a file that cannot be read is not written");
        fuzzing::require(fuzzing::readFile(path) == bytes, "a file that cannot be read stays as it was");
        return 0;
    }
    fuzzing::require(first.setMuted(muted), "a readable file takes the change");
    const QByteArray written = fuzzing::readFile(path);
    const core::PreferencesFile second(path);
    fuzzing::require(second.readable(), "the file written reads back");
    fuzzing::require(second.muted() == muted, "the setting reads back as written");
    // Written again unchanged, the file is the same: nothing is lost or added on the way.
    core::PreferencesFile third(path);
    fuzzing::require(third.setMuted(muted), "the file written takes the same setting again");
    fuzzing::require(fuzzing::readFile(path) == written, "what is read is what is written");
    return 0;
}
