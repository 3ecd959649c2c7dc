#pragma once

#include <QString>
#include <array>
#include <optional>

#include "GameState.h"

namespace screens {

// One meter bar: left edge and width in twips (never below 1).
struct MeterBar {
    int left = 0;
    int width = 1;
};

// The three pairs of frequency meters: element 0 the scale, 1 the game total, 2 this question.
// Label3 are the increase bars (red, growing left), Label4 the decrease bars (blue, growing right).
struct GameMeters {
    std::array<MeterBar, 3> Label3{};
    std::array<MeterBar, 3> Label4{};
    int Label4cLeft = 0;   // the zero mark
    QString Label3Caption; // caption of the increase scale Label3(0), empty before a question
    QString Label4Caption; // caption of the decrease scale Label4(0)
};

struct AnswerButton {
    QString caption;
    // The text the window fits the font to; empty means the height rule alone (grid captions at
    // load, empty review slots).
    QString fitText;
    bool enabled = false;
    bool visible = false;
};

// Everything the game window shows, as the engine last set it. The window renders it after
// every event it passes to the engine.
struct GameView {
    QString Text1;
    QString Label1 = QStringLiteral("残秒");
    quint32 Label1BackColor = 0x80FF80; // &HBBGGRR
    QString Label2;
    QString Label5 = QStringLiteral("数");
    std::array<QString, 3> Lab12; // this question: before, change, new
    std::array<QString, 3> Lab13; // whole set: before the game, change so far, new total
    QString Lab15;                // elapsed-time ruler
    bool Lab16Visible = false;    // time-out sign
    bool Command16Enabled = true;
    QString Command17Caption = QStringLiteral("スタート");
    bool Command17Enabled = false;
    ButtonArray<AnswerButton> Command1{};
    quint32 Frame1BackColor = 0x400000; // the game-state colour (Frame2 of the graphic window)
    bool fillLabelsVisible = true;      // the graphic window's fill colour and style labels
    bool Frame4Visible = false;         // review panel
    std::array<bool, 9> ComA1Missed{};  // review buttons 1..8 whose question was missed
    bool Text2Visible = false;
    QString Text2;
    bool Text3Visible = false;
    QString Text3;
    QString Label8 = QStringLiteral("解答結果");
    GameMeters meters;
    bool timerRunning = false; // the window runs its 500 ms timer while this is set
    // Counts the questions shown since the load: each one starts the timer afresh, even when a
    // right answer let the timer run on into it.
    int questionsShown = 0;

    // Set by the engine, cleared by the window through GameEngine::take...().
    std::optional<QString> windowCaption; // new window caption (status line)
    bool flashRequested = false;          // animate the right answer: hide, then show again
};

} // namespace screens
