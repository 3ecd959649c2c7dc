// 成績一覧 from the home screen's menu: the overview of the directory the home window lists,
// opened beside it.
#include "app/AppController.h"
#include "screens/home/ClassReportWindow.h"
#include "screens/home/HomeWindow.h"
#include "support/ClassRecords.h"
#include "support/WidgetTestApplication.h"

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ClassReportHandOver, TheMenuEntryShowsTheListedDirectorysRecords) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("kazu.mon"));
    testing_support::writeTextSet(set, QStringLiteral("数の問題"), QStringLiteral("数"),
                                  testing_support::numberedQuestions(8));
    testing_support::writeRecord(
        set, QStringLiteral("007"), QStringLiteral("田中"), [](core::PersonalRecord& r) {
            testing_support::playGames(r, 3, 700, 20, QStringLiteral("27/01/01.10:00"));
        });
    testing_support::ScriptedDialogs dialogs;
    app::AppController controller(dir.path(), dialogs);
    controller.start();
    controller.home().findChild<QAction*>(QStringLiteral("report"))->trigger();
    screens::ClassReportWindow* window = controller.classReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(controller.home().isVisible());
    ASSERT_EQ(window->report().rows.size(), 1u);
    EXPECT_EQ(window->report().rows[0].memberName, u"田中");
    window->close();
    EXPECT_TRUE(controller.home().isVisible());
    controller.endProgram();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
