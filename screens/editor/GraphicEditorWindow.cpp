// The graphic question editor: its controls, the menu, the load of the set and the layout.
#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/EditHistory.h"

#include "screens/editor/EditorBoxes.h"
#include "screens/editor/FigureAreaPanel.h"
#include "screens/editor/GraphicEditorHelpTexts.h"
#include "ui/WindowLook.h"

#include "core/Arithmetic.h"
#include "core/FigureList.h"
#include "core/QuestionSetFile.h"
#include "ui/FigureView.h"
#include "ui/Fonts.h"
#include "ui/QuestionTextFitting.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace screens {

namespace {

using ui::look::place;

constexpr double kSmallText = 9;
constexpr double kDesignWidth = 9492;
constexpr double kDesignHeight = 6492;
// The upper panel Frame2; Frame1 below it is 2640 twips lower than the window.
constexpr double kPanelHeight = 2220;
constexpr double kFigureHeightLess = 2640;
constexpr double kScrollBarTwips = 375;

} // namespace

GraphicEditorWindow::GraphicEditorWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent)
    : EditorWindow(data, dialogs, TimeValueCoding::FigureAndSeconds,
                   {u'g', 2, QStringLiteral("ｸﾞﾗﾌｨｯｸ問題編集"), std::nullopt}, parent),
      figures_(data.set), areas_(data.set, dialogs, QStringLiteral("解答データ無し")) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("グラフィック編集画面"));
    buildControls();
    buildMenu();
    wireEditing();
    wireCommands();
    areas_.setHooks(
        {[this](const QString& s) { storeAreas(s); }, [this] { list_.flags().markContentChanged(); }});
    load();
}

GraphicEditorWindow::~GraphicEditorWindow() = default;

void GraphicEditorWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form4Client"));
    setCentralWidget(central);
    central->setFont(ui::oldFont(ui::look::kWindowFont, kSmallText));
    watch(central);

    Frame2 = new QWidget(central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    watch(Frame2);
    Frame1 = new ui::FigureView(central, kScrollBarTwips);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFillStyle(Qt::DiagCrossPattern);
    Frame1->setFillColour(Qt::red);
    panel_ = new FigureAreaPanel(areas_, *Frame1, Frame2);
    connect(panel_, &FigureAreaPanel::helpText, this, &GraphicEditorWindow::setHelpCaption);

    buildTextControls(Frame2);
    buildCommandButtons(Frame2);
    buildFigureControls(Frame2);

    File1 = new QListWidget(central);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setFont(ui::oldFont(ui::look::kWindowFont, kSmallText));
    place(File1, 0, kPanelHeight, 2700, 2400);
    File1->hide();
    watch(File1);
    watch(File1->viewport()); // the list's items take the moves
}

