// The help pages of the ヘルプ menu: made from the Japanese manual, found from the program's folder.
#include "app/HelpPages.h"
#include "screens/home/HomeWindow.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include "core/SettingsFile.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QString contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HelpPages, ThePlayPageAndTheManualAreMadeFromTheJapaneseManual) {
    testing_support::ensureWidgetApplication();
    const QString play = contentsOf(app::helpPagePath(QStringLiteral("play.html")));
    EXPECT_TRUE(play.contains(u"<h1>遊び方</h1>")) << play.left(400).toStdString();
    EXPECT_TRUE(play.contains(u"出題準備"));
    EXPECT_FALSE(play.contains(u"インストール")) << "only the section on playing";
    const QString manual = contentsOf(app::helpPagePath(QStringLiteral("manual.html")));
    for (const char* heading :
         {"遊び方", "問題集をはじめから作る", "単語リストから問題集を作る", "インストール"})
        EXPECT_TRUE(manual.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_TRUE(manual.contains(u"<html lang=\"ja\">"));
    // The pictures the pages show are beside them.
    EXPECT_TRUE(QFile::exists(app::helpPagePath(QStringLiteral("docs/game-question.png"))));
}

TEST(HelpPages, AMissingPageIsSaidWithWhereItWasLookedFor) {
    testing_support::ensureWidgetApplication();
    testing_support::ScriptedDialogs dialogs;
    app::openHelpPage(QStringLiteral("missing.html"), dialogs);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(app::helpPagePath(QStringLiteral("missing.html"))));
}

TEST(HelpPages, TheHomeScreensHelpMenuAsksForEachPage) {
    testing_support::ensureWidgetApplication();
    core::SharedData d;
    core::InitStartUpConstants(d);
    testing_support::ScriptedDialogs dialogs;
    screens::HomeWindow home(d, dialogs);
    QSignalSpy asked(&home, &screens::HomeWindow::helpRequested);
    home.findChild<QAction*>(QStringLiteral("helpPlay"))->trigger();
    home.findChild<QAction*>(QStringLiteral("helpManual"))->trigger();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0][0].toString(), u"play.html");
    EXPECT_EQ(asked[1][0].toString(), u"manual.html");
}

} // namespace
