#pragma once

#include "screens/game/FigureViewDisplay.h"
#include "screens/game/GameWindow.h"

#include <memory>

class QLabel;

namespace screens {

// The graphic game window (the design's Form7): the shared game controls in Frame1 at the top, the figure in
// the viewport Frame2 (Picture1 with HScroll1, VScroll1 and the marker labels Label13_0..8), and Label10 "色"
// and Label11 "網" that choose how the answer boxes are filled. A press on the figure or on a marker label is
// the member's answer.
//
// The window is hidden, not deleted, by 「ﾌｧｲﾙ選択」; it initialises itself again when it is
// shown after that, but never while a game runs on its timer.
class GraphicGameWindow : public GameWindow {
    Q_OBJECT

public:
    GraphicGameWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent = nullptr);
    GraphicGameWindow(core::SharedData& data, core::Dialogs& dialogs, GameEngine::RandomSource random,
                      GameEngine::Clock clock, QWidget* parent = nullptr);
    ~GraphicGameWindow() override;

    ui::FigureView& figure() { return *Frame2; }

protected:
    void renderBoard() override;
    void layOutOnResize() override;
    void load() override;
    std::vector<QWidget*> chosenFontControls() const override;
    // The keys 1 to 9 press the marker of that number, where the question shows one.
    void answerByKey(int number) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void wireCommands();
    void pressFigure(QPoint figurePoint);
    void stepFillColour();
    void toggleFillStyle();
    void redrawAnswer();
    // awaseW, awaseH, awaseWH: the window fitted to the figure.
    void fitToFigure(bool width, bool height);

    QWidget* Frame1 = nullptr;
    ui::FigureView* Frame2 = nullptr; // the viewport, with Picture1 and its scroll bars
    std::unique_ptr<FigureViewDisplay> display_;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
};

} // namespace screens
