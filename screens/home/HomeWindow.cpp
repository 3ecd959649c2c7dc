// The home window's controls at their design places, its menus, and the help line.
#include "screens/home/HomeWindow.h"

#include "screens/home/HomeHelpLine.h"
#include "screens/home/HomeHelpTexts.h"
#include "screens/home/HomeLook.h"
#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/LineEdits.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace screens {

namespace {

using namespace homelook;

const QString kDesignFont = QStringLiteral("標準明朝");
constexpr double kDesignPoints = 10.8;
constexpr double kSmallPoints = 7.8;
constexpr double kFittingPoints = 9;

const QColor kLightCyan(192, 255, 255);
const QColor kPurple(128, 0, 128);
const QColor kDarkGreen(0, 128, 0);
const QColor kDarkRed(192, 0, 0);
const QColor kOrange(255, 128, 0);
const QColor kRowRed(255, 0, 0);

// Row 0 holds the column heads; rows 1..5 a listed set each: its title and genre cells on the
// upper line, its number, file name and question count on the lower one.
constexpr std::array<int, 6> kUpperTops = {120, 840, 1440, 2040, 2640, 3240};
// Each lower line starts 240 twips below its upper one, for example 1440 and 1680 for row 2. The
// cells are 255 high, so the two lines overlap by 15 twips and leave no green gap between them.
// Move both arrays together.
constexpr std::array<int, 6> kLowerTops = {360, 1080, 1680, 2280, 2880, 3480};
constexpr std::array<int, 6> kStrategyLabelTops = {498, 1220, 1815, 2420, 3015, 3627};
// The lefts are 696 or 708 twips apart and the buttons 600 wide, so they don't touch; the last one
// ends at 8892 + 600 = 9492, inside the window width of 9600.
constexpr std::array<int, 6> kOptionLefts = {5388, 6084, 6792, 7488, 8196, 8892};
constexpr std::array<int, 3> kTallyTops = {4400, 4700, 5000};

// The form owns the label through Qt's parent link. Mouse tracking is needed because the help
// follows the mouse with no button held; without it, moves would arrive only during a drag.
QLabel* makeLabel(QWidget* form, const QString& name, const QRect& place, const QString& text = {},
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, form);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(align);
    label->setMouseTracking(true);
    label->setContentsMargins(1, 0, 1, 0);
    return label;
}

// Gives names such as Label4_2 for row 2, so that every cell of an array has an object name of its
// own.
QString indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// A line is a thin frame filled with one colour. It lets the mouse through, so a move over it
// still counts as a move over the bare form and a press goes to whatever lies beneath.
QFrame* makeLine(QWidget* form, const QString& name, const QRect& place, const QColor& colour) {
    auto* line = new QFrame(form);
    line->setObjectName(name);
    line->setGeometry(place);
    ui::setColours(line, colour, colour);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

} // namespace

// The requested width is ignored, and just the exact height 6000 gives the short window: 5940 or
// 6001 both become 6675. Applying the rule to its own result changes nothing, which lets
// applySizeRules resize from within a resize event without going round forever.
QSize homeWindowSizeTwips(QSize requestedTwips) {
    constexpr int kWidth = 9600;
    constexpr int kShortHeight = 6000;
    constexpr int kTallHeight = 6675;
    return {kWidth, requestedTwips.height() == kShortHeight ? kShortHeight : kTallHeight};
}

// The controls are siblings on one form, and Qt stacks a later sibling over an earlier one, so the
// order of the build calls and of the lines within them decides what covers what where places
// overlap.
HomeWindow::HomeWindow(core::SharedData& d, core::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), d_(d), dialogs_(dialogs) {
    setObjectName(QStringLiteral("HomeWindow"));
    setFont(ui::oldFont(kDesignFont, kDesignPoints));
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("form"));
    ui::setColours(form_, kFormGreen, Qt::white);
    form_->setMouseTracking(true);
    // The filter on the form itself catches moves over the bare background, which belong to no
    // registered control.
    form_->installEventFilter(this);
    setCentralWidget(form_);

    buildRows(form_);
    buildLowerLeft(form_);
    buildTallies(form_);
    buildRightSide(form_);
    buildMenus();

    // The graph draws on Picture1, so it can be made only after buildRightSide. The mouse handlers
    // connected there use graph_, which is fine as long as no event is delivered before this line
    // has run.
    graph_ = std::make_unique<HistoryGraph>(d_, *Picture1);
    // This size is not kept: 5940 is not the short height, so once the size rules run the window
    // becomes 9600 by 6675, unless the settings ask for a height of 6000.
    resize(ui::twipsSize(9516, 5940));
    Command3->setFocus(); // never the member-code box: its focus opens the member window
}

