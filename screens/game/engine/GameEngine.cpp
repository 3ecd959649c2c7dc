#include "GameEngine.h"

#include "GameMeters.h"

#include "core/Arithmetic.h"
#include "core/FrequencyModel.h"

#include <algorithm>
#include <utility>

namespace screens {

namespace {

// A draw that finds nothing eligible in this many candidates gives up, so a set in which no
// question can ever be taken (all 禁止) cannot hang the game.
constexpr int kMaxDrawTries = 10000;

const QString kNoAnswer = QStringLiteral("正解無し！！");

bool isTextSetLetter(const QString& letter) {
    return letter == u"j" || letter == u"f" || letter == u"t" || letter == u"s";
}

quint32 remainingTimeColor(qint16 Zanbyo) {
    if (Zanbyo > 50)
        return 0xFFFF44;
    if (Zanbyo > 30)
        return 0x44FF44;
    if (Zanbyo > 10)
        return 0x44FFFF;
    return 0x0101FF;
}

} // namespace

GameEngine::GameEngine(core::SharedData& data, core::Dialogs& dialogs, RandomSource random, Clock clock)
    : d(data), m_dialogs(dialogs), m_random(std::move(random)), m_clock(std::move(clock)) {
    initialise();
}

void GameEngine::setFigureWindowHooks(core::FigureWindowHooks hooks) {
    m_figureHooks = std::move(hooks);
}

int GameEngine::blockSize() const {
    return std::clamp(d.set.Tate * d.set.Yoko, 0, kMaxButtons);
}

void GameEngine::initialise() {
    m_state = GameState{};
    m_view = GameView{};
    m_lab12 = {};
    m_lab13 = {};
    const int B = blockSize();
    const int rows = std::max<int>(d.set.Tate, 1);
    const int columns = std::max<int>(d.set.Yoko, 1);
    for (int k = 1; k <= kMaxButtons; ++k) {
        auto& button = m_view.Command1[k];
        // The buttons run down the columns; their numbers, like the keys 1..9, along the rows.
        const int readingNumber = (k - 1) % rows * columns + (k - 1) / rows + 1;
        button.caption = QString::number(readingNumber) + QStringLiteral(" Norrel Ver3.1");
        button.visible = k <= B && !isGraphic();
    }
    m_view.Text1 = QStringLiteral("［出題準備］を押してから［スタート］して下さい");
    for (int i = 0; i < core::kQuestionSlots; ++i)
        m_state.Junban[i] = static_cast<qint16>(i);
    m_state.Kiten = static_cast<qint16>(-B); // the first preparation starts at offset 0
    m_view.Text3 = d.member.MemberName;
    if (isGraphic())
        initialiseGraphic();
}

// Every button of the grid shows the answer of a question of its own, and a graphic game asks
// a block of B different questions.
bool GameEngine::setHoldsABlock() {
    const int B = blockSize();
    if (B >= 1 && d.set.Nmax >= B)
        return true;
    const QString text =
        isGraphic()
            ? QStringLiteral("問題数が少なすぎます（%1問）。1回の出題数が%2問のこの問題集は、%"
                             "2問以上ないと出題できません。")
            : QStringLiteral(
                  "問題数が少なすぎます（%1問）。選択肢が%2個のこの問題集は、%2問以上ないと出題できません。");
    m_dialogs.message(text.arg(d.set.Nmax).arg(B));
    return false;
}

bool GameEngine::modeMatches() const {
    const QString& letter = d.set.KindLetter;
    if (isGraphic())
        return letter == u"g" || letter == u"h";
    return isTextSetLetter(letter);
}

void GameEngine::prepare() {
    if (!m_view.Command16Enabled)
        return;
    resetForPreparation();
    // The four text kinds play alike: 60 ticks per question, the text shown at once.
    if (!modeMatches()) {
        m_dialogs.message(QStringLiteral("モードが違います"));
        return;
    }
    if (!setHoldsABlock())
        return;
    m_state.round = RoundKind::Game;
    m_state.roundQuestions.clear();
    beginRound(isGraphic() ? blockSize() : 8);
}

void GameEngine::resetForPreparation() {
    auto& s = m_state;
    s.Saigen = 0;
    s.Saizo = 0;
    s.Rscale = 0;
    s.Mscale = 0;
    s.Mgenten = 0;
    m_view.Frame1BackColor = 0x400000;
    s.Toimon[0] = 0;
    m_view.Frame4Visible = false;
    m_view.ComA1Missed.fill(false);
    s.Sumi = 0;
}

// A game or a round of mistakes, prepared: スタート asks its first question.
void GameEngine::beginRound(int questions) {
    auto& s = m_state;
    s.Shutsudai = static_cast<qint16>(questions);
    s.Ruikei = 0;
    s.Zangokei = 0;
    s.Shuryo = 0;
    s.missedThisRound.clear();
    s.Kekka.fill(QString());
    setLab12(0, 0, 0);
    setLab13(d.record.Hgohin[0], 0, d.record.Hgohin[0]);

    if (isGraphic())
        placeGraphicBlock();
    else
        placeBlock();
    m_view.Label8 = s.Kekka[0];
    for (int i = 1; i <= d.set.Nmax; ++i)
        s.Seigen[i] = core::kTicksPerQuestion;
    s.Toi = 0;
    m_view.Command17Caption = QStringLiteral("スタート");
    m_view.Command17Enabled = true;
    s.phase = GamePhase::Prepared;
    redrawMeters();
}

// The next block of the order (shuffled when it starts again from the top), and the answers'
// places on the buttons.
void GameEngine::placeBlock() {
    auto& s = m_state;
    const int N = d.set.Nmax;
    const int B = blockSize();
    s.Kiten = static_cast<qint16>(s.Kiten + B);
    if (s.Kiten == 0)
        shuffleOrder(N);
    if (s.Kiten >= N)
        s.Kiten = 0;
    if (s.Kiten > N - B)
        s.Kiten = static_cast<qint16>(N - B);
    s.Kekka[0] = QStringLiteral("問題の出題順も選択肢の表示もランダムで変動します｡");
    for (int k = 1; k <= B; ++k)
        s.Haichi[k] = static_cast<qint16>(k);
    for (int k = 1; k <= B; ++k)
        std::swap(s.Haichi[k], s.Haichi[randomPosition(B)]);
}

// Swaps each of the first `positions` order entries with a random one of the whole order:
// all N for the full shuffle, the first quarter for the partial reshuffle of a failed draw.
void GameEngine::shuffleOrder(int positions) {
    const int N = d.set.Nmax;
    for (int i = 1; i <= positions; ++i)
        std::swap(m_state.Junban[i], m_state.Junban[randomPosition(N)]);
}

void GameEngine::start() {
    if (!m_view.Command17Enabled)
        return;
    auto& s = m_state;
    if (s.timerRunning) {
        // A pass leaves one tick, so the next tick times the question out. A question whose
        // time has already run out waits for that tick rather than being left uncommitted; a
        // second pass before that tick changes nothing.
        if (s.Zanbyo > 0 && !currentLine().endsWith(u'※')) {
            s.Zanbyo = 1;
            currentLine() += QStringLiteral("※");
        }
        return;
    }
    if (isGraphic())
        m_figure->clearDrawing();
    if (s.Toi + s.Sumi < s.Shutsudai)
        nextQuestion();
    else
        endGame(s.Shutsudai);
    m_view.Command16Enabled = false;
}

void GameEngine::nextQuestion() {
    if (isGraphic()) {
        nextGraphicQuestion();
        return;
    }
    auto& s = m_state;
    const int N = d.set.Nmax;
    const int B = blockSize();
    s.Kiten = static_cast<qint16>(core::Int((N - B) * m_random()));
    setAllAnswersEnabled(true);
    s.Ayamari = 0;
    ++s.Toi;
    if (s.Toi > B) {
        s.Toi = static_cast<qint16>(s.Toi - B);
        s.Sumi = static_cast<qint16>(s.Sumi + B);
    }
    s.Kekkagyo = static_cast<qint16>(core::Int((s.Toi + s.Sumi - 1) / 2.0) + 1);
    if (!takeQuestion()) {
        stopForNoEligibleQuestion();
        return;
    }
    const int q = s.Junban[s.Kiten + s.Toi];
    s.Kirokuzumi = 0;
    m_view.Label2 = core::plainNumber(s.Shutsudai - (s.Toi + s.Sumi) + 1);

    s.Toimon[s.Toi] = static_cast<qint16>(q);
    core::SplitFigureSuffix(d.set, d.set.Mondai[q], -1, m_figureHooks);
    s.Zbun = d.set.Zbun;
    m_view.Text1 = s.Zbun;
    for (int k = 1; k <= B; ++k)
        if (s.Haichi[k] == s.Toi)
            s.Seikai = static_cast<qint16>(k);
    m_view.Command1[s.Seikai].visible = true;
    placeAnswers();
    beginQuestion(q);
}

// What every question does as it starts: its result line, allowance, meters and timer.
void GameEngine::beginQuestion(int q) {
    auto& s = m_state;
    currentLine() += QStringLiteral("  第") + core::NumText(s.Toi + s.Sumi) + QStringLiteral("問目(");

    s.Zanbyo = static_cast<qint16>(s.Seigen[s.Kiten + s.Toi]);
    m_view.Command17Caption = QStringLiteral("パス");
    m_view.Frame1BackColor = 0x004040;
    const qint16 F = d.record.Hhindo[q];
    startQuestionMeters(F);

    s.timerRunning = true;
    m_view.timerRunning = true;
    ++m_view.questionsShown;
    s.FkKaisu[s.Toi] = static_cast<qint16>(d.record.Hkaisu[q] + 1);
    m_view.Label5 = core::plainNumber(s.FkKaisu[s.Toi]);
    m_view.Lab15.clear();
    m_view.Lab16Visible = false;
    // Until the first tick a commit takes the values of an answer after no time at all.
    const auto atOnce = core::Change(F, 0);
    s.Zogen = atOnce.delta;
    s.FkZogen[s.Toi] = atOnce.delta;
    s.FkZan[s.Toi] = s.Zanbyo;
    s.FkHindo[s.Toi] = atOnce.newFrequency;
    s.phase = GamePhase::Asking;
    redrawMeters();
}

// Looks at the order position of the current question until its question may be asked:
// 出題 always, 自動 by its frequency, 禁止 never; each refusal reshuffles part of the order.
bool GameEngine::drawQuestion() {
    auto& s = m_state;
    for (int tries = 0; tries < kMaxDrawTries; ++tries) {
        const int q = s.Junban[s.Kiten + s.Toi];
        const qint16 setting = d.record.Hsettei[q];
        if (setting == 2)
            return true;
        if (setting == 1 && core::AskTest(d.record.Hhindo[q], m_random()))
            return true;
        shuffleOrder(static_cast<int>(core::Int(d.set.Nmax / 4.0)));
    }
    return false;
}

void GameEngine::placeAnswers() {
    const auto& s = m_state;
    if (s.Kiten < 0)
        return;
    for (int k = 1; k <= blockSize(); ++k) {
        QString& answer = d.set.Kaito[s.Junban[s.Haichi[k] + s.Kiten]];
        if (answer.isEmpty())
            answer = kNoAnswer;
        m_view.Command1[k].caption = answer;
        m_view.Command1[k].fitText = answer;
    }
}

void GameEngine::placeAnswersAgain() {
    if (!isGraphic())
        placeAnswers();
}

const QString& GameEngine::answerOn(int k) const {
    return d.set.Kaito[m_state.Junban[m_state.Haichi[k] + m_state.Kiten]];
}

void GameEngine::tick() {
    auto& s = m_state;
    if (!s.timerRunning)
        return;
    // Remaining time never goes below zero, so a question minimised away or halved to nothing
    // gets exactly the time-out value.
    s.Zanbyo = static_cast<qint16>(std::max(0, s.Zanbyo - 1));
    m_view.Label1 = core::plainNumber(s.Zanbyo / 2.0);
    m_view.Lab15 = d.Memori.left(core::kTicksPerQuestion - s.Zanbyo);

    const int q = currentQuestion();
    const qint16 F = d.record.Hhindo[q];
    const auto change = core::Change(F, static_cast<qint16>(core::kTicksPerQuestion - s.Zanbyo));
    s.Zogen = change.delta;
    setLab12(F, s.Zogen, change.newFrequency);
    s.FkZogen[s.Toi] = s.Zogen;
    s.FkZan[s.Toi] = s.Zanbyo;
    s.FkHindo[s.Toi] = change.newFrequency;
    const qint32 total = d.record.Hgohin[0];
    setLab13(total, s.Ruikei + s.Zogen, total + s.Ruikei + s.Zogen);
    m_view.Label1BackColor = remainingTimeColor(s.Zanbyo);

    if (s.Zanbyo <= 0) {
        s.Zanbyo = 0;
        timeOut();
        if (s.Toi + s.Sumi >= s.Shutsudai)
            endGame(s.Shutsudai);
    }
    // A round of mistakes that just closed keeps its closing words.
    if (s.Kiten < 0 || s.phase == GamePhase::Closed)
        return;
    m_view.Text1 = s.Zbun; // undoes anything typed into the question box meanwhile
    redrawMeters();
}

void GameEngine::clickAnswer(int k) {
    if (isGraphic() || k < 1 || k > blockSize() || !questionRunning())
        return;
    const auto& button = m_view.Command1[k];
    if (!button.enabled || !button.visible)
        return;
    judge(k);
}

// Duplicates of the right answer text count as right.
void GameEngine::judge(int k) {
    auto& s = m_state;
    m_dialogs.beep();
    s.Oshita = static_cast<qint16>(k);
    if (k == s.Seikai || answerOn(k) == answerOn(s.Seikai)) {
        correct();
        if (s.Toi + s.Sumi < s.Shutsudai)
            nextQuestion();
        else
            endGame(s.Shutsudai);
    } else {
        wrong();
    }
}

bool GameEngine::questionRunning() const {
    return m_state.phase == GamePhase::Asking || m_state.phase == GamePhase::AwaitingConfirmation;
}

int GameEngine::currentQuestion() const {
    return m_state.Toimon[m_state.Toi];
}

QString& GameEngine::currentLine() {
    return m_state.Kekka[m_state.Kekkagyo];
}

void GameEngine::showResultLine() {
    m_view.Label8 = currentLine();
}

void GameEngine::setAllAnswersEnabled(bool enabled) {
    for (int k = 1; k <= blockSize(); ++k)
        m_view.Command1[k].enabled = enabled;
}

void GameEngine::setLab12(qint32 before, qint32 change, qint32 after) {
    m_lab12 = {before, change, after};
    for (int i = 0; i < 3; ++i)
        m_view.Lab12[i] = core::plainNumber(m_lab12[i]);
}

void GameEngine::setLab13(qint32 before, qint32 change, qint32 after) {
    m_lab13 = {before, change, after};
    for (int i = 0; i < 3; ++i)
        m_view.Lab13[i] = core::plainNumber(m_lab13[i]);
}

// A position 1..n, as Int(n * Random + 1); a source that ever returns 1 cannot leave the range.
int GameEngine::randomPosition(int n) {
    return std::clamp(static_cast<int>(core::Int(n * m_random() + 1)), 1, n);
}

std::optional<QString> GameEngine::takeWindowCaption() {
    return std::exchange(m_view.windowCaption, std::nullopt);
}

bool GameEngine::takeFlashRequest() {
    return std::exchange(m_view.flashRequested, false);
}

} // namespace screens
