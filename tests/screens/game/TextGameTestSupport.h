#pragma once

#include "screens/game/GameWindowTestSupport.h"
#include "screens/game/TextGameWindow.h"
#include "support/WidgetTestApplication.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace text_game_testing {

using Questions = testing_support::TextQuestions;

// Colours: eight questions with one-character answers (a 2 x 4 grid); questions 7 and 8 share
// their answer.
inline Questions colourQuestions() {
    return {{"りんごの色は？", "赤"}, {"空の色は？", "青"}, {"葉の色は？", "緑"},
            {"雪の色は？", "白"},     {"炭の色は？", "黒"}, {"バナナの色は？", "黄"},
            {"みかんの色は？", "橙"}, {"柿の色は？", "橙"}};
}

// A Shift-JIS set written into a temporary directory and loaded the way the home screen loads
// it, creating the member's personal file; then the game window on it, with a random source that
// always says 0 so that the order of questions and answers is known.
struct TextGameUnderTest : game_testing::GameWindowUnderTest<screens::TextGameWindow> {
    explicit TextGameUnderTest(const Questions& questions = colourQuestions()) {
        testing_support::ensureWidgetApplication();
        testing_support::writeTextSet(monFile(), QStringLiteral("いろいろな色"), QStringLiteral("色"),
                                      questions);
        loadAndOpen([] { return 0.0; });
    }

    // A copy of one of the bundled sample sets, played with the given random source.
    TextGameUnderTest(const QString& sampleSet, screens::GameEngine::RandomSource random) {
        testing_support::ensureWidgetApplication();
        copySet(sampleSet);
        loadAndOpen(std::move(random));
    }

    QString monFile() const { return dir.filePath(QStringLiteral("drill.mon")); }

    void copySet(const QString& sampleSet) {
        ASSERT_TRUE(QFile::copy(sampleSet, monFile()));
        QFile::setPermissions(monFile(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void loadAndOpen(screens::GameEngine::RandomSource random) {
        core::InitStartUpConstants(d);
        d.settings.AppDir = dir.path() + u'/';
        ASSERT_NO_FATAL_FAILURE(testing_support::loadCreatingPersonalFile(d, dialogs, monFile()));
        form = std::make_unique<screens::TextGameWindow>(
            d, dialogs, std::move(random), [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8)); });
        // Ticks come from the test alone: the real timers must never fire meanwhile.
        timer("Timer1")->setInterval(24 * 3600 * 1000);
        timer("AnswerFlash")->setInterval(24 * 3600 * 1000);
    }

    QTimer* timer(const char* name) const { return child<QTimer>(QString::fromLatin1(name)); }
    QPushButton* button(int k) const { return child<QPushButton>(QStringLiteral("Command1_%1").arg(k)); }
    void clickAnswer(int k) const { QTest::mouseClick(button(k), Qt::LeftButton); }
    void clickRight() const { clickAnswer(form->engine().state().Seikai); }

    // The record as the next load reads it from disk.
    core::PersonalRecord recordOnDisk() const { return testing_support::recordOnDisk(monFile()); }
};

} // namespace text_game_testing
