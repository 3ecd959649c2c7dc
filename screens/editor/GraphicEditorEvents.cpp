// The graphic question editor's events: list editing through the shared QuestionList, the boxes'
// checks, the record commands, the window sizes and the caption help.
#include "screens/editor/GraphicEditorWindow.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/EditorBoxes.h"
#include "screens/editor/FigureAreaPanel.h"
#include "screens/editor/GraphicEditorHelpTexts.h"
#include "screens/editor/editing/GraphicRecordPreparation.h"
#include "ui/WindowLook.h"

#include "core/Arithmetic.h"
#include "core/FigureList.h"
#include "core/QuestionSetFile.h"
#include "ui/FigureView.h"
#include "ui/HelpCaptions.h"
#include "ui/QuestionTextFitting.h"
#include "ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace screens {

namespace {

const QString kUnifyQuestion =
    QStringLiteral("すべての問題の個別秒（持秒）を、均一秒にします。よろしいですか。？");
const QString kShuffled = QStringLiteral("ｼｬﾌﾙ出題");
const QString kInCreationOrder = QStringLiteral("作成順出題");

// The window size presets, in twips.
constexpr double kPresetWidth = 9600;
constexpr double kPreset400Height = 6000;
constexpr double kPreset480Height = 7220;
constexpr double kFitWidthMore = 440;
constexpr double kFitHeightMore = 2985;

} // namespace

void GraphicEditorWindow::wireEditing() {
    wireSetBoxes(Text2, Text7, Text3, Text4);
    connect(Text1, &QPlainTextEdit::textChanged, this, &GraphicEditorWindow::questionTextChanged);
    connect(Text6, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty() && !filling_)
            list_.setTimeValue(core::FigureSeconds(zno_, core::textValue(t)));
        typedIn(EditHistory::Field::Seconds);
    });
    connect(Text8, &QLineEdit::textEdited, this, [this] { list_.flags().countSettingChange(); });
    connect(Text9, &QLineEdit::textEdited, this, [this] { list_.flags().countSettingChange(); });
    connect(Text8, &QLineEdit::textChanged, this, [this] { rowsOrColumnsChanged(Text8, d.set.Tate); });
    connect(Text9, &QLineEdit::textChanged, this, [this] { rowsOrColumnsChanged(Text9, d.set.Yoko); });
    connect(Text10, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (filling_)
            return;
        list_.jump(t);
        showQuestion();
        history_->settle();
    });
    connect(Text12, &QLineEdit::textChanged, this, &GraphicEditorWindow::displaySecondsChanged);
}

