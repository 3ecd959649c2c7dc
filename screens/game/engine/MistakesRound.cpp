// A round of the last round's mistakes: the same questions, answers, countdown and judging as a
// game, but nothing reaches the record, its history or a file.
#include "GameEngine.h"

#include <utility>

namespace screens {

bool GameEngine::canRepeatMistakes() const {
    return m_state.phase == GamePhase::Closed && !m_state.mistakes.isEmpty();
}

void GameEngine::repeatMistakes() {
    if (!canRepeatMistakes())
        return;
    auto& s = m_state;
    resetForPreparation();
    s.round = RoundKind::Mistakes;
    s.roundQuestions = s.mistakes;
    beginRound(static_cast<int>(s.roundQuestions.size()));
    s.Kekka[0] = QStringLiteral("間違い復習：%1問の練習（記録は変わりません）").arg(s.roundQuestions.size());
    m_view.Label8 = s.Kekka[0];
    start();
}

// A game draws by the settings and frequencies; a round of mistakes takes its next question and
// puts it where the game would have drawn, so its answers are offered among the block's as usual.
bool GameEngine::takeQuestion() {
    auto& s = m_state;
    if (!isMistakesRound())
        return drawQuestion();
    const qint16 q = s.roundQuestions.value(s.Toi + s.Sumi - 1);
    const int here = s.Kiten + s.Toi;
    for (int i = 1; i <= d.set.Nmax; ++i)
        if (s.Junban[i] == q) {
            std::swap(s.Junban[i], s.Junban[here]);
            return true;
        }
    return false;
}

// A question is missed when a wrong click came before the right one, or when its time ran out
// (a pass included).
void GameEngine::noteOutcome(int q) {
    auto& s = m_state;
    const bool missed = s.Ayamari > 0 || s.Zanbyo == 0;
    if (s.Toi >= 1 && s.Toi < static_cast<int>(m_view.ComA1Missed.size()))
        m_view.ComA1Missed[s.Toi] = missed;
    if (missed && !s.missedThisRound.contains(q))
        s.missedThisRound.append(static_cast<qint16>(q));
}

// The round closes at once, with its result line: there is nothing to confirm and nothing to save.
void GameEngine::finishMistakesRound() {
    auto& s = m_state;
    const auto asked = s.roundQuestions.size();
    const auto left = s.missedThisRound.size();
    s.mistakes = s.missedThisRound;
    s.Kekka[0] = left == 0 ? QStringLiteral("間違い復習の結果：%1問全問正解、間違いなし").arg(asked)
                           : QStringLiteral("間違い復習の結果：%1問中%2問正解、残り%3問")
                                 .arg(asked)
                                 .arg(asked - left)
                                 .arg(left);
    s.timerRunning = false;
    m_view.timerRunning = false;
    m_view.Label8 = s.Kekka[0];
    m_view.Label2 = QStringLiteral("0");
    m_view.Text1 = left == 0 ? QStringLiteral("間違い復習が終わりました。間違いはもうありません。"
                                              "　新しいゲームは［出題準備］後［スタート］")
                             : QStringLiteral("間違い復習が終わりました。残った問題は［間違い復習］で"
                                              "もう一度。　新しいゲームは［出題準備］後［スタート］");
    m_view.Command17Caption = QStringLiteral("終了");
    m_view.Command17Enabled = false;
    m_view.Command16Enabled = true;
    m_view.Frame4Visible = true;
    m_view.Frame1BackColor = 0xC0C000;
    m_view.fillLabelsVisible = true;
    s.Shuryo = 1;
    s.phase = GamePhase::Closed;
}

} // namespace screens
