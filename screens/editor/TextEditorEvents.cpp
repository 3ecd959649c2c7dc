// The text question editor's events: list editing through the QuestionList, the boxes' checks,
// the record commands, the figure buttons, the clipboard and the help line.
#include "screens/editor/TextEditorWindow.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/EditorBoxes.h"
#include "screens/editor/TextEditorHelpTexts.h"
#include "screens/editor/editing/RecordCommands.h"
#include "ui/WindowLook.h"

#include "core/Arithmetic.h"
#include "core/QuestionSetFile.h"
#include "core/RecordWriter.h"
#include "ui/QuestionTextFitting.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindowStateChangeEvent>

namespace screens {

namespace {

const QString kUnifyQuestion =
    QStringLiteral("すべての問題の個別秒（持秒）を、均一秒に統一します。よろしいですか。？");
const QString kNoFigureEditor = QStringLiteral("図形の編集画面は、まだこのプログラムにありません｡");
const QString kSetOrder = QStringLiteral("出題設定");
const QString kShuffled = QStringLiteral("ｼｬﾌﾙ出題");
const QString kInCreationOrder = QStringLiteral("作成順出題");
constexpr double kBarTwips = 1700;
constexpr int kVariableChoicesFrom = 5;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void TextEditorWindow::wireEditing() {
    wireSetBoxes(Text1, Text7, Text2, Text3);
    connect(Text4, &QLineEdit::textChanged, this, [this](const QString& t) {
        list_.setAnswer(t);
        typedIn(EditHistory::Field::Answer);
    });
    connect(Text5, &QPlainTextEdit::textChanged, this, &TextEditorWindow::questionTextChanged);
    connect(Text6, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty())
            list_.setTimeValue(boxValue(t));
        typedIn(EditHistory::Field::Seconds);
    });
    connect(Text8, &QLineEdit::textEdited, this, [this] {
        list_.flags().countSettingChange();
        setHelpLine(texteditorhelp::kRowsKey);
    });
    connect(Text9, &QLineEdit::textEdited, this, [this] {
        list_.flags().countSettingChange();
        setHelpLine(texteditorhelp::kColumnsKey);
    });
    connect(Text10, &QLineEdit::textChanged, this, [this](const QString& t) {
        list_.jump(t);
        showQuestion();
        history_->settle();
    });
    connect(Text11, &QLineEdit::textEdited, this, [this] { list_.flags().countSettingChange(); });
    connect(Text11, &QLineEdit::textChanged, this, &TextEditorWindow::questionsPerGameChanged);
    connect(Text12, &QLineEdit::textChanged, this, &TextEditorWindow::displaySecondsChanged);
}

void TextEditorWindow::wireCommands() {
    connect(Command1, &QPushButton::clicked, this, [this] {
        listCommand(Command1->text(), [this] { list_.add(boxValue(Text7->text())); });
        Command12[1]->show();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        listCommand(Command7->text(), [this] { list_.insert(boxValue(Text7->text())); });
        Command12[1]->show();
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        Command12[1]->hide();
        listCommand(Command8->text(), [this] { list_.remove(); });
        setHelpLine(texteditorhelp::kAfterDelete);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        list_.next();
        Command12[1]->show();
        showQuestion();
        history_->settle();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        list_.previousQuestion();
        Command12[1]->show();
        showQuestion();
        history_->settle();
    });
    connect(Command10, &QPushButton::clicked, this, &TextEditorWindow::unifySeconds);
    connect(Command5, &QPushButton::clicked, this, &TextEditorWindow::clearData);
    connect(Command4, &QPushButton::clicked, this, &TextEditorWindow::record);
    connect(Command11, &QPushButton::clicked, this, &TextEditorWindow::rewriteClasses);
    connect(Command6, &QPushButton::clicked, this, &TextEditorWindow::clearBest);
    connect(Command12[0], &QPushButton::clicked, this, [this] { openFigureEditor(0); });
    connect(Command12[1], &QPushButton::clicked, this, [this] { openFigureEditor(1); });

    connect(g3, &QAction::triggered, this, &TextEditorWindow::leaveForFileSelection);
    connect(HelpC, &QAction::triggered, this, &TextEditorWindow::toggleHelpLine);
    for (QAction* action : {cut, copy, apend})
        connect(action, &QAction::triggered, this, [this, action] { clipboardCommand(action); });
    connect(listImport, &QAction::triggered, this, &TextEditorWindow::chooseImportFile);
    connect(listExport, &QAction::triggered, this, &TextEditorWindow::chooseExportFile);
}

