// The controls both game windows share, at their design places, and the window's load.
#include "screens/game/GameWindow.h"

#include "screens/game/GameLook.h"
#include "ui/WindowLook.h"

#include "core/Arithmetic.h"
#include "ui/ClearPlacement.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QAction>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace screens {

namespace {

// Builds the object name of a control array element: "Label3" and 0 give "Label3_0".
QString elementName(const char* arrayName, int index) {
    return QString::fromLatin1(arrayName) + u'_' + QString::number(index);
}

} // namespace

// The generator lives inside the returned function, which is mutable so that each call advances
// it. Results lie from 0 up to but not including 1. The cast keeps the low 32 bits of the
// millisecond count as the seed.
GameEngine::RandomSource GameWindow::clockSeededRandom() {
    return
        [generator = QRandomGenerator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))]() mutable {
            return generator.generateDouble();
        };
}

GameEngine::Clock GameWindow::systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

// The shared data and dialogs are held by reference and must outlive the window, while the names
// are copied. No controls are made here: the derived constructor calls the build functions, since
// it supplies the parent widgets.
GameWindow::GameWindow(core::SharedData& data, core::Dialogs& dialogs, GameEngine::RandomSource random,
                       GameEngine::Clock clock, const Names& names, QWidget* parent)
    : QMainWindow(parent), d(data), dialogs_(dialogs),
      engine_(data, dialogs, std::move(random), std::move(clock)), names_(names) {
    setObjectName(QString::fromLatin1(names.window));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
}

GameWindow::~GameWindow() = default;

