// The per-question window: its controls at their design places, the rows laid out from the
// window's size, and the window's load.
#include "screens/home/FrequencyWindow.h"

#include "screens/home/FrequencyLayout.h"
#include "ui/ClearPlacement.h"
#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace screens {

namespace layout = frequency_layout;

namespace {

const QString kDesignFont = QStringLiteral("標準明朝");

const QColor kBrown(128, 64, 0);
const QColor kDarkCyan(0, 128, 128);
const QColor kDarkRed(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kLightGreen(128, 255, 128);
const QColor kOrange(255, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);

// Type sizes of the top row, whose design leaves them to the window: as large as their boxes
// show whole.
constexpr double kTallyButtonSize = 6.6;
constexpr double kCommandSize = 9;
constexpr double kStrategySize = 8;

// The names and titles of Label9 and Label10 may be longer than their boxes at the design size;
// they are set smaller down to this, and cut short beyond it.
constexpr double kSmallestLabelSize = 6;

// Gives each control of an array its own object name, such as Label3_2 for index 2.
QString elementName(const char* arrayName, int index) {
    return QString::fromLatin1(arrayName) + u'_' + QString::number(index);
}

void place(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(ui::twipsRect(left, top, width, height));
}

void place(QWidget* control, const QRectF& twips) {
    // The rectangles from the layout functions are in twips already; the conversion to pixels is
    // left to the overload above.
    place(control, twips.left(), twips.top(), twips.width(), twips.height());
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, double pointSize,
                 Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(ui::oldFont(kDesignFont, pointSize));
    label->setAlignment(alignment);
    return label;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, double pointSize) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ui::oldFont(kDesignFont, pointSize));
    return button;
}

// The desktop style shades a button's colour into a gradient (red comes out pink): the page
// buttons are filled with their colour itself, a darker one while pressed.
void setButtonColour(QPushButton* button, const QColor& colour) {
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid "
                       "#404040; border-radius: 2px; padding: 0px; }"
                       "QPushButton:pressed { background-color: %2; }")
            .arg(colour.name(), colour.darker(130).name()));
}

// A label keeps its design size while its text fits its width; a longer text is set smaller,
// and what still does not fit ends in an ellipsis.
void setFittedText(QLabel* label, const QString& text, double designSize) {
    const int room = label->contentsRect().width();
    double size = designSize;
    QFont font = label->font();
    font.setPointSizeF(size);
    // Measured to the fraction of a pixel: a text that rounds down to fit would still be elided.
    const auto fits = [&] { return QFontMetricsF(font).horizontalAdvance(text) <= room; };
    while (size > kSmallestLabelSize && !fits()) {
        size = std::max(kSmallestLabelSize, size - 0.5);
        font.setPointSizeF(size);
    }
    label->setFont(font);
    label->setText(fits() ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
}

} // namespace

