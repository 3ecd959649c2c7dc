// The end of a game and the commands that leave it: record, placements, settings, review.
#include "GameEngine.h"

#include "core/Arithmetic.h"
#include "core/FrequencyModel.h"
#include "core/PersonalFile.h"
#include "core/SettingsFile.h"
#include "core/Strategies.h"

#include <algorithm>

namespace screens {

namespace {

constexpr int kReviewQuestions = 8;

// Saturates instead of wrapping: 40000 is stored as 32767, where a plain cast would turn it into a
// negative coordinate.
qint16 toTwips16(int v) {
    return static_cast<qint16>(std::clamp(v, -32768, 32767));
}

// The element order left, top, width, height is what restored() reads back by index, so the two
// must change together.
std::array<qint16, 4> stored(const Placement& p) {
    return {toTwips16(p.left), toTwips16(p.top), toTwips16(p.width), toTwips16(p.height)};
}

// A new record keeps four zeros: the window then takes its design place, the game window below
// the image view at the top of the screen.
constexpr std::array<qint16, 4> kDesignGameWindow{60, 3504, 0, 0};
constexpr std::array<qint16, 4> kDesignFigureWindow{24, 324, 9624, 2520};
constexpr std::array<qint16, 2> kDesignGameWindowSize{9528, 6492};

RestoredPlacement restored(const std::array<qint16, 4>& stored, int minimumSize,
                           const std::array<qint16, 4>& design) {
    const bool neverStored = std::all_of(stored.begin(), stored.end(), [](qint16 v) { return v == 0; });
    const std::array<qint16, 4>& saved = neverStored ? design : stored;
    RestoredPlacement p{saved[0], saved[1], std::nullopt, std::nullopt};
    if (saved[2] > minimumSize)
        p.width = saved[2];
    if (saved[3] > minimumSize)
        p.height = saved[3];
    return p;
}

} // namespace

// Date and time in the width of the empty history date "--/--/--.++:++".
QString GameEngine::gameDateText() const {
    // The clock is read once, so date and time belong to the same instant even at midnight.
    const QDateTime now = m_clock();
    return now.date().toString(QStringLiteral("yy/MM/dd")) + QStringLiteral(".") +
           now.time().toString(QStringLiteral("hh:mm"));
}

void GameEngine::endGame(int questionsOfGame) {
    auto& s = m_state;
    if (s.Shuryo == 1)
        return;
    if (isMistakesRound()) {
        finishMistakesRound();
        return;
    }
    s.mistakes = s.missedThisRound;
    // A game that committed nothing leaves no history entry.
    if (questionsOfGame > 0) {
        core::GameEnd(d.record, d.set.Nmax, s.Zangokei, questionsOfGame, core::strategyName(d),
                      gameDateText());
        s.Ruikei = 0;
        s.Zangokei = 0;
        saveRecord();
    }
    s.timerRunning = false;
    m_view.timerRunning = false;
    m_view.Label2 = QStringLiteral("0");
    m_view.Command17Caption = QStringLiteral("終了");
    m_view.Command17Enabled = false;
    m_view.Text2Visible = true;
    m_view.Text3Visible = true;
    m_view.Command16Enabled = false;
    m_view.fillLabelsVisible = true;
    m_view.Label1 = QStringLiteral("ＯＫ");
    m_view.Text2 = QStringLiteral("終了です！メンバー名を確認してＯＫを");
    s.Shuryo = 1;
    s.phase = GamePhase::Ended;
}

// No question of the set may be asked: the game ends with what it has committed so far.
void GameEngine::stopForNoEligibleQuestion() {
    m_dialogs.message(
        QStringLiteral("出題できる問題がありません。攻略法または各問の出題設定を確認して下さい。"));
    setAllAnswersEnabled(false);
    // Toi already counts the question that could not be drawn, hence the minus one. Failing at Toi
    // = 3 with Sumi = 0 ends a game of 2 questions; failing on the very first gives 0 and writes
    // no history.
    endGame(m_state.Toi + m_state.Sumi - 1);
}

// Callers learn nothing of a failure: the user sees a message if the result carries an error, and
// the calling command carries on.
void GameEngine::saveRecord() {
    const core::WriteResult result = core::SavePersonalFile(d, m_dialogs);
    if (result.isFailed() && result.error())
        m_dialogs.message(result.error()->message());
}

// The game window has one slot per mode, while the figure placement is stored in both modes.
// ApplyStrategy runs before the save, so what it changes in the shared data is in place when the
// file is written.
void GameEngine::storePlacementsAndSave(const WindowPlacements& placements) {
    (isGraphic() ? d.record.MadoB : d.record.MadoA) = stored(placements.game);
    d.record.MadoC = stored(placements.figure);
    core::ApplyStrategy(d);
    saveRecord();
}

// Not while a question runs: the review and a new preparation would act on the running game.
void GameEngine::closeGame(const WindowPlacements& placements) {
    if (questionRunning())
        return;
    if (!isGraphic())
        m_view.Text1 =
            QStringLiteral("終了しました　　　　　　　　　　　　　再度挑戦は［出題準備］後［スタート］");
    storePlacementsAndSave(placements);
    m_view.Label1 = QStringLiteral("残秒");
    m_view.Text2Visible = false;
    m_view.Text3Visible = false;
    m_view.Command16Enabled = true;
    m_view.Frame4Visible = true;
    m_view.Frame1BackColor = 0xC0C000;
    // Closing before a game has ended leaves the phase alone, so review() goes on refusing.
    if (m_state.phase == GamePhase::Ended)
        m_state.phase = GamePhase::Closed;
}

void GameEngine::review(int i) {
    auto& s = m_state;
    if (s.phase != GamePhase::Closed || i < 1 || i > kReviewQuestions)
        return;
    // Set before the graphic branch, because reviewOnFigure takes the block position from Toi.
    s.Toi = static_cast<qint16>(i);
    const int q = s.Toimon[i];
    if (isGraphic()) {
        reviewOnFigure(q);
        return;
    }
    // A position without a question has q = 0 and passes an empty text instead of indexing Mondai.
    core::SplitFigureSuffix(d.set, q > 0 ? d.set.Mondai[q] : QString(), -1, m_figureHooks);
    m_view.Text1 = d.set.Zbun;
    m_view.Label5 = core::plainNumber(s.FkKaisu[i]);
    setAllAnswersEnabled(false);
    // Toimon[0] marks the captions as placed, so only the first review fills them. Button j then
    // holds the answer of block position j, no longer the shuffled arrangement of the game.
    if (s.Toimon[0] == 0) {
        // Positions a small grid never used hold no question and show nothing.
        for (int j = 1; j <= kReviewQuestions; ++j) {
            const QString answer = s.Toimon[j] > 0 ? d.set.Kaito[s.Toimon[j]] : QString();
            m_view.Command1[j].caption = answer;
            m_view.Command1[j].fitText = answer;
        }
        s.Toimon[0] = 1;
    }
    m_view.Command1[i].enabled = true;
    showReviewMeters(i);
}

// The time and frequency a reviewed question was left with.
void GameEngine::showReviewMeters(int i) {
    const auto& s = m_state;
    // Ticks are half seconds: 15 remaining ticks show as 7.5.
    m_view.Label1 = core::plainNumber(s.FkZan[i] / 2.0);
    // The ruler shows one character per elapsed tick. The lower bound of 0 matters because left()
    // returns the whole string for a negative length.
    m_view.Lab15 = d.Memori.left(std::max(0, core::kTicksPerQuestion - s.FkZan[i]));
    // The frequency before the question is worked back from the new one: new 12 with change -3
    // gives 15.
    setLab12(s.FkHindo[i] - s.FkZogen[i], s.FkZogen[i], s.FkHindo[i]);
}

void GameEngine::minimise() {
    m_view.windowCaption = isGraphic() ? QStringLiteral("ｸﾞﾗﾌｨｯｸ択一問題")
                                       : core::NumText(blockSize()) + QStringLiteral("択一問題");
    m_state.Zanbyo = 0;
}

void GameEngine::showSettingsLine() {
    // The tally comes first because the counts and means below are read from the strategy data.
    core::TallySettings(d);
    const auto& t = d.strategy;
    const auto count = [&](int k) { return core::plainNumber(t.SetteiSu[k]); };
    // Means are held in tenths, so 125 is shown as 12.5.
    const auto mean = [&](int k) { return core::plainNumber(t.SetteiHeikin[k] / 10.0); };
    m_view.windowCaption = QStringLiteral("　現在の設定　 攻略法= ") + core::strategyName(d) +
                           QStringLiteral("  ・・・　 禁止= ") + count(0) + QStringLiteral(" 問( ") +
                           mean(0) + QStringLiteral(" )  　　 自動= ") + count(1) + QStringLiteral(" 問( ") +
                           mean(1) + QStringLiteral(" ) 　  　最高= ") + count(2) + QStringLiteral(" 問( ") +
                           mean(2) + QStringLiteral(" )");
    m_view.Text1 = QStringLiteral("ゲーム挑戦は［出題準備］後［スタート］");
}

FileSelectionReturn GameEngine::backToFileSelection(const WindowPlacements& placements) {
    storePlacementsAndSave(placements);
    // A running question is cut to its last tick; the timer flag itself stays set.
    if (m_state.timerRunning)
        m_state.Zanbyo = 1;
    return {QStringLiteral("新?Fa選択")};
}

// Returns true when the program may close. A failed write is only reported and does not hold the
// program back; the user is asked only while unsavedFileWork is set.
bool GameEngine::endProgram(const WindowPlacements& placements, const HomeScreenState& home) {
    storePlacementsAndSave(placements);
    d.settings.Ichi[0] = stored(home.window);
    d.settings.IniFont[0] = home.titleFont;
    const core::WriteResult ini = core::SaveIni(d, home.memberNameBox);
    if (ini.isFailed() && ini.error())
        m_dialogs.message(ini.error()->message());
    if (!d.unsavedFileWork)
        return true;
    return m_dialogs.askYesNo(
        QStringLiteral("ファイル記録等が出来ていないようですが、このまま終了してよろしいですか。？"));
}

RestoredPlacement GameEngine::savedGameWindowPlacement() const {
    return restored(isGraphic() ? d.record.MadoB : d.record.MadoA, 100, kDesignGameWindow);
}

RestoredPlacement GameEngine::savedFigureWindowPlacement() const {
    return restored(d.record.MadoC, 1, kDesignFigureWindow);
}

std::array<qint16, 4> textGameWindowPlacementOnOpening(const core::PersonalRecord& record) {
    const RestoredPlacement p = restored(record.MadoA, 100, kDesignGameWindow);
    return {toTwips16(p.left), toTwips16(p.top), toTwips16(p.width.value_or(kDesignGameWindowSize[0])),
            toTwips16(p.height.value_or(kDesignGameWindowSize[1]))};
}

} // namespace screens
