// The list of question sets, five to a page, and the drive and directory lists above it.
#include "screens/home/HomeWindow.h"

#include "core/QuestionSetFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStringDecoder>

#include <algorithm>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace screens {

namespace {

const QString kParentEntry = QStringLiteral("..");
const QString kDriveNotReady = QStringLiteral("エラー 68: : ドライブの準備ができていません.");
const QString kPathNotFound = QStringLiteral("エラー 76: パスが見つかりません.");

bool canList(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

enum class Listed { Directories, Sets };

// A question set's file name ends in ".mon" in any letter case: EIGO.MON is listed as eigo.mon is.
bool isSetFileName(const char* name) {
    constexpr std::string_view kSuffix = ".mon";
    const std::string_view whole(name);
    if (whole.size() < kSuffix.size())
        return false;
    const std::string_view end = whole.substr(whole.size() - kSuffix.size());
    return std::equal(end.begin(), end.end(), kSuffix.begin(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == lower;
    });
}

// What an entry is once links are followed: a directory, a plain file, or neither (a broken link,
// a device, a pipe), which no list shows.
uchar followedType(int directory, const dirent& entry) {
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat target {};
    if (fstatat(directory, entry.d_name, &target, 0) != 0)
        return DT_UNKNOWN;
    return S_ISDIR(target.st_mode) ? DT_DIR : S_ISREG(target.st_mode) ? DT_REG : DT_UNKNOWN;
}

// By name in any letter case, as QDir::Name | QDir::IgnoreCase sorts; names that differ only in
// case keep a fixed order.
void sortByName(QStringList& names) {
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString& name : names)
        keyed.emplace_back(name.toLower(), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
}

// The subdirectories or the question sets of a directory, by name, as QDir::Dirs and QDir::Files
// take them (hidden entries left out, a link taken as what it points to). Read straight from the
// system: QDir makes a QFileInfo and matches a pattern for every entry, and in a directory of ten
// thousand sets each reading of the list took tens of milliseconds; only the names wanted are
// turned into text here.
QStringList listedEntries(const QString& path, Listed wanted) {
    QStringList names;
    DIR* directory = opendir(QFile::encodeName(path).constData());
    if (!directory)
        return names;
    const uchar wantedType = wanted == Listed::Directories ? DT_DIR : DT_REG;
    QStringDecoder toText(QStringConverter::System);
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') // hidden, and . and ..
            continue;
        if (wanted == Listed::Sets && !isSetFileName(entry->d_name))
            continue;
        if (followedType(dirfd(directory), *entry) != wantedType)
            continue;
        QString name = toText.decode(entry->d_name);
        if (toText.hasError()) // a name no text can hold could not be opened again
            toText.resetState();
        else
            names << std::move(name);
    }
    closedir(directory);
    sortByName(names);
    return names;
}

} // namespace

void HomeWindow::readFileList() {
    File1 = listedEntries(listDir_, Listed::Sets);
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
        Label1[r]->setText(QString::number(n));
        Label2[r]->setText(entry);
        if (entry.isEmpty()) {
            Label3[r]->setText(QStringLiteral("0"));
            Label4[r]->clear();
            Label5[r]->clear();
            continue;
        }
        // Only the two header lines of the shown sets are read; an unreadable one shows empty.
        const core::QuestionSetHeader head = core::ReadQuestionSetHeader(entryPath(entry));
        Label3[r]->setText(QString::number(head.Nmax));
        Label4[r]->setText(head.Taitoru);
        Label5[r]->setText(head.Janru);
        Label11[r]->setText(QStringLiteral("攻略法"));
    }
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
    SetPath_ = dir + selectedName_;
    Label10->setText(SetPath_);
}

void HomeWindow::clearTallies() {
    for (int s = 0; s < 3; ++s) {
        Label6[s]->setText(QStringLiteral("0"));
        Label8[s]->setText(QStringLiteral("0"));
    }
}

void HomeWindow::clearSelection() {
    d_.set.MonFile.clear();
    selectedName_.clear();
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
    Dir1->addItems(listedEntries(listDir_, Listed::Directories));
    Dir1->setToolTip(listDir_);
}

void HomeWindow::DriveChanged(int index) {
    const QString root = Drive1->itemText(index);
    if (!canList(root)) {
        dialogs_.message(kDriveNotReady);
        Drive1->setCurrentText(driveOf(listDir_));
        return;
    }
    // Each drive keeps the directory it showed last, as a drive's current directory does.
    const QString remembered = driveDirectory_.value(root);
    DirChanged(canList(remembered) ? remembered : root);
    SelState_ = 0;
    clearSelection();
    Command3->setText(QStringLiteral("Dr選択"));
}

void HomeWindow::dirItemActivated(QListWidgetItem* item) {
    const QString target = QDir::cleanPath(QDir(listDir_).absoluteFilePath(item->text()));
    if (!canList(target)) {
        dialogs_.message(kPathNotFound);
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
        emit listDirectoryEntered(path);
    }
    // The selection goes first, so that Label10 shows the new directory without the old name.
    SelState_ = 0;
    clearSelection();
    PageNo_ = 0;
    FillPage();
    Command3->setText(QStringLiteral("Fa選択"));
    refreshSetPath();
}

} // namespace screens
