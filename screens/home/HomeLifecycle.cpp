// The home window's start-up, its activation, its two sizes, and what it hands to the settings.
#include "screens/home/HomeWindow.h"

#include "core/Arithmetic.h"
#include "screens/home/HomeHelpTexts.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <limits>

namespace screens {

namespace {

// Placements are kept in 16-bit twips; a window far out on a wide desktop must not wrap round.
qint16 twipsOf(int px) {
    const double t = ui::toTwips(px);
    return qint16(std::clamp(t, double(std::numeric_limits<qint16>::min()),
                             double(std::numeric_limits<qint16>::max())));
}

} // namespace

void HomeWindow::startUpDefaults(const QString& directory) {
    SetLoaded_ = 0;
    SelState_ = -1; // as after 次頁: a list that fits one page is not paged past its end
    d_.ChosenFont = QStringLiteral("標準明朝");
    d_.record.Junjo = QStringLiteral("ｼｬﾌﾙ出題");
    for (int i = 0; i <= 5; ++i)
        Option1[i]->setText(d_.strategy.SenryakuMei[i]);

    listDir_ = QDir(directory).absolutePath();
    driveDirectory_.clear();
    fillDriveList();
    fillDirectoryList();
    // The file list itself is read by the page fill of startUpDisplay, before anything uses it.
    Command3->setText(QStringLiteral("Dr選択"));
    refreshSetPath();
    d_.settings.AppDir = listDir_.endsWith(QLatin1Char('/')) ? listDir_ : listDir_ + QLatin1Char('/');
    enterListDirectory();
}

bool HomeWindow::placeFromSettings() {
    const auto& row = d_.settings.Ichi[0];
    const QRect place = ui::twipsRect(row[0], row[1], row[2], row[3]);
    move(place.topLeft());
    resize(place.size());
    applySizeRules();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true; // nothing to measure against
    const QRect window(pos(), size());
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->geometry().intersects(window); });
}

void HomeWindow::startUpDisplay() {
    applyListFont(d_.settings.IniFont[0]);
    PageNo_ = 0;
    FillPage();
    showCaption();
    Label14->hide();
    clearTallies();
    d_.member.MemberCode = core::kGenericMemberCode;
    d_.member.MemberName = core::kGenericMemberName;
    Command3->setText(QStringLiteral("Dr選択"));
}

void HomeWindow::Activation() {
    const QStringList listed = File1;
    readFileList(); // an editor may have added or renamed sets
    if (File1 != listed) {
        // The rows must show what a click on them selects.
        FillPage();
        paintRow(SelRow_,
                 !d_.set.MonFile.isEmpty() && listEntry(PageNo_ * 5 + SelRow_ - 1) == d_.set.MonFile);
    } else {
        // Another computer may have added questions to a listed set or retitled it.
        for (int r = 1; r <= 5; ++r)
            if (const QString entry = listEntry(PageNo_ * 5 + r - 1); !entry.isEmpty())
                showSetHeader(r, entry);
    }
    emit sideWindowsToClose();
    if (isMinimised())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QString& code = d_.set.Zokusei;
    if (!code.isEmpty() && d_.set.loadedOnce) {
        Command3->setText(QStringLiteral("ゲーム"));
        if (code.size() == 2)
            code.prepend(QLatin1Char('j'));
        d_.set.Shu = code.left(1);
        d_.set.Tate = qint16(core::textValue(code.mid(1, 1)));
        d_.set.Yoko = qint16(core::textValue(code.mid(2, 1)));
        showCaption();
    }
    if (SetLoaded_ == 1) {
        loadSelectedSet(); // picks up what a game, an editor or the per-question window changed
        if (d_.record.KojinStat == 2)
            declineSelection();
        refreshSetPath();
        showCaption(); // the record may be another member's now
    }
    if (SetLoaded_ == 1) {
        // The editor may have added questions or retitled the set, a game's strategy may have
        // set questions anew: the selected row and the tallies show the set as read now.
        if (SelRow_ >= 1 && SelRow_ <= 5 && listEntry(PageNo_ * 5 + SelRow_ - 1) == d_.set.MonFile)
            showSetHeader(SelRow_, d_.set.MonFile);
        RecountSettings();
    }
    drawHistory();
}

std::array<qint16, 4> HomeWindow::placementTwips() const {
    return {twipsOf(x()), twipsOf(y()), twipsOf(width()), twipsOf(height())};
}

QString HomeWindow::listFontName() const {
    return listFontName_;
}

void HomeWindow::storePlacement() {
    d_.settings.Ichi[0] = placementTwips();
    d_.settings.IniFont[0] = listFontName();
}

void HomeWindow::setMember(const QString& code, const QString& name) {
    Text1->setText(code);
    Label15->setText(name);
}

void HomeWindow::setGameButtonCaption(const QString& caption) {
    Command3->setText(caption);
}

void HomeWindow::focusMemberButton() {
    Command10->setFocus();
}

QSize HomeWindow::sizeTwips() const {
    return {int(ui::toTwips(width())), int(ui::toTwips(height()))};
}

bool HomeWindow::isMinimised() const {
    return windowState() & Qt::WindowMinimized;
}

void HomeWindow::applySizeRules() {
    const QSize allowed = homeWindowSizeTwips(sizeTwips());
    const QSize px = ui::twipsSize(allowed.width(), allowed.height());
    if (size() != px)
        resize(px);
}

void HomeWindow::moveToSize(int heightTwips) {
    resize(ui::twipsSize(9600, heightTwips));
}

void HomeWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) // shown by this program, not restored by the window system
        Activation();
}

void HomeWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimised())
        applySizeRules();
}

void HomeWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimised())
        setWindowTitle(kCaptionMinimised);
}

void HomeWindow::closeEvent(QCloseEvent* event) {
    // Closing by the frame ends the program as ==終了== does, so the settings are never lost.
    emit exitRequested();
    event->accept();
}

} // namespace screens
