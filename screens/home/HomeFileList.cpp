// The list of question sets, five to a page, and the drive and directory lists above it.
#include "screens/home/HomeWindow.h"

#include "core/ErrorTexts.h"
#include "core/QuestionSetFile.h"
#include "screens/home/HomeHelpTexts.h"
#include "ui/WidthFitting.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include <algorithm>

namespace screens {

namespace {

const QString kParentEntry = QStringLiteral("..");

bool canList(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

void HomeWindow::readFileList() {
    File1 = directories_.read(listDir_).sets;
}

QString HomeWindow::listEntry(int n) const {
    return n >= 0 && n < File1.size() ? File1[n] : QString();
}

QString HomeWindow::entryPath(const QString& entry) const {
    return QDir(listDir_).filePath(entry);
}

void HomeWindow::FillPage() {
    paintRow(SelRow_, false);
    readFileList();
    for (int i = 0; i <= 4; ++i) {
        const int r = i + 1;
        const int n = PageNo_ * 5 + i;
        const QString entry = listEntry(n);
        showListNumber(Label1[r], n);
        Label2[r]->setText(entry);
        if (entry.isEmpty()) {
            Label3[r]->setText(QStringLiteral("0"));
            Label4[r]->clear();
            Label5[r]->clear();
            continue;
        }
        showSetHeader(r, entry);
        Label11[r]->setText(QStringLiteral("攻略法"));
    }
}

// Only the two header lines of the shown sets are read; an unreadable one shows empty.
void HomeWindow::showSetHeader(int r, const QString& entry) {
    const core::QuestionSetHeader head = core::ReadQuestionSetHeader(entryPath(entry));
    Label3[r]->setText(QString::number(head.Nmax));
    Label4[r]->setText(head.Taitoru);
    Label5[r]->setText(head.Janru);
}

// The list numbers run to four digits (a directory of 10,000 sets shows 0 .. 9999), which the
// narrow number cell cannot hold at the window's font size: such a number takes the largest size
// at which it fits whole.
void HomeWindow::showListNumber(QLabel* cell, int n) {
    const QString number = QString::number(n);
    cell->setFont(ui::fontFittingWidth(font(), number, cell->contentsRect().width()));
    cell->setText(number);
}

void HomeWindow::PrevPage() {
    PageNo_ = qint16(std::max(0, PageNo_ - 1));
    leavePage(0);
}

void HomeWindow::NextPage() {
    ++PageNo_;
    if (SelState_ == -1 && listEntry(PageNo_ * 5).isEmpty())
        --PageNo_; // repeated 次頁 stops at the last page
    leavePage(-1);
}

void HomeWindow::leavePage(qint16 newSelState) {
    FillPage();
    Command3->setText(QStringLiteral("Fa選択"));
    refreshSetPath();
    SelState_ = newSelState;
    Label14->hide();
    clearTallies();
}

void HomeWindow::refreshSetPath() {
    const QString dir = listDir_.endsWith(QLatin1Char('/')) ? listDir_ : listDir_ + QLatin1Char('/');
    SetPath_ = dir + d_.set.MonFile;
    Label10->setText(SetPath_);
}

void HomeWindow::enterListDirectory() {
    // Set names are bare, so the list directory is the current one; figure names inside a set
    // are relative to it too.
    QDir::setCurrent(listDir_);
    emit listDirectoryEntered(listDir_);
}

void HomeWindow::clearTallies() {
    for (int s = 0; s < 3; ++s) {
        Label6[s]->setText(QStringLiteral("0"));
        Label8[s]->setText(QStringLiteral("0"));
    }
}

void HomeWindow::clearSelection() {
    d_.set.MonFile.clear();
    SetLoaded_ = 0;
}

void HomeWindow::fillDriveList() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
    if (roots.isEmpty())
        roots << QDir::rootPath();
    roots.sort();
    roots.removeDuplicates();
    Drive1->clear();
    Drive1->addItems(roots);
    Drive1->setCurrentText(driveOf(listDir_));
}

QString HomeWindow::driveOf(const QString& path) const {
    QString best = QDir::rootPath();
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemText(i);
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if ((path == root || path.startsWith(prefix)) && root.size() > best.size())
            best = root;
    }
    return best;
}

void HomeWindow::fillDirectoryList() {
    Dir1->clear();
    const QDir dir(listDir_);
    if (!dir.isRoot())
        Dir1->addItem(kParentEntry);
    Dir1->addItems(directories_.read(listDir_).subdirectories);
    Dir1->setToolTip(listDir_);
}

void HomeWindow::DriveChanged(int index) {
    const QString root = Drive1->itemText(index);
    if (!canList(root)) {
        dialogs_.message(core::deviceErrorText(core::ErrorNumber::DeviceUnavailable));
        Drive1->setCurrentText(driveOf(listDir_));
        return;
    }
    // Each drive keeps the directory it showed last, as a drive's current directory does.
    const QString remembered = driveDirectory_.value(root);
    DirChanged(canList(remembered) ? remembered : root);
    clearSelection();
    Command3->setText(QStringLiteral("Dr選択"));
}

void HomeWindow::dirItemActivated(QListWidgetItem* item) {
    const QString target = QDir::cleanPath(QDir(listDir_).absoluteFilePath(item->text()));
    if (!canList(target)) {
        dialogs_.message(core::deviceErrorText(core::ErrorNumber::PathNotFound));
        fillDirectoryList();
        return;
    }
    DirChanged(target);
}

void HomeWindow::DirChanged(const QString& path) {
    if (path != listDir_) {
        listDir_ = path;
        driveDirectory_.insert(driveOf(path), path);
        fillDirectoryList();
        Drive1->setCurrentText(driveOf(path));
        enterListDirectory();
    }
    // The selection goes first, so that Label10 shows the new directory without the old name.
    // As at start-up, the state is that after a 次頁: a list that fits one page is not paged past
    // its end, so 次頁 on a short list does the same whichever way the list was reached.
    SelState_ = -1;
    clearSelection();
    PageNo_ = 0;
    FillPage();
    Command3->setText(QStringLiteral("Fa選択"));
    refreshSetPath();
    // Nothing of the old set's figures may stay beside a list that no longer shows it.
    Label14->hide();
    clearTallies();
    setWindowTitle(kCaptionHover);
}

} // namespace screens
