// The per-question window's rows, its commands and the help texts the mouse brings up.
#include "screens/home/FrequencyWindow.h"

#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/Strategies.h"
#include "screens/home/FrequencyLayout.h"
#include "screens/home/FrequencyRows.h"
#include "ui/FigureCache.h"
#include "ui/PictureBox.h"
#include "ui/QuestionTextFitting.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

namespace screens {

namespace {

// proposeSettings puts this in the title bar at each press of a strategy button.
const QString kStrategyCaption =
    QStringLiteral("攻略法の変更はﾌｧｲﾙ選択画面で行って下さい｡[ﾏﾆｭｱﾙ]時のみ有効です。");
// CloseAdjust shows this and keeps the window open while pages_.tooFewAskable() holds.
const QString kTooFewAskable =
    QStringLiteral("出題禁止ばかりで、出題できる問題が少なすぎます、５問以上有効にしてください。");

const QString kSetTooSmall =
    QStringLiteral("\n\nこの問題集には問題が%1問しかないため、５問以上有効にはできません。"
                   "設定を記録せずに閉じてよろしいですか。");

// A count written as the message around it writes its five: in full-width digits.
QString fullWidthNumber(int n) {
    QString digits = QString::number(n);
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return digits;
}

// Help texts of the controls whose text never changes.
QString fixedHelpText(const QString& name) {
    if (name == u"Label4")
        return QStringLiteral(
            "右ﾎﾞﾀﾝでの変更不可。攻略法の変更はﾌｧｲﾙ選択画面で行って下さい｡[ﾏﾆｭｱﾙ]時のみ有効です。");
    if (name == u"Command11")
        return QStringLiteral(
            "最近10回の解答で時間切れ･パスの多い問題から並べます。もう一度押すと問題番号順");
    if (name == u"Label9")
        return QStringLiteral("ここをクリックすると、４００ﾗｲﾝの窓に変更できます");
    if (name == u"Label10")
        return QStringLiteral("ここをクリックすると、現在の約１．２倍の窓に拡大変更できます");
    return {};
}

// Finds the row by comparing pointers, starting at 1 because element 0 of the row arrays is
// unused. The answer 0 means "not in this array"; eventFilter and mouseRests pass it straight to
// questionAt and count on getting 0, no question, back.
template <typename Array> int rowOf(const Array& controls, const QObject* control) {
    for (int i = 1; i < int(controls.size()); ++i)
        if (controls[std::size_t(i)] == control)
            return i;
    return 0;
}

} // namespace

void FrequencyWindow::wireCommands() {
    for (int i = 1; i <= FrequencyPages::kRows; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { CycleSetting(i); });
        connect(Picture2[i], &ui::PictureBox::mouseMoved, this, [this, i](QPoint at) {
            const int q = pages_.questionAt(i);
            if (q != 0)
                setWindowTitle(
                    trailGraphTip(d_.record.Hrireki[q], d_.record.Hkaisu[q], at.y(), Picture2[i]->height()));
        });
        connect(Picture2[i], &ui::PictureBox::mouseReleased, this,
                [this, i](QPoint at, Qt::MouseButton button) {
                    if (button == Qt::LeftButton && Picture2[i]->rect().contains(at))
                        showFigure(i);
                });
    }
    for (int k = 0; k < 3; ++k)
        connect(Command6[k], &QPushButton::clicked, this, [this, k] {
            pages_.SetAll(qint16(k));
            FillRows();
            Recount();
        });
    const std::array<std::pair<QPushButton*, void (*)(core::SharedData&)>, 5> proposals{{
        {Command4, core::StrategyKouiki},
        {Command7, core::StrategyJakuten},
        {Command8, core::StrategyHyoujun},
        {Command9, core::StrategyShuuchuu},
        {Command10, core::StrategyShiage},
    }};
    for (const auto& [button, strategy] : proposals)
        connect(button, &QPushButton::clicked, this, [this, strategy] { proposeSettings(strategy); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        pages_.NextPage();
        FillRows();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        pages_.PrevPage();
        FillRows();
    });
    connect(Command5, &QPushButton::clicked, this, &FrequencyWindow::CloseAdjust);
    connect(Command11, &QPushButton::clicked, this, &FrequencyWindow::switchOrder);
}

// The button names the order it switches to.
void FrequencyWindow::switchOrder() {
    const bool byMisses = pages_.order() == FrequencyPages::Order::ByNumber;
    pages_.setOrder(byMisses ? FrequencyPages::Order::ByMisses : FrequencyPages::Order::ByNumber);
    Command11->setText(byMisses ? QStringLiteral("番号順") : QStringLiteral("間違い順"));
    FillRows();
}

