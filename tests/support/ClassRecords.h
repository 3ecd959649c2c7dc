#pragma once

#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/PersonalFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

#include <functional>

namespace testing_support {

// A member's record of a set written the way the game leaves one: created, changed by `play`,
// saved under the member's code and name.
inline void writeRecord(const QString& monFile, const QString& code, const QString& name,
                        const std::function<void(core::PersonalRecord&)>& play) {
    core::SharedData d;
    ScriptedDialogs dialogs;
    core::InitStartUpConstants(d);
    d.member.MemberCode = code;
    d.member.MemberName = name;
    ASSERT_NO_FATAL_FAILURE(loadCreatingPersonalFile(d, dialogs, monFile));
    play(d.record);
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten()) << code.toStdString();
}

// A history of `games` games whose totals fall by `step` a game to `lastTotal` after the latest.
inline void playGames(core::PersonalRecord& r, int games, qint32 lastTotal, qint32 step,
                      const QString& lastDate) {
    r.Kaisu = qint16(games);
    for (int i = 1; i <= std::min(games, core::kHistorySlots - 1); ++i) {
        r.Hgohin[i] = lastTotal + step * (i - 1);
        r.RirekiBi[i] = i == 1 ? lastDate : QStringLiteral("26/12/01.09:00");
        r.RirekiByo[i] = 3000;
        r.RirekiHou[i] = QStringLiteral("標準");
    }
    r.Hgohin[0] = lastTotal;
}

// Every entry of a directory with its bytes and time of change, and the directory's own time:
// what a reader must leave as it found it.
struct DirectoryState {
    QMap<QString, std::pair<QByteArray, QDateTime>> files;
    QDateTime modified;

    explicit DirectoryState(const QString& path) : modified(QFileInfo(path).lastModified()) {
        const QDir dir(path);
        for (const QString& name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QFileInfo info(dir.filePath(name));
            QFile f(info.filePath());
            // Only a regular file is read: a pipe would wait for a writer.
            const bool readable = info.isFile() && !info.isSymLink() && f.open(QIODevice::ReadOnly);
            files.insert(name, {readable ? f.readAll() : QByteArray(), info.lastModified()});
        }
    }
    bool operator==(const DirectoryState& other) const = default;
};

} // namespace testing_support
