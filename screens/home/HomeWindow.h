#pragma once

#include "core/Dialogs.h"
#include "core/SharedData.h"
#include "screens/home/DirectoryListing.h"
#include "screens/home/HistoryGraph.h"

#include <QHash>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace ui {
class PictureBox;
}

namespace screens {

enum class HelpSpot;

// The two sizes the home window may have, in twips: any other size is forced to one of them.
QSize homeWindowSizeTwips(QSize requestedTwips);

// The home screen: the list of question sets of one directory, five at a time, the selection
// and loading of a set, the strategy and the tallies of its settings, the history graph, and
// the doors to every other window (which the app object opens on its signals).
//
// Every control carries its design name as objectName; elements of a control array are named
// with their index, as Label4_0 .. Label4_5, Label11_0 .. Label11_5, Label6_0 .. Label6_2,
// Option1_0 .. Option1_5. The menu items are the QActions g2, g_end, a400, a480 and font, and the ヘルプ
// menu's helpPlay and helpManual.
// File1, the invisible file list, is the list of entries `File1` below.
class HomeWindow : public QMainWindow {
    Q_OBJECT

public:
    HomeWindow(core::SharedData& d, core::Dialogs& dialogs, QWidget* parent = nullptr);
    ~HomeWindow() override;

    // Start-up, in the order the app runs it around LoadIni: the display defaults and the list
    // directory first; after LoadIni the placement (false when no screen can show the window
    // there); then the list, the caption and the tallies.
    void startUpDefaults(const QString& directory);
    bool placeFromSettings();
    void startUpDisplay();

    // Runs each time the window comes back into view (shown, or the font window closed over it).
    void Activation();

    // Turns to the page of the list entry with this file name and selects its row, as a click on
    // its title would; false when the list has no such entry or the set was not loaded.
    bool selectListEntry(const QString& entry);

    // What the settings file keeps of this window: its placement in twips and the list font.
    std::array<qint16, 4> placementTwips() const;
    QString listFontName() const;
    void storePlacement();

    // What the member window hands back (through the app object).
    void setMember(const QString& code, const QString& name);
    void setGameButtonCaption(const QString& caption);
    void focusMemberButton();
    // The tallies of the settings, counted again from the record.
    void RecountSettings();

    QString listDirectory() const { return listDir_; }
    QString SetPath() const { return SetPath_; }
    qint16 PageNo() const { return PageNo_; }
    qint16 SelRow() const { return SelRow_; }
    qint16 SelState() const { return SelState_; }
    qint16 SetLoaded() const { return SetLoaded_; }
    const HistoryGraph& graph() const { return *graph_; }

    // Twips size of the window (the size rules are stated in twips).
    QSize sizeTwips() const;

signals:
    // Open the game window for the loaded set (text or graphic by GraphNum) and hide this one.
    void gameRequested();
    void editorRequested();
    // 新規作成: a new set to be named and written in the text editor.
    void newSetRequested();
    void perQuestionRequested();
    // The member window; fromCodeBox when the member-code box took the focus.
    void memberWindowRequested(bool fromCodeBox);
    void fontWindowRequested();
    // 成績一覧: the overview of the listed directory's records.
    void classReportRequested();
    void exitRequested();
    // ヘルプ: a help page, "play.html" (遊び方) or "manual.html" (マニュアル).
    void helpRequested(const QString& page);
    // Coming back into view: the question-figure window is hidden and the editors unloaded.
    void sideWindowsToClose();
    // The file list now shows this directory, which is the current directory.
    void listDirectoryEntered(const QString& directory);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout (HomeWindow.cpp).
    void buildRows(QWidget* form);
    void buildLowerLeft(QWidget* form);
    void buildTallies(QWidget* form);
    void buildRightSide(QWidget* form);
    void buildMenus();
    void registerHelp(QWidget* w, HelpSpot spot, int index = 0);
    void showHelp(QObject* watched);
    void setHelpLine(const QString& text);
    void applyListFont(const QString& family);
    void paintRow(int r, bool selected); // title and genre cells red when selected, else cyan
    void paintOptions(int chosen);
    bool isMinimised() const;
    void applySizeRules();
    void moveToSize(int heightTwips);

    // File list, pages and directories (HomeFileList.cpp).
    void readFileList();
    QString listEntry(int n) const;
    QString entryPath(const QString& entry) const;
    void FillPage();
    void showSetHeader(int r, const QString& entry); // the count, title and genre cells of row r
    void showListNumber(QLabel* cell, int n);
    void PrevPage();
    void NextPage();
    void leavePage(qint16 newSelState);
    void refreshSetPath();
    void enterListDirectory();
    void clearTallies();
    void clearSelection();
    void fillDriveList();
    void fillDirectoryList();
    QString driveOf(const QString& path) const;
    void DriveChanged(int index);
    void DirChanged(const QString& path);
    void dirItemActivated(QListWidgetItem* item);

    // Selection, strategy and the doors (HomeSelection.cpp).
    void SelectRow(int r, bool titleCell);
    void PlayRow(int r);
    bool hasQuestions();
    void StartGame();
    void OpenEditor();
    void perQuestionClicked();
    void ApplySelectedStrategy();
    void StrategyClicked(int i);
    void loadSelectedSet();
    void declineSelection();
    void showCaption();
    void drawHistory();
    void applyChosenFont();
    void saveRecord();

    core::SharedData& d_;
    core::Dialogs& dialogs_;

    // Screen state.
    qint16 PageNo_ = 0;
    qint16 SelRow_ = 0;
    qint16 SelState_ = 0;
    qint16 SetLoaded_ = 0;
    QString SetPath_;
    QString listDir_;                                   // absolute, the file list's directory
    QString listFontName_ = QStringLiteral("標準明朝"); // as chosen or stored, the design name kept
    QStringList File1; // the file list: *.mon of listDir_ in any letter case, by name
    DirectoryReader directories_;
    QHash<QString, QString> driveDirectory_; // the directory last shown on each drive

    // Controls.
    std::array<QLabel*, 6> Label1{}, Label2{}, Label3{}, Label4{}, Label5{}, Label11{};
    std::array<QLabel*, 3> Label6{}, Label7{}, Label8{};
    std::array<QRadioButton*, 6> Option1{};
    QButtonGroup* optionGroup_ = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Text1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    QWidget* form_ = nullptr;

    std::unique_ptr<HistoryGraph> graph_;
    QHash<QObject*, std::pair<HelpSpot, int>> help_;
};

} // namespace screens