void FrequencyWindow::FillRows() {
    for (int i = 1; i <= FrequencyPages::kRows; ++i)
        DrawRow(i);
}

// A row beyond the last question shows nothing at all.
void FrequencyWindow::DrawRow(int i) {
    const int q = pages_.questionAt(i);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Text1[i], Picture2[i], Command1[i], Label8[i], Label1[i]})
        control->setVisible(q != 0);
    if (q == 0) {
        setRowText(i, QString());
        Command1[i]->setText(QString());
        Label8[i]->clear();
        Label1[i]->clear();
        return;
    }
    const core::PersonalRecord& r = d_.record;
    core::SplitFigureSuffix(d_.set, d_.set.Mondai[q], 0);
    setRowText(i, ui::asBoxText(d_.set.Zbun));
    // A click on the row shows its figure: read it while the member looks at the page.
    rowFigures_[i] = d_.set.Zfile;
    if (!rowFigures_[i].isEmpty())
        ui::FigureCache::shared().readAhead(rowFigures_[i]);
    Picture2[i]->setBackgroundColor(settingGraphColour(r.Hsettei[q]));
    Picture2[i]->clear();
    Command1[i]->setText(settingCaption(r.Hsettei[q]));
    paintGraphBoxes(*Picture2[i], trailGraphBoxes(r.Hrireki[q], Picture2[i]->size()));
    setTimesText(i, questionAndTimesText(q, r.Hkaisu[q]));
    Label1[i]->setText(latestFrequencyText(r.Hrireki[q]));
}

// As a text box does, the font is fitted again when the text changes, not when the same text
// is put in again.
void FrequencyWindow::setRowText(int i, const QString& text) {
    if (Text1[i]->toPlainText() == text)
        return;
    Text1[i]->setPlainText(text);
    FitText(i);
}

void FrequencyWindow::FitText(int i) {
    const ui::QuestionTextFit fit = ui::fitQuestionText(Text1[i]);
    // A fit without a caption leaves the title alone, so the help or answer shown there survives.
    if (!fit.caption.isEmpty())
        setWindowTitle(fit.caption);
    if (fit.beep)
        dialogs_.beep();
}

void FrequencyWindow::CycleSetting(int i) {
    // False means that the row's setting did not change, so there is nothing to redraw or count.
    if (!pages_.CycleSetting(i))
        return;
    DrawRow(i);
    showFigure(i);
    Recount();
}

// The tallies are taken afresh from the settings rather than adjusted, so the same call serves one
// changed question and a change to the whole set. Call it after any change of settings.
void FrequencyWindow::Recount() {
    core::TallySettings(d_);
    for (int s = 0; s < 3; ++s)
        Label3[s]->setText(QString::number(d_.strategy.SetteiSu[s]));
}

// Nothing of the list is kept: the next page shows the questions again.
void FrequencyWindow::RankList() {
    // Sorting comes first, since both texts are built from its results. Rows 1 and 2 are shown
    // explicitly because DrawRow hides a row without a question: on a page with one question, row
    // 2 would stay invisible.
    core::SortByHindo(d_);
    Text1[1]->show();
    Text1[2]->show();
    setRowText(1, rankListText(d_));
    setRowText(2, bandCountsText(d_.strategy));
}

// The strategy buttons propose the settings a strategy would make; the strategy in force stays.
void FrequencyWindow::proposeSettings(void (*strategy)(core::SharedData&)) {
    // Set before FillRows, so a refit that brings its own caption, as may happen when rows 1 and 2
    // return from the rank list, replaces this one.
    setWindowTitle(kStrategyCaption);
    strategy(d_);
    FillRows();
    Recount();
}

void FrequencyWindow::showFigure(int i) {
    const int q = pages_.questionAt(i);
    if (q == 0)
        return;
    // The split decides which callback runs, and this window only passes the request on as a
    // signal. q is captured by value, as it is a local.
    core::SplitFigureSuffix(
        d_.set, d_.set.Mondai[q], -1,
        {[this, q](const QString&) { emit figureRequested(q); }, [this] { emit figureHideRequested(); }});
}

