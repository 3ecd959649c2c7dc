#pragma once

#include "screens/game/engine/GameEngine.h"

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include <QMainWindow>
#include <QPointer>
#include <QSizeF>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace screens {

// What the two game windows share: the question box, the remaining-time and count labels, the
// commands, the numeric meters with the ruler and the time-out sign, the meter bars, the review
// panel, the result line, the member-name boxes, the menu, the timer, and everything they do.
// The text game (TextGameWindow) adds its answer grid, the graphic game (GraphicGameWindow) its figure; each
// passes every event to the one GameEngine and renders its view afterwards.
//
// Object names are the control names; an element of a control array is named Name_index
// (Lab11_0..5, Lab12_0..2, Lab13_0..2, Label3_0..2, Label4_0..2, ComA1_1..8). The game tick is
// the QTimer Timer1.
//
// Sizes are twips. The window's width and height are those of the old window's outer frame:
// the Qt window (menu bar included) plus the caption and borders the old system drew around it.
class GameWindow : public QMainWindow {
    Q_OBJECT

public:
    // The names that differ between the two windows.
    struct Names {
        const char* window;       // object name of the window
        const char* meterFrame;   // the frame of the numeric meters
        const char* countHeading; // the heading over the count of questions left
        QString countHeadingText;
        const char* fontCommand; // the menu item that opens the font window
        QString fontCommandCaption;
        QString fontHeadingHelp; // help text of the meter headings, whose double click sets the font
    };

    ~GameWindow() override;

    GameEngine& engine() { return engine_; }

    // The question-figure window: its saved placement is restored now, and its placement
    // is stored with the record whenever the game saves.
    void setFigureWindow(QWidget* imageView);
    // What the home screen gives to the settings file when the program is ended from this window;
    // without it the settings keep the home screen's values they hold.
    void setHomeScreenState(std::function<HomeScreenState()> source);

    // Position and outer size in twips, as the record stores them.
    Placement placement() const;
    // The question box on the screen, which the image view keeps clear of.
    QRect questionBoxOnScreen() const;
    void setOuterSize(double widthTwips, double heightTwips);

public slots:
    // Timer1: one tick of the game. Tests call it instead of waiting for the timer.
    void tick();

signals:
    // The window has saved and hidden itself; the home screen's game button takes the caption.
    void backToFileSelection(const QString& homeGameButtonCaption);
    // The record and the settings are saved and the program may end.
    void endProgramRequested();
    // 「Font選択」: the font window should be opened.
    void fontWindowRequested();

protected:
    GameWindow(core::SharedData& data, core::Dialogs& dialogs, GameEngine::RandomSource random,
               GameEngine::Clock clock, const Names& names, QWidget* parent);

    // Random numbers seeded from the clock, and the current date and time.
    static GameEngine::RandomSource clockSeededRandom();
    static GameEngine::Clock systemClock();

    // The shared controls on `top` (the window's top area, 9490 twips wide), the member-name
    // boxes on `board` (where the answers are shown), the meter bars and the result line on
    // `client` (the whole window below the menu). Made last, the bars lie over the others.
    void buildSharedControls(QWidget* top, QWidget* board, QWidget* client);
    QAction* addMenuItem(const char* name, const QString& caption);
    void addSharedMenu();
    // 「Font選択」 and the entry that switches the beeps off and on.
    void addFontAndMuteMenuItems();
    void wireSharedCommands();
    // Controls with a help text follow the mouse; the others are only watched for clicks, focus and keys.
    void watch(QWidget* control, bool tracksMouse);

    // The window's load, also when it is shown again after 「ﾌｧｲﾙ選択」: the saved placements
    // and the design text box size, then a first render.
    void loadShared();
    void restoreGamePlacement();
    double outerWidth() const;
    double outerHeight() const;
    void setWindowPreset(double heightTwips);

    // Puts the engine's view on every control; renderBoard() does the window's own part.
    void render();
    virtual void renderBoard() = 0;
    // The window's own layout after a resize (not when minimised).
    virtual void layOutOnResize() = 0;
    // The window's load (the engine's initialisation included).
    virtual void load() = 0;
    // Play by keyboard: 1 to 9 answer (answerByKey), Space or Return takes the next step of the
    // game, Escape goes back to the file selection, M starts a round of mistakes. The mouse plays
    // as before.
    void buildKeys();
    virtual void answerByKey(int number) = 0;
    void goOnByKey();
    // The controls that take the font chosen in the font window.
    virtual std::vector<QWidget*> chosenFontControls() const = 0;
    // Stops the window's own timers when it is left.
    virtual void stopOwnTimers() {}

    // The commands whose click may show the next question (スタート, 確認ＧＯ, an answer): the
    // second click of a double click on one acts only if the first left the question as it was.
    virtual bool isQuestionCommand(const QObject* watched) const;
    void watchQuestionCommand(QWidget* command) { command->installEventFilter(this); }
    void rememberQuestionAtPress() { questionAtPress_ = engine_.view().questionsShown; }
    bool secondClickActs() const { return engine_.view().questionsShown == questionAtPress_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    core::SharedData& d;
    core::Dialogs& dialogs_;
    GameEngine engine_;
    Names names_;

    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QFrame* meterFrame_ = nullptr; // Frame2 of the text game, Frame3 of the graphic game
    QGroupBox* Frame4 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command17 = nullptr;
    std::array<QPushButton*, 9> ComA1{}; // elements 1..8
    QLabel* countHeading_ = nullptr;     // Label10 of the text game, Label12 of the graphic game
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Lab15 = nullptr;
    QLabel* Lab16 = nullptr;
    QLabel* Label4c = nullptr;
    QLabel* Label8 = nullptr;
    std::array<QLabel*, 6> Lab11{};
    std::array<QLabel*, 3> Lab12{};
    std::array<QLabel*, 3> Lab13{};
    std::array<QLabel*, 3> Label3{};
    std::array<QLabel*, 3> Label4{};
    QTimer* Timer1 = nullptr;
    QAction* g13 = nullptr;
    QAction* mistakes_ = nullptr; // 間違い復習
    QAction* g_end = nullptr;
    QAction* awase400 = nullptr;
    QAction* awase480 = nullptr;
    QAction* fontCommand_ = nullptr;
    QAction* mute = nullptr; // switches the beeps off and on

    std::optional<GameView> shown_; // the view as last rendered; empty at load
    bool unloaded_ = false;         // left by 「ﾌｧｲﾙ選択」 or the frame's close box

private:
    void buildMeterFrame(QWidget* parent);
    void buildReviewPanel(QWidget* parent);
    void buildMeterBars(QWidget* parent);
    void placeMeterBarsAtDesign();
    void restoreFigurePlacement();

    bool handleMouse(QObject* watched, QEvent* event);
    void clickLabel(QWidget* control);
    void showNextResultLine();
    void scaleWindow(double factor);
    void applyChosenFont();
    void switchBeeps();
    void showMuteCaption();
    void fitQuestionText();
    WindowPlacements placements() const;
    HomeScreenState homeScreenState() const;
    void leaveForFileSelection();
    void endProgram();
    void stopTimers();

    void renderMeters();
    void renderReviewMarks();
    void renderCaption();
    void syncTimer();

    QPointer<QWidget> figureWindow_;
    std::function<HomeScreenState()> homeScreenState_;
    int resultLineShown_ = 0; // the result line Label8 shows after its clicks
    int questionAtPress_ = 0; // questions shown when a question command was pressed
};

} // namespace screens