void TextEditorWindow::showQuestion() {
    const int n = list_.current();
    const bool wasFilling = filling_;
    filling_ = true;
    {
        const QSignalBlocker noJump(Text10);
        Text10->setText(QString::number(n));
    }
    Text4->setText(d.set.Kaito[n]);
    core::SplitFigureSuffix(d.set, d.set.Mondai[n], -1, figureWindow_);
    const QString boxText = ui::asBoxText(d.set.Zbun);
    if (Text5->toPlainText() == boxText)
        fitQuestionText(); // the same text: nothing to store, only the font to fit
    else
        Text5->setPlainText(boxText);
    Text6->setText(QString::number(d.set.Mochibyo[n]));
    Label5->setText(QString::number(d.set.Nmax));
    const double bar = d.set.Yoko != 0 ? kBarTwips * d.set.Tate / d.set.Yoko : 0;
    Label13->resize(ui::twips(bar), Label13->height());
    filling_ = wasFilling;
}

// A command that changes the list, as one step of the history; the question it leaves is shown.
void TextEditorWindow::listCommand(const QString& name, const std::function<void()>& command) {
    const int before = list_.current();
    command();
    showQuestion();
    history_->commit(name, before, list_.current());
}

// After an undo or redo: the set's boxes and question n as the set now holds them.
void TextEditorWindow::showRestored(int question) {
    editorboxes::showTitleAndGenre(Text2, Text3, d.set);
    list_.show(question);
    showQuestion();
}

void TextEditorWindow::questionTextChanged() {
    // Only a text the user typed is stored: a question shown keeps its line breaks as the set
    // has them (a bare LF from another tool stays one), so its record still finds it.
    if (!filling_) {
        editorboxes::replaceDoubleQuotes(Text5);
        list_.setQuestionText(editorboxes::toStored(Text5->toPlainText()));
        history_->commitTyping(EditHistory::Field::Question, list_.current());
    }
    setHelpLine(texteditorhelp::kFontFitting);
    fitQuestionText();
}

void TextEditorWindow::fitQuestionText() {
    const ui::QuestionTextFit fit = ui::fitQuestionText(Text5, ui::BreakWarnings::Editor);
    if (!fit.caption.isEmpty())
        setHelpLine(fit.caption);
    if (fit.beep)
        dialogs_.beep();
}

void TextEditorWindow::questionsPerGameChanged(const QString& text) {
    if (text.isEmpty() || !isDigit(text.front()))
        return;
    const double value = core::textValue(text);
    if (value < 0 || value > core::kMaxQuestions)
        return;
    d.record.Shutsudai = qint16(value);
    const int cells = d.set.Tate * d.set.Yoko;
    if (d.record.Shutsudai < kVariableChoicesFrom) {
        Label14->setText(core::NumText(cells) + QStringLiteral("択一問題 ") + QString::number(cells) +
                         QStringLiteral(" 問基準出題"));
        ui::look::setColours(Label14, 0xC0C0C0, std::nullopt);
        if (d.record.Junjo == kSetOrder) {
            d.record.Junjo = kShuffled;
            Label17->setText(kShuffled);
        }
    } else {
        Label14->setText(core::NumText(cells) + QStringLiteral(" 択一問題(選択肢は変動)  設定出題数= ") +
                         QString::number(d.record.Shutsudai));
        ui::look::setColours(Label14, 0x00C0C0, std::nullopt);
        d.record.Junjo = kSetOrder;
        Label17->setText(kSetOrder);
    }
    Label14->setAutoFillBackground(true);
}

void TextEditorWindow::displaySecondsChanged(const QString& text) {
    editorboxes::takeDisplaySeconds(Text12, text, d.record.Hyojibyo, dialogs_);
}

void TextEditorWindow::toggleOrder() {
    QString order;
    if (d.record.Shutsudai >= kVariableChoicesFrom)
        order = kSetOrder;
    else
        order = Label17->text() == kShuffled ? kInCreationOrder : kShuffled;
    Label17->setText(order);
    d.record.Junjo = order;
    list_.flags().countSettingChange();
}

void TextEditorWindow::unifySeconds() {
    if (!dialogs_.askYesNo(kUnifyQuestion))
        return;
    list_.unifySeconds(boxValue(Text7->text()));
    filling_ = true;
    Text6->setText(Text7->text());
    filling_ = false;
    history_->commit(Command10->text(), list_.current(), list_.current());
}

void TextEditorWindow::clearData() {
    if (!dialogs_.askYesNo(editorboxes::kClearQuestion))
        return;
    listCommand(Command5->text(), [this] { list_.clearAll(); });
}

