// The text question editor: its controls, the menu and the load of the set.
#include "screens/editor/TextEditorWindow.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/EditorBoxes.h"
#include "screens/editor/TextEditorHelpTexts.h"
#include "ui/WindowLook.h"

#include "core/Arithmetic.h"
#include "core/RecordWriter.h"
#include "ui/ClearPlacement.h"
#include "ui/Fonts.h"
#include "ui/QuestionTextFitting.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>

namespace screens {

namespace {

using ui::look::place;

constexpr double kSmallText = 9;
constexpr double kDesignWidth = 8085;
constexpr double kHeightWithHelp = 4875;
constexpr double kHeightWithoutHelp = 4560;

} // namespace

TextEditorWindow::TextEditorWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent,
                                   Opening opening)
    : EditorWindow(data, dialogs, TimeValueCoding::SecondsOnly,
                   {u'j', 1, QStringLiteral("ﾃｷｽﾄ問題編集"), QStringLiteral("問題編集［作成］")}, parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("問題編集［作成］"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    buildControls();
    buildMenu();
    wireEditing();
    wireCommands();
    load(opening);
}

TextEditorWindow::~TextEditorWindow() = default;

void TextEditorWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form2Client"));
    setCentralWidget(central);
    central->setFont(ui::oldFont(ui::look::kWindowFont, kSmallText));
    watch(central);

    watch(editorboxes::caption(central, "Label1", QStringLiteral("ﾌｧｲﾙ"), 0, 15, 540));
    Text1 = editorboxes::lineBox(central, "Text1", 540, 15, 3780);
    Text1->setText(QStringLiteral("b:\\mon\\mon.mon"));
    watch(editorboxes::caption(central, "Label2", QStringLiteral("ﾀｲﾄﾙ"), 4380, 15, 540));
    Text2 = editorboxes::lineBox(central, "Text2", 4920, 15, 3000);
    watch(editorboxes::caption(central, "Label3", QStringLiteral("ｼﾞｬﾝﾙ"), 0, 345, 540));
    Text3 = editorboxes::lineBox(central, "Text3", 540, 345, 3060);
    Label4 = editorboxes::caption(central, "Label4", QStringLiteral(" 一般 "), 3660, 345, 660);
    Label4->setFrameShape(QFrame::Box);
    Label14 = editorboxes::caption(central, "Label14", QString(), 4380, 345, 3540);
    Label14->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    watch(Label14);

    buildListControls(central);
    buildSettingControls(central);
    buildCommandButtons(central);

    for (QWidget* textBox : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text6, Text7, Text8,
                                                            Text9, Text10, Text11, Text12})
        textBox->installEventFilter(this);

    Label18 = editorboxes::caption(central, "Label18", QString(), 0, 3810, 7950);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label18->setFrameShape(QFrame::Panel);
    Label18->setFrameShadow(QFrame::Sunken);
    watch(Label18);
}

void TextEditorWindow::buildListControls(QWidget* central) {
    Text5 = new QPlainTextEdit(central);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setFont(ui::oldFont(ui::look::kAnswerFont, 12));
    Text5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(Text5, 0, 675, 6300, 1110);
    watch(Text5);
    Label13 = editorboxes::caption(central, "Label13", QString(), 0, 1800, 1700);
    place(Label13, 0, 1800, 1700, 45);
    ui::look::setColours(Label13, 0x800000, std::nullopt);
    Label13->setAutoFillBackground(true);
    watch(Label13);

    watch(editorboxes::caption(central, "Label6", QStringLiteral("No."), 6330, 675, 630));
    Text10 = editorboxes::lineBox(central, "Text10", 6960, 675, 960);
    QLabel* Label7 = editorboxes::caption(central, "Label7", QStringLiteral("maxNo."), 6330, 1005, 630);
    Label7->setFont(ui::oldFont(ui::look::kWindowFont, 7.5));
    watch(Label7);
    Label5 = editorboxes::caption(central, "Label5", QStringLiteral("1"), 6960, 1005, 960);
    Label5->setFrameShape(QFrame::Box);
    watch(Label5);
    Command3 =
        editorboxes::button(central, QStringLiteral("Command3"), QStringLiteral("前"), 6360, 1395, 780);
    Command2 =
        editorboxes::button(central, QStringLiteral("Command2"), QStringLiteral("次"), 7140, 1395, 780);

    watch(editorboxes::caption(central, "Label8", QStringLiteral("解答："), 0, 1905, 600));
    Text4 = editorboxes::lineBox(central, "Text4", 600, 1905, 7320);
    Text4->setFont(ui::oldFont(ui::look::kAnswerFont, kSmallText));
}

