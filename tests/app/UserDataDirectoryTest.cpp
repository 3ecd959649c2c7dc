#include "app/UserDataDirectory.h"
#include "app/AppController.h"
#include "screens/home/HomeWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A home of its own for each test: HOME points into a temporary directory and XDG_DATA_HOME is
// unset, as on a fresh account; both are put back afterwards.
class FreshHome {
public:
    // The old values are read in the initialiser list, before the body changes the environment.
    FreshHome() : home_(qgetenv("HOME")), dataHome_(qgetenv("XDG_DATA_HOME")) {
        qputenv("HOME", dir_.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
    }
    // An XDG_DATA_HOME that was unset reads as empty and is unset again, not set to an empty text.
    // The temporary directory is removed after this body, once HOME no longer points to it.
    ~FreshHome() {
        qputenv("HOME", home_);
        if (dataHome_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome_);
    }
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray home_;
    QByteArray dataHome_;
};

// A missing file and an empty one both give an empty array, so a test that has to tell them apart
// needs a further check.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UserDataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(prefix.isValid());
        // The samples as an installation lays them out: <prefix>/share/norrel/samples beside <prefix>/bin.
        ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/norrel/samples")));
        const QDir samples(QStringLiteral(NORREL_SAMPLES));
        for (const QString& name :
             samples.entryList({QStringLiteral("*.mon"), QStringLiteral("*.bmp")}, QDir::Files)) {
            const QString installed = installedSamples().filePath(name);
            ASSERT_TRUE(QFile::copy(samples.filePath(name), installed));
            // Installed files are read-only, and QFile::copy carries permissions over. This lets
            // the first-start test notice copies the user could not write to.
            QFile::setPermissions(installed, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    QDir installedSamples() const { return QDir(prefix.filePath(QStringLiteral("share/norrel/samples"))); }
    // Passes the program's directory, bin, from which the samples have to be found in the
    // neighbouring share tree.
    QString samplesFound() const {
        return app::bundledSamplesDirectory(prefix.filePath(QStringLiteral("bin")));
    }

    QTemporaryDir prefix;
    FreshHome home;
    testing_support::ScriptedDialogs dialogs;
};

TEST_F(UserDataDirectoryTest, TheFirstStartCopiesTheSamplesAndSaysSoTheNextCopiesNothing) {
    const QString data = app::userDataDirectory();
    // With XDG_DATA_HOME unset, the location falls back to .local/share under HOME.
    EXPECT_EQ(data, home.path() + QStringLiteral("/.local/share/norrel"));
    EXPECT_EQ(samplesFound(), installedSamples().path());

    const app::PreparedDataDirectory first = app::prepareUserDataDirectory(data, samplesFound());
    ASSERT_TRUE(first.usable) << first.message.toStdString();
    // The number counts the problem sets; .bmp pictures are copied as well but are not part of it.
    EXPECT_TRUE(first.message.contains(QStringLiteral("見本の問題集 8 個")) && first.message.contains(data))
        << first.message.toStdString();
    const QStringList installed = installedSamples().entryList(QDir::Files);
    // Has to come before the controller below is started, since that adds norel.ini to the
    // directory. entryList sorts by name, so the two lists can be compared directly.
    ASSERT_EQ(QDir(data).entryList(QDir::Files), installed);
    for (const QString& name : installed) {
        EXPECT_EQ(contents(QDir(data).filePath(name)), contents(installedSamples().filePath(name)))
            << name.toStdString();
        EXPECT_TRUE(QFile::permissions(QDir(data).filePath(name)) & QFile::WriteOwner) << name.toStdString();
    }
    const QFile::Permissions made = QFile::permissions(data);
    EXPECT_TRUE(made.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(made & (QFile::ReadGroup | QFile::ReadOther)); // the records are the user's own
    // Hidden entries are listed too, so a temporary directory left behind under a dotted name
    // would show up.
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/.local/share"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("norrel")}); // nothing left of the copy's making

    // The home screen starts on them.
    {
        // The block ends the controller before the directory is prepared a second time.
        testing_support::CurrentDirectory restored;
        app::AppController controller(data, dialogs);
        controller.start();
        // No events are processed here: the list is already filled when start() returns.
        EXPECT_EQ(controller.home().findChild<QLabel*>(QStringLiteral("Label2_1"))->text(),
                  QStringLiteral("eitango.mon"));
        EXPECT_FALSE(controller.home().findChild<QLabel*>(QStringLiteral("Label4_1"))->text().isEmpty());
        EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("norel.ini"))));
    }