void FrequencyWindow::CloseAdjust() {
    if (pages_.tooFewAskable()) {
        // No setting gives a set of fewer than five questions five to ask: the way out is offered.
        if (d_.set.Nmax >= 5)
            dialogs_.message(kTooFewAskable);
        else if (dialogs_.askYesNo(kTooFewAskable + kSetTooSmall.arg(fullWidthNumber(d_.set.Nmax))))
            leave();
        return;
    }
    const QSizeF size = sizeTwips();
    remembered_ = {ui::toTwips(x()), ui::toTwips(y()), size.width(), size.height()};
    const core::WriteResult saved = core::SavePersonalFile(d_, dialogs_);
    if (saved.isFailed()) {
        // The changes are still on screen: the member may try again, or leave by the frame.
        if (saved.error())
            dialogs_.message(saved.error()->message());
        return;
    }
    leave();
}

void FrequencyWindow::leave() {
    // Set before hiding and signalling, so that a close event arriving later does not emit
    // backToHome a second time. The signal comes last because the receiver may delete the window.
    left_ = true;
    hide();
    emit backToHome();
}

// Closing by the frame leaves without saving: the home window reads the record again.
void FrequencyWindow::closeEvent(QCloseEvent* event) {
    if (!left_)
        leave();
    event->accept();
}

bool FrequencyWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // handleMouse returns false on each of its paths, so the control still gets its own mouse
        // events and the filter only listens.
        if (handleMouse(control, event))
            return true;
        break;
    case QEvent::FocusIn:
        // Focus entering a question's text box puts its answer in the title and shows its figure.
        // Other controls give row 0 and fall through.
        if (const int q = pages_.questionAt(rowOf(Text1, control)); q != 0) {
            setWindowTitle(QStringLiteral(" 正 解  = 　") + d_.set.Kaito[q]);
            showFigure(rowOf(Text1, control));
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Moves and clicks that reach the window or Picture1 from a child are the child's, not theirs.
bool FrequencyWindow::handleMouse(QObject* watched, QEvent* event) {
    auto* control = static_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const bool background = control == this || control == Picture1;
    // Qt hands a mouse event that a child ignores on to its parent. Without this test, resting on
    // a label could count as resting on the background, which would reset the title and hide the
    // figure.
    if (background && control->childAt(at))
        return false;
    if (event->type() == QEvent::MouseMove) {
        mouseRests(control);
        return false;
    }
    if (mouse->button() != Qt::LeftButton || !control->rect().contains(at))
        return false;
    // Qt sends press, release, double-click, release. A double-click on Picture1 therefore also
    // runs clicked for both releases; those only sort again and leave the list on screen.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (control == Picture1)
            RankList();
        return false;
    }
    clicked(control);
    return false;
}

// The pointer on a row: the figure its click will show is read now (the reads of the page may
// not have reached it).
void FrequencyWindow::readFigureAhead(QWidget* control) {
    const int row = std::max({rowOf(Text1, control), rowOf(Picture2, control), rowOf(Command1, control),
                              rowOf(Label8, control), rowOf(Label1, control)});
    if (pages_.questionAt(row) != 0 && !rowFigures_[row].isEmpty())
        ui::FigureCache::shared().readAhead(rowFigures_[row]);
}

void FrequencyWindow::mouseRests(QWidget* control) {
    readFigureAhead(control);
    if (control == this || control == Picture1) {
        setWindowTitle(kFrequencyWindowCaption);
        emit figureHideRequested();
        return;
    }
    if (const QString help = fixedHelpText(control->objectName()); !help.isEmpty()) {
        setWindowTitle(help);
        return;
    }
    if (pages_.questionAt(rowOf(Label1, control)) != 0) {
        setWindowTitle(QStringLiteral("最終頻度"));
    } else if (const int q = pages_.questionAt(rowOf(Label8, control)); q != 0) {
        setWindowTitle(latestResultCaption(d_.record.Hrireki[q]));
    }
}

void FrequencyWindow::clicked(QWidget* control) {
    if (control == Picture1) {
        core::SortByHindo(d_);
    } else if (control == Label9) {
        // Leaves the maximized state first, so that the size set next applies to a normal window.
        showNormal();
        setSizeTwips(frequency_layout::kSmallSize);
    } else if (control == Label10) {
        const QSizeF size = sizeTwips();
        setSizeTwips(
            {size.width() * frequency_layout::kWidthGrowth, size.height() * frequency_layout::kHeightGrowth});
    } else if (const int row = std::max(rowOf(Label1, control), rowOf(Label8, control)); row != 0) {
        // A label is in at most one of the two arrays and the other search gives 0, so the larger
        // is its row: for Label8[3], max(0, 3) = 3.
        showFigure(row);
    }
}

} // namespace screens
