// The outcomes of a question: commit to the record and the marks of its result line.
#include "GameEngine.h"

#include "core/Arithmetic.h"
#include "core/FrequencyModel.h"

namespace screens {

// Once per question: the frequency and running total the last tick computed go to the record.
void GameEngine::commit() {
    auto& s = m_state;
    if (s.Kirokuzumi == 1)
        return;
    const int q = currentQuestion();
    noteOutcome(q);
    s.Kirokuzumi = 1;
    if (isMistakesRound())
        return; // practice: the record stays as it is
    const auto newFrequency = static_cast<qint16>(d.record.Hhindo[q] + s.Zogen);
    core::Commit(d.record, q, newFrequency, s.Zanbyo);
    s.Ruikei += s.Zogen;
    s.Zangokei += s.Zanbyo;
}

void GameEngine::correct() {
    auto& s = m_state;
    if (isGraphic())
        answerShown();
    m_dialogs.beep();
    s.timerRunning = false;
    m_view.timerRunning = false;
    commit();
    QString& line = currentLine();
    line += s.Ayamari == 0 ? QStringLiteral("◎") : QStringLiteral("○");
    const qint16 frequency = d.record.Hhindo[currentQuestion()];
    if (isMistakesRound())
        line += QStringLiteral(" 残秒= ") + core::NumText(s.Zanbyo / 2.0) + QStringLiteral(")");
    else if (frequency > 0)
        line += QStringLiteral(" 頻度= ") + core::NumText(frequency) + QStringLiteral("／残秒= ") +
                core::NumText(s.Zanbyo / 2.0) + QStringLiteral(")");
    showResultLine();
    if (isGraphic())
        m_figure->clearDrawing();
}

// A wrong click halves the time left; the timer keeps running.
void GameEngine::wrong() {
    auto& s = m_state;
    m_view.Frame1BackColor = 0x0040C0;
    if (!isGraphic())
        m_view.Command1[s.Oshita].enabled = false;
    s.Zanbyo = core::Wrong(s.Zanbyo);
    ++s.Ayamari;
    currentLine() += QStringLiteral("x");
    showResultLine();
}

void GameEngine::timeOut() {
    auto& s = m_state;
    if (isGraphic())
        timeOutOnFigure();
    setAllAnswersEnabled(false);
    s.timerRunning = false;
    m_view.timerRunning = false;
    commit();
    m_view.Frame1BackColor = 0x0040C0;
    QString& line = currentLine();
    if (!line.endsWith(QStringLiteral("※")))
        line += QStringLiteral("Ｘ");
    line += QStringLiteral(")");
    showResultLine();
    m_view.Command17Caption = QStringLiteral("確認ＧＯ");
    s.Ayamari = 0;
    s.phase = GamePhase::AwaitingConfirmation;
    if (s.Toi + s.Sumi >= s.Shutsudai)
        endGame(s.Shutsudai);
    for (int i = 0; i < 3; ++i)
        m_dialogs.beep();
    m_view.Lab16Visible = true;
    if (isGraphic())
        return; // the figure shows the answer
    // Show the right answer: its button stays enabled, so a click on it goes on like 確認ＧＯ.
    m_view.Command1[s.Seikai].enabled = true;
    m_view.Command1[s.Seikai].visible = true;
    m_view.flashRequested = true;
}

} // namespace screens