// Builds the controls first and loads last, because load lays out Picture1 and the row arrays and
// writes into Label9 and Label10, all of which must exist by then. The shared data, the dialogs
// and the remembered place are held by reference and must outlive the window.
FrequencyWindow::FrequencyWindow(core::SharedData& d, core::Dialogs& dialogs,
                                 FrequencyWindowPlace& remembered, QWidget* parent)
    : QWidget(parent), d_(d), dialogs_(dialogs), remembered_(remembered), pages_(d) {
    setObjectName(QStringLiteral("FrequencyWindow"));
    setWindowTitle(kFrequencyWindowCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui::setColours(this, kBrown, std::nullopt);
    // Below the 400-line window the rows are too small for their texts to be read.
    setMinimumSize(ui::twipsSize(layout::kSmallSize.width(), layout::kSmallSize.height()));
    // The window filters its own events as well, so they reach the same event filter as those of
    // the controls it watches.
    watch(this);
    buildTopRow();
    buildRows();
    wireCommands();
    load();
}

FrequencyWindow::~FrequencyWindow() = default;

void FrequencyWindow::buildTopRow() {
    Label9 = newLabel(this, QStringLiteral("Label9"), QString(), 13.8);
    place(Label9, 117, 117, 2119, 364);
    ui::setColours(Label9, kDarkRed, kYellow);
    Label10 = newLabel(this, QStringLiteral("Label10"), QString(), 12.6);
    place(Label10, 2340, 117, 2704, 364);
    ui::setColours(Label10, std::nullopt, kRed);

    static constexpr std::array<const char16_t*, 3> kAllCaptions{u"全禁止", u"全自動", u"全出題"};
    const std::array<std::pair<QColor, QColor>, 3> tallyColours{
        {{Qt::black, kYellow}, {kGreen, Qt::white}, {kDarkRed, kCyan}}};
    for (int k = 0; k < 3; ++k) {
        Command6[k] = newButton(this, elementName("Command6", k), QString::fromUtf16(kAllCaptions[k]),
                                kTallyButtonSize);
        place(Command6[k], 5148, 200 * k, 949, 195);
        Label3[k] = newLabel(this, elementName("Label3", k), QStringLiteral("0"), kTallyButtonSize,
                             Qt::AlignRight | Qt::AlignVCenter);
        place(Label3[k], 6084, 200 * k, 364, 180);
        Label3[k]->setFrameShape(QFrame::Box);
        ui::setColours(Label3[k], tallyColours[k].first, tallyColours[k].second);
    }

    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("▲前の頁"), kCommandSize);
    place(Command3, 6552, 117, 1092, 377);
    setButtonColour(Command3, kRed);
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("▼次の頁"), kCommandSize);
    place(Command2, 7605, 117, 1118, 377);
    setButtonColour(Command2, kLightGreen);
    Command5 = newButton(this, QStringLiteral("Command5"), QStringLiteral("終了"), kCommandSize);
    place(Command5, 8775, 117, 715, 364);

    Label4 = newLabel(this, QStringLiteral("Label4"), QStringLiteral("参考:"), kCommandSize);
    place(Label4, 9594, 0, 598, 247);
    ui::setColours(Label4, std::nullopt, Qt::white);
    watch(Label4);
    const std::array<std::pair<QPushButton**, const char*>, 5> strategyButtons{{{&Command4, "Command4"},
                                                                                {&Command7, "Command7"},
                                                                                {&Command8, "Command8"},
                                                                                {&Command9, "Command9"},
                                                                                {&Command10, "Command10"}}};
    static constexpr std::array<const char16_t*, 5> kStrategyCaptions{u"広", u"弱", u"標", u"集", u"仕"};
    static constexpr std::array<double, 5> kStrategyLefts{10200, 10530, 10881, 11232, 11583};
    for (std::size_t s = 0; s < strategyButtons.size(); ++s) {
        QPushButton* button = newButton(this, QString::fromLatin1(strategyButtons[s].second),
                                        QString::fromUtf16(kStrategyCaptions[s]), kStrategySize);
        place(button, kStrategyLefts[s], 0, 247, 286);
        *strategyButtons[s].first = button;
    }
    Command11 = newButton(this, QStringLiteral("Command11"), QStringLiteral("間違い順"), kStrategySize);
    place(Command11, 9594, 330, 960, 260);
    watch(Command11);
    Label2 = newLabel(this, QStringLiteral("Label2"), QStringLiteral("最終成績"), kCommandSize);
    place(Label2, 10647, 351, 832, 247);
    ui::setColours(Label2, std::nullopt, kOrange);

    watch(Label9);
    watch(Label10);
}

// Creates the eight rows without places; LayoutRows gives them their geometry once the window's
// size is known.
void FrequencyWindow::buildRows() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ui::setColours(Picture1, kDarkCyan, std::nullopt);
    watch(Picture1);
    // A record that names no font falls back to the design font.
    const QString textFont = d_.record.FontMei.isEmpty() ? kDesignFont : d_.record.FontMei;
    // The row arrays are used from 1 to kRows, matching the row numbers of FrequencyPages and
    // rowPlaces; element 0 is left alone.
    for (int i = 1; i <= FrequencyPages::kRows; ++i) {
        auto* text = new QPlainTextEdit(Picture1);
        text->setObjectName(elementName("Text1", i));
        text->setReadOnly(true);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setFont(ui::oldFont(textFont, 12));
        ui::setColours(text, kGreen, Qt::black);
        text->installEventFilter(this);
        Text1[i] = text;

        Picture2[i] = new ui::PictureBox(Picture1);
        Picture2[i]->setObjectName(elementName("Picture2", i));
        // Makes Qt report mouse moves over the graph with no button held down.
        Picture2[i]->setMouseTracking(true);

        Command1[i] = newButton(Picture1, elementName("Command1", i), QString(), 9);

        Label8[i] =
            newLabel(Picture1, elementName("Label8", i), QString(), 9, Qt::AlignRight | Qt::AlignVCenter);
        ui::setColours(Label8[i], std::nullopt, kYellow);
        watch(Label8[i]);
        Label1[i] =
            newLabel(Picture1, elementName("Label1", i), QString(), 18, Qt::AlignRight | Qt::AlignVCenter);
        ui::setColours(Label1[i], std::nullopt, kOrange);
        watch(Label1[i]);
    }
}

