// The text game window's events: each is passed to the engine, or is one of the window's own
// commands (size, font, help line, result lines), and the window is rendered afterwards.
#include "screens/game/Form1.h"

#include "screens/game/Form1HelpTexts.h"
#include "screens/game/Form1Look.h"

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

const QString kFontCommandCaption =
    QStringLiteral("問題文・選択肢のFont設定は、この後［合計点数］をﾀﾞﾌﾞﾙｸﾘｯｸ。");
const QString kMemberNameCaption =
    QStringLiteral("頻調プレーヤーでは、メンバー制のためここを書き換えても無意味です｡");

constexpr double kScaleStep = 1.2;

bool isElementOf(const QObject* watched, const char* arrayName) {
    return watched->objectName().startsWith(QString::fromLatin1(arrayName) + u'_');
}

} // namespace

void Form1::wireCommands() {
    connect(Command16, &QPushButton::clicked, this, [this] {
        engine_.prepare();
        render();
    });
    connect(Command17, &QPushButton::clicked, this, [this] {
        engine_.start();
        render();
    });
    Command17->installEventFilter(this);
    for (int k = 1; k <= kMaxButtons; ++k) {
        Command1[k]->installEventFilter(this);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] {
            engine_.clickAnswer(k);
            render();
        });
    }
    for (int i = 1; i <= 8; ++i)
        connect(ComA1[i], &QPushButton::clicked, this, [this, i] {
            engine_.review(i);
            render();
        });
    connect(Timer1, &QTimer::timeout, this, &Form1::tick);
    connect(flashTimer_, &QTimer::timeout, this, &Form1::endAnswerFlash);
    connect(Text1, &QPlainTextEdit::textChanged, this, &Form1::fitQuestionText);

    connect(g13, &QAction::triggered, this, &Form1::close);
    connect(g_end, &QAction::triggered, this, &Form1::endProgram);
    connect(awase400, &QAction::triggered, this, [this] { setWindowPreset(6000); });
    connect(awase480, &QAction::triggered, this, [this] { setWindowPreset(7220); });
    connect(Fontload, &QAction::triggered, this, [this] {
        setWindowTitle(kFontCommandCaption);
        emit fontWindowRequested();
    });
}

void Form1::tick() {
    engine_.tick();
    render();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (isQuestionCommand(watched)) {
        // The first click of a double click may have shown the next question (スタート, a right
        // answer, 確認ＧＯ); the second must not act on it.
        if (event->type() == QEvent::MouseButtonPress)
            questionAtPress_ = engine_.view().questionsShown;
        else if (event->type() == QEvent::MouseButtonDblClick &&
                 engine_.view().questionsShown != questionAtPress_)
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
bool Form1::handleMouse(QObject* watched, QEvent* event) {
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
        const QString help = form1HelpText(control->objectName());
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
        clickLabel(control->objectName());
    return false;
}

bool Form1::isQuestionCommand(const QObject* watched) const {
    return watched == Command17 || isElementOf(watched, "Command1");
}

void Form1::clickLabel(const QString& name) {
    if (name == u"Label1") {
        engine_.closeGame(placements());
        render();
    } else if (name == u"Label5") {
        scaleWindow(1 / kScaleStep);
    } else if (name == u"Label8") {
        showNextResultLine();
    } else if (name.startsWith(u"Lab12_")) {
        scaleWindow(kScaleStep);
    }
}

// Label8 steps through the intro line and the result lines of the game, then starts again.
void Form1::showNextResultLine() {
    const GameState& s = engine_.state();
    const int last = static_cast<int>(core::Int((s.Shutsudai - 1) / 2.0)) + 1;
    resultLineShown_ = resultLineShown_ >= last ? 0 : resultLineShown_ + 1;
    Label8->setText(s.Kekka[resultLineShown_]);
}

void Form1::scaleWindow(double factor) {
    setOuterSize(outerWidth() * factor, outerHeight() * factor);
}

void Form1::setWindowPreset(double heightTwips) {
    showNormal();
    setOuterSize(9600, heightTwips);
}

// An empty name (a font window that found no Japanese font) keeps the fonts as they are.
void Form1::applyChosenFont() {
    if (d.ChosenFont.isEmpty())
        return;
    answerFontFamily_ = d.ChosenFont;
    for (QWidget* control : Command1)
        look::setFamily(control, answerFontFamily_);
    look::setFamily(Text3, answerFontFamily_);
    look::setFamily(Text1, answerFontFamily_);
}

void Form1::fitQuestionText() {
    const ui::QuestionTextFit fit = ui::fitQuestionText(Text1);
    if (!fit.caption.isEmpty())
        setWindowTitle(fit.caption);
    if (fit.beep)
        dialogs_.beep();
}

WindowPlacements Form1::placements() const {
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

HomeScreenState Form1::homeScreenState() const {
    if (homeScreenState_)
        return homeScreenState_();
    const auto& home = d.settings.Ichi[0];
    return {{home[0], home[1], home[2], home[3]}, d.settings.IniFont[0], d.settings.LastMember};
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized())
        layOutOnResize();
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !unloaded_) {
        engine_.minimise();
        render();
    }
}

// Closing by the frame is 「ﾌｧｲﾙ選択」: the record is saved and the home screen comes back.
void Form1::closeEvent(QCloseEvent* event) {
    if (isVisible() && !unloaded_)
        leaveForFileSelection();
    event->accept();
}

// A window left this way is loaded afresh when it is shown again.
void Form1::showEvent(QShowEvent* event) {
    if (unloaded_) {
        load();
        layOutOnResize();
    }
    QMainWindow::showEvent(event);
}

void Form1::leaveForFileSelection() {
    const FileSelectionReturn back = engine_.backToFileSelection(placements());
    unloaded_ = true;
    Timer1->stop();
    flashTimer_->stop();
    hide();
    emit backToFileSelection(back.homeGameButtonCaption);
}

void Form1::endProgram() {
    if (!engine_.endProgram(placements(), homeScreenState())) {
        render();
        return;
    }
    unloaded_ = true;
    Timer1->stop();
    flashTimer_->stop();
    emit endProgramRequested();
}

} // namespace screens