void GraphicEditorWindow::buildTextControls(QWidget* panel) {
    watch(editorboxes::caption(panel, "Label1", QStringLiteral("ﾌｧｲﾙ名"), 0, 30, 720));
    Text2 = editorboxes::lineBox(panel, "Text2", 720, 30, 3300);
    Text2->setText(QStringLiteral("b:\\mon\\mon.mon"));
    watch(editorboxes::caption(panel, "Label2", QStringLiteral("ﾀｲﾄﾙ"), 4080, 30, 540));
    Text3 = editorboxes::lineBox(panel, "Text3", 4620, 30, 2280);
    watch(editorboxes::caption(panel, "Label3", QStringLiteral("ｼﾞｬﾝﾙ"), 6960, 30, 600));
    Text4 = editorboxes::lineBox(panel, "Text4", 7560, 30, 1740);

    Text1 = new QPlainTextEdit(QStringLiteral("1234567890"), panel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(ui::oldFont(ui::look::kAnswerFont, 12));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(Text1, 0, 345, 5640, 870);

    watch(editorboxes::caption(panel, "Label6", QStringLiteral("問題No"), 5700, 345, 720));
    Text10 = editorboxes::lineBox(panel, "Text10", 6420, 345, 540);
    watch(editorboxes::caption(panel, "Label7", QStringLiteral("maxNo."), 7020, 345, 720));
    Label5 = editorboxes::caption(panel, "Label5", QStringLiteral("1"), 7740, 345, 480);
    Label5->setFrameShape(QFrame::Box);
    watch(Label5);
    Command3 = editorboxes::button(panel, "Command3", QStringLiteral("前"), 8280, 330, 510);
    Command2 = editorboxes::button(panel, "Command2", QStringLiteral("次"), 8790, 330, 510);

    watch(editorboxes::caption(panel, "Label9", QStringLiteral("個別秒"), 5700, 660, 660));
    Text6 = editorboxes::lineBox(panel, "Text6", 6360, 660, 420);
    watch(editorboxes::caption(panel, "Label10", QStringLiteral("均一秒"), 6840, 660, 660));
    Text7 = editorboxes::lineBox(panel, "Text7", 7500, 660, 420);
    Text7->setText(QStringLiteral("12"));
    Command11 = editorboxes::button(panel, "Command11", QStringLiteral("全"), 7950, 645, 390);
    Label17 = editorboxes::caption(panel, "Label17", QStringLiteral("ｼｬﾌﾙ出題"), 8400, 660, 900);
    Label17->setFrameShape(QFrame::Box);
    Label17->setCursor(Qt::PointingHandCursor);
    watch(Label17);

    editorboxes::caption(panel, "RowsCaption", QStringLiteral("行"), 5700, 975, 240);
    Text8 = editorboxes::lineBox(panel, "Text8", 5940, 975, 300);
    editorboxes::caption(panel, "ColumnsCaption", QStringLiteral("列"), 6300, 975, 240);
    Text9 = editorboxes::lineBox(panel, "Text9", 6540, 975, 300);
    Label14 = editorboxes::caption(panel, "Label14", QString(), 6900, 975, 1140);
    watch(Label14);
    Label16 = editorboxes::caption(panel, "Label16", QStringLiteral(" ｸﾞﾗﾌｨｯｸ "), 8040, 975, 960);
    Label16->setFrameShape(QFrame::Box);
    watch(Label16);
    Command14 = editorboxes::button(panel, "Command14", QStringLiteral("g"), 9000, 960, 300);

    editorboxes::caption(panel, "DisplaySecondsCaption", QStringLiteral("TEXT表示時間"), 6900, 1275, 1200);
    Text12 = editorboxes::lineBox(panel, "Text12", 8100, 1275, 300);
    Text12->setText(QStringLiteral("0"));

    for (QWidget* textBox : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text6, Text7, Text8,
                                                            Text9, Text10, Text12})
        textBox->installEventFilter(this);
}

void GraphicEditorWindow::buildCommandButtons(QWidget* panel) {
    Command1 = editorboxes::button(panel, "Command1", QStringLiteral("追加"), 0, 1260, 720);
    Command7 = editorboxes::button(panel, "Command7", QStringLiteral("挿入"), 720, 1260, 720);
    Command8 = editorboxes::button(panel, "Command8", QStringLiteral("削除"), 1440, 1260, 720);
    Command4 = editorboxes::button(panel, "Command4", QStringLiteral("ファイル記録"), 2280, 1260, 1320);
    Command5 = editorboxes::button(panel, "Command5", QStringLiteral("ｸﾗｽ書換"), 3600, 1260, 1080);
    Command9 = editorboxes::button(panel, "Command9", QStringLiteral("ﾍﾞｽﾄｸﾘｱ"), 4680, 1260, 1080);
    Command6 = editorboxes::button(panel, "Command6", QStringLiteral("ﾃﾞｰﾀｸﾘｱ"), 5760, 1260, 1080);
}

void GraphicEditorWindow::buildFigureControls(QWidget* panel) {
    Label8 = editorboxes::caption(panel, "Label8", QStringLiteral("図形呼び込み"), 0, 1615, 1140);
    Label8->setFrameShape(QFrame::Box);
    Label8->setCursor(Qt::PointingHandCursor);
    watch(Label8);
    Command10 = editorboxes::button(panel, "Command10", QStringLiteral("0"), 1140, 1600, 330);
    Text5 = editorboxes::lineBox(panel, "Text5", 1470, 1615, 1170);
    Text5->setText(QStringLiteral("図形ﾌｧｲﾙ"));
    Text5->setReadOnly(true);
    Text5->installEventFilter(this);
    Label4 = editorboxes::caption(panel, "Label4", QStringLiteral("削除"), 2640, 1615, 480);
    Label4->setFrameShape(QFrame::Box);
    Label4->setCursor(Qt::PointingHandCursor);
    watch(Label4);

    panel_->placeRow(3180, 1600);
    place(panel_->Text11, 0, 1935, 2700, 285);
}

