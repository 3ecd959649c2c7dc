// What the graphic game does differently: the figure with its areas takes the place of the
// answer buttons, a block's questions are asked in order, and a click is judged by the areas.
#include "GameEngine.h"

#include "core/Arithmetic.h"
#include "core/FigureAreas.h"

namespace screens {

namespace {

const QString kFigureLoadFailed = QStringLiteral(
    "図形ファイルの読み込みに失敗しました。今一度、［ファイル選択］に戻り再度実行するか、図形がﾃﾞｨﾚｸﾄﾘに"
    "無ければ図形ファイルをまず移動して＆、編集画面で図形の呼び込み・指定をして下さい。");

constexpr quint32 kAskingColour = 0x004040;

} // namespace

void GameEngine::initialiseGraphic() {
    m_figure->hideMarkers();
    m_loadedFigure = -1;
    m_view.windowCaption = QStringLiteral("択一問題／出題数＝") + core::NumText(blockSize());
    m_view.Command17Enabled = false;
    m_view.Label5 = QStringLiteral("回数");
    m_view.Frame1BackColor = kAskingColour;
    if (d.set.Nmax >= 1) {
        loadFigure(d.set.Mochibyo[1] / 1000);
        core::ParseAreaString(d.set, d.set.Kaito[1]);
        m_figure->setAreas(core::parsedAreas(d.set));
    }
}

// Every preparation shuffles the whole order and moves on to the next block of B questions.
void GameEngine::placeGraphicBlock() {
    auto& s = m_state;
    const int N = d.set.Nmax;
    const int B = blockSize();
    shuffleOrder(N);
    s.Kiten = static_cast<qint16>(s.Kiten + B);
    if (s.Kiten >= N)
        s.Kiten = 0;
    if (s.Kiten > N - B)
        s.Kiten = static_cast<qint16>(N - B);
    s.Kekka[0] = QStringLiteral("全問題のシャフル後、問題No") + core::NumText(s.Kiten + 1) +
                 QStringLiteral("～No") + core::NumText(s.Kiten + B) + QStringLiteral(" までの問題です。");
    readFigureAheadFor(1);
}

void GameEngine::nextGraphicQuestion() {
    auto& s = m_state;
    m_view.Frame1BackColor = kAskingColour;
    m_figure->hideMarkers();
    s.Ayamari = 0;
    ++s.Toi;
    s.Kekkagyo = static_cast<qint16>(core::Int((s.Toi - 1) / 2.0) + 1);
    if (!takeQuestion()) {
        stopForNoEligibleQuestion();
        return;
    }
    const int q = s.Junban[s.Kiten + s.Toi];
    s.Kirokuzumi = 0;
    s.Toimon[s.Toi] = static_cast<qint16>(q);
    showFigureOf(q);
    readFigureAheadFor(s.Toi + 1);
    m_figure->scrollToRandomPlace(m_random(), m_random());
    m_view.Label2 = core::plainNumber(s.Shutsudai - s.Toi + 1);
    s.Zbun = d.set.Mondai[q];
    m_view.Text1 = s.Zbun;
    m_view.fillLabelsVisible = false;
    beginQuestion(q);
}

// The figure of question q, its areas and its marker labels.
void GameEngine::showFigureOf(int q) {
    loadFigure(d.set.Mochibyo[q] / 1000);
    core::ParseAreaString(d.set, d.set.Kaito[q]);
    m_figure->setAreas(core::parsedAreas(d.set));
    m_figure->showMarkers();
}

// The figure already shown is not read again.
void GameEngine::loadFigure(int f) {
    if (f < 1 || f > d.set.GraphNum || f == m_loadedFigure)
        return;
    const QString file = core::figureFileName(d.set, f);
    m_view.Label8 = file;
    if (!m_figure->loadFigure(file)) {
        m_dialogs.message(kFigureLoadFailed);
        return;
    }
    m_loadedFigure = f;
}

// The figure of the question at that place of the block, unless it is the one shown. A question
// that proves not to be asked leaves a figure read in vain, nothing more.
void GameEngine::readFigureAheadFor(int position) {
    const auto& s = m_state;
    if (position < 1 || position > blockSize())
        return;
    const int f = d.set.Mochibyo[s.Junban[s.Kiten + position]] / 1000;
    if (f >= 1 && f <= d.set.GraphNum && f != m_loadedFigure)
        m_figure->readFigureAhead(core::figureFileName(d.set, f));
}

void GameEngine::reloadFigure() {
    if (!isGraphic() || m_loadedFigure < 1)
        return;
    const int f = m_loadedFigure;
    m_loadedFigure = -1;
    loadFigure(f);
}

// Only a running question takes clicks: before the first question, between questions and after
// a time-out a click on the figure does nothing.
void GameEngine::clickFigure(qint32 px, qint32 py) {
    auto& s = m_state;
    if (!isGraphic() || !modeMatches() || s.Toi + s.Kiten < 0 || s.phase != GamePhase::Asking)
        return;
    m_dialogs.beep();
    if (core::hitsAnyArea(core::parsedAreas(d.set), px, py)) {
        correct();
        if (s.Toi < s.Shutsudai)
            nextQuestion();
        else
            endGame(s.Shutsudai);
    } else {
        wrong();
    }
}

// A right click: the answer drawn with the fill labels that change its look.
void GameEngine::answerShown() {
    m_view.fillLabelsVisible = true;
    m_figure->drawAreas();
    m_view.Frame1BackColor = kAskingColour;
}

void GameEngine::timeOutOnFigure() {
    m_figure->centreOnAreas();
    m_figure->drawAreas();
    m_view.fillLabelsVisible = true;
}

void GameEngine::reviewOnFigure(int q) {
    if (q < 1)
        return;
    showFigureOf(q);
    m_view.Text1 = d.set.Mondai[q];
    m_view.Label5 = core::plainNumber(m_state.FkKaisu[m_state.Toi]);
    showReviewMeters(m_state.Toi);
    m_figure->centreOnAreas();
    m_figure->drawAreas();
}

} // namespace screens
