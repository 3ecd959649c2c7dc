#include "screens/home/ClassReportWindow.h"

#include "screens/home/HomeHelpLine.h"
#include "screens/home/HomeLook.h"

#include "core/ClassReportFormats.h"
#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace screens {

namespace {

using namespace homelook;

const QString kDesignFont = QStringLiteral("ＭＳ 明朝");
constexpr double kTextPoints = 10.8;

const QColor kProblemRed(192, 0, 0);

const QString kWindowHelp = QStringLiteral("成績一覧：このディレクトリの問題集ごと・メンバーごとの記録です。"
                                           "見るだけで、ファイルには何も書き込みません");

const std::array<const char16_t*, ClassReportWindow::ColumnCount> kHeadings{
    u"問題集",          u"番号", u"名前", u"回数", u"最終ゲーム", u"平均頻度", u"増減", u"最近10回",
    u"よく間違える問題"};

const std::array<const char16_t*, ClassReportWindow::ColumnCount> kColumnHelp{
    u"問題集のファイル名とタイトル",
    u"メンバー番号",
    u"メンバー名（記録に書かれた名前）",
    u"これまでのゲーム回数",
    u"最後のゲームの日時",
    u"最後のゲーム後の全問平均頻度。小さいほどよく覚えています",
    u"その前のゲームからの平均頻度の増減。マイナスは上達です",
    u"最近10回のゲーム後の平均頻度（左が古い）：",
    u"よく間違える問題（最近10回の解答で時間切れ・パスの多い順）：",
};

constexpr int kBarWidth = 7;
constexpr int kBarsHeight = 18;

// The trend as bars of the mean frequency after each game, oldest at the left, on one scale for
// every row (a new record's 100 at two thirds of the height; higher means stand at the top).
QPixmap trendBars(const std::vector<double>& trend) {
    constexpr double kTop = 150;
    QPixmap bars(kBarWidth * core::kTrendGames, kBarsHeight);
    bars.fill(kCyan);
    QPainter painter(&bars);
    for (std::size_t i = 0; i < trend.size(); ++i) {
        const int h = std::clamp(int(std::lround(trend[i] / kTop * kBarsHeight)), 1, kBarsHeight);
        painter.fillRect(int(i) * kBarWidth, kBarsHeight - h, kBarWidth - 1, h, kBlue);
    }
    return bars;
}

QString missedList(const std::vector<core::ReportedMiss>& misses) {
    QStringList parts;
    for (const core::ReportedMiss& m : misses)
        parts << QStringLiteral("Q%1×%2").arg(m.question).arg(m.misses);
    return parts.join(u' ');
}

} // namespace

ClassReportWindow::ClassReportWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ClassReportWindow"));
    setWindowTitle(kClassReportCaption);
    ui::setColours(this, kFormGreen, Qt::black);
    setFont(ui::oldFont(kDesignFont, kTextPoints));
    resize(ui::twipsSize(14400, 6000));

    Title = new QLabel(this);
    Title->setObjectName(QStringLiteral("Title"));
    Title->setFont(ui::oldFont(kDesignFont, 13.2, true));
    ui::setColours(Title, kDeepRed, Qt::yellow);
    Title->setContentsMargins(6, 2, 6, 2);

    Table = new QTableWidget(0, ColumnCount, this);
    Table->setObjectName(QStringLiteral("Table"));
    QStringList headings;
    for (const char16_t* heading : kHeadings)
        headings << QString::fromUtf16(heading);
    Table->setHorizontalHeaderLabels(headings);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setMouseTracking(true);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setIconSize(QSize(kBarWidth * core::kTrendGames, kBarsHeight));
    QPalette palette = Table->palette();
    palette.setColor(QPalette::Base, kLightYellow);
    palette.setColor(QPalette::Button, kCyan);
    Table->setPalette(palette);
    Table->horizontalHeader()->setPalette(palette);
    connect(Table, &QTableWidget::cellEntered, this, &ClassReportWindow::showCellHelp);

    HelpLine = new HomeHelpLine(kWindowHelp, this);
    HelpLine->setObjectName(QStringLiteral("HelpLine"));
    HelpLine->setFont(ui::oldFont(kDesignFont, kTextPoints));
    HelpLine->setFrameShape(QFrame::Box);
    HelpLine->setContentsMargins(2, 1, 2, 0);
    HelpLine->setFixedHeight(ui::twips(504));
    ui::setColours(HelpLine, kDeepRed, Qt::yellow);

    Reload = new QPushButton(QStringLiteral("再読込"), this);
    Reload->setObjectName(QStringLiteral("Reload"));
    connect(Reload, &QPushButton::clicked, this, [this] { showDirectory(directory_); });
    Close = new QPushButton(QStringLiteral("閉じる"), this);
    Close->setObjectName(QStringLiteral("Close"));
    connect(Close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Title, 1);
    buttons->addWidget(Reload);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(Table, 1);
    layout->addWidget(HelpLine);
}

