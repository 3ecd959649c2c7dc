// The game windows' events: each is passed to the engine, or is one of the window's own
// commands (size, font, help line, result lines), and the window is rendered afterwards.
#include "screens/game/GameWindow.h"

#include "screens/game/TextGameHelpTexts.h"
#include "ui/WindowLook.h"

#include "core/Arithmetic.h"
#include "ui/QuestionTextFitting.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace screens {

namespace {

const QString kMemberNameCaption =
    QStringLiteral("頻調プレーヤーでは、メンバー制のためここを書き換えても無意味です｡");

constexpr double kScaleStep = 1.2;

const QString kMistakesHelp = QStringLiteral("間違い復習（Mキー）：間違えた問題と時間切れの問題だけをもう一度"
                                             "。練習なので頻度・回数・履歴・グラフは変わらず、"
                                             "何も記録しません");

bool isElementOf(const QObject* watched, const char* arrayName) {
    return watched->objectName().startsWith(QString::fromLatin1(arrayName) + u'_');
}

} // namespace

void GameWindow::wireSharedCommands() {
    connect(Command16, &QPushButton::clicked, this, [this] {
        engine_.prepare();
        render();
    });
    connect(Command17, &QPushButton::clicked, this, [this] {
        engine_.start();
        render();
    });
    watchQuestionCommand(Command17);
    for (int i = 1; i <= 8; ++i)
        connect(ComA1[i], &QPushButton::clicked, this, [this, i] {
            engine_.review(i);
            render();
        });
    connect(Timer1, &QTimer::timeout, this, &GameWindow::tick);
    connect(Text1, &QPlainTextEdit::textChanged, this, &GameWindow::fitQuestionText);

    connect(mistakes_, &QAction::triggered, this, [this] {
        engine_.repeatMistakes();
        render();
    });
    connect(mistakes_, &QAction::hovered, this, [this] { setWindowTitle(kMistakesHelp); });
    connect(g13, &QAction::triggered, this, &GameWindow::close);
    connect(g_end, &QAction::triggered, this, &GameWindow::endProgram);
    connect(awase400, &QAction::triggered, this, [this] { setWindowPreset(6000); });
    connect(awase480, &QAction::triggered, this, [this] { setWindowPreset(7220); });
    connect(mute, &QAction::triggered, this, &GameWindow::switchBeeps);
    connect(fontCommand_, &QAction::triggered, this, [this] {
        setWindowTitle(names_.fontCommandCaption);
        emit fontWindowRequested();
    });
}

bool GameWindow::isQuestionCommand(const QObject* watched) const {
    return watched == Command17;
}