void TextEditorWindow::buildSettingControls(QWidget* central) {
    watch(editorboxes::caption(central, "Label9", QStringLiteral("個別秒"), 0, 2235, 660));
    Text6 = editorboxes::lineBox(central, "Text6", 660, 2235, 480);
    watch(editorboxes::caption(central, "Label10", QStringLiteral("均一秒"), 1200, 2235, 660));
    Text7 = editorboxes::lineBox(central, "Text7", 1860, 2235, 480);
    Text7->setText(QStringLiteral("12"));
    Command10 =
        editorboxes::button(central, QStringLiteral("Command10"), QStringLiteral("全"), 2370, 2220, 420);
    watch(editorboxes::caption(central, "Label11", QStringLiteral("行"), 2880, 2235, 300));
    Text8 = editorboxes::lineBox(central, "Text8", 3180, 2235, 360);
    watch(editorboxes::caption(central, "Label12", QStringLiteral("列"), 3600, 2235, 300));
    Text9 = editorboxes::lineBox(central, "Text9", 3900, 2235, 360);
    watch(editorboxes::caption(central, "Label19", QStringLiteral("TEXT表示時間"), 4380, 2235, 1200));
    Text12 = editorboxes::lineBox(central, "Text12", 5580, 2235, 360);

    watch(editorboxes::caption(central, "Label15", QStringLiteral("出題数設定"), 0, 2565, 1020));
    Text11 = editorboxes::lineBox(central, "Text11", 1020, 2565, 480);
    watch(editorboxes::caption(central, "Label16", QStringLiteral("5以上/基準=0"), 1560, 2565, 1260));
    Label17 = editorboxes::caption(central, "Label17", QStringLiteral("ｼｬﾌﾙ出題"), 2880, 2565, 1380);
    Label17->setFrameShape(QFrame::Box);
    Label17->setCursor(Qt::PointingHandCursor);
    watch(Label17);

    Text13 = new QPlainTextEdit(QStringLiteral("行列は自動設定､変更不可｡出題８問、代表行列化､問題編集のみ｡"),
                                central);
    Text13->setObjectName(QStringLiteral("Text13"));
    Text13->setFont(ui::oldFont(ui::look::kWindowFont, 6.5));
    Text13->setReadOnly(true);
    Text13->setFocusPolicy(Qt::NoFocus);
    Text13->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(Text13, 6000, 2235, 1920, 630);
    // Three rows of the note fill the design box: the document's own margin would push the last
    // one out of it.
    Text13->document()->setDocumentMargin(1);
}

void TextEditorWindow::buildCommandButtons(QWidget* central) {
    Command1 = editorboxes::button(central, QStringLiteral("Command1"), QStringLiteral("追加"), 0, 2940, 840);
    Command7 =
        editorboxes::button(central, QStringLiteral("Command7"), QStringLiteral("挿入"), 840, 2940, 840);
    Command8 =
        editorboxes::button(central, QStringLiteral("Command8"), QStringLiteral("削除"), 1680, 2940, 840);
    Command4 = editorboxes::button(central, QStringLiteral("Command4"), QStringLiteral("ファイル記録"), 2700,
                                   2940, 1500);
    Command11 = editorboxes::button(central, QStringLiteral("Command11"), QStringLiteral("ｸﾗｽ書換"), 4200,
                                    2940, 1200);
    Command6 =
        editorboxes::button(central, QStringLiteral("Command6"), QStringLiteral("ﾍﾞｽﾄｸﾘｱ"), 5400, 2940, 1200);
    Command5 =
        editorboxes::button(central, QStringLiteral("Command5"), QStringLiteral("ﾃﾞｰﾀｸﾘｱ"), 6720, 2940, 1200);

    watch(editorboxes::caption(central, "Label20", QStringLiteral("図形"), 0, 3375, 540));
    Command12[0] = editorboxes::button(central, QStringLiteral("Command12_0"), QStringLiteral("図形設定"),
                                       540, 3360, 1200);
    Command12[1] = editorboxes::button(central, QStringLiteral("Command12_1"), QStringLiteral("直前図形"),
                                       1740, 3360, 1200);
    Command9 = editorboxes::button(central, QStringLiteral("Command9"), QString(), 3000, 3360, 300);
    Command9->setFocusPolicy(Qt::NoFocus);
}

