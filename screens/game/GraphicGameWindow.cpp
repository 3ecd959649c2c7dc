#include "screens/game/GraphicGameWindow.h"

#include "screens/game/GameLook.h"
#include "screens/game/GameRenderHelpers.h"
#include "ui/WindowLook.h"

#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace screens {

namespace {

const GameWindow::Names kNames{
    "Form7",
    "Frame3",
    "Label12",
    QStringLiteral("残り出題数/問題"),
    "FontLoad",
    QStringLiteral("問題文のFont設定は、この後［合計点数］をﾀﾞﾌﾞﾙｸﾘｯｸ。"),
    QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸで問題部Font設定。／が、ﾌｫﾝﾄによっては表示の遅れ･乱れ･非表示に注意！"),
};

constexpr quint32 kWindowBack = 0x004000;
constexpr quint32 kDesignFillColour = 0x0000FF;
// The figure's frame starts under the last row of meter bars, so that no bar lies over the
// figure's top rows and takes their presses; its bottom stays where the design has it.
constexpr double kFigureTop = gamelook::kMeterRows.back().top + gamelook::kMeterRows.back().height;
constexpr double kFigureBottomMargin = 2640 + (kFigureTop - 1680);
// W and H fit the window round the figure: its borders and the scroll bar across, the top
// area, the result line and its borders down.
constexpr double kWiderThanFigure = 440;
constexpr double kHigherThanFigure = 2985;

} // namespace

GraphicGameWindow::GraphicGameWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent)
    : GraphicGameWindow(data, dialogs, clockSeededRandom(), systemClock(), parent) {}

GraphicGameWindow::GraphicGameWindow(core::SharedData& data, core::Dialogs& dialogs,
                                     GameEngine::RandomSource random, GameEngine::Clock clock,
                                     QWidget* parent)
    : GameWindow(data, dialogs, std::move(random), std::move(clock), kNames, parent) {
    buildControls();
    display_ = std::make_unique<FigureViewDisplay>(*Frame2);
    engine_.setFigureDisplay(display_.get());
    buildMenu();
    wireSharedCommands();
    wireCommands();
    buildKeys();
    load();
}

GraphicGameWindow::~GraphicGameWindow() = default;

void GraphicGameWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form7Client"));
    setCentralWidget(central);
    ui::look::setColours(central, kWindowBack, gamelook::kWindowFore);
    central->setFont(ui::oldFont(ui::look::kWindowFont, 16.8));
    watch(central, true);

    Frame1 = new QWidget(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::look::place(Frame1, 0, 0, 9490, 1651);

    Frame2 = new ui::FigureView(central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setViewportColour(ui::vbColor(0x004040));
    Frame2->setFillColour(ui::vbColor(kDesignFillColour));
    Frame2->setFillStyle(Qt::CrossPattern);
    ui::look::place(Frame2, 0, kFigureTop, 9492, 4404 - (kFigureTop - 1680));

    Label10 =
        ui::look::label(Frame1, QStringLiteral("Label10"), QStringLiteral("色"), gamelook::kMeterTextSize);
    ui::look::place(Label10, 8370, 1470, 300, 180);
    ui::look::setColours(Label10, kDesignFillColour, gamelook::kBlack);
    watch(Label10, false);
    Label11 =
        ui::look::label(Frame1, QStringLiteral("Label11"), QStringLiteral("網"), gamelook::kMeterTextSize);
    ui::look::place(Label11, 8700, 1470, 300, 180);
    ui::look::setColours(Label11, gamelook::kWhite, gamelook::kBlack);
    watch(Label11, false);

    buildSharedControls(Frame1, Frame2, central);
    Label5->setText(QStringLiteral("回数"));
}

void GraphicGameWindow::buildMenu() {
    addMenuItem("dd2", QStringLiteral("------"));
    addSharedMenu();
    QAction* awaseW = addMenuItem("awaseW", QStringLiteral("W"));
    QAction* awaseH = addMenuItem("awaseH", QStringLiteral("H"));
    QAction* awaseWH = addMenuItem("awaseWH", QStringLiteral("WH"));
    addFontAndMuteMenuItems();
    connect(awaseW, &QAction::triggered, this, [this] { fitToFigure(true, false); });
    connect(awaseH, &QAction::triggered, this, [this] { fitToFigure(false, true); });
    connect(awaseWH, &QAction::triggered, this, [this] { fitToFigure(true, true); });
}

void GraphicGameWindow::wireCommands() {
    connect(Frame2, &ui::FigureView::figurePressed, this, [this](QPoint figurePoint) {
        rememberQuestionAtPress();
        pressFigure(figurePoint);
    });
    // The second click of a double click is a click of its own, unless the first one showed the
    // next question.
    connect(Frame2->picture(), &ui::PictureBox::mouseDoubleClicked, this, [this](QPoint figurePoint) {
        if (secondClickActs())
            pressFigure(figurePoint);
    });
    connect(Frame2, &ui::FigureView::markerDoubleClicked, this, [this](int number) {
        if (secondClickActs())
            pressFigure(Frame2->marker(number - 1)->pos());
    });
}

// Window load and every showing after 「ﾌｧｲﾙ選択」: a fresh game on the set now loaded.
void GraphicGameWindow::load() {
    const QString family = d.record.FontMei.isEmpty() ? ui::look::kAnswerFont : d.record.FontMei;
    ui::look::setFamily(Text1, family);
    ui::look::setFamily(Text3, family);
    engine_.initialise();
    setOuterSize(9516, 6504);
    loadShared();
    render();
}

void GraphicGameWindow::pressFigure(QPoint figurePoint) {
    const QPoint encoded = Frame2->encodedPoint(figurePoint);
    engine_.clickFigure(encoded.x(), encoded.y());
    render();
}

void GraphicGameWindow::renderBoard() {
    const GameView& v = engine_.view();
    if (Frame2->viewportColour() != ui::vbColor(v.Frame1BackColor))
        Frame2->setViewportColour(ui::vbColor(v.Frame1BackColor));
    render_helpers::setShown(Label10, v.fillLabelsVisible);
    render_helpers::setShown(Label11, v.fillLabelsVisible);
}

void GraphicGameWindow::answerByKey(int number) {
    const QLabel* marker = Frame2->marker(number - 1);
    if (!marker->isVisible())
        return;
    rememberQuestionAtPress();
    pressFigure(marker->pos());
}

std::vector<QWidget*> GraphicGameWindow::chosenFontControls() const {
    return {Text3, Text1};
}

void GraphicGameWindow::layOutOnResize() {
    ui::WaitCursor hourglass;
    const double width = outerWidth();
    const double height = outerHeight();
    ui::look::place(Frame2, 0, kFigureTop, std::max(0.0, width - 90),
                    std::max(0.0, height - kFigureBottomMargin));
    ui::look::place(Label8, 0, height - 990, std::max(0.0, width - 90), 255);
    Frame2->resetScrolling();
    engine_.reloadFigure();
    render();
}

void GraphicGameWindow::fitToFigure(bool width, bool height) {
    if (!Frame2->hasFigure())
        return;
    const QSize figure = Frame2->figureSize();
    showNormal();
    setOuterSize(width ? ui::toTwips(figure.width()) + kWiderThanFigure : outerWidth(),
                 height ? ui::toTwips(figure.height()) + kHigherThanFigure : outerHeight());
}

void GraphicGameWindow::stepFillColour() {
    const QColor colour = ui::FigureView::nextFillColour(Frame2->fillColour());
    Frame2->setFillColour(colour);
    ui::setColours(Label10, colour, std::nullopt);
    redrawAnswer();
}

void GraphicGameWindow::toggleFillStyle() {
    const bool solid = Label11->text() == u"網";
    Label11->setText(solid ? QStringLiteral("塗") : QStringLiteral("網"));
    Frame2->setFillStyle(solid ? Qt::SolidPattern : Qt::CrossPattern);
    redrawAnswer();
}

void GraphicGameWindow::redrawAnswer() {
    Frame2->centreOnAreas();
    Frame2->drawAreas();
}

bool GraphicGameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label10 || watched == Label11)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
            if (watched == Label10)
                stepFillColour();
            else
                toggleFillStyle();
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove && watched == Label5) {
        engine_.showSettingsLine();
        render();
        return true;
    }
    return GameWindow::eventFilter(watched, event);
}

} // namespace screens
