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
class QKeyEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace screens {

// The text game window. It passes every event to its GameEngine and then renders the engine's
// view; it keeps no game state of its own beyond what is on screen.
//
// Object names are the control names; an element of a control array is named Name_index:
// Command1_0..Command1_81, Lab11_0..Lab11_5, Lab12_0..Lab12_2, Lab13_0..Lab13_2,
// Label3_0..Label3_2, Label4_0..Label4_2, ComA1_1..ComA1_8. The menu bar's actions are dd1, g13,
// g_end, awase400, awase480 and Fontload; the game tick is the QTimer Timer1.
//
// Sizes are twips. The window's width and height are those of the old window's outer frame:
// the Qt window (menu bar included) plus the caption and borders the old system drew around it.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Plays with random numbers seeded from the clock and the current date and time.
    Form1(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent = nullptr);
    // Plays with the given random source and clock, so that a game can be replayed exactly.
    Form1(core::SharedData& data, core::Dialogs& dialogs, GameEngine::RandomSource random,
          GameEngine::Clock clock, QWidget* parent = nullptr);
    ~Form1() override;

    GameEngine& engine() { return engine_; }

    // The question-figure window Form11: its saved placement is restored now, and its placement
    // is stored with the record whenever the game saves.
    void setFigureWindow(QWidget* form11);
    // What the home screen gives to the settings file when the program is ended from this window;
    // without it the settings keep the home screen's values they hold.
    void setHomeScreenState(std::function<HomeScreenState()> source);

    // Position and outer size in twips, as the record stores them.
    Placement placement() const;
    void setOuterSize(double widthTwips, double heightTwips);

public slots:
    // Timer1: one tick of the game. Tests call it instead of waiting for the timer.
    void tick();
    // The end of the time-out flash: the right answer is shown again.
    void endAnswerFlash();

signals:
    // The window has saved and unloaded itself; the home screen's game button takes the caption.
    void backToFileSelection(const QString& homeGameButtonCaption);
    // The record and the settings are saved and the program may end.
    void endProgramRequested();
    // 「Font選択」: the font window should be opened.
    void fontWindowRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Construction and layout (Form1.cpp).
    void buildControls();
    void buildFrame1(QWidget* central);
    void buildFrame2(QWidget* central);
    void buildFrame4(QWidget* central);
    void buildMeters(QWidget* central);
    void buildMenu();
    void watch(QWidget* control, bool tracksMouse);
    void load();
    void restoreGamePlacement();
    void restoreFigurePlacement();
    void layOutGrid(double sizeReduction);
    void layOutOnResize();
    double outerWidth() const;
    double outerHeight() const;

    // Events and commands (Form1Events.cpp).
    void wireCommands();
    bool handleMouse(QObject* watched, QEvent* event);
    bool isQuestionCommand(const QObject* watched) const;
    void clickLabel(const QString& name);
    void showNextResultLine();
    void scaleWindow(double factor);
    void setWindowPreset(double heightTwips);
    void applyChosenFont();
    void fitQuestionText();
    void filterMemberNameKey(QKeyEvent* event);
    WindowPlacements placements() const;
    HomeScreenState homeScreenState() const;
    void leaveForFileSelection();
    void endProgram();

    // Rendering the engine's view (Form1Render.cpp).
    void render();
    void renderAnswerButtons();
    void renderMeters();
    void renderCaption();
    void syncTimer();
    void startAnswerFlash();

    core::SharedData& d;
    core::Dialogs& dialogs_;
    GameEngine engine_;
    QPointer<QWidget> figureWindow_;
    std::function<HomeScreenState()> homeScreenState_;

    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QPushButton*, kButtonSlots> Command1{};
    QPushButton* Command16 = nullptr;
    QPushButton* Command17 = nullptr;
    std::array<QPushButton*, 9> ComA1{}; // elements 1..8
    QLabel* Label10 = nullptr;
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
    QTimer* flashTimer_ = nullptr;
    QAction* dd1 = nullptr;
    QAction* g13 = nullptr;
    QAction* g_end = nullptr;
    QAction* awase400 = nullptr;
    QAction* awase480 = nullptr;
    QAction* Fontload = nullptr;

    QSizeF frame1Twips_;                // Frame1's size as the layout computed it
    ButtonArray<QSizeF> buttonTwips_{}; // each answer button's size as computed
    QString answerFontFamily_;          // font name of Command1, Text1 and Text3
    std::optional<GameView> shown_;     // the view as last rendered; empty at load
    int flashingButton_ = 0;            // the right answer hidden by the time-out flash
    int resultLineShown_ = 0;           // the result line Label8 shows after its clicks
    int questionAtPress_ = 0;           // questions shown when Command17 or an answer was pressed
    bool unloaded_ = false;             // left by 「ﾌｧｲﾙ選択」 or the frame's close box
};

} // namespace screens