void GameWindow::tick() {
    engine_.tick();
    render();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isQuestionCommand(watched)) {
        // The first click of a double click may have shown the next question; the second must
        // not act on it.
        if (event->type() == QEvent::MouseButtonPress)
            rememberQuestionAtPress();
        else if (event->type() == QEvent::MouseButtonDblClick && !secondClickActs())
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (handleMouse(watched, event))
            return true;
        break;
    case QEvent::FocusIn:
        if (watched == Text3)
            setWindowTitle(kMemberNameCaption);
        break;
    case QEvent::KeyPress:
        if (watched == Text3 && static_cast<QKeyEvent*>(event)->text() == u"\"") {
            // A double quote would end the field early in the files: it is typed as an apostrophe.
            Text3->insert(QStringLiteral("'"));
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Help texts follow the mouse over the controls that have one; the window background shows the
// settings line. Labels act on a click (button released over them) and Lab11 on a double click.
bool GameWindow::handleMouse(QObject* watched, QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    if (event->type() == QEvent::MouseMove) {
        if (control == centralWidget()) {
            // Moves over a child that does not follow the mouse arrive here too.
            if (!control->childAt(mouse->position().toPoint())) {
                engine_.showSettingsLine();
                render();
            }
            return false;
        }
        const QString help =
            isElementOf(watched, "Lab11") ? names_.fontHeadingHelp : textGameHelpText(control->objectName());
        if (help.isEmpty())
            return false;
        if (windowTitle() != help)
            setWindowTitle(help);
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (isElementOf(watched, "Lab11"))
            applyChosenFont();
        return false;
    }
    if (control->rect().contains(mouse->position().toPoint()))
        clickLabel(control);
    return false;
}

void GameWindow::clickLabel(QWidget* control) {
    if (control == Label1) {
        engine_.closeGame(placements());
        render();
    } else if (control == Label5) {
        scaleWindow(1 / kScaleStep);
    } else if (control == Label8) {
        showNextResultLine();
    } else if (isElementOf(control, "Lab12")) {
        scaleWindow(kScaleStep);
    }
}

// Label8 steps through the intro line and the result lines of the game, then starts again.
void GameWindow::showNextResultLine() {
    const GameState& s = engine_.state();
    const int last = static_cast<int>(core::Int((s.Shutsudai - 1) / 2.0)) + 1;
    resultLineShown_ = resultLineShown_ >= last ? 0 : resultLineShown_ + 1;
    Label8->setText(s.Kekka[resultLineShown_]);
}

void GameWindow::scaleWindow(double factor) {
    setOuterSize(outerWidth() * factor, outerHeight() * factor);
}

void GameWindow::setWindowPreset(double heightTwips) {
    showNormal();
    setOuterSize(9600, heightTwips);
}

// An empty name (a font window that found no Japanese font) keeps the fonts as they are.
void GameWindow::applyChosenFont() {
    if (d.ChosenFont.isEmpty())
        return;
    for (QWidget* control : chosenFontControls())
        ui::look::setFamily(control, d.ChosenFont);
}

void GameWindow::switchBeeps() {
    dialogs_.setBeepsMuted(!dialogs_.beepsMuted());
    showMuteCaption();
}

// The entry names what it will do.
void GameWindow::showMuteCaption() {
    mute->setText(dialogs_.beepsMuted() ? QStringLiteral("音を出す") : QStringLiteral("音を消す"));
}

void GameWindow::fitQuestionText() {
    const ui::QuestionTextFit fit = ui::fitQuestionText(Text1);
    if (!fit.caption.isEmpty())
        setWindowTitle(fit.caption);
    if (fit.beep)
        dialogs_.beep();
}

WindowPlacements GameWindow::placements() const {
    WindowPlacements p{placement(), {}};
    const auto& saved = d.record.MadoC;
    p.figure = {saved[0], saved[1], saved[2], saved[3]};
    if (figureWindow_) {
        const QRect g = figureWindow_->geometry();
        p.figure = {static_cast<int>(ui::toTwips(figureWindow_->x())),
                    static_cast<int>(ui::toTwips(figureWindow_->y())),
                    static_cast<int>(ui::toTwips(g.width())), static_cast<int>(ui::toTwips(g.height()))};
    }
    return p;
}

HomeScreenState GameWindow::homeScreenState() const {
    if (homeScreenState_)
        return homeScreenState_();
    const auto& home = d.settings.Ichi[0];
    return {{home[0], home[1], home[2], home[3]}, d.settings.IniFont[0], d.settings.LastMember};
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized())
        layOutOnResize();
}

void GameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !unloaded_) {
        engine_.minimise();
        render();
    }
}

// Closing by the frame is 「ﾌｧｲﾙ選択」: the record is saved and the home screen comes back.
void GameWindow::closeEvent(QCloseEvent* event) {
    if (isVisible() && !unloaded_)
        leaveForFileSelection();
    event->accept();
}

// A window left this way is loaded afresh when it is shown again.
void GameWindow::showEvent(QShowEvent* event) {
    if (unloaded_) {
        load();
        layOutOnResize();
    }
    QMainWindow::showEvent(event);
}

void GameWindow::stopTimers() {
    Timer1->stop();
    stopOwnTimers();
}

void GameWindow::leaveForFileSelection() {
    const FileSelectionReturn back = engine_.backToFileSelection(placements());
    unloaded_ = true;
    stopTimers();
    hide();
    emit backToFileSelection(back.homeGameButtonCaption);
}

void GameWindow::endProgram() {
    if (!engine_.endProgram(placements(), homeScreenState())) {
        render();
        return;
    }
    unloaded_ = true;
    stopTimers();
    emit endProgramRequested();
}

} // namespace screens