std::unique_ptr<RecordPreparation> TextEditorWindow::preparation() const {
    RecordBoxes boxes;
    boxes.fileName = Text1->text();
    boxes.modeLetter = modeLetter_;
    boxes.rows = Text8->text();
    boxes.columns = Text9->text();
    boxes.uniformSeconds = Text7->text();
    boxes.displaySeconds = Text12->text();
    boxes.confirmPrefix = {Label4->text(), Text8->text(), Text9->text()};
    return std::make_unique<TextRecordPreparation>(boxes, gameWindowPlacement_ ? gameWindowPlacement_()
                                                                               : d.record.MadoA);
}

void TextEditorWindow::record() {
    const int shown = list_.current();
    recordQuestionSet(d, dialogs_, list_.flags(), *preparation());
    // The content flag is clear when the set file was written.
    if (!list_.flags().contentChanged())
        history_->recorded();
    list_.show(shown);
    showQuestion();
    // After the shown question: its line-break warning must not write over the recording's text.
    setHelpLine(kRecordedHelpText);
}

void TextEditorWindow::rewriteClasses() {
    rewriteClassRows(d, dialogs_, list_.flags(), *preparation());
}

void TextEditorWindow::clearBest() {
    clearBestRows(d, dialogs_, list_.flags(), *preparation());
}

void TextEditorWindow::openFigureEditor(int index) {
    setHelpLine(texteditorhelp::kFigureButtons);
    const int n = list_.current();
    core::SplitFigureSuffix(d.set, d.set.Mondai[n], 0);
    const bool shownHasFigure = !d.set.Zfile.isEmpty();
    FigureStart start;
    if (index == 1 && !shownHasFigure) {
        core::SplitFigureSuffix(d.set, d.set.Mondai[list_.previous()], -1, figureWindow_);
        d.set.Zbun = editorboxes::toStored(Text5->toPlainText());
        start = {d.set.Zfile, d.set.Zpcd, !d.set.Zfile.isEmpty()};
    } else {
        core::SplitFigureSuffix(d.set, d.set.Mondai[n], -1, figureWindow_);
        if (!shownHasFigure)
            d.set.Zpcd.clear();
        start = {d.set.Zfile, d.set.Zpcd, shownHasFigure};
    }
    if (!figureEditor_) {
        dialogs_.message(kNoFigureEditor);
        return;
    }
    figureEditor_(start);
}

void TextEditorWindow::applyFigure(const QString& file, const QString& placement) {
    d.set.Zfile = file;
    d.set.Zpcd = placement;
    const int n = list_.current();
    core::JoinFigureSuffix(d.set, editorboxes::toStored(Text5->toPlainText()), n);
    showQuestion();
    // 中断 with nothing chosen hands the question back as it was: no step.
    history_->commit(Command12[0]->text(), n, n);
}

void TextEditorWindow::clipboardCommand(QAction* action) {
    using editorboxes::ClipboardCommand;
    const ClipboardCommand command = action == cut    ? ClipboardCommand::Cut
                                     : action == copy ? ClipboardCommand::Copy
                                                      : ClipboardCommand::Paste;
    editorboxes::runClipboardCommand(command, focusWidget());
}

void TextEditorWindow::toggleHelpLine() {
    if (!Label18->isHidden()) {
        Label18->hide();
        move(x(), ui::twips(300));
    } else {
        Label18->show();
    }
    holdDesignSize();
}

void TextEditorWindow::setHelpLine(const QString& text) {
    Label18->setText(text);
}

QString TextEditorWindow::modeName() const {
    switch (modeLetter_.unicode()) {
    case u's':
        return QStringLiteral(" 消滅 ");
    case u'f':
        return QStringLiteral("虫くい");
    case u't':
        return QStringLiteral("もぐら");
    case u'v':
        return QStringLiteral("８vs８");
    default:
        return QStringLiteral(" 一般 ");
    }
}

bool TextEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    if (event->type() == QEvent::MouseMove && !qobject_cast<QLineEdit*>(watched) &&
        !qobject_cast<QPlainTextEdit*>(watched)) {
        const QString help = textEditorHelpText(name == u"Form2Client" ? QStringLiteral("Form2") : name);
        if (!help.isEmpty()) {
            setHelpLine(help);
            return true; // the window behind must not put its own text back
        }
    } else if (event->type() == QEvent::FocusIn) {
        const QString help = textEditorHelpText(name);
        if (!help.isEmpty())
            setHelpLine(help);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == Label17) {
        toggleOrder();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TextEditorWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized())
        holdDesignSize();
}

} // namespace screens
