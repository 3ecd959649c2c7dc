#include "screens/editor/FigureAreaPanel.h"

#include "screens/editor/editing/FigureEditorTexts.h"
#include "ui/WindowLook.h"

#include "core/FigureAreas.h"
#include "core/MaskKinds.h"
#include "ui/ControlColours.h"
#include "ui/FigureView.h"
#include "ui/Fonts.h"
#include "ui/VbColor.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace screens {

namespace {

constexpr double kControlText = 9;
const QString kControlFont = QStringLiteral("ＭＳ 明朝");

QLabel* clickableLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setFont(ui::oldFont(kControlFont, kControlText));
    // Without tracking, moves arrive only while a button is held, and the help text would not
    // appear on plain hovering.
    label->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// The selector of mask kind k + 2 looks like the mask it draws: its colour, and a number where
// the mask shows one.
void dressSelector(QLabel* selector, int kind) {
    const core::MaskKindLook& look = core::maskKindLook(kind);
    selector->setText(look.numbered ? QStringLiteral("1") : QString());
    ui::setColours(selector, ui::vbColor(look.colour), ui::vbColor(look.numberColour));
}

} // namespace

FigureAreaPanel::FigureAreaPanel(FigureAreaModel& editor, ui::FigureView& view, QWidget* parent)
    : QObject(parent), m_editor(editor), m_view(view) {
    Label11 = clickableLabel(parent, QStringLiteral("Label11"), QString());
    for (int k = 0; k < 7; ++k) {
        Label12[std::size_t(k)] = clickableLabel(parent, QStringLiteral("Label12_%1").arg(k), QString());
        dressSelector(Label12[std::size_t(k)], k + 2);
    }
    Label15 = clickableLabel(parent, QStringLiteral("Label15"), QStringLiteral("色"));
    ui::setColours(Label15, m_view.fillColour(), QColor(Qt::black));
    Command12 = new QPushButton(QStringLiteral("全再設定"), parent);
    Command12->setObjectName(QStringLiteral("Command12"));
    Command13 = new QPushButton(QStringLiteral("再表示"), parent);
    Command13->setObjectName(QStringLiteral("Command13"));
    Text11 = new QLineEdit(parent);
    Text11->setObjectName(QStringLiteral("Text11"));
    Text11->setReadOnly(true);
    for (QWidget* control :
         {static_cast<QWidget*>(Command12), static_cast<QWidget*>(Command13), static_cast<QWidget*>(Text11)})
        control->setFont(ui::oldFont(kControlFont, kControlText));
    Label11->installEventFilter(this);
    Label15->installEventFilter(this);
    for (QLabel* selector : Label12)
        selector->installEventFilter(this);

    ui::PictureBox* picture = m_view.picture();
    connect(picture, &ui::PictureBox::mousePressed, this, [this](QPoint at, Qt::MouseButton button) {
        if (button == Qt::LeftButton) {
            m_editor.press(at);
            render();
        }
    });
    connect(picture, &ui::PictureBox::mouseMoved, this, [this](QPoint at, Qt::MouseButtons) {
        m_editor.move(at);
        render();
    });
    connect(picture, &ui::PictureBox::mouseReleased, this, [this](QPoint at, Qt::MouseButton button) {
        if (button == Qt::LeftButton) {
            m_editor.release(at);
            render();
        }
    });
    connect(&m_view, &ui::FigureView::markerPressed, this, [this](int number) {
        m_editor.clickMask(number);
        render();
    });
    connect(&m_view, &ui::FigureView::markerDoubleClicked, this, [this](int number) {
        m_editor.doubleClickMask(number);
        render();
    });
    connect(&m_view, &ui::FigureView::pointerMoved, this, [this](bool overMarker) {
        if (overMarker)
            emit helpText(figuretexts::kMasks);
    });
    connect(Command12, &QPushButton::clicked, this, [this] {
        m_editor.removeAll();
        emit allRemoved();
        render();
    });
    connect(Command13, &QPushButton::clicked, this, [this] {
        m_editor.redrawCentred();
        render();
    });
    render();
}

void FigureAreaPanel::placeRow(double left, double top) {
    ui::look::place(Label11, left, top + 15, 720, 300);
    for (int k = 0; k < 7; ++k)
        ui::look::place(Label12[std::size_t(k)], left + 780 + 300 * k, top + 15, 300, 300);
    ui::look::place(Label15, left + 2940, top + 15, 360, 300);
    ui::look::place(Command12, left + 3360, top, 1020, 330);
    ui::look::place(Command13, left + 4380, top, 780, 330);
}

void FigureAreaPanel::pictureLoaded() {
    m_editor.setPictureSize(m_view.figureSize());
}

void FigureAreaPanel::render() {
    // The areas are painted before the rubber box, so that a repaint in the same pass does not
    // cover the box.
    repaint(m_editor.takeRedraw());
    if (const auto box = m_editor.takeRubberBox())
        m_view.picture()->fillBox(box->topLeft(), box->bottomRight(), m_view.fillColour());
    const WriteModeLabel mode = m_editor.modeLabel();
    Label11->setText(mode.caption);
    ui::setColours(Label11, ui::vbColor(mode.backColor), QColor(Qt::black));
    Text11->setText(m_editor.text11());
    if (const auto caption = m_editor.takeCaption())
        emit helpText(*caption);
}

void FigureAreaPanel::repaint(Redraw redraw) {
    if (redraw == Redraw::None)
        return;
    // The view gets the current list before it centres, since centring on the previous areas could
    // show the wrong part of the figure.
    m_view.setAreas(core::parsedAreas(m_editor.set()));
    if (redraw == Redraw::Centred)
        m_view.centreOnAreas();
    m_view.drawAreas();
}

bool FigureAreaPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label11)
            emit helpText(figuretexts::kWriteMode);
        else if (watched == Label15)
            emit helpText(figuretexts::kFrameColour);
        else
            emit helpText(figuretexts::kKindSelectors);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The release of any button counts here, while the picture reacts to the left one only.
        if (watched == Label11) {
            m_editor.clickWriteMode();
        } else if (watched == Label15) {
            m_view.setFillColour(ui::FigureView::nextFillColour(m_view.fillColour()));
            ui::setColours(Label15, m_view.fillColour(), QColor(Qt::black));
            // Changing the colour leaves the list as it is, so the redraw has to be requested for
            // the areas to appear in the new colour.
            m_editor.redrawCentred();
        } else {
            // The position in the array is the selector number: Label12[3] gives 3, which
            // selectKind() turns into kind 5.
            const auto at = std::find(Label12.begin(), Label12.end(), watched);
            m_editor.selectKind(int(at - Label12.begin()));
        }
        render();
    }
    // The base class returns false, so the label still receives the event itself.
    return QObject::eventFilter(watched, event);
}

} // namespace screens
