// 成績一覧 on real widgets: a row per member's record, the help line over the cells, and a folder
// left as it was.
#include "screens/home/ClassReportWindow.h"

#include "support/ClassRecords.h"
#include "support/LaidOutText.h"
#include "support/QStringPrinter.h"
#include "support/Trails.h"
#include "support/WidgetTestApplication.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using screens::ClassReportWindow;

struct ClassReportWindowTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<ClassReportWindow> window;

    void SetUp() override {
        testing_support::ensureWidgetApplication();
        const QString set = dir.filePath(QStringLiteral("eigo.mon"));
        auto questions = testing_support::numberedQuestions(8);
        questions[6].first = QStringLiteral("次の英単語の意味として正しいものを選びなさい：beautiful");
        testing_support::writeTextSet(set, QStringLiteral("英単語"), QStringLiteral("英語"), questions);
        testing_support::writeRecord(
            set, QStringLiteral("012"), QStringLiteral("山田花子"), [](core::PersonalRecord& r) {
                testing_support::playGames(r, 12, 440, 40, QStringLiteral("26/12/30.19:05"));
                r.Hrireki[3] = testing_support::trail({"20000", "20000", "05011"});
                r.Hrireki[7] = testing_support::trail({"20000", "20000", "20000", "05011"});
            });
        QFile damaged(dir.filePath(QStringLiteral("eigo.013")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("10,\"x\"\r\n");
        damaged.close();
        window = std::make_unique<ClassReportWindow>();
        window->show();
    }

    QTableWidget* table() const { return window->findChild<QTableWidget*>(QStringLiteral("Table")); }
    QLabel* helpLine() const { return window->findChild<QLabel*>(QStringLiteral("HelpLine")); }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }
    void moveOver(int row, int column) {
        const QPoint at = table()->visualItemRect(table()->item(row, column)).center();
        QMouseEvent move(QEvent::MouseMove, at, table()->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table()->viewport(), &move);
    }
};

TEST_F(ClassReportWindowTest, ARowPerRecordAndTheHelpLineSpellsOutTheCell) {
    const testing_support::DirectoryState before(dir.path());
    window->showDirectory(dir.path());
    ASSERT_EQ(table()->rowCount(), 2);
    const QStringList played{
        cell(0, ClassReportWindow::SetColumn),      cell(0, ClassReportWindow::CodeColumn),
        cell(0, ClassReportWindow::NameColumn),     cell(0, ClassReportWindow::GamesColumn),
        cell(0, ClassReportWindow::LastGameColumn), cell(0, ClassReportWindow::ScoreColumn),
        cell(0, ClassReportWindow::ChangeColumn),   cell(0, ClassReportWindow::MissedColumn)};
    EXPECT_EQ(played, (QStringList{"eigo.mon「英単語」", "012", "山田花子", "12", "26/12/30.19:05", "55.0",
                                   "-5.0", "Q7×3 Q3×2"}));
    EXPECT_FALSE(table()->item(0, ClassReportWindow::TrendColumn)->icon().isNull());
    EXPECT_EQ(table()->item(1, 0)->foreground().color(), QColor(192, 0, 0)); // the damaged record

    moveOver(0, ClassReportWindow::MissedColumn);
    const QString missed =
        QStringLiteral("よく間違える問題（最近10回の解答で時間切れ・パスの多い順）：Q7 (3/4) "
                       "次の英単語の意味として正しいものを選びなさい：beautiful　Q3 (2/3) 問題3");
    EXPECT_EQ(helpLine()->text(), missed);
    moveOver(0, ClassReportWindow::TrendColumn);
    EXPECT_TRUE(helpLine()->text().endsWith(u"：100.0 95.0 90.0 85.0 80.0 75.0 70.0 65.0 60.0 55.0"))
        << helpLine()->text().toStdString();
    moveOver(1, ClassReportWindow::NameColumn);
    EXPECT_TRUE(helpLine()->text().startsWith(u"この記録を読むときのメッセージ：エラー 62"))
        << helpLine()->text().toStdString();

    const QString message = helpLine()->text();

    // 再読込 reads the folder again and puts the window's own help back.
    window->findChild<QPushButton*>(QStringLiteral("Reload"))->click();
    EXPECT_EQ(table()->rowCount(), 2);
    EXPECT_TRUE(helpLine()->text().startsWith(u"成績一覧：")) << helpLine()->text().toStdString();
    // Every text the help line showed stays within its two rows.
    for (const QString& text : {missed, message, helpLine()->text()})
        EXPECT_LE(testing_support::wrappedRows(helpLine(), text), 2) << text.toStdString();
    EXPECT_TRUE(testing_support::DirectoryState(dir.path()) == before);
}

} // namespace