    // The next start finds the directory: a set the user deleted stays deleted, nothing is said.
    ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("kuku.mon"))));
    // An existing directory is taken as it is. The deleted kuku.mon is not copied again, and
    // norel.ini from the first start survives.
    const app::PreparedDataDirectory second = app::prepareUserDataDirectory(data, samplesFound());
    EXPECT_TRUE(second.usable);
    EXPECT_TRUE(second.message.isEmpty()) << second.message.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(data).filePath(QStringLiteral("kuku.mon"))));
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("norel.ini"))));
}

// A start from the build tree leaves an empty directory; the installed program's next start
// fills it with the samples and says where they come from. The user's own files stay.
TEST_F(UserDataDirectoryTest, ADirectoryWithoutAnySetGetsTheSamples) {
    const QString data = app::userDataDirectory();
    ASSERT_TRUE(app::prepareUserDataDirectory(data, QString()).usable); // no samples beside the program
    ASSERT_TRUE(QDir(data).isEmpty());
    QFile own(QDir(data).filePath(QStringLiteral("shuki.bmp")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();

    const app::PreparedDataDirectory filled = app::prepareUserDataDirectory(data, samplesFound());
    ASSERT_TRUE(filled.usable);
    EXPECT_TRUE(filled.message.contains(QStringLiteral("見本の問題集 8 個"))) << filled.message.toStdString();
    EXPECT_TRUE(filled.message.contains(installedSamples().path())) << "where they come from";
    EXPECT_TRUE(filled.message.contains(data));
    EXPECT_EQ(QDir(data).entryList({QStringLiteral("*.mon")}, QDir::Files),
              installedSamples().entryList({QStringLiteral("*.mon")}, QDir::Files));
    EXPECT_EQ(contents(QDir(data).filePath(QStringLiteral("shuki.bmp"))), QByteArray("mine"));
    // nothing left of the copy's making
    EXPECT_TRUE(QDir(data)
                    .entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());

    // Sets there again: the next start says nothing.
    EXPECT_TRUE(app::prepareUserDataDirectory(data, samplesFound()).message.isEmpty());
}

TEST_F(UserDataDirectoryTest, XdgDataHomeIsWhereTheDataDirectoryLives) {
    // Needs no clean-up of its own, as FreshHome puts the variable back. The variable takes
    // precedence over the fallback under HOME.
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    EXPECT_EQ(app::userDataDirectory(), home.path() + QStringLiteral("/data/norrel"));
}

TEST_F(UserDataDirectoryTest, WithoutSamplesTheDirectoryStartsEmptyAndSaysWhyOnce) {
    // The test program has no installed samples beside it, as a program run from its build tree.
    const app::ReadyDataDirectory ready = app::readyUserDataDirectory(dialogs);
    const QString data = ready.directory;
    EXPECT_EQ(data, app::userDataDirectory());
    EXPECT_TRUE(QDir(data).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "left to the start's welcome";
    EXPECT_TRUE(
        ready.note.startsWith(QStringLiteral("見本の問題集が見つからないため、空のディレクトリで始めます。")))
        << ready.note.toStdString();
    const app::ReadyDataDirectory again = app::readyUserDataDirectory(dialogs);
    EXPECT_EQ(again.directory, data);
    EXPECT_TRUE(again.note.isEmpty());
}

TEST_F(UserDataDirectoryTest, AFileWhereTheDirectoryShouldBeIsReportedAndNotTouched) {
    const QString data = app::userDataDirectory();
    // Creates the parent directory only, leaving the last name free for a file.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(data).absolutePath()));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    const app::PreparedDataDirectory prepared = app::prepareUserDataDirectory(data, samplesFound());
    EXPECT_FALSE(prepared.usable);
    EXPECT_TRUE(
        prepared.message.startsWith(QStringLiteral("問題集のディレクトリ %1 を作れません。").arg(data)))
        << prepared.message.toStdString();
    // The user's file keeps its contents: it is neither replaced nor emptied to make room.
    EXPECT_EQ(contents(data), QByteArray("mine"));
}

} // namespace
