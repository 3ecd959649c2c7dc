// Puts the engine's view on the widgets. Only what changed is touched, so that a tick costs a
// few comparisons, and so that a text box keeps what the member typed until the engine changes it.
#include "screens/game/GameWindow.h"

#include "screens/game/GameLook.h"
#include "screens/game/GameRenderHelpers.h"
#include "ui/QuestionTextFitting.h"
#include "ui/WindowLook.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace screens {

namespace {

// Meters never laid out (no game prepared since the load) stay at their design places.
bool metersLaidOut(const GameMeters& meters) {
    return meters.Label3[0].left != 0;
}

} // namespace

void GameWindow::render() {
    using namespace render_helpers;
    const GameView& v = engine_.view();
    const auto changed = [this](auto member, const auto& now) { return !shown_ || (*shown_).*member != now; };

    const QString boxText = ui::asBoxText(v.Text1);
    if (Text1->toPlainText() != boxText)
        Text1->setPlainText(boxText); // its change event fits the font

    setText(Label1, v.Label1);
    setBackColour(Label1, v.Label1BackColor);
    setText(Label2, v.Label2);
    setText(Label5, v.Label5);
    for (int i = 0; i < 3; ++i) {
        setText(Lab12[i], v.Lab12[i]);
        setText(Lab13[i], v.Lab13[i]);
    }
    setText(Lab15, v.Lab15);
    setShown(Lab16, v.Lab16Visible);
    enable(Command16, v.Command16Enabled);
    if (Command17->text() != v.Command17Caption)
        Command17->setText(v.Command17Caption);
    enable(Command17, v.Command17Enabled);
    setShown(Frame4, v.Frame4Visible);
    if (changed(&GameView::ComA1Missed, v.ComA1Missed))
        renderReviewMarks();
    mistakes_->setEnabled(engine_.canRepeatMistakes());
    setShown(Text2, v.Text2Visible);
    if (changed(&GameView::Text2, v.Text2))
        Text2->setText(v.Text2);
    setShown(Text3, v.Text3Visible);
    if (changed(&GameView::Text3, v.Text3))
        Text3->setText(v.Text3);
    if (changed(&GameView::Label8, v.Label8))
        Label8->setText(v.Label8);

    renderBoard();
    renderMeters();
    renderCaption();
    syncTimer();
    shown_ = v;
}

void GameWindow::renderMeters() {
    using render_helpers::setText;
    const GameMeters& m = engine_.view().meters;
    if (!metersLaidOut(m))
        return;
    for (int i = 0; i < 3; ++i) {
        const gamelook::MeterRow& row = gamelook::kMeterRows[i];
        ui::look::place(Label3[i], m.Label3[i].left, row.top, m.Label3[i].width, row.height);
        ui::look::place(Label4[i], m.Label4[i].left, row.top, m.Label4[i].width, row.height);
    }
    setText(Label3[0], m.Label3Caption);
    setText(Label4[0], m.Label4Caption);
    ui::look::place(Label4c, m.Label4cLeft, gamelook::kZeroMarkTop, gamelook::kZeroMarkWidth,
                    gamelook::kZeroMarkHeight);
}

// The review buttons of the questions missed show their number in red.
void GameWindow::renderReviewMarks() {
    const GameView& v = engine_.view();
    for (int i = 1; i <= 8; ++i) {
        QPalette palette = ComA1[i]->palette();
        palette.setColor(QPalette::ButtonText, v.ComA1Missed[i]
                                                   ? ui::vbColor(gamelook::kRed)
                                                   : QApplication::palette().color(QPalette::ButtonText));
        ComA1[i]->setPalette(palette);
    }
}

void GameWindow::renderCaption() {
    if (const std::optional<QString> caption = engine_.takeWindowCaption())
        setWindowTitle(*caption);
}

// Timer1 runs exactly while the engine says so, and never on a window that was left. Every
// question gets its whole first tick: a right answer starts the next question within the same
// event, so the timer is started again rather than left running.
void GameWindow::syncTimer() {
    const GameView& v = engine_.view();
    const bool run = v.timerRunning && !unloaded_;
    const bool newQuestion = shown_ && shown_->questionsShown != v.questionsShown;
    if (run && (!Timer1->isActive() || newQuestion))
        Timer1->start();
    else if (!run && Timer1->isActive())
        Timer1->stop();
}

} // namespace screens
