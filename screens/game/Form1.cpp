// The text game window: its controls at their design places, the menu, the answer grid and the
// layout that follows the window's size.
#include "screens/game/Form1.h"

#include "screens/game/Form1Look.h"

#include "core/Arithmetic.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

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
#include <algorithm>

namespace screens {

namespace {

GameEngine::RandomSource clockSeededRandom() {
    return
        [generator = QRandomGenerator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))]() mutable {
            return generator.generateDouble();
        };
}

GameEngine::Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

QString elementName(const char* arrayName, int index) {
    return QString::fromLatin1(arrayName) + u'_' + QString::number(index);
}

} // namespace

Form1::Form1(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent)
    : Form1(data, dialogs, clockSeededRandom(), systemClock(), parent) {}

Form1::Form1(core::SharedData& data, core::Dialogs& dialogs, GameEngine::RandomSource random,
             GameEngine::Clock clock, QWidget* parent)
    : QMainWindow(parent), d(data), dialogs_(dialogs),
      engine_(data, dialogs, std::move(random), std::move(clock)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ゲーム"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    buildControls();
    buildMenu();
    wireCommands();
    load();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(central);
    look::setColours(central, look::kWindowBack, look::kWindowFore);
    central->setFont(ui::oldFont(look::kWindowFont, 16.8));
    watch(central, true);

    Text1 = new QPlainTextEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    look::place(Text1, 1080, 0, 6972, 852);
    look::setColours(Text1, look::kText1Back, look::kText1Fore);
    Text1->setFont(ui::oldFont(look::kAnswerFont, 16.8));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label10 = look::label(central, QStringLiteral("Label10"), QStringLiteral("残問数/問題"), 7.8);
    look::place(Label10, 0, 0, 1092, 252);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = look::label(central, QStringLiteral("Label2"), QString(), 24.6);
    look::place(Label2, 0, 240, 1092, 612);
    look::setColours(Label2, std::nullopt, look::kRed);
    Label1 = look::label(central, QStringLiteral("Label1"), QStringLiteral("残秒"), 19.2);
    look::place(Label1, 132, 960, 804, 420);
    Label1->setFrameShape(QFrame::Box);
    look::setColours(Label1, 0x80FF80, look::kBlack);
    watch(Label1, false);
    Label5 = look::label(central, QStringLiteral("Label5"), QStringLiteral("数"), 10.8);
    look::place(Label5, 120, 1320, 828, 288);
    watch(Label5, true);

    Command16 = new QPushButton(QStringLiteral("出題準備"), central);
    Command16->setObjectName(QStringLiteral("Command16"));
    look::place(Command16, 8040, 0, 1068, 372);
    Command16->setFont(ui::oldFont(look::kWindowFont, 10.8));
    Command17 = new QPushButton(QStringLiteral("スタート"), central);
    Command17->setObjectName(QStringLiteral("Command17"));
    look::place(Command17, 8070, 960, 1212, 492);
    Command17->setFont(ui::oldFont(look::kWindowFont, 12, true));

    buildFrame2(central);
    buildFrame4(central);
    buildFrame1(central);
    buildMeters(central);

    Label8 = look::label(central, QStringLiteral("Label8"), QStringLiteral("解答結果"), 7.8);
    look::place(Label8, 120, 6120, 9255, 255);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    watch(Label8, false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may tick up to 25 ms early
    flashTimer_ = new QTimer(this);
    flashTimer_->setObjectName(QStringLiteral("AnswerFlash"));
    flashTimer_->setSingleShot(true);
    flashTimer_->setInterval(look::kFlashMilliseconds);
}

void Form1::buildFrame1(QWidget* central) {
    Frame1 = new QFrame(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    look::setColours(Frame1, 0x400000, std::nullopt);
    frame1Twips_ = {9490, 4329};
    look::place(Frame1, 0, 1638, frame1Twips_.width(), frame1Twips_.height());
    for (int k = 0; k <= kMaxButtons; ++k) {
        auto* button = new QPushButton(Frame1);
        button->setObjectName(elementName("Command1", k));
        look::place(button, 0, 0, 3015, 495);
        button->setFont(ui::oldFont(look::kAnswerFont, 10.8));
        button->hide();
        Command1[k] = button;
    }

    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    look::place(Text2, 840, 240, 6732, 492);
    Text2->hide();
    Text3 = new QLineEdit(Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    look::place(Text3, 120, 840, 8316, 1296);
    Text3->setFont(ui::oldFont(look::kAnswerFont, 57.6));
    look::setColours(Text3, look::kWindowBack, look::kYellow);
    Text3->hide();
    watch(Text3, false);
}

// The numeric meters: a top row for this question, a bottom row for the whole set, and the
// elapsed-time ruler between them.
void Form1::buildFrame2(QWidget* central) {
    Frame2 = new QFrame(central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::Box);
    look::setColours(Frame2, 0x404000, std::nullopt);
    look::place(Frame2, 1056, 900, 6996, 624);

    static constexpr std::array<const char16_t*, 6> kHeadings{u"当問頻度：前=",   u"現増減=", u"新頻度=",
                                                              u"全問総頻度：前=", u"総増減=", u"新総頻度="};
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        QLabel* heading = look::label(Frame2, elementName("Lab11", i), QString::fromUtf16(kHeadings[i]),
                                      look::kMeterTextSize);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        look::place(heading, look::kHeadingLeft[column], look::kNumberRowTop[row],
                    look::kNumberLeft[column] - look::kHeadingLeft[column], look::kNumberRowHeight);
        watch(heading, true);
        Lab11[i] = heading;
    }
    for (int i = 0; i < 3; ++i) {
        Lab12[i] = look::label(Frame2, elementName("Lab12", i), QStringLiteral("0"), look::kMeterTextSize);
        look::place(Lab12[i], look::kNumberLeft[i], look::kNumberRowTop[0], look::kNumberWidth,
                    look::kNumberRowHeight);
        look::setColours(Lab12[i], 0x0080FF, look::kBlack);
        watch(Lab12[i], true);
        Lab13[i] = look::label(Frame2, elementName("Lab13", i), QStringLiteral("0"), look::kMeterTextSize);
        look::place(Lab13[i], look::kNumberLeft[i], look::kNumberRowTop[1], look::kNumberWidth,
                    look::kNumberRowHeight);
        look::setColours(Lab13[i], 0x000080, look::kWhite);
    }

    Lab15 = look::label(Frame2, QStringLiteral("Lab15"), QString(), 6);
    look::place(Lab15, 0, 240, 4560, 144);
    Lab15->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    look::setColours(Lab15, std::nullopt, look::kRed);
    watch(Lab15, true);
    Lab16 = look::label(Frame2, QStringLiteral("Lab16"), QStringLiteral("ｱ  ｳ  ﾄ"), 6);
    look::place(Lab16, 4680, 240, 1092, 132);
    look::setColours(Lab16, std::nullopt, look::kRed);
    Lab16->hide();
}

// The review panel: question 1..4 in the top row, 5..8 below.
void Form1::buildFrame4(QWidget* central) {
    Frame4 = new QGroupBox(QStringLiteral("復習ﾁｪｯｸ"), central);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFont(ui::oldFont(look::kWindowFont, look::kMeterTextSize));
    look::setColours(Frame4, look::kYellow, look::kBlack);
    look::place(Frame4, 8040, 360, 1332, 1092);
    for (int i = 1; i <= 8; ++i) {
        auto* button = new QPushButton(QString::number(i), Frame4);
        button->setObjectName(elementName("ComA1", i));
        look::place(button, 60 + 300 * ((i - 1) % 4), (i <= 4) ? 300 : 660, 300, 330);
        ComA1[i] = button;
    }
    Frame4->hide();
}

// The frequency meters lie on the window, over the blank top margin of the answer grid, so that
// the scale captions can be read.
void Form1::buildMeters(QWidget* central) {
    static constexpr std::array<quint32, 3> kIncreaseColours{0xFFFF00, 0x0000FF, 0x0000FF};
    static constexpr std::array<quint32, 3> kDecreaseColours{0x00FFFF, 0xFF0000, 0xFF0000};
    for (int i = 0; i < 3; ++i) {
        Label3[i] = look::label(central, elementName("Label3", i), QString(), look::kScaleCaptionSize);
        look::setColours(Label3[i], kIncreaseColours[i], look::kBlack);
        Label4[i] = look::label(central, elementName("Label4", i), QString(), look::kScaleCaptionSize);
        look::setColours(Label4[i], kDecreaseColours[i], look::kBlack);
        for (QLabel* bar : {Label3[i], Label4[i]}) {
            look::place(bar, 0, look::kMeterRows[i].top, 1, look::kMeterRows[i].height);
            watch(bar, true);
        }
    }
    Label3[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label4c = look::label(central, QStringLiteral("Label4c"), QStringLiteral("●"), look::kZeroMarkSize);
    look::place(Label4c, look::kZeroMarkDesignLeft, look::kZeroMarkTop, look::kZeroMarkWidth,
                look::kZeroMarkHeight);
    look::setColours(Label4c, std::nullopt, look::kWhite);
    watch(Label4c, true);
}

void Form1::buildMenu() {
    const auto item = [this](const char* name, const QString& caption) {
        QAction* action = menuBar()->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    dd1 = item("dd1", QStringLiteral("------"));
    g13 = item("g13", QStringLiteral("ﾌｧｲﾙ選択"));
    g_end = item("g_end", QStringLiteral("   ==終了=="));
    awase400 = item("awase400", QStringLiteral("400"));
    awase480 = item("awase480", QStringLiteral("480"));
    Fontload = item("Fontload", QStringLiteral("Font選択"));
}

// Controls with a help text follow the mouse; the others are only watched for clicks, focus and keys.
void Form1::watch(QWidget* control, bool tracksMouse) {
    control->installEventFilter(this);
    control->setMouseTracking(tracksMouse);
}

// Window load: the design size, then the saved place and size; the grid; a fresh game state.
void Form1::load() {
    answerFontFamily_ = d.record.FontMei.isEmpty() ? look::kAnswerFont : d.record.FontMei;
    for (QWidget* control : Command1)
        look::setFamily(control, answerFontFamily_);
    look::setFamily(Text1, answerFontFamily_);
    look::setFamily(Text3, answerFontFamily_);

    engine_.initialise();
    setOuterSize(9528, 6492);
    restoreGamePlacement();
    restoreFigurePlacement();

    frame1Twips_ = {9490, 4329};
    look::place(Frame1, 0, 1638, frame1Twips_.width(), frame1Twips_.height());
    layOutGrid(0);

    Timer1->stop();
    flashTimer_->stop();
    flashingButton_ = 0;
    resultLineShown_ = 0;
    shown_.reset();
    unloaded_ = false;
    render();
}

void Form1::restoreGamePlacement() {
    const RestoredPlacement game = engine_.savedGameWindowPlacement();
    move(ui::twipsPoint(game.left, game.top));
    if (game.width)
        setOuterSize(*game.width, outerHeight());
    if (game.height)
        setOuterSize(outerWidth(), *game.height);
}

void Form1::restoreFigurePlacement() {
    if (!figureWindow_)
        return;
    const RestoredPlacement figure = engine_.savedFigureWindowPlacement();
    figureWindow_->move(ui::twipsPoint(figure.left, figure.top));
    const QSize size = figureWindow_->size();
    figureWindow_->resize(figure.width ? ui::twips(*figure.width) : size.width(),
                          figure.height ? ui::twips(*figure.height) : size.height());
}

void Form1::setFigureWindow(QWidget* form11) {
    figureWindow_ = form11;
    restoreFigurePlacement();
}

void Form1::setHomeScreenState(std::function<HomeScreenState()> source) {
    homeScreenState_ = std::move(source);
}

// Buttons are numbered down each column, then across. Positions come from Frame1's size; the
// button sizes from that size less sizeReduction (the resize leaves a margin for the frame).
void Form1::layOutGrid(double sizeReduction) {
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
            look::place(Command1[k], W / columns * (i - 1) + 120, H / rows * (j - 1) + 120, width, height);
        }
    }
}

void Form1::layOutOnResize() {
    ui::WaitCursor hourglass;
    frame1Twips_ = {std::max(0.0, outerWidth() - 270), std::max(0.0, outerHeight() - 2940)};
    look::place(Frame1, 0, 1638, frame1Twips_.width(), frame1Twips_.height());
    look::place(Label8, 120, outerHeight() - 1035, std::max(0.0, outerWidth() - 300), 255);
    layOutGrid(200);
    engine_.placeAnswersAgain();
    render();
}

double Form1::outerWidth() const {
    return ui::toTwips(width()) + look::kOuterFrameWidth;
}

double Form1::outerHeight() const {
    return ui::toTwips(height()) + look::kOuterFrameHeight;
}

void Form1::setOuterSize(double widthTwips, double heightTwips) {
    resize(std::max(1, ui::twips(widthTwips - look::kOuterFrameWidth)),
           std::max(1, ui::twips(heightTwips - look::kOuterFrameHeight)));
}

Placement Form1::placement() const {
    return {static_cast<int>(ui::toTwips(x())), static_cast<int>(ui::toTwips(y())),
            static_cast<int>(core::nearest(outerWidth())), static_cast<int>(core::nearest(outerHeight()))};
}

} // namespace screens