void GameWindow::buildSharedControls(QWidget* top, QWidget* board, QWidget* client) {
    Text1 = new QPlainTextEdit(top);
    Text1->setObjectName(QStringLiteral("Text1"));
    ui::look::place(Text1, 1080, 0, 6972, 852);
    ui::look::setColours(Text1, gamelook::kText1Back, gamelook::kText1Fore);
    Text1->setFont(ui::oldFont(ui::look::kAnswerFont, 16.8));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFocusPolicy(Qt::ClickFocus); // the keys of the game reach the window, not the box

    countHeading_ =
        ui::look::label(top, QString::fromLatin1(names_.countHeading), names_.countHeadingText, 7.8);
    ui::look::place(countHeading_, 0, 0, 1092, 252);
    countHeading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = ui::look::label(top, QStringLiteral("Label2"), QString(), 24.6);
    ui::look::place(Label2, 0, 240, 1092, 612);
    ui::look::setColours(Label2, std::nullopt, gamelook::kRed);
    Label1 = ui::look::label(top, QStringLiteral("Label1"), QStringLiteral("残秒"), 19.2);
    ui::look::place(Label1, 132, 960, 804, 420);
    Label1->setFrameShape(QFrame::Box);
    ui::look::setColours(Label1, 0x80FF80, gamelook::kBlack);
    watch(Label1, false);
    Label5 = ui::look::label(top, QStringLiteral("Label5"), QStringLiteral("数"), 10.8);
    ui::look::place(Label5, 120, 1320, 828, 288);
    watch(Label5, true);

    Command16 = new QPushButton(QStringLiteral("出題準備"), top);
    Command16->setObjectName(QStringLiteral("Command16"));
    ui::look::place(Command16, 8040, 0, 1068, 372);
    Command16->setFont(ui::oldFont(ui::look::kWindowFont, 10.8));
    Command17 = new QPushButton(QStringLiteral("スタート"), top);
    Command17->setObjectName(QStringLiteral("Command17"));
    ui::look::place(Command17, 8070, 960, 1212, 492);
    Command17->setFont(ui::oldFont(ui::look::kWindowFont, 12, true));

    buildMeterFrame(top);
    buildReviewPanel(top);

    Text2 = new QLineEdit(board);
    Text2->setObjectName(QStringLiteral("Text2"));
    ui::look::place(Text2, 840, 240, 6732, 492);
    Text2->hide();
    Text3 = new QLineEdit(board);
    Text3->setObjectName(QStringLiteral("Text3"));
    ui::look::place(Text3, 120, 840, 8316, 1296);
    Text3->setFont(ui::oldFont(ui::look::kAnswerFont, 57.6));
    ui::look::setColours(Text3, gamelook::kWindowBack, gamelook::kYellow);
    Text3->hide();
    watch(Text3, false);
    // The boxes take the focus only when clicked: focus handed on from a control that is hidden
    // or disabled (Command17 at the end of a game, Text2 at ＯＫ) would otherwise land in them.
    Text2->setFocusPolicy(Qt::ClickFocus);
    Text3->setFocusPolicy(Qt::ClickFocus);

    buildMeterBars(client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may tick up to 25 ms early
}

// The meter bars and the result line lie on the window itself, over whatever is below them.
void GameWindow::buildMeterBars(QWidget* parent) {
    static constexpr std::array<quint32, 3> kIncreaseColours{0xFFFF00, 0x0000FF, 0x0000FF};
    static constexpr std::array<quint32, 3> kDecreaseColours{0x00FFFF, 0xFF0000, 0xFF0000};
    for (int i = 0; i < 3; ++i) {
        Label3[i] = ui::look::label(parent, elementName("Label3", i), QString(), gamelook::kScaleCaptionSize);
        ui::look::setColours(Label3[i], kIncreaseColours[i], gamelook::kBlack);
        Label4[i] = ui::look::label(parent, elementName("Label4", i), QString(), gamelook::kScaleCaptionSize);
        ui::look::setColours(Label4[i], kDecreaseColours[i], gamelook::kBlack);
        watch(Label3[i], true);
        watch(Label4[i], true);
    }
    Label3[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label4c =
        ui::look::label(parent, QStringLiteral("Label4c"), QStringLiteral("●"), gamelook::kZeroMarkSize);
    ui::look::setColours(Label4c, std::nullopt, gamelook::kWhite);
    watch(Label4c, true);
    placeMeterBarsAtDesign();

    Label8 = ui::look::label(parent, QStringLiteral("Label8"), QStringLiteral("解答結果"), 7.8);
    ui::look::place(Label8, 120, 6120, 9255, 255);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    watch(Label8, false);
}

// The numeric meters: a top row for this question, a bottom row for the whole set, and the
// elapsed-time ruler between them.
void GameWindow::buildMeterFrame(QWidget* parent) {
    meterFrame_ = new QFrame(parent);
    meterFrame_->setObjectName(QString::fromLatin1(names_.meterFrame));
    meterFrame_->setFrameShape(QFrame::Box);
    ui::look::setColours(meterFrame_, 0x404000, std::nullopt);
    ui::look::place(meterFrame_, 1056, 900, 6996, 624);

    static constexpr std::array<const char16_t*, 6> kHeadings{u"当問頻度：前=",   u"現増減=", u"新頻度=",
                                                              u"全問総頻度：前=", u"総増減=", u"新総頻度="};
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        QLabel* heading = ui::look::label(meterFrame_, elementName("Lab11", i),
                                          QString::fromUtf16(kHeadings[i]), gamelook::kMeterTextSize);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::look::place(heading, gamelook::kHeadingLeft[column], gamelook::kNumberRowTop[row],
                        gamelook::kNumberLeft[column] - gamelook::kHeadingLeft[column],
                        gamelook::kNumberRowHeight);
        watch(heading, true);
        Lab11[i] = heading;
    }
    for (int i = 0; i < 3; ++i) {
        Lab12[i] = ui::look::label(meterFrame_, elementName("Lab12", i), QStringLiteral("0"),
                                   gamelook::kMeterTextSize);
        ui::look::place(Lab12[i], gamelook::kNumberLeft[i], gamelook::kNumberRowTop[0],
                        gamelook::kNumberWidth, gamelook::kNumberRowHeight);
        ui::look::setColours(Lab12[i], 0x0080FF, gamelook::kBlack);
        watch(Lab12[i], true);
        Lab13[i] = ui::look::label(meterFrame_, elementName("Lab13", i), QStringLiteral("0"),
                                   gamelook::kMeterTextSize);
        ui::look::place(Lab13[i], gamelook::kNumberLeft[i], gamelook::kNumberRowTop[1],
                        gamelook::kNumberWidth, gamelook::kNumberRowHeight);
        ui::look::setColours(Lab13[i], 0x000080, gamelook::kWhite);
    }

    Lab15 = ui::look::label(meterFrame_, QStringLiteral("Lab15"), QString(), 6);
    ui::look::place(Lab15, 0, 240, 4560, 144);
    Lab15->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::look::setColours(Lab15, std::nullopt, gamelook::kRed);
    watch(Lab15, true);
    Lab16 = ui::look::label(meterFrame_, QStringLiteral("Lab16"), QStringLiteral("ｱ  ｳ  ﾄ"), 6);
    ui::look::place(Lab16, 4680, 240, 1092, 132);
    ui::look::setColours(Lab16, std::nullopt, gamelook::kRed);
    Lab16->hide();
}

// The review panel: question 1..4 in the top row, 5..8 below.
void GameWindow::buildReviewPanel(QWidget* parent) {
    Frame4 = new QGroupBox(QStringLiteral("復習ﾁｪｯｸ"), parent);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFont(ui::oldFont(ui::look::kWindowFont, gamelook::kMeterTextSize));
    ui::look::setColours(Frame4, gamelook::kYellow, gamelook::kBlack);
    ui::look::place(Frame4, 8040, 360, 1332, 1092);
    for (int i = 1; i <= 8; ++i) {
        auto* button = new QPushButton(QString::number(i), Frame4);
        button->setObjectName(elementName("ComA1", i));
        ui::look::place(button, 60 + 300 * ((i - 1) % 4), (i <= 4) ? 300 : 660, 300, 330);
        ComA1[i] = button;
    }
    Frame4->hide();
}

// Items appear on the bar in the order of the calls. The action is put straight on the bar,
// without a submenu, and the bar owns it.
QAction* GameWindow::addMenuItem(const char* name, const QString& caption) {
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The menu items of both windows, after the window's own first item.
void GameWindow::addSharedMenu() {
    mistakes_ = addMenuItem("mistakes", QStringLiteral("間違い復習"));
    g13 = addMenuItem("g13", QStringLiteral("ﾌｧｲﾙ選択"));
    g_end = addMenuItem("g_end", QStringLiteral("   ==終了=="));
    awase400 = addMenuItem("awase400", QStringLiteral("400"));
    awase480 = addMenuItem("awase480", QStringLiteral("480"));
}

void GameWindow::addFontAndMuteMenuItems() {
    fontCommand_ = addMenuItem(names_.fontCommand, QStringLiteral("Font選択"));
    mute = addMenuItem("mute", QString());
    showMuteCaption();
}

// The filter brings the control's events to eventFilter(). Without tracking, Qt reports mouse
// moves only while a button is down, so hover help needs tracksMouse.
void GameWindow::watch(QWidget* control, bool tracksMouse) {
    control->installEventFilter(this);
    control->setMouseTracking(tracksMouse);
}

// Until a game is prepared the bars are a line at the left and the zero mark is in the middle.
void GameWindow::placeMeterBarsAtDesign() {
    for (int i = 0; i < 3; ++i)
        for (QLabel* bar : {Label3[i], Label4[i]})
            ui::look::place(bar, 0, gamelook::kMeterRows[i].top, 1, gamelook::kMeterRows[i].height);
    Label3[0]->clear();
    Label4[0]->clear();
    ui::look::place(Label4c, gamelook::kZeroMarkDesignLeft, gamelook::kZeroMarkTop, gamelook::kZeroMarkWidth,
                    gamelook::kZeroMarkHeight);
}

// The part of the load both windows do: the saved placements and a fresh window state.
void GameWindow::loadShared() {
    // The engine must have been initialised by now, as the placements below are read from it. The
    // bars are put back too, because a window that was hidden and shown again still has them where
    // the last game left them.
    placeMeterBarsAtDesign();
    restoreGamePlacement();
    restoreFigurePlacement();
    stopTimers();
    resultLineShown_ = 0;
    // With no earlier view to compare with, the next render cannot take anything from the previous
    // game as already shown.
    shown_.reset();
    unloaded_ = false;
}

void GameWindow::restoreGamePlacement() {
    const RestoredPlacement game = engine_.savedGameWindowPlacement();
    move(ui::twipsPoint(game.left, game.top));
    // Width and height are restored separately, since either may be missing. Each call passes the
    // other side's present value, so with only a width saved the height stays at what load() set.
    if (game.width)
        setOuterSize(*game.width, outerHeight());
    if (game.height)
        setOuterSize(outerWidth(), *game.height);
}

void GameWindow::restoreFigurePlacement() {
    // The pointer is null until setFigureWindow() has been called, and a QPointer turns null again
    // when the window is deleted.
    if (!figureWindow_)
        return;
    const RestoredPlacement figure = engine_.savedFigureWindowPlacement();
    figureWindow_->move(ui::twipsPoint(figure.left, figure.top));
    const QSize size = figureWindow_->size();
    // This window is resized without the frame allowance that setOuterSize() takes off; a missing
    // side keeps its present size in pixels.
    figureWindow_->resize(figure.width ? ui::twips(*figure.width) : size.width(),
                          figure.height ? ui::twips(*figure.height) : size.height());
}

QRect GameWindow::questionBoxOnScreen() const {
    return ui::onScreen(*Text1);
}

void GameWindow::setFigureWindow(QWidget* imageView) {
    figureWindow_ = imageView;
    restoreFigurePlacement();
}

void GameWindow::setHomeScreenState(std::function<HomeScreenState()> source) {
    homeScreenState_ = std::move(source);
}

double GameWindow::outerWidth() const {
    return ui::toTwips(width()) + ui::look::kOuterFrameWidth;
}

double GameWindow::outerHeight() const {
    return ui::toTwips(height()) + ui::look::kOuterFrameHeight;
}

void GameWindow::setOuterSize(double widthTwips, double heightTwips) {
    resize(std::max(1, ui::twips(widthTwips - ui::look::kOuterFrameWidth)),
           std::max(1, ui::twips(heightTwips - ui::look::kOuterFrameHeight)));
}

Placement GameWindow::placement() const {
    // The position is cut to whole twips and the size is rounded with nearest(). x() and y()
    // include the window frame, just as move() does when the placement is restored.
    return {static_cast<int>(ui::toTwips(x())), static_cast<int>(ui::toTwips(y())),
            static_cast<int>(core::nearest(outerWidth())), static_cast<int>(core::nearest(outerHeight()))};
}

} // namespace screens