void TextEditorWindow::buildMenu() {
    const editorboxes::EditorMenu menu = editorboxes::addEditorMenu(this, QStringLiteral("編集"));
    addPrintAction(menu.edit->menuAction());
    g3 = menu.fileSelection;
    cut = menu.cut;
    copy = menu.copy;
    apend = menu.paste;
    history_->addActions(menu.edit);
    for (QWidget* box : std::initializer_list<QWidget*>{Text2, Text3, Text4, Text5, Text6})
        history_->takeUndoKeys(box);
    menu.edit->addSeparator();
    listImport =
        editorboxes::menuItem(this, menu.edit, "listImport", QStringLiteral("単語リスト読込(CSV/TSV)..."));
    listExport =
        editorboxes::menuItem(this, menu.edit, "listExport", QStringLiteral("単語リスト書出(CSV)..."));
    HelpC = editorboxes::menuItem(this, nullptr, "HelpC", QStringLiteral("Help変更"));
}

void TextEditorWindow::load(Opening opening) {
    ui::WaitCursor wait;
    resize(ui::twips(kDesignWidth - ui::look::kOuterFrameWidth),
           ui::twips(kHeightWithHelp - ui::look::kOuterFrameHeight));
    const auto& row = d.settings.Ichi[1];
    if (row[2] > 1 && row[3] > 1)
        move(ui::twips(row[0]), ui::twips(row[1]));

    handedOver_ = d.set.MonFile;
    if (opening == Opening::LoadFile)
        core::LoadQuestionSet(d, dialogs_);
    QString code = d.set.Zokusei;
    if (code.size() == 2)
        code.prepend(u'j');
    // The kind letter of the file (normal, 消滅, 虫くい, もぐら, ８vs８) is kept when recorded.
    const QChar kind = d.set.KindLetter.isEmpty() ? QChar(u'j') : d.set.KindLetter.front();
    modeLetter_ = QStringLiteral("jsftv").contains(kind) ? kind : QChar(u'j');
    d.set.Tate = qint16(core::textValue(code.mid(1, 1)));
    d.set.Yoko = qint16(core::textValue(code.mid(2, 1)));
    Label4->setText(modeName());

    filling_ = true;
    Label17->setText(d.record.Junjo);
    Label14->setText(core::NumText(d.set.Tate * d.set.Yoko) + QStringLiteral("択一問題"));
    Text1->setText(d.set.MonFile);
    Text2->setText(d.set.Taitoru.toText());
    Text3->setText(d.set.Janru.toText());
    Text8->setText(QString::number(d.set.Tate));
    Text9->setText(QString::number(d.set.Yoko));
    Text12->setText(QString::number(d.record.Hyojibyo));
    list_.open();
    Text7->setText(QString::number(d.set.Mochibyo[1]));
    showQuestion();
    Text11->setText(QString::number(d.record.Shutsudai));
    filling_ = false;
    list_.flags().reset();
    history_->start();
    setHelpLine(textEditorHelpText(QStringLiteral("Form2")));
}

void TextEditorWindow::setFigureWindowHooks(core::FigureWindowHooks hooks) {
    figureWindow_ = std::move(hooks);
    core::SplitFigureSuffix(d.set, d.set.Mondai[list_.current()], -1, figureWindow_);
}

QRect TextEditorWindow::questionBoxOnScreen() const {
    return ui::onScreen(*Text5);
}

QString TextEditorWindow::helpLine() const {
    return Label18->text();
}

void TextEditorWindow::holdDesignSize() {
    const double height = Label18->isHidden() ? kHeightWithoutHelp : kHeightWithHelp;
    const QSize design(ui::twips(kDesignWidth - ui::look::kOuterFrameWidth),
                       ui::twips(height - ui::look::kOuterFrameHeight));
    if (size() != design)
        resize(design);
}

} // namespace screens
