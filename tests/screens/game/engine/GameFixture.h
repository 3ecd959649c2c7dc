/*
 * Sets up a game engine on question data made in memory, so no question file is read; the set's
 * file name only decides where the personal file is saved. The helpers call the engine as a player
 * and a timer would, and read its state afresh each time. A fixed clock and a fixed seed make
 * every run the same, and each fixture has a temporary directory of its own.
 */
#pragma once

#include "screens/game/engine/GameEngine.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include "core/PersonalFile.h"
#include "core/SettingsFile.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

namespace game_testing {

inline QDateTime fixedNow() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
}

// A text set of distinct short answers (grid 2 x 4) in a temporary directory, every question at
// the same frequency and setting, and an engine on it with a seeded random source.
struct GameFixture {
    QTemporaryDir dir;
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    QRandomGenerator generator{20240305};
    // Declared last and so destroyed first, while the data, dialogs and generator it was built on
    // still exist.
    std::unique_ptr<screens::GameEngine> engine;

    explicit GameFixture(int questions, qint16 frequency = 100, qint16 setting = 2,
                         screens::GameEngine::RandomSource random = {}) {
        core::InitStartUpConstants(d);
        d.settings.AppDir = dir.path() + QLatin1Char('/');
        d.set.MonFile = dir.filePath(QStringLiteral("drill.mon"));
        d.set.Nmax = static_cast<qint16>(questions);
        d.set.Zokusei = QStringLiteral("j24");
        d.set.KindLetter = QStringLiteral("j");
        for (int i = 1; i <= questions; ++i) {
            d.set.Kaito[i] = QStringLiteral("答%1").arg(i);
            d.set.Mondai[i] = QStringLiteral("問題%1").arg(i);
        }
        core::InitPersonalData(d);
        d.record.Senryaku = 1;
        for (int i = 1; i <= questions; ++i) {
            d.record.Hhindo[i] = frequency;
            d.record.Hsettei[i] = setting;
        }
        // The starting sum of all frequencies, 800 for eight questions at 100; the game meter
        // counts from it.
        d.record.Hgohin[0] = frequency * questions;
        if (!random)
            random = [this] { return generator.generateDouble(); };
        // The default random source captures this, so the fixture must stay where it was built.
        engine = std::make_unique<screens::GameEngine>(d, dialogs, std::move(random), fixedNow);
    }

    const screens::GameState& state() const { return engine->state(); }
    const screens::GameView& view() const { return engine->view(); }
    int asked() const { return state().Toimon[state().Toi]; }
    const QString& line() const { return state().Kekka[state().Kekkagyo]; }

    void startGame() {
        engine->prepare();
        engine->start();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick();
    }
    void clickRight() { engine->clickAnswer(state().Seikai); }
    // The first enabled button other than the right one.
    void clickWrong() {
        // Skipping disabled buttons makes repeated calls press different ones; with none left,
        // nothing is pressed.
        for (int k = 1; k <= engine->blockSize(); ++k)
            if (k != state().Seikai && view().Command1[k].enabled) {
                engine->clickAnswer(k);
                return;
            }
    }
    // The fixture never creates this file, so finding it means the engine has saved.
    bool personalFileWritten() const {
        return QFile::exists(core::personalFileName(d.set.MonFile, d.member.MemberCode));
    }
};

} // namespace game_testing
