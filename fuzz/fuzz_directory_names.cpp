// The decoding of the names in a directory: files are made under names of any bytes (the input
// split at NUL and "/", which no name can hold) and the directory is listed. Every name must be
// shown as a text that opens its file again, whether it is UTF-8 or Shift-JIS or neither, and a
// Shift-JIS name must be written back as the same text.
#include "FuzzSupport.h"

#include "core/Cp932.h"
#include "core/DirectoryNames.h"
#include "core/FileNames.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr int kMostNames = 16;

// The names of the input that a directory can hold.
std::vector<QByteArray> namesOf(const QByteArray& bytes) {
    std::vector<QByteArray> names;
    for (const QByteArray& piece : bytes.split('\0')) {
        for (const QByteArray& name : piece.split('/')) {
            if (!name.isEmpty() && name != "." && name != ".." && name.size() <= 255 &&
                int(names.size()) < kMostNames)
                names.push_back(name);
        }
    }
    return names;
}

struct MadeFiles {
    QByteArray directory;
    std::vector<QByteArray> names;
    void removeAll() const {
        for (const QByteArray& name : names)
            ::unlink((directory + name).constData());
    }
    ~MadeFiles() { removeAll(); }
};

bool isFile(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = fuzzing::scratchDir() + QStringLiteral("names");
    QDir().mkpath(dir);
    const QByteArray dirBytes = QFile::encodeName(dir) + '/';
    // The names of the run before are taken away, and those of the last run at the end, before the
    // scratch directory is (it cannot remove a name whose bytes are no text).
    static MadeFiles made;
    made.removeAll();
    const std::vector<QByteArray> names = namesOf(fuzzing::bytesOf(data, size));
    made = MadeFiles{dirBytes, names};
    for (const QByteArray& name : names) {
        const int fd = ::open((dirBytes + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }

    const core::DirectoryNames listed(dir);
    for (const QByteArray& name : names) {
        const QString text = core::fileNameText(name);
        // Written again (the stem of a new record beside a set), a Shift-JIS name reads as the same
        // text; its bytes may differ only where code page 932 has two codes for one character.
        if (!core::isUtf8Name(name)) {
            const core::cp932::Encoded again = core::cp932::encode(text);
            fuzzing::require(!again.failure && core::cp932::decodePart(again.bytes) == text,
                             "a Shift-JIS name is written back as the same text");
        }
        const QString path = dir + QLatin1Char('/') + text;
        fuzzing::require(listed.holds(path), "the directory holds its own names");
        const std::optional<QByteArray> found = listed.existingPath(path);
        fuzzing::require(found && isFile(*found), "a listed name opens its file again");
        fuzzing::require(core::fileNameText(found->mid(dirBytes.size())).compare(text, Qt::CaseInsensitive) ==
                             0,
                         "the file found bears the name looked up");
        fuzzing::require(isFile(core::nativeFilePath(path)), "the name as text opens its file");
    }
    return 0;
}
