#include "screens/home/FontWindow.h"

#include "screens/home/FontList.h"
#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace screens {

namespace {

const QColor kDarkRed(64, 0, 0);
const QColor kLightBlue(128, 128, 255);
const QColor kSampleRed(192, 0, 0);
const QColor kLightGrey(192, 192, 192);
const QColor kCyan(0, 255, 255);
const QColor kDarkCyan(0, 64, 64);

constexpr double kTitlePointSize = 13.2;
constexpr double kSamplePointSize = 22.2;
constexpr double kMessagePointSize = 12.6;

// A font with the family picked and the size and weight the control already has.
QFont withFamily(const QFont& font, const QString& family) {
    // setFamilies replaces the whole family list, so families from an earlier preview do not pile
    // up as fallbacks.
    QFont f = font;
    f.setFamilies({family});
    return f;
}

} // namespace

// Hands back a function, not a list: the font database is asked only when BuildFontList calls it,
// not when the window is constructed.
FontWindow::FamilySource FontWindow::installedFamilies() {
    return [] { return QFontDatabase::families(); };
}

FontWindow::FontWindow(core::SharedData& d, FamilySource families, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), d_(d), families_(std::move(families)) {
    setObjectName(QStringLiteral("FontWindow"));
    setWindowTitle(QStringLiteral("フォント選択"));
    ui::setColours(this, kDarkRed, Qt::white);
    setFixedSize(ui::twipsSize(5064, 2472));
    move(ui::twipsPoint(4500, 2916));
    buildControls();
}

void FontWindow::buildControls() {
    lblFList = new QLabel(QStringLiteral("フォント選択 (2回目以降ｱｸｾｽは早い！)"), this);
    lblFList->setObjectName(QStringLiteral("lblFList"));
    lblFList->setGeometry(ui::twipsRect(117, 117, 4914, 286));
    lblFList->setFont(ui::oldFont(QStringLiteral("System"), kTitlePointSize, true));
    ui::setColours(lblFList, Qt::black, Qt::white);
    lblFList->adjustSize();

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(ui::twipsRect(234, 598, 2171, 1456));
    ui::setColours(List1, kLightBlue, Qt::black);
    // A click or an arrow key moves the highlight: the highlighted name is previewed and taken by ＯＫ.
    connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            preview(item);
    });
    connect(List1, &QListWidget::itemClicked, this, &FontWindow::preview);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(item->text()); });

    Command2 = new QPushButton(QStringLiteral("ＯＫ"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(ui::twipsRect(3003, 481, 1573, 377));
    connect(Command2, &QPushButton::clicked, this, &FontWindow::okClicked);

    Command3 = new QPushButton(QStringLiteral("キャンセル"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(ui::twipsRect(3003, 936, 1573, 377));
    connect(Command3, &QPushButton::clicked, this, &QWidget::hide);

    Label11 = new QLabel(QStringLiteral("サンプル12AB"), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(ui::twipsRect(2522, 1404, 2418, 936));
    Label11->setFrameShape(QFrame::Box);
    QFont sample = font();
    sample.setPointSizeF(kSamplePointSize);
    Label11->setFont(sample);
    ui::setColours(Label11, kLightGrey, kSampleRed);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ui::twipsRect(0, 0, 5057, 2418));
    Text1->setReadOnly(true);
    QFont message = font();
    message.setPointSizeF(kMessagePointSize);
    Text1->setFont(message);
    ui::setColours(Text1, kDarkCyan, kCyan);
    Text1->hide();
}

void FontWindow::open() {
    // The message has to be on screen while the list is built, so the window shows first.
    show();
    activateWindow();
    if (!listBuilt_)
        BuildFontList();
}

void FontWindow::BuildFontList() {
    const ui::WaitCursor hourglass;
    Text1->clear();
    Text1->show();
    Text1->raise();
    const QStringList names = families_();
    const auto progress = [&](int passed) {
        Text1->setPlainText(fontListProgress(passed, int(names.size())));
        // The building runs without returning to the event loop, so a queued update would not be
        // painted until the end; repaint draws the grown message at once.
        Text1->viewport()->repaint();
    };
    const auto writesJapanese = [](const QString& family) {
        return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
    };
    const QStringList FontList = collectFontNames(names, progress, writesJapanese);
    List1->addItems(FontList);
    Text1->hide();
    // Set even when no name was found: an empty list is not built again at the next opening.
    listBuilt_ = true;
}

void FontWindow::preview(QListWidgetItem* item) {
    const QString name = item->text();
    Label11->setFont(withFamily(Label11->font(), name));
    Label11->setText(name);
    lblFList->setFont(withFamily(lblFList->font(), name));
    lblFList->adjustSize();
}

void FontWindow::okClicked() {
    const QListWidgetItem* item = List1->item(std::max(List1->currentRow(), 0));
    choose(item ? item->text() : QString());
}

void FontWindow::choose(const QString& name) {
    // Stored before the signal goes out, because the slots of fontChosen may read ChosenFont
    // straight away.
    d_.ChosenFont = name;
    hide();
    emit fontChosen();
}

} // namespace screens
