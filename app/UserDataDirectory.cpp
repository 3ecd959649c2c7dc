#include "app/UserDataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace app {

namespace {

// Records and pass codes are the user's own: the directory is made readable by its owner only.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString cannotMake(const QString& directory, const QString& reason = {}) {
    const QString text =
        QStringLiteral("問題集のディレクトリ %1 を作れません。").arg(QDir::toNativeSeparators(directory));
    return reason.isEmpty() ? text : text + u'\n' + reason;
}

// The parent must exist, since mkdir makes one level only. It also fails when the directory is
// already there, perhaps made by another start, so that case is accepted as success.
PreparedDataDirectory startEmpty(const QString& directory, const QString& message) {
    if (!QDir().mkdir(directory, kOwnerOnly) && !QFileInfo(directory).isDir())
        return {false, cannotMake(directory)};
    return {true, message + u'\n' + QDir::toNativeSeparators(directory)};
}

// Copies every file of samples into staging; empty on success, else what went wrong.
QString copySamples(const QDir& samples, const QDir& staging) {
    // Subdirectories and hidden files are not listed. The first failure stops the copying, and
    // what was copied so far goes away with the caller's staging directory.
    for (const QString& name : samples.entryList(QDir::Files, QDir::Name)) {
        QFile source(samples.filePath(name));
        const QString copy = staging.filePath(name);
        if (!source.copy(copy))
            return QStringLiteral("%1: %2").arg(name, source.errorString());
        // Installed samples are read-only to the user; the copies are theirs to edit.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
    }
    return {};
}

qsizetype setsIn(const QString& directory) {
    return directory.isEmpty() ? 0 : QDir(directory).entryList({QStringLiteral("*.mon")}, QDir::Files).size();
}

// A directory that holds no set (a start from the build tree left it empty, or the user removed
// every set) gets the samples beside what it holds; a file of the same name stays the user's. Each
// copy is made in a hidden staging directory and moved in whole.
PreparedDataDirectory fillWithSamples(const QString& directory, const QString& samples) {
    QTemporaryDir staging(QDir(directory).filePath(QStringLiteral(".samples-XXXXXX")));
    if (!staging.isValid())
        return {true, {}};
    if (const QString failure = copySamples(QDir(samples), QDir(staging.path())); !failure.isEmpty())
        return {true, QStringLiteral("見本の問題集をコピーできませんでした（%1）。").arg(failure)};
    const QDir from(staging.path());
    const QDir to(directory);
    int sets = 0;
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        if (to.exists(name))
            continue;
        if (QFile::rename(from.filePath(name), to.filePath(name)) &&
            name.endsWith(u".mon", Qt::CaseInsensitive))
            ++sets;
    }
    return {true,
            QStringLiteral("問題集のディレクトリに問題集が一つもないので、見本の問題集 %1 個を\n%2\nから次の"
                           "ディレクトリにコピーしました。\n%3")
                .arg(sets)
                .arg(QDir::toNativeSeparators(samples), QDir::toNativeSeparators(directory))};
}

} // namespace

QString userDataDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/norrel");
}

QString bundledSamplesDirectory(const QString& programDirectory) {
    const QString samples =
        QDir::cleanPath(QDir(programDirectory).filePath(QStringLiteral(NORREL_SAMPLES_FROM_PROGRAM)));
    return QFileInfo(samples).isDir() ? samples : QString();
}

PreparedDataDirectory prepareUserDataDirectory(const QString& directory, const QString& samples) {
    const QFileInfo target(directory);
    if (target.isDir())
        return setsIn(directory) == 0 && setsIn(samples) > 0 ? fillWithSamples(directory, samples)
                                                             : PreparedDataDirectory{true, {}};
    if (target.exists())
        return {false, cannotMake(directory, QStringLiteral("同じ名前のファイルがあります。"))};
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        return {false, cannotMake(directory)};

    const QDir source(samples);
    const qsizetype sets = setsIn(samples);
    if (sets == 0)
        return startEmpty(directory,
                          QStringLiteral("見本の問題集が見つからないため、空のディレクトリで始めます。"));

    QTemporaryDir staging(parent + QStringLiteral("/.norrel-XXXXXX"));
    if (!staging.isValid())
        return {false, cannotMake(directory, staging.errorString())};
    if (const QString failure = copySamples(source, QDir(staging.path())); !failure.isEmpty())
        return startEmpty(
            directory,
            QStringLiteral("見本の問題集をコピーできませんでした（%1）。空のディレクトリで始めます。")
                .arg(failure));
    if (!QDir().rename(staging.path(), directory)) {
        // Another start of the program may have made it in the meantime.
        if (QFileInfo(directory).isDir())
            return {true, {}};
        return {false, cannotMake(directory)};
    }
    staging.setAutoRemove(false);
    return {true,
            QStringLiteral("はじめての起動なので、見本の問題集 %1 個を\n%2\nから次のディレクトリにコピー"
                           "しました。\n%3\nメンバーの記録と設定も、このディレクトリに保存されます。")
                .arg(sets)
                .arg(QDir::toNativeSeparators(samples), QDir::toNativeSeparators(directory))};
}

ReadyDataDirectory readyUserDataDirectory(core::Dialogs& dialogs) {
    const QString directory = userDataDirectory();
    const PreparedDataDirectory prepared =
        prepareUserDataDirectory(directory, bundledSamplesDirectory(QCoreApplication::applicationDirPath()));
    if (!prepared.usable) {
        dialogs.message(prepared.message);
        return {};
    }
    return {directory, prepared.message};
}

} // namespace app