HomeWindow::~HomeWindow() = default;

// Makes the cells empty, apart from the heads in row 0; the page fill writes the listed sets into
// rows 1 to 5 later. Registering a title or genre cell for help also installs the event filter,
// and that filter is what makes a click on the cell select its row.
void HomeWindow::buildRows(QWidget* form) {
    for (int r = 0; r <= 5; ++r) {
        const int upper = kUpperTops[r];
        const int lower = kLowerTops[r];
        Label4[r] = makeLabel(form, indexed("Label4", r), ui::twipsRect(0, upper, 2415, 255), {},
                              r == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Label5[r] = makeLabel(form, indexed("Label5", r), ui::twipsRect(2520, upper, 2895, 375));
        // Genre texts wrap within the cell's 375 twips, which is higher than the 255 of the title
        // cell beside it.
        Label5[r]->setWordWrap(true);
        Label1[r] = makeLabel(form, indexed("Label1", r), ui::twipsRect(0, lower, 375, 255), {},
                              Qt::AlignRight | Qt::AlignVCenter);
        Label2[r] = makeLabel(form, indexed("Label2", r), ui::twipsRect(480, lower, 1455, 255), {},
                              r == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Label3[r] = makeLabel(form, indexed("Label3", r), ui::twipsRect(1920, lower, 495, 255), {},
                              Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* cell : {Label4[r], Label5[r]})
            ui::setColours(cell, kCyan, Qt::black);
        ui::setColours(Label1[r], Qt::white, Qt::black);
        ui::setColours(Label2[r], kLightYellow, Qt::black);
        ui::setColours(Label3[r], kLightCyan, Qt::black);
        registerHelp(Label1[r], HelpSpot::Label1);
        registerHelp(Label2[r], HelpSpot::Label2);
        registerHelp(Label3[r], HelpSpot::Label3);
        registerHelp(Label4[r], HelpSpot::Label4);
        registerHelp(Label5[r], HelpSpot::GenreHead, r); // rows other than 0 carry the caption
    }
    Label4[0]->setText(QStringLiteral("タイトル"));
    Label5[0]->setText(QStringLiteral("ジャンル（備考）"));
    Label5[0]->setFrameShape(QFrame::Box);
    Label1[0]->setText(QStringLiteral("No"));
    Label2[0]->setText(QStringLiteral("ファイル名"));
    Label3[0]->setText(QStringLiteral("問数"));

    // The strategy cells lie over the right end of the genre cells.
    for (int i = 0; i <= 5; ++i) {
        Label11[i] =
            makeLabel(form, indexed("Label11", i), ui::twipsRect(4914, kStrategyLabelTops[i], 481, 156),
                      QStringLiteral("攻略法"), Qt::AlignCenter);
        Label11[i]->setFont(ui::oldFont(kDesignFont, kSmallPoints));
        Label11[i]->setContentsMargins(0, 0, 0, 0);
        ui::setColours(Label11[i], kPurple, Qt::white);
        Label11[i]->installEventFilter(this); // a click shows its help; a move shows nothing
    }
}

void HomeWindow::buildLowerLeft(QWidget* form) {
    Command1 = new QPushButton(QStringLiteral("前頁"), form);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(ui::twipsRect(3120, 3800, 975, 377));
    // This button has no help text; the filter is here for the focus event alone, which changes
    // the window caption.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &HomeWindow::PrevPage);

    Command2 = new QPushButton(QStringLiteral("次頁"), form);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(ui::twipsRect(4329, 3800, 975, 377));
    connect(Command2, &QPushButton::clicked, this, &HomeWindow::NextPage);

    Drive1 = new QComboBox(form);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(ui::twipsRect(0, 3840, 1095, 360));
    Drive1->installEventFilter(this);
    // activated comes only when the user picks an entry, so filling the list from code doesn't
    // count as a change of drive.
    connect(Drive1, &QComboBox::activated, this, &HomeWindow::DriveChanged);

    Dir1 = new QListWidget(form);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(ui::twipsRect(1080, 3840, 1935, 1110));
    Dir1->setMouseTracking(true);
    // The viewport, not the list widget, receives the mouse events of a list, so the help has to
    // be registered on it.
    registerHelp(Dir1->viewport(), HelpSpot::Dir1);
    connect(Dir1, &QListWidget::itemActivated, this, &HomeWindow::dirItemActivated);
    // A plain click hands over listDir_, the directory already listed, and not the clicked entry.
    // Entering a directory goes through itemActivated, which Qt sends on a double click or Enter,
    // depending on the platform's style.
    connect(Dir1, &QListWidget::itemClicked, this, [this] { DirChanged(listDir_); });

    Command3 = new QPushButton(QStringLiteral("ゲーム"), form);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(ui::twipsRect(0, 4212, 1092, 720));
    // The connection stays the same whatever caption the button carries. StartGame itself returns
    // early until a set is loaded and has questions.
    connect(Command3, &QPushButton::clicked, this, &HomeWindow::StartGame);

    Label10 = makeLabel(form, QStringLiteral("Label10"), ui::twipsRect(0, 5000, 3015, 195));
    Label10->setFont(ui::oldFont(kDesignFont, kSmallPoints));
    ui::setColours(Label10, kFormGreen, Qt::white);
    registerHelp(Label10, HelpSpot::Label10);
}

void HomeWindow::buildTallies(QWidget* form) {
    auto* shape1 = new QFrame(form);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(ui::twipsRect(3159, 4212, 2119, 1066));
    // The rule finds the frame by its object name, so renaming Shape1 in one place only would lose
    // the blue border. Being made first, the frame lies beneath the tally cells.
    shape1->setStyleSheet(
        QStringLiteral("#Shape1 { border: 1px solid rgb(0,0,255); background: transparent; }"));
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The heads above the tallies and the member button take a size below the window's, so that
    // their texts fit the design widths in the fonts installed here.
    Label9 = makeLabel(form, QStringLiteral("Label9"), ui::twipsRect(3800, 4212, 1417, 247),
                       QStringLiteral("問数　平均頻度"), Qt::AlignLeft | Qt::AlignTop);
    Label9->setFont(ui::oldFont(kDesignFont, kFittingPoints));
    ui::setColours(Label9, std::nullopt, kBlue);
    registerHelp(Label9, HelpSpot::Label9);

    const std::array<QString, 3> names = {QStringLiteral("禁止"), QStringLiteral("自動"),
                                          QStringLiteral("出題")};
    const std::array<std::pair<QColor, QColor>, 3> countColours = {std::pair{Qt::black, QColor(Qt::yellow)},
                                                                   std::pair{kDarkGreen, QColor(Qt::white)},
                                                                   std::pair{kDarkRed, kCyan}};
    // The index s ties together the names, the colours, the tops and the help texts, and
    // RecountSettings fills Label6 and Label8 by the same index. Reordering one of them alone
    // would put counts under the wrong name.
    for (int s = 0; s < 3; ++s) {
        const int top = kTallyTops[s];
        Label7[s] = makeLabel(form, indexed("Label7", s), ui::twipsRect(3042, top, 715, 247), names[s],
                              Qt::AlignCenter);
        ui::setColours(Label7[s], std::nullopt, kBlue);
        Label6[s] = makeLabel(form, indexed("Label6", s), ui::twipsRect(3744, top, 598, 247),
                              QStringLiteral("0"), Qt::AlignRight | Qt::AlignVCenter);
        Label6[s]->setFont(ui::oldFont(kDesignFont, 12.6, true));
        Label6[s]->setFrameShape(QFrame::Box);
        ui::setColours(Label6[s], countColours[s].first, countColours[s].second);
        Label8[s] = makeLabel(form, indexed("Label8", s), ui::twipsRect(4446, top, 715, 247),
                              QStringLiteral("0"), Qt::AlignRight | Qt::AlignVCenter);
        Label8[s]->setFont(ui::oldFont(kDesignFont, 12.6));
        ui::setColours(Label8[s], kOrange, Qt::black);
        registerHelp(Label7[s], HelpSpot::Label7, s);
        registerHelp(Label6[s], HelpSpot::Label6, s);
        registerHelp(Label8[s], HelpSpot::Label8, s);
    }
    // In numbers: the heads end at 4212 + 247 = 4459, while the first tally row starts at 4400
    // and, being made later, would otherwise cover them.
    Label9->raise(); // its lower edge lies over the first tally row; the heads stay readable
}

void HomeWindow::buildRightSide(QWidget* form) {
    makeLine(form, QStringLiteral("Line1"), ui::twipsRect(5395, 117, 15, 4095), Qt::black);
    makeLine(form, QStringLiteral("Line2"), ui::twipsRect(0, 720, 5400, 15), Qt::black);
    makeLine(form, QStringLiteral("Line3"), ui::twipsRect(5400, 480, 4080, 15), Qt::black);

    Command10 = new QPushButton(QStringLiteral("メンバー設定"), form);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setGeometry(ui::twipsRect(5499, 78, 1183, 286));
    Command10->setFont(ui::oldFont(kDesignFont, kFittingPoints));
    // The flag is false for a click on this button and true when the request comes from the focus
    // on the member-code box in eventFilter.
    connect(Command10, &QPushButton::clicked, this, [this] { emit memberWindowRequested(false); });

    Text1 = ui::newLineEdit(core::kGenericMemberCode, ui::oldFont(kDesignFont, 13.8), form);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ui::twipsRect(6786, 0, 481, 429));
    Text1->setFrame(false); // the frame would leave no room for three digits of this size
    Text1->setAlignment(Qt::AlignCenter);
    // With click focus only, the Tab key passes the box by; otherwise tabbing through the window
    // would open the member window.
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->installEventFilter(this);

    Label15 = makeLabel(form, QStringLiteral("Label15"), ui::twipsRect(7371, 45, 2002, 364),
                        core::kGenericMemberName);
    Label15->setFont(ui::oldFont(kDesignFont, kDesignPoints, true));
    ui::setColours(Label15, kDeepRed, Qt::yellow);
    registerHelp(Label15, HelpSpot::Label15);

    Picture1 = new ui::PictureBox(form);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(ui::twipsRect(5496, 480, 3996, 3996));
    // The tip depends on the height of the mouse alone. The lambdas read graph_ when the event
    // comes, not when they are connected, so it may still be empty here.
    connect(Picture1, &ui::PictureBox::mouseMoved, this,
            [this](QPoint at) { setHelpLine(graph_->GraphTip(at.y())); });
    connect(Picture1, &ui::PictureBox::mousePressed, this, [this](QPoint at) { graph_->GraphPick(at.y()); });

    Command9 = new QPushButton(QStringLiteral("各問:頻度確認･調整"), form);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command9->setGeometry(ui::twipsRect(5616, 4563, 2938, 364));
    Command9->setFont(ui::oldFont(kDesignFont, 13.8));
    connect(Command9, &QPushButton::clicked, this, &HomeWindow::perQuestionClicked);

    Label14 =
        makeLabel(form, QStringLiteral("Label14"), ui::twipsRect(8658, 4680, 689, 234), {}, Qt::AlignCenter);
    ui::setColours(Label14, QColor(192, 192, 0), Qt::black);
    Label14->hide();
    registerHelp(Label14, HelpSpot::Label14);

    // The ids equal the strategy numbers 0 to 5 kept in the record, so ApplySelectedStrategy can
    // compare checkedId with the stored number directly.
    optionGroup_ = new QButtonGroup(this);
    for (int i = 0; i <= 5; ++i) {
        Option1[i] = new QRadioButton(form); // named at start-up
        Option1[i]->setObjectName(indexed("Option1", i));
        Option1[i]->setGeometry(ui::twipsRect(kOptionLefts[i], 5035, 600, 192));
        Option1[i]->setFont(ui::oldFont(kDesignFont, kSmallPoints));
        optionGroup_->addButton(Option1[i], i);
    }
    // No option has the number -1, so all six start in the unchosen colour.
    paintOptions(-1);
    // idClicked follows the user's clicks and not setChecked, which is why ApplySelectedStrategy
    // calls StrategyClicked itself after checking an option from code.
    connect(optionGroup_, &QButtonGroup::idClicked, this, &HomeWindow::StrategyClicked);

    Label13 = new HomeHelpLine(QStringLiteral("Label13"), form);
    Label13->setObjectName(QStringLiteral("Label13"));
    // The height takes two lines of text: 10.8 points are 216 twips, and the second baseline lies
    // (0.92 + 1.02) × 216, about 419 twips, below the top of the text area.
    Label13->setGeometry(ui::twipsRect(180, 5388, 9204, 504));
    Label13->setContentsMargins(2, 1, 2, 0);
    Label13->setFont(ui::oldFont(QStringLiteral("ＭＳ 明朝"), kDesignPoints));
    Label13->setFrameShape(QFrame::Box);
    ui::setColours(Label13, kDeepRed, Qt::yellow);
    registerHelp(Label13, HelpSpot::Label13);
}

void HomeWindow::buildMenus() {
    const auto item = [this](const char* name, const QString& text, auto handler) {
        QAction* action = menuBar()->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // 問題編集 opens the selected set; 新規作成 beside it makes a set where there is none to select.
    QMenu* editing = menuBar()->addMenu(QStringLiteral("問題編集"));
    editing->setObjectName(QStringLiteral("editingMenu"));
    const auto editingItem = [this, editing](const char* name, const QString& text, auto handler) {
        QAction* action = editing->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    editingItem("g2", QStringLiteral("選択中の問題集を編集"), [this] { OpenEditor(); });
    editingItem("newSet", QStringLiteral("新規作成..."), [this] { emit newSetRequested(); });
    item("g_end", QStringLiteral("  ==終了=="), [this] { emit exitRequested(); });
    item("a400", QStringLiteral("400"), [this] { moveToSize(6000); });
    item("a480", QStringLiteral("480"), [this] { moveToSize(6675); });
    item("font", QStringLiteral("Font選択"), [this] { emit fontWindowRequested(); });
    QAction* report = item("report", QStringLiteral("成績一覧"), [this] { emit classReportRequested(); });
    connect(report, &QAction::hovered, this, [this] { setHelpLine(homeHelpText(HelpSpot::ClassReport)); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("help"));
    const auto page = [this, help](const char* name, const QString& text, const QString& file) {
        QAction* action = help->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, file] { emit helpRequested(file); });
    };
    page("helpPlay", QStringLiteral("遊び方"), QStringLiteral("play.html"));
    page("helpManual", QStringLiteral("マニュアル"), QStringLiteral("manual.html"));
}

// The widget pointer is the key under which showHelp finds the spot, so registering a widget again
// replaces its text. Tracking is set here too because some widgets, such as the list's viewport,
// don't come from makeLabel.
void HomeWindow::registerHelp(QWidget* w, HelpSpot spot, int index) {
    help_.insert(w, {spot, index});
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void HomeWindow::setHelpLine(const QString& text) {
    Label13->setText(text);
}

// Expects a registered widget; eventFilter checks that first, since a lookup that finds nothing
// would give a default spot and so a misleading text.
void HomeWindow::showHelp(QObject* watched) {
    const auto [spot, index] = help_.value(watched);
    // All six genre cells share one spot: index 0 is the column head with its text on fonts, while
    // 1 to 5 are rows whose text ends with the title the window has at this moment.
    if (spot == HelpSpot::GenreHead && index > 0)
        setHelpLine(rowGenreHelpText(windowTitle()));
    else
        setHelpLine(homeHelpText(spot, index));
}

// Handles the mouse and focus events of all filtered widgets in one place. Returning true ends the
// event here, before the widget sees it; false lets the widget handle it as usual.
bool HomeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Compares pointers and gives the row 0 to 5, or -1 when the widget is not in that array. Row
    // 0 is a valid answer, so the callers test for >= 0 and not for > 0.
    const auto rowOf = [](const std::array<QLabel*, 6>& cells, QObject* w) {
        const auto* it = std::find(cells.begin(), cells.end(), w);
        return it == cells.end() ? -1 : int(it - cells.begin());
    };
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == form_) {
            // Only the bare background: a move over a control reaches the form as well.
            if (!form_->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                setWindowTitle(kCaptionHover);
                setHelpLine(homeHelpText(HelpSpot::Background));
            }
            return false;
        }
        if (help_.contains(watched))
            showHelp(watched);
        // Stopping the move keeps it from travelling on to the form. Strategy cells have no entry
        // in help_, so a move over one is stopped as well but leaves the help line as it was.
        return help_.contains(watched) || rowOf(Label11, watched) >= 0;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // The press selects, without waiting for the release. SelectRow is also called for the
        // head cells and sorts out row 0 itself: it loads nothing there, though a title cell still
        // sets SelState_.
        if (const int r = rowOf(Label4, watched); r >= 0)
            SelectRow(r, true);
        else if (const int g = rowOf(Label5, watched); g >= 0)
            SelectRow(g, false);
        else if (rowOf(Label11, watched) >= 0)
            setHelpLine(homeHelpText(HelpSpot::Label11));
        return false;
    // Qt sends an ordinary press before the double click, so the row has normally been selected
    // and its set loaded by SelectRow when PlayRow runs. PlayRow refuses to start if that load
    // left no set.
    case QEvent::MouseButtonDblClick:
        if (const int g = rowOf(Label5, watched); g >= 0) {
            if (g == 0)
                applyChosenFont();
            else
                PlayRow(g);
            return true;
        }
        return false;
    case QEvent::FocusIn:
        if (watched == Command1)
            setWindowTitle(kCaptionPrevPage);
        else if (watched == Drive1)
            setWindowTitle(kCaptionDrive);
        else if (watched == Text1) {
            // The focus must leave the box before the member window is asked for. If it stayed, it
            // would come back to the box when the home window is activated again, and the member
            // window would open once more.
            Command10->setFocus();
            emit memberWindowRequested(true);
        }
        return false;
    default:
        return false;
    }
}