// The controls with a help text or a click of their own follow the mouse.
void FrequencyWindow::watch(QWidget* control) {
    control->installEventFilter(this);
    // Without tracking, Qt sends move events only while a button is pressed, and a help text could
    // not follow a resting or passing mouse.
    control->setMouseTracking(true);
}

// The window's load: the first page, the place 終了 left it in (the design size the first time),
// the two labels and the tallies.
void FrequencyWindow::load() {
    // Sets the design size first, so that it stands when nothing usable is remembered. A
    // remembered width or height of 1 or less counts as none.
    setSizeTwips(layout::kDesignSize);
    if (remembered_.width > 1 && remembered_.height > 1) {
        move(ui::twipsPoint(remembered_.left, remembered_.top));
        setSizeTwips({remembered_.width, remembered_.height});
    }
    // Called directly because Qt holds back the resize event of a window not yet shown. When that
    // event comes with the first showing, resizeEvent finds the size already laid out and skips
    // it.
    ResizeAdjust();
    setFittedText(Label9, d_.member.MemberName, 13.8);
    setFittedText(Label10, d_.set.Taitoru.toText(), 12.6);
    Recount();
}

QSizeF FrequencyWindow::sizeTwips() const {
    return {ui::toTwips(width()), ui::toTwips(height())};
}

void FrequencyWindow::setSizeTwips(QSizeF twips) {
    // Keeps at least one pixel each way; the minimum size set in the constructor still applies on
    // top of this.
    resize(std::max(1, ui::twips(twips.width())), std::max(1, ui::twips(twips.height())));
}

// A maximised window is put back to its normal size, which brings a resize of its own.
void FrequencyWindow::ResizeAdjust() {
    if (isMaximized()) {
        // Returns without laying out, since the maximised size is about to go. If the normal size
        // equals laidOutFor_, resizeEvent does nothing, and the rows still fit because they were
        // placed for that size.
        showNormal();
        return;
    }
    ui::WaitCursor hourglass;
    const QSizeF picture = layout::pictureSize(sizeTwips());
    place(Picture1, 0, layout::kPictureTop, picture.width(), picture.height());
    LayoutRows();
    // Recorded in pixels as the last step, so that resizeEvent can tell a size that still needs
    // laying out from one that is done.
    laidOutFor_ = size();
}

// Places every row, fits its text and type sizes and draws it again. Picture1 must have its new
// size first, as the rows are worked out from it.
void FrequencyWindow::LayoutRows() {
    const layout::Rows rows =
        layout::rows(QSizeF(ui::toTwips(Picture1->width()), ui::toTwips(Picture1->height())));
    for (int i = 1; i <= FrequencyPages::kRows; ++i) {
        const layout::RowPlaces at = layout::rowPlaces(rows, i);
        place(Text1[i], at.text);
        // Comes after the text box has been placed, so the text is fitted to the new box and not
        // to the old one.
        FitText(i);
        place(Picture2[i], at.graph);
        place(Command1[i], at.setting);
        place(Label8[i], at.times);
        place(Label1[i], at.frequency);
        FitRowFonts(i, rows);
        // Drawn last, when the graph and the labels of the row have their final sizes.
        DrawRow(i);
    }
}

void FrequencyWindow::FitRowFonts(int i, const frequency_layout::Rows& rows) {
    const layout::RowFontSizes sizes = layout::rowFontSizes(rows, int(Command1[i]->text().size()));
    ui::applyPointSize(Command1[i], sizes.setting);
    timesPointSize_ = sizes.times;
    ui::applyPointSize(Label1[i], sizes.frequency);
}

// The row's size for the number and count, smaller where a three-digit number asked ten
// thousand times or more would not fit the label otherwise.
void FrequencyWindow::setTimesText(int i, const QString& text) {
    setFittedText(Label8[i], text, timesPointSize_);
}

void FrequencyWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A minimised window is left alone, so its rows keep the layout they will need when it is
    // restored.
    if (size() != laidOutFor_ && !isMinimized())
        ResizeAdjust();
}

void FrequencyWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only the change into the maximised state matters here: ResizeAdjust then puts the window
    // back to normal. Other state changes need nothing, as a new size arrives through resizeEvent.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        ResizeAdjust();
}

QRect FrequencyWindow::questionTextsOnScreen() const {
    QRect texts;
    for (std::size_t i = 1; i < Text1.size(); ++i)
        texts |= ui::onScreen(*Text1[i]);
    return texts;
}

} // namespace screens