void GraphicEditorWindow::wireCommands() {
    connect(Command1, &QPushButton::clicked, this, [this] {
        listCommand(Command1->text(), [this] {
            areas_.setAnswerMode();
            list_.add(core::FigureSeconds(zno_, core::textValue(Text7->text())));
            afterListEdit();
        });
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        listCommand(Command7->text(), [this] {
            areas_.setAnswerMode();
            list_.insert(core::FigureSeconds(zno_, core::textValue(Text7->text())));
            afterListEdit();
        });
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        listCommand(Command8->text(), [this] {
            areas_.setAnswerMode();
            list_.remove();
            showQuestion();
        });
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        areas_.setAnswerMode();
        list_.next();
        showQuestion();
        history_->settle();
        setHelpCaption(graphicEditorHelpText(QStringLiteral("Label1")));
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        areas_.setAnswerMode();
        list_.previousQuestion();
        showQuestion();
        history_->settle();
    });
    connect(panel_, &FigureAreaPanel::allRemoved, this,
            [this] { history_->commit(panel_->Command12->text(), list_.current(), list_.current()); });
    connect(Command11, &QPushButton::clicked, this, &GraphicEditorWindow::unifySeconds);
    connect(Command6, &QPushButton::clicked, this, &GraphicEditorWindow::clearData);
    connect(Command4, &QPushButton::clicked, this, &GraphicEditorWindow::record);
    connect(Command5, &QPushButton::clicked, this,
            [this] { rewriteClassRows(d, dialogs_, list_.flags(), *preparation()); });
    connect(Command9, &QPushButton::clicked, this,
            [this] { clearBestRows(d, dialogs_, list_.flags(), *preparation()); });
    connect(Command10, &QPushButton::clicked, this, &GraphicEditorWindow::nextFigure);
    connect(Command14, &QPushButton::clicked, this, &GraphicEditorWindow::toggleGraphicMode);
    connect(File1, &QListWidget::itemDoubleClicked, this, &GraphicEditorWindow::declareFigure);

    connect(g3, &QAction::triggered, this, &GraphicEditorWindow::leaveForFileSelection);
    const std::pair<QAction*, editorboxes::ClipboardCommand> clipboard[] = {
        {cut, editorboxes::ClipboardCommand::Cut},
        {copy, editorboxes::ClipboardCommand::Copy},
        {apend, editorboxes::ClipboardCommand::Paste}};
    for (const auto& [action, command] : clipboard)
        connect(action, &QAction::triggered, this,
                [this, command] { editorboxes::runClipboardCommand(command, focusWidget()); });
    const auto pictureWidth = [this] { return ui::toTwips(Frame1->figureSize().width()) + kFitWidthMore; };
    const auto pictureHeight = [this] { return ui::toTwips(Frame1->figureSize().height()) + kFitHeightMore; };
    connect(sizePresets[0], &QAction::triggered, this,
            [this] { setWindowSize(kPresetWidth, kPreset400Height); });
    connect(sizePresets[1], &QAction::triggered, this,
            [this] { setWindowSize(kPresetWidth, kPreset480Height); });
    connect(sizePresets[2], &QAction::triggered, this,
            [=, this] { setWindowSize(pictureWidth(), std::nullopt); });
    connect(sizePresets[3], &QAction::triggered, this,
            [=, this] { setWindowSize(std::nullopt, pictureHeight()); });
    connect(sizePresets[4], &QAction::triggered, this,
            [=, this] { setWindowSize(pictureWidth(), pictureHeight()); });
}

// A command that changes the list, as one step of the history.
void GraphicEditorWindow::listCommand(const QString& name, const std::function<void()>& command) {
    const int before = list_.current();
    command();
    history_->commit(name, before, list_.current());
}

// Add and insert: the new question on the shown figure, with an empty working area list.
void GraphicEditorWindow::afterListEdit() {
    showQuestionTexts();
    loadFigure();
    areas_.removeAll();
    panel_->render();
}

void GraphicEditorWindow::questionTextChanged() {
    // Only a text the user typed is stored, as it stands (a graphic question carries no figure
    // suffix): a question shown keeps its line breaks as the set has them.
    if (!filling_) {
        editorboxes::replaceDoubleQuotes(Text1);
        d.set.Mondai[list_.current()] = editorboxes::toStored(Text1->toPlainText());
        history_->commitTyping(EditHistory::Field::Question, list_.current());
    }
    const ui::QuestionTextFit fit = ui::fitQuestionText(Text1, ui::BreakWarnings::Editor);
    if (!fit.caption.isEmpty())
        setHelpCaption(fit.caption);
    if (fit.beep)
        dialogs_.beep();
}

void GraphicEditorWindow::rowsOrColumnsChanged(QLineEdit* box, qint16& value) {
    const QString text = box->text();
    if (text.size() > 1) {
        box->setText(text.left(1)); // checked again with the one character
        return;
    }
    if (text.size() == 1 && text.front() >= u'1' && text.front() <= u'9') {
        value = qint16(text.front().unicode() - u'0');
        Label14->setText(core::NumText(d.set.Tate * d.set.Yoko) + QStringLiteral("択一問題"));
        return;
    }
    box->setText(QStringLiteral("1"));
    dialogs_.beep();
}

