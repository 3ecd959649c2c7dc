#pragma once

#include "support/ScriptedDialogs.h"

#include "core/QuestionSetFile.h"
#include "core/SettingsFile.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace testing_support {

using TextQuestions = std::vector<std::pair<QString, QString>>; // question text, answer

// 問題1 … 問題n with the answers 答1 … 答n.
inline TextQuestions numberedQuestions(int n) {
    TextQuestions questions;
    for (int i = 1; i <= n; ++i)
        questions.emplace_back(QStringLiteral("問題%1").arg(i), QStringLiteral("答%1").arg(i));
    return questions;
}

// Writes a Shift-JIS text set (kind j24, 30 seconds a question) to path, as its author would.
inline void writeTextSet(const QString& path, const QString& title, const QString& genre,
                         const TextQuestions& questions) {
    core::SharedData author;
    author.set.MonFile = path;
    author.set.Nmax = static_cast<qint16>(questions.size());
    author.set.Zokusei = QStringLiteral("j24");
    author.set.Taitoru = core::FieldValue::text(title);
    author.set.Janru = core::FieldValue::text(genre);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        author.set.Mochibyo[i + 1] = 30;
        author.set.Mondai[i + 1] = questions[i].first;
        author.set.Kaito[i + 1] = questions[i].second;
    }
    ASSERT_TRUE(core::SaveQuestionSet(author).isWritten()) << path.toStdString();
}

// Loads the set with its personal file as the home screen does: KojinStat = 1 before the load.
inline void loadAsHomeScreen(core::SharedData& d, core::Dialogs& dialogs, const QString& monFile,
                             const core::DirectoryNames* listed = nullptr) {
    d.set.MonFile = monFile;
    d.record.KojinStat = 1;
    core::LoadQuestionSet(d, dialogs, listed);
}

// Loads a set for which the member has no personal file yet, saying yes when asked to create
// it; the load must ask exactly that and show no message.
inline void loadCreatingPersonalFile(core::SharedData& d, ScriptedDialogs& dialogs, const QString& monFile) {
    dialogs.answers = {true};
    loadAsHomeScreen(d, dialogs, monFile);
    ASSERT_EQ(dialogs.questions.size(), 1);
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
}

// The record as the next load reads it from disk.
inline core::PersonalRecord recordOnDisk(const QString& monFile) {
    core::SharedData reader;
    ScriptedDialogs quiet;
    core::InitStartUpConstants(reader);
    loadAsHomeScreen(reader, quiet, monFile);
    EXPECT_TRUE(quiet.questions.isEmpty()) << monFile.toStdString();
    return reader.record;
}

} // namespace testing_support
