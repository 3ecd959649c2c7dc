#pragma once

#include "core/ClassReport.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace screens {

class HomeHelpLine;

inline const QString kClassReportCaption = QStringLiteral("成績一覧");

// 成績一覧 (from the home screen's menu): every member's record of every set of the directory the
// home screen lists, a row each, read without writing anything. Moving the mouse over a cell puts
// what it means, or the whole list of the most missed questions, in the help line.
//
// Controls: Title, Table (columns in the order of Column), HelpLine, Reload (再読込), Close (閉じる).
class ClassReportWindow : public QWidget {
    Q_OBJECT

public:
    enum Column {
        SetColumn,
        CodeColumn,
        NameColumn,
        GamesColumn,
        LastGameColumn,
        ScoreColumn,
        ChangeColumn,
        TrendColumn,
        MissedColumn,
        ColumnCount
    };

    explicit ClassReportWindow(QWidget* parent = nullptr);

    // Reads the directory afresh and shows its records.
    void showDirectory(const QString& directory);
    const core::ClassReport& report() const { return report_; }

private:
    void fillTable();
    void showCellHelp(int row, int column);

    QString directory_;
    core::ClassReport report_;
    QLabel* Title = nullptr;
    QTableWidget* Table = nullptr;
    HomeHelpLine* HelpLine = nullptr;
    QPushButton* Reload = nullptr;
    QPushButton* Close = nullptr;
};

} // namespace screens