void GraphicEditorWindow::buildMenu() {
    const editorboxes::EditorMenu menu = editorboxes::addEditorMenu(this, QStringLiteral("Text編集"));
    addPrintAction(menu.edit->menuAction());
    g3 = menu.fileSelection;
    cut = menu.cut;
    copy = menu.copy;
    apend = menu.paste;
    history_->addActions(menu.edit);
    for (QWidget* box : std::initializer_list<QWidget*>{Text1, Text3, Text4, Text6})
        history_->takeUndoKeys(box);
    const auto item = [this](const char* name, const QString& text) {
        return editorboxes::menuItem(this, nullptr, name, text);
    };
    sizePresets = {item("awase400", QStringLiteral("400")), item("awase480", QStringLiteral("480")),
                   item("awaseW", QStringLiteral("W")), item("awaseH", QStringLiteral("H")),
                   item("awaseWH", QStringLiteral("WH"))};
}

void GraphicEditorWindow::load() {
    ui::WaitCursor wait;
    const bool sized = d.settings.Ichi[2][2] > 1 && d.settings.Ichi[2][3] > 1;
    const auto& row = d.settings.Ichi[2];
    resize(ui::twips((sized ? row[2] : kDesignWidth) - ui::look::kOuterFrameWidth),
           ui::twips((sized ? row[3] : kDesignHeight) - ui::look::kOuterFrameHeight));
    if (sized)
        move(ui::twips(row[0]), ui::twips(row[1]));

    // The g/h display shows the kind letter in force; the set is recorded as a graphic set.
    const QChar letter = d.set.Zokusei.isEmpty() ? u'g' : d.set.Zokusei.front();
    Command14->setText(letter == u'h' ? QStringLiteral("h") : QStringLiteral("g"));
    Label16->setText(letter == u'h' ? QStringLiteral(" お助けＧ ") : QStringLiteral(" ｸﾞﾗﾌｨｯｸ "));
    loadedFigure_ = -1;
    handedOver_ = d.set.MonFile;
    core::LoadQuestionSet(d, dialogs_);
    QString code = d.set.Zokusei;
    if (code.size() == 2)
        code.prepend(u'g');
    d.set.Tate = qint16(core::textValue(code.mid(1, 1)));
    d.set.Yoko = qint16(core::textValue(code.mid(2, 1)));
    Label14->setText(core::NumText(d.set.Tate * d.set.Yoko) + QStringLiteral("択一問題"));

    filling_ = true;
    list_.open();
    Text7->setText(QString::number(core::SecondsPart(d.set.Mochibyo[1])));
    Text2->setText(d.set.MonFile);
    Text8->setText(QString::number(d.set.Tate));
    Text9->setText(QString::number(d.set.Yoko));
    Text12->setText(QString::number(d.record.Hyojibyo));
    Text3->setText(d.set.Taitoru.toText());
    Text4->setText(d.set.Janru.toText());
    Label17->setText(d.record.Junjo.isEmpty() ? QStringLiteral("ｼｬﾌﾙ出題") : d.record.Junjo);
    filling_ = false;
    // The first display follows at the first resize, when the window is shown.
    list_.flags().reset();
    history_->start();
    setHelpCaption(graphicEditorHelpText(QStringLiteral("Form4")));
}

// Frame1 takes what the window leaves below the panel; the figure is loaded again and the
// question shown fully.
void GraphicEditorWindow::layOut() {
    ui::WaitCursor wait;
    const double width = ui::toTwips(centralWidget()->width());
    const double outerHeight = ui::toTwips(height()) + ui::look::kOuterFrameHeight;
    place(Frame2, 0, 0, width, kPanelHeight);
    place(Frame1, 0, kPanelHeight, width, std::max(0.0, outerHeight - kFigureHeightLess));
    File1->raise();
    loadedFigure_ = -1;
    figures_.split();
    showQuestion();
    history_->settle(); // the working list is the question's again
}

} // namespace screens
