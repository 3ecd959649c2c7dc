// The text game window: the answer grid below the shared game controls, laid out from the
// window's size, and the time-out flash of the right answer.
#include "screens/game/TextGameWindow.h"

#include "screens/game/GameLook.h"
#include "screens/game/GameRenderHelpers.h"
#include "ui/WindowLook.h"

#include "ui/AnswerFitting.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace screens {

namespace {

const GameWindow::Names kNames{
    "Form1",
    "Frame2",
    "Label10",
    QStringLiteral("残問数/問題"),
    "Fontload",
    QStringLiteral("問題文・選択肢のFont設定は、この後［合計点数］をﾀﾞﾌﾞﾙｸﾘｯｸ。"),
    QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでFont設定。／が、ﾌｫﾝﾄによっては表示の遅れ･乱れ･非表示に注意！"),
};

const QString kKeyHelp =
    QStringLiteral("キー操作：1～9＝選択肢（左上から横に順に）　スペース・リターン＝出題準備・"
                   "スタート・パス・確認ＧＯ・ＯＫ　Ｍ＝間違い復習　Esc＝ﾌｧｲﾙ選択");

QString elementName(const char* arrayName, int index) {
    return QString::fromLatin1(arrayName) + u'_' + QString::number(index);
}

} // namespace

TextGameWindow::TextGameWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent)
    : TextGameWindow(data, dialogs, clockSeededRandom(), systemClock(), parent) {}

TextGameWindow::TextGameWindow(core::SharedData& data, core::Dialogs& dialogs,
                               GameEngine::RandomSource random, GameEngine::Clock clock, QWidget* parent)
    : GameWindow(data, dialogs, std::move(random), std::move(clock), kNames, parent) {
    setWindowTitle(QStringLiteral("ゲーム"));
    buildControls();
    addMenuItem("dd1", QStringLiteral("------"));
    addSharedMenu();
    addFontAndMuteMenuItems();
    wireSharedCommands();
    wireCommands();
    buildKeys();
    load();
}

TextGameWindow::~TextGameWindow() = default;

void TextGameWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(central);
    ui::look::setColours(central, gamelook::kWindowBack, gamelook::kWindowFore);
    central->setFont(ui::oldFont(ui::look::kWindowFont, 16.8));
    watch(central, true);

    buildAnswerGrid(central);
    buildSharedControls(central, Frame1, central);

    flashTimer_ = new QTimer(this);
    flashTimer_->setObjectName(QStringLiteral("AnswerFlash"));
    flashTimer_->setSingleShot(true);
    flashTimer_->setInterval(gamelook::kFlashMilliseconds);
}

void TextGameWindow::buildAnswerGrid(QWidget* central) {
    Frame1 = new QFrame(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    ui::look::setColours(Frame1, 0x400000, std::nullopt);
    frame1Twips_ = {9490, 4329};
    ui::look::place(Frame1, 0, 1638, frame1Twips_.width(), frame1Twips_.height());
    for (int k = 0; k <= kMaxButtons; ++k) {
        auto* button = new QPushButton(Frame1);
        button->setObjectName(elementName("Command1", k));
        ui::look::place(button, 0, 0, 3015, 495);
        button->setFont(ui::oldFont(ui::look::kAnswerFont, 10.8));
        button->hide();
        Command1[k] = button;
    }
}

void TextGameWindow::wireCommands() {
    for (int k = 1; k <= kMaxButtons; ++k) {
        watchQuestionCommand(Command1[k]);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] {
            engine_.clickAnswer(k);
            render();
        });
    }
    connect(flashTimer_, &QTimer::timeout, this, &TextGameWindow::endAnswerFlash);
}

// The buttons are numbered down the columns; the keys count along the rows, as the grid is read.
void TextGameWindow::answerByKey(int number) {
    const int rows = d.set.Tate;
    const int columns = d.set.Yoko;
    if (rows < 1 || columns < 1 || number > engine_.blockSize())
        return;
    const int row = (number - 1) / columns;
    const int column = (number - 1) % columns;
    Command1[column * rows + row + 1]->click();
}

bool TextGameWindow::isQuestionCommand(const QObject* watched) const {
    return GameWindow::isQuestionCommand(watched) ||
           watched->objectName().startsWith(QStringLiteral("Command1_"));
}

