#include "screens/shared/ImageViewWindow.h"

#include "screens/editor/editing/FigureEditorTexts.h"

#include "core/FigureAreas.h"
#include "ui/ClearPlacement.h"
#include "ui/ControlColours.h"
#include "ui/FigureView.h"
#include "ui/HelpCaptions.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace screens {

namespace {

const QString kCaption = QStringLiteral("問題文の画像");
const QString kWindowHelp = QStringLiteral("問題画面");

// The strip under the figure that holds the controls, and the frame's margin, in twips.
constexpr double kControlStrip = 600;
constexpr double kFrameMargin = 90;
constexpr double kScrollBarTwips = 235;

} // namespace

ImageViewWindow::ImageViewWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), d(data), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(kCaption);
    // Shown beside a running game: the game keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    buildControls();
    setGeometry(ui::twipsRect(24, 324, 9624, 2520));
}

void ImageViewWindow::buildControls() {
    Frame1 = new ui::FigureView(this, kScrollBarTwips);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFillStyle(Qt::DiagCrossPattern);

    Label15 = new QLabel(QStringLiteral("色"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setFrameShape(QFrame::Box);
    ui::setColours(Label15, ui::vbColor(0x0000FF), QColor(Qt::black));
    Command13 = new QPushButton(QStringLiteral("再表示"), this);
    Command13->setObjectName(QStringLiteral("Command13"));
    Text5 = new QLineEdit(QStringLiteral("図形ﾌｧｲﾙ"), this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setReadOnly(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));

    setMouseTracking(true);
    for (QWidget* watched : std::initializer_list<QWidget*>{this, Label15, Text5})
        watched->installEventFilter(this);
    Label15->setMouseTracking(true);
    connect(Command13, &QPushButton::clicked, this, &ImageViewWindow::redraw);
    connect(Frame1, &ui::FigureView::pointerMoved, this, [this](bool overMarker) {
        setWindowTitle(overMarker ? figuretexts::kMasks : figuretexts::kPicture);
    });
}

core::FigureWindowHooks ImageViewWindow::hooks() {
    return {[this](const QString& file) { showFigure(file); }, [this] { hide(); }};
}

void ImageViewWindow::showFigure(const QString& file) {
    Text5->setText(file);
    Label1->setText(d.set.Zpcd);
    show();
    raise(); // shown again, it would keep its old place behind a window opened since
    moveClearOfQuestion();
    reload();
}

void ImageViewWindow::keepClearOf(std::function<ui::KeptClear()> question) {
    question_ = std::move(question);
}

void ImageViewWindow::moveClearOfQuestion() {
    if (!question_)
        return;
    const ui::KeptClear kept = question_();
    const QRect frame = frameGeometry();
    const QRect placed = ui::placedBeside(frame, kept, screen()->availableGeometry());
    if (kept.box.isEmpty() || placed == frame)
        return;
    const QSize frameExtra = frame.size() - size();
    move(placed.topLeft());
    resize(placed.size() - frameExtra);
}

void ImageViewWindow::reload() {
    if (!Frame1->loadFigure(Text5->text())) {
        dialogs_.message(figuretexts::kLoadFailed);
        return;
    }
    core::ParseAreaString(d.set, Label1->text());
    Frame1->setAreas(core::parsedAreas(d.set));
    redraw();
}

void ImageViewWindow::redraw() {
    Frame1->centreOnAreas();
    Frame1->drawAreas();
}

void ImageViewWindow::layOut() {
    const double width = ui::toTwips(this->width());
    const double height = ui::toTwips(this->height());
    const double frameHeight = std::max(0.0, height - kControlStrip);
    Frame1->setGeometry(ui::twipsRect(0, 0, std::max(0.0, width - kFrameMargin), frameHeight));
    const double row = frameHeight + 60;
    Label15->setGeometry(ui::twipsRect(60, row, 480, 420));
    Command13->setGeometry(ui::twipsRect(600, row, 1080, 420));
    Text5->setGeometry(ui::twipsRect(1740, row, 2400, 420));
    Label1->setGeometry(ui::twipsRect(4200, row, std::max(0.0, width - 4300), 420));
}

void ImageViewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
    if (isVisible() && Frame1->hasFigure())
        reload();
}

void ImageViewWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        setWindowTitle(kCaption);
}

bool ImageViewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label15)
            setWindowTitle(figuretexts::kFrameColour);
        else if (watched == this && ui::pointerOnBareWidget(watched, event))
            setWindowTitle(kWindowHelp);
    } else if (event->type() == QEvent::KeyPress && watched == Text5) {
        setWindowTitle(figuretexts::kFigureNameKey);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == Label15) {
        const QColor colour = ui::FigureView::nextFillColour(Frame1->fillColour());
        Frame1->setFillColour(colour);
        ui::setColours(Label15, colour, QColor(Qt::black));
        redraw();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace screens