void ClassReportWindow::showDirectory(const QString& directory) {
    const ui::WaitCursor wait;
    directory_ = directory;
    report_ = core::buildClassReport(directory);
    Title->setText(QStringLiteral("成績一覧　%1").arg(QDir::toNativeSeparators(directory)));
    HelpLine->setText(kWindowHelp);
    fillTable();
}

void ClassReportWindow::fillTable() {
    const auto& rows = report_.rows;
    Table->setRowCount(int(rows.size() + report_.unreadableSets.size()));
    const auto put = [this](int r, int c, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(align | Qt::AlignVCenter);
        Table->setItem(r, c, item);
        return item;
    };
    for (int r = 0; r < int(rows.size()); ++r) {
        const core::MemberSetRecord& row = rows[std::size_t(r)];
        put(r, SetColumn, QStringLiteral("%1「%2」").arg(row.setName, row.title));
        put(r, CodeColumn, row.memberCode, Qt::AlignHCenter);
        put(r, NameColumn, row.memberName);
        put(r, GamesColumn, QString::number(row.games), Qt::AlignRight);
        put(r, LastGameColumn, row.lastDate);
        put(r, ScoreColumn, row.lastScore ? core::oneDecimal(*row.lastScore) : QString(), Qt::AlignRight);
        put(r, ChangeColumn, row.lastChange ? core::oneDecimal(*row.lastChange) : QString(), Qt::AlignRight);
        put(r, TrendColumn, QString())->setIcon(row.trend.empty() ? QIcon() : QIcon(trendBars(row.trend)));
        put(r, MissedColumn, missedList(row.mostMissed));
        if (!row.problem.isEmpty())
            for (int c = 0; c < ColumnCount; ++c)
                Table->item(r, c)->setForeground(kProblemRed);
    }
    for (std::size_t k = 0; k < report_.unreadableSets.size(); ++k) {
        const int r = int(rows.size() + k);
        put(r, SetColumn, report_.unreadableSets[k].setName)->setForeground(kProblemRed);
        for (int c = 1; c < ColumnCount; ++c)
            put(r, c, QString());
    }
    Table->resizeColumnsToContents();
    Table->resizeRowsToContents();
}

// A record's reading problem comes first; the trend and the missed questions are spelt out.
void ClassReportWindow::showCellHelp(int row, int column) {
    const auto& rows = report_.rows;
    if (row >= int(rows.size())) {
        const auto& set = report_.unreadableSets[std::size_t(row) - rows.size()];
        HelpLine->setText(QStringLiteral("%1 を読めません：%2").arg(set.setName, set.problem));
        return;
    }
    const core::MemberSetRecord& r = rows[std::size_t(row)];
    QString help = QString::fromUtf16(kColumnHelp[std::size_t(column)]);
    if (!r.problem.isEmpty()) {
        help = QStringLiteral("この記録を読むときのメッセージ：") + r.problem;
    } else if (column == TrendColumn) {
        help += r.trend.empty() ? QStringLiteral("ゲームなし") : core::trendText(r.trend);
    } else if (column == MissedColumn) {
        QStringList misses;
        for (const core::ReportedMiss& m : r.mostMissed)
            misses << core::missText(m);
        help += misses.isEmpty() ? QStringLiteral("なし") : misses.join(QStringLiteral("　"));
    }
    HelpLine->setText(help);
}

} // namespace screens