void GraphicEditorWindow::displaySecondsChanged(const QString& text) {
    editorboxes::takeDisplaySeconds(Text12, text, d.record.Hyojibyo, dialogs_);
}

void GraphicEditorWindow::toggleOrder() {
    d.record.Junjo = Label17->text() == kShuffled ? kInCreationOrder : kShuffled;
    Label17->setText(d.record.Junjo);
    list_.flags().countSettingChange();
}

void GraphicEditorWindow::toggleGraphicMode() {
    const bool toHelp = Command14->text() == u"g";
    Command14->setText(toHelp ? QStringLiteral("h") : QStringLiteral("g"));
    Label16->setText(toHelp ? QStringLiteral(" お助けＧ ") : QStringLiteral(" ｸﾞﾗﾌｨｯｸ "));
}

void GraphicEditorWindow::unifySeconds() {
    if (!dialogs_.askYesNo(kUnifyQuestion))
        return;
    list_.unifySeconds(boxValue(Text7->text()));
    filling_ = true;
    Text6->setText(QString::number(core::SecondsPart(d.set.Mochibyo[list_.current()])));
    filling_ = false;
    history_->commit(Command11->text(), list_.current(), list_.current());
}

void GraphicEditorWindow::clearData() {
    if (!dialogs_.askYesNo(editorboxes::kClearQuestion))
        return;
    listCommand(Command6->text(), [this] {
        list_.clearAll();
        showQuestion();
    });
}

std::unique_ptr<RecordPreparation> GraphicEditorWindow::preparation() const {
    RecordBoxes boxes;
    boxes.fileName = Text2->text();
    boxes.modeLetter = u'g';
    boxes.rows = Text8->text();
    boxes.columns = Text9->text();
    boxes.uniformSeconds = Text7->text();
    boxes.displaySeconds = Text12->text();
    boxes.confirmPrefix = {Text4->text(), Text8->text(), Text9->text()};
    return std::make_unique<GraphicRecordPreparation>(boxes, areas_.kind());
}

void GraphicEditorWindow::record() {
    const int shown = list_.current();
    recordQuestionSet(d, dialogs_, list_.flags(), *preparation());
    // The content flag is clear when the set file was written.
    if (!list_.flags().contentChanged())
        history_->recorded();
    list_.show(shown);
    showQuestion();
}

void GraphicEditorWindow::setWindowSize(std::optional<double> width, std::optional<double> height) {
    showNormal();
    const int w = width ? ui::twips(*width - ui::look::kOuterFrameWidth) : this->width();
    const int h = height ? ui::twips(*height - ui::look::kOuterFrameHeight) : this->height();
    resize(w, h);
}

void GraphicEditorWindow::setHelpCaption(const QString& text) {
    setWindowTitle(text);
}

bool GraphicEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    if (event->type() == QEvent::MouseMove && !qobject_cast<QLineEdit*>(watched) &&
        !qobject_cast<QPlainTextEdit*>(watched)) {
        QString help;
        if (watched == File1->viewport())
            help = graphicEditorHelpText(QStringLiteral("File1"));
        else if (name == u"Form4Client" || name == u"Frame2")
            help = ui::pointerOnBareWidget(watched, event) ? graphicEditorHelpText(QStringLiteral("Form4"))
                                                           : QString();
        else
            help = graphicEditorHelpText(name);
        if (!help.isEmpty())
            setHelpCaption(help);
    } else if (event->type() == QEvent::FocusIn) {
        const QString help = graphicEditorHelpText(name);
        if (!help.isEmpty() && watched != Text5)
            setHelpCaption(help);
    } else if (event->type() == QEvent::KeyPress && watched == Text5) {
        setHelpCaption(graphicEditorHelpText(QStringLiteral("Text5")));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label17)
            toggleOrder();
        else if (watched == Label8)
            showFigureList();
        else if (watched == Label4)
            cancelFigure();
    }
    return QMainWindow::eventFilter(watched, event);
}

void GraphicEditorWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized())
        layOut();
}

} // namespace screens