// Changes colours only and leaves SelRow_ to the caller. SelectRow passes the former row first and
// the new one second, so choosing the same row twice still ends in red. The range check lets it
// pass a SelRow_ that stands for no row.
void HomeWindow::paintRow(int r, bool selected) {
    if (r < 1 || r > 5)
        return;
    ui::setColours(Label4[r], selected ? kRowRed : kCyan, Qt::black);
    ui::setColours(Label5[r], selected ? kRowRed : kCyan, Qt::black);
}

void HomeWindow::paintOptions(int chosen) {
    // A style sheet rather than the palette: the small indicator needs one, and a styled widget
    // takes its colours from the sheet alone.
    for (int i = 0; i <= 5; ++i) {
        const QColor back = i == chosen ? kRowRed : kPurple;
        // name() gives the colour in the form a style sheet reads, for example #ff0000 for the
        // chosen option and #800080 for the others.
        Option1[i]->setStyleSheet(QStringLiteral("QRadioButton { background: %1; color: white; }"
                                                 "QRadioButton::indicator { width: 7px; height: 7px; }")
                                      .arg(back.name()));
    }
}

// Serves both the start-up, with the family from the settings, and the font choice made later.
void HomeWindow::applyListFont(const QString& family) {
    if (family.isEmpty())
        return; // an empty choice keeps the fonts as they are
    for (int r = 1; r <= 5; ++r) {
        for (QLabel* cell : {Label4[r], Label5[r]}) {
            // Working on a copy of the cell's own font changes the family alone and keeps size and
            // weight. The head row is left out and stays in the design font.
            QFont f = cell->font();
            f.setFamily(ui::installedFamily(family));
            cell->setFont(f);
        }
    }
    // Keeps the name that was asked for, not the family installedFamily put in its place, and
    // storePlacement writes it to the settings. A font that is not installed here is thus still
    // remembered.
    listFontName_ = family;
}

} // namespace screens