// Window load: the design size, then the saved place and size; the grid; a fresh game state.
void TextGameWindow::load() {
    const QString family = d.record.FontMei.isEmpty() ? ui::look::kAnswerFont : d.record.FontMei;
    for (QWidget* control : Command1)
        ui::look::setFamily(control, family);
    ui::look::setFamily(Text1, family);
    ui::look::setFamily(Text3, family);

    engine_.initialise();
    setOuterSize(9528, 6492);
    loadShared();

    frame1Twips_ = {9490, 4329};
    ui::look::place(Frame1, 0, 1638, frame1Twips_.width(), frame1Twips_.height());
    layOutGrid(0);
    flashingButton_ = 0;
    render();
    setWindowTitle(kKeyHelp);
}

std::vector<QWidget*> TextGameWindow::chosenFontControls() const {
    std::vector<QWidget*> controls(Command1.begin(), Command1.end());
    controls.push_back(Text3);
    controls.push_back(Text1);
    return controls;
}

void TextGameWindow::stopOwnTimers() {
    flashTimer_->stop();
}

// Buttons are numbered down each column, then across. Positions come from Frame1's size; the
// button sizes from that size less sizeReduction (the resize leaves a margin for the frame).
void TextGameWindow::layOutGrid(double sizeReduction) {
    const int rows = d.set.Tate;
    const int columns = d.set.Yoko;
    if (rows < 1 || columns < 1)
        return;
    const double H = frame1Twips_.height();
    const double W = frame1Twips_.width();
    const double height = std::max(0.0, (H - sizeReduction) / rows * 0.9);
    const double width = std::max(0.0, (W - sizeReduction) / columns * 0.95);
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            const int k = (i - 1) * rows + j;
            if (k > kMaxButtons)
                return;
            buttonTwips_[k] = {width, height};
            ui::look::place(Command1[k], W / columns * (i - 1) + 120, H / rows * (j - 1) + 120, width,
                            height);
        }
    }
}

void TextGameWindow::layOutOnResize() {
    ui::WaitCursor hourglass;
    frame1Twips_ = {std::max(0.0, outerWidth() - 270), std::max(0.0, outerHeight() - 2940)};
    ui::look::place(Frame1, 0, 1638, frame1Twips_.width(), frame1Twips_.height());
    ui::look::place(Label8, 120, outerHeight() - 1035, std::max(0.0, outerWidth() - 300), 255);
    layOutGrid(200);
    engine_.placeAnswersAgain();
    render();
}

// Captions, state and the fitted font of each answer button. A button without a text to fit
// takes the height rule alone; no caption is larger than its button shows whole. A button is
// fitted again only when its caption, size or font name changed, so that a tick measures nothing.
void TextGameWindow::renderBoard() {
    using namespace render_helpers;
    const GameView& v = engine_.view();
    setBackColour(Frame1, v.Frame1BackColor);
    for (int k = 1; k <= kMaxButtons; ++k) {
        const AnswerButton& shown = v.Command1[k];
        QPushButton* button = Command1[k];
        if (button->text() != shown.caption)
            button->setText(shown.caption);
        enable(button, shown.enabled);
        if (k != flashingButton_)
            setShown(button, shown.visible);
        if (!shown.visible)
            continue;
        const FittedCaption wanted{shown.caption, buttonTwips_[k], button->font().family()};
        if (fittedCaptions_[k] == wanted)
            continue;
        const double size =
            ui::answerFontSize(shown.fitText, buttonTwips_[k].width(), buttonTwips_[k].height());
        if (size > 0) {
            QFont font = button->font();
            font.setPointSizeF(ui::sizeShowingWhole(button, shown.caption, size));
            button->setFont(font);
        }
        fittedCaptions_[k] = wanted;
    }
    if (engine_.takeFlashRequest())
        startAnswerFlash();
}

// A timed-out question shows its right answer by hiding the button for a moment.
void TextGameWindow::startAnswerFlash() {
    const int k = engine_.state().Seikai;
    if (k < 1 || k > kMaxButtons)
        return;
    flashingButton_ = k;
    Command1[k]->hide();
    flashTimer_->start();
}

void TextGameWindow::endAnswerFlash() {
    flashTimer_->stop();
    if (flashingButton_ == 0)
        return;
    render_helpers::setShown(Command1[flashingButton_], engine_.view().Command1[flashingButton_].visible);
    flashingButton_ = 0;
}

} // namespace screens
