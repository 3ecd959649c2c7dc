#include "SettingsFile.h"

#include "ErrorTexts.h"
#include "FileLock.h"
#include "ReadStatement.h"
#include "RecordFile.h"
#include "SharedFileChange.h"

#include <QFileInfo>

namespace core {
namespace {

// What CreateIni writes and what a program without a settings file starts from.
constexpr std::array<std::array<qint16, 4>, 3> kDefaultPlacements{{
    {0, 0, 9600, 6675},
    {0, 0, 8055, 4875},
    {0, 0, 9600, 7220},
}};
const QString kDefaultFont = QStringLiteral("標準明朝");
// The member window's name box shows this until a member has been chosen once.
const QString kNoLastMember = QStringLiteral("氏名欄");

QString settingsPath(const SharedData& d) {
    return d.settings.AppDir + kSettingsFileName;
}

void writePlacementsAndFonts(RecordWriter& w, const std::array<std::array<qint16, 4>, 3>& placements,
                             const std::array<QString, 4>& fonts) {
    for (const auto& row : placements) {
        for (qint16 v : row)
            w.number(v);
        w.endLine();
    }
    for (const QString& font : fonts)
        w.text(font);
    w.endLine();
}

// LoadIni's trap: a drive or path error of a step is said, and the reading goes on with the next
// step. A file whose contents cannot be read is not said field by field: none of its values are
// taken, and the caller replaces it as a whole.
class IniRead {
public:
    IniRead(SharedData& d, Dialogs& dialogs) : m_d(d), m_dialogs(dialogs) {}

    bool run() {
        read();
        if (m_damaged)
            takeDefaults();
        return !m_damaged;
    }

private:
    void read() {
        Settings& s = m_d.settings;
        OpenedRecords opened = openRecords(settingsPath(m_d));
        if (opened.error == ErrorNumber::FileNotFound) {
            const WriteResult created =
                createMissingSharedFile(settingsPath(m_d), [this] { return CreateIni(m_d); });
            if (created.isFailed()) {
                takeDefaults();
                m_dialogs.message(created.error()->message());
                return;
            }
            opened = openRecords(settingsPath(m_d));
            m_dialogs.message(QStringLiteral("初期設定ファイルが見つかりません.作成の上実行します｡"));
        }
        // A file that cannot be opened is said once and left as it is; the program then starts
        // from the defaults rather than from placements of nothing.
        if (!opened.reader) {
            say(opened.error);
            takeDefaults();
            return;
        }
        RecordReader& file = *opened.reader;
        for (auto& row : s.Ichi) {
            if (file.atEnd())
                break;
            trap(ReadStatement(&file).int16(row[0]).int16(row[1]).int16(row[2]).int16(row[3]).error());
        }
        trap(ReadStatement(&file)
                 .text(s.IniFont[0])
                 .text(s.IniFont[1])
                 .text(s.IniFont[2])
                 .text(s.IniFont[3])
                 .error());
        if (file.atEnd())
            s.LastMember = kNoLastMember;
        else
            trap(ReadStatement(&file).text(s.LastMember).skipText().skipText().skipText().error());
    }

    void takeDefaults() {
        Settings& s = m_d.settings;
        s.Ichi = kDefaultPlacements;
        s.IniFont.fill(kDefaultFont);
        s.LastMember = kNoLastMember;
    }

    // A step's error: a drive or path error is said; any other means the contents are damaged.
    void trap(ErrorNumber e) {
        if (e == ErrorNumber::None)
            return;
        if (e == ErrorNumber::DeviceUnavailable || e == ErrorNumber::PathNotFound)
            say(e);
        else
            m_damaged = true;
    }

    void say(ErrorNumber e) {
        switch (e) {
        case ErrorNumber::DeviceUnavailable:
        case ErrorNumber::PathNotFound:
            m_dialogs.message(deviceErrorText(e));
            return;
        default:
            m_dialogs.message(QStringLiteral("エラー %1 が発生しました.").arg(number(e)));
            return;
        }
    }

    SharedData& m_d;
    Dialogs& m_dialogs;
    bool m_damaged = false;
};

template <typename T> void takeChanged(T& current, const T& before, const T& mine) {
    if (mine != before)
        current = mine;
}

// The file's values with this program's changes since before over them, value by value.
Settings mergedSettings(const Settings& before, const Settings& mine, Settings current) {
    for (std::size_t row = 0; row < mine.Ichi.size(); ++row)
        for (std::size_t k = 0; k < mine.Ichi[row].size(); ++k)
            takeChanged(current.Ichi[row][k], before.Ichi[row][k], mine.Ichi[row][k]);
    for (std::size_t k = 0; k < mine.IniFont.size(); ++k)
        takeChanged(current.IniFont[k], before.IniFont[k], mine.IniFont[k]);
    takeChanged(current.LastMember, before.LastMember, mine.LastMember);
    current.AppDir = mine.AppDir;
    return current;
}

} // namespace

void InitStartUpConstants(SharedData& d) {
    d.strategy.SenryakuMei = {QStringLiteral("ﾏﾆｭｱﾙ"), QStringLiteral("広域"), QStringLiteral("弱点"),
                              QStringLiteral("標準"),  QStringLiteral("集中"), QStringLiteral("仕上")};
    d.Memori = QStringLiteral(" 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0");
    d.settings.Ichi[1] = {0, 2904, 8064, 4752};
}

bool LoadIni(SharedData& d, Dialogs& dialogs) {
    const bool read = IniRead(d, dialogs).run();
    d.settingsAsStored = d.settings;
    return read;
}

WriteResult SaveIni(SharedData& d, const QString& memberNameBox) {
    Settings& s = d.settings;
    if (memberNameBox != kGenericMemberName)
        s.LastMember = memberNameBox;
    // Every computer of a class saves its settings here at its end: under the lock the file is
    // read again, and only the values this program changed replace the ones there.
    const FileLock lock(settingsPath(d));
    if (lock.state() == FileLock::State::TimedOut)
        return WriteResult::failed(lockedByAnother(settingsPath(d)));
    SharedData now;
    now.settings.AppDir = s.AppDir;
    RecordingDialogs quiet;
    // Settings never read from this file are written as they are, as before.
    if (d.settingsAsStored.AppDir == s.AppDir && QFileInfo::exists(findFileAnyCase(settingsPath(d))) &&
        LoadIni(now, quiet))
        s = mergedSettings(d.settingsAsStored, s, now.settings);
    RecordWriter w;
    writePlacementsAndFonts(w, s.Ichi, s.IniFont);
    w.text(s.LastMember).text({}).text({}).text({}).endLine();
    const WriteResult written = writeRecords(settingsPath(d), w);
    if (written.isWritten())
        d.settingsAsStored = s;
    return written;
}

WriteResult CreateIni(const SharedData& d) {
    std::array<QString, 4> fonts;
    fonts.fill(kDefaultFont);
    RecordWriter w;
    writePlacementsAndFonts(w, kDefaultPlacements, fonts);
    return writeRecords(settingsPath(d), w);
}

} // namespace core
