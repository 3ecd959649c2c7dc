#pragma once

#include "FigureDisplay.h"
#include "GameState.h"
#include "GameView.h"

#include "core/Dialogs.h"
#include "core/QuestionSetFile.h"
#include "core/SharedData.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace screens {

// A window's position and size in twips.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A saved placement to restore: the size only where it was worth keeping.
struct RestoredPlacement {
    int left = 0;
    int top = 0;
    std::optional<int> width;
    std::optional<int> height;
};

// Where the game window and the question-figure window stand when the game is left.
struct WindowPlacements {
    Placement game;
    Placement figure;
};

// What the home screen contributes to the settings file when the program is ended from a game.
struct HomeScreenState {
    Placement window;      // goes to row 0 of Ichi
    QString titleFont;     // font of the home screen's first title label, goes to IniFont(0)
    QString memberNameBox; // text of the member window's name box, for LastMember
};

// What the window does after 「ﾌｧｲﾙ選択」.
struct FileSelectionReturn {
    QString homeGameButtonCaption; // caption for the home screen's Command3
};

// One game of timed multiple-choice questions on the loaded set, without any widget. The window
// passes each event in, then renders view(); it owns the 500 ms timer and calls tick() while
// view().timerRunning is set. Randomness and time come in from outside, so a scripted source
// plays a whole game deterministically.
//
// Given a FigureDisplay it plays the graphic game: the member points at the answer on a
// figure, the B = rows x columns questions of a block are asked in order, and the figure is
// driven through the display. What differs from the text game is in GraphicGame.cpp.
class GameEngine {
public:
    using RandomSource = std::function<double()>; // uniform in [0, 1)
    using Clock = std::function<QDateTime()>;

    GameEngine(core::SharedData& data, core::Dialogs& dialogs, RandomSource random, Clock clock);

    // From now on the engine plays the graphic game on this figure (which outlives it); the
    // window initialises the engine next.
    void setFigureDisplay(FigureDisplay* figure) { m_figure = figure; }
    bool isGraphic() const { return m_figure != nullptr; }

    // Show and hide the question-figure window; used whenever a question text is split.
    void setFigureWindowHooks(core::FigureWindowHooks hooks);

    // Window load: the order is reset and nothing is prepared.
    void initialise();
    // 出題準備 (Command16). Says "モードが違います" for a set that is not a text set.
    void prepare();
    // Command17: start, pass a running question, or go on after a time-out.
    void start();
    // Timer1, every 500 ms while the timer runs.
    void tick();
    // A click on answer button k (1..B); ignored unless the button is enabled during a game.
    void clickAnswer(int k);
    // Graphic game: a press on the figure at (px, py), encoded like the area corners.
    void clickFigure(qint32 px, qint32 py);
    // Graphic game: the window was resized; the current figure is loaded again.
    void reloadFigure();
    // Label1 (ＯＫ): stores the placements, applies the strategy and saves the record.
    void closeGame(const WindowPlacements& placements);
    // ComA1(i), i = 1..8: shows question i of the last game again.
    void review(int i);
    // 間違い復習: once a game is closed, a round of just the questions it missed (answered wrong
    // or timed out), asked and judged as in a game. The round is practice: the record, its
    // history and the files stay as they are. What the round misses is the next round's, until
    // nothing is left.
    bool canRepeatMistakes() const;
    void repeatMistakes();
    bool isMistakesRound() const { return m_state.round == RoundKind::Mistakes; }
    const QList<qint16>& mistakes() const { return m_state.mistakes; }
    // The window was minimised: a running question times out at the next tick.
    void minimise();
    // Mouse over the window background: the settings tally in the window caption.
    void showSettingsLine();
    // After a resize: the answers of the block are placed again once a game was prepared.
    void placeAnswersAgain();
    // 「ﾌｧｲﾙ選択」 (g13): saves as Close game does; the window then unloads and shows home.
    FileSelectionReturn backToFileSelection(const WindowPlacements& placements);
    // 「==終了==」 (g_end): saves the record and the settings; true when the program may end.
    bool endProgram(const WindowPlacements& placements, const HomeScreenState& home);

    // The saved placements to restore at load (game window, from MadoA or for the graphic game
    // MadoB: size when above 100 twips;
    // figure window: size when above 1 twip).
    RestoredPlacement savedGameWindowPlacement() const;
    RestoredPlacement savedFigureWindowPlacement() const;

    const GameView& view() const { return m_view; }
    const GameState& state() const { return m_state; }
    GamePhase phase() const { return m_state.phase; }
    // B: the number of answer buttons in use (rows x columns of the set, at most 81).
    int blockSize() const;

    // The window caption set by the last event, if any; cleared by taking it.
    std::optional<QString> takeWindowCaption();
    // Whether the right answer should be flashed now; cleared by taking it.
    bool takeFlashRequest();

private:
    bool modeMatches() const;
    bool setHoldsABlock();
    void resetForPreparation();
    void beginRound(int questions);
    bool takeQuestion();
    void noteOutcome(int q);
    void finishMistakesRound();
    void placeBlock();
    void beginQuestion(int q);
    void shuffleOrder(int positions);
    void nextQuestion();
    bool drawQuestion();
    void startQuestionMeters(qint16 F);
    void placeAnswers();
    const QString& answerOn(int k) const;
    void judge(int k);
    void commit();
    void correct();
    void wrong();
    void timeOut();
    void endGame(int questionsOfGame);
    void stopForNoEligibleQuestion();
    void storePlacementsAndSave(const WindowPlacements& placements);
    void saveRecord();
    void redrawMeters();
    void setLab12(qint32 before, qint32 change, qint32 after);
    void setLab13(qint32 before, qint32 change, qint32 after);
    void setAllAnswersEnabled(bool enabled);
    void showResultLine();
    bool questionRunning() const;
    int currentQuestion() const;
    QString& currentLine();
    int randomPosition(int n);
    QString gameDateText() const;

    // The graphic game (GraphicGame.cpp).
    void initialiseGraphic();
    void placeGraphicBlock();
    void nextGraphicQuestion();
    void showFigureOf(int q);
    void loadFigure(int f);
    void readFigureAheadFor(int position);
    void answerShown();
    void timeOutOnFigure();
    void reviewOnFigure(int q);
    void showReviewMeters(int i);

    core::SharedData& d;
    core::Dialogs& m_dialogs;
    RandomSource m_random;
    Clock m_clock;
    core::FigureWindowHooks m_figureHooks;
    FigureDisplay* m_figure = nullptr;
    int m_loadedFigure = -1; // figure number now in the graphic window, -1 for none
    GameState m_state;
    GameView m_view;
    std::array<qint32, 3> m_lab12{}; // the numbers behind Lab12 and Lab13
    std::array<qint32, 3> m_lab13{};
};

// Where the text game window stands when it opens on the member's record (left, top, outer width
// and height in twips): the stored place, or the design place for a new record; the stored size
// where it was kept, else the design size.
std::array<qint16, 4> textGameWindowPlacementOnOpening(const core::PersonalRecord& record);

} // namespace screens
