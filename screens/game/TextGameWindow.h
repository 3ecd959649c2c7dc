#pragma once

#include "screens/game/GameWindow.h"

#include <QSizeF>
#include <array>

class QFrame;
class QPushButton;
class QTimer;

namespace screens {

// The text game window (the design's Form1): the shared game controls at the top and the answer grid Frame1
// with the buttons Command1_1..Command1_81 below (Command1_0 is never shown). A time-out flashes the right
// answer through the single-shot QTimer AnswerFlash. The menu bar's actions are dd1, g13, g_end,
// awase400, awase480, Fontload and mute. The window is deleted when it is left.
class TextGameWindow : public GameWindow {
    Q_OBJECT

public:
    // Plays with random numbers seeded from the clock and the current date and time.
    TextGameWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent = nullptr);
    // Plays with the given random source and clock, so that a game can be replayed exactly.
    TextGameWindow(core::SharedData& data, core::Dialogs& dialogs, GameEngine::RandomSource random,
                   GameEngine::Clock clock, QWidget* parent = nullptr);
    ~TextGameWindow() override;

public slots:
    // The end of the time-out flash: the right answer is shown again.
    void endAnswerFlash();

protected:
    void renderBoard() override;
    void layOutOnResize() override;
    void load() override;
    std::vector<QWidget*> chosenFontControls() const override;
    bool isQuestionCommand(const QObject* watched) const override;
    void answerByKey(int number) override;
    void stopOwnTimers() override;

private:
    void buildControls();
    void buildAnswerGrid(QWidget* central);
    void wireCommands();
    void layOutGrid(double sizeReduction);
    void startAnswerFlash();

    QFrame* Frame1 = nullptr;
    std::array<QPushButton*, kButtonSlots> Command1{};
    QTimer* flashTimer_ = nullptr;

    // What an answer button's font was last fitted to.
    struct FittedCaption {
        QString caption;
        QSizeF twips;
        QString family;
        bool operator==(const FittedCaption&) const = default;
    };

    QSizeF frame1Twips_;                // Frame1's size as the layout computed it
    ButtonArray<QSizeF> buttonTwips_{}; // each answer button's size as computed
    ButtonArray<FittedCaption> fittedCaptions_{};
    int flashingButton_ = 0; // the right answer hidden by the time-out flash
};

} // namespace screens
