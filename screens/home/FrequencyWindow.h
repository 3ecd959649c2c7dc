#pragma once

#include "core/Dialogs.h"
#include "core/SharedData.h"
#include "screens/home/FrequencyPages.h"

#include <QSizeF>
#include <QWidget>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace screens {

namespace frequency_layout {
struct Rows;
}

inline const QString kFrequencyWindowCaption = QStringLiteral("各問:頻度確認･調整");

// Where the per-question window stood when 終了 last closed it, in twips: kept by
// the app for the rest of the program run, both sizes 0 until then.
struct FrequencyWindowPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The per-question window 各問:頻度確認･調整: the questions of the loaded set eight at a time,
// each with its text, its setting, its number and times asked, its latest frequency and a graph of
// its last ten answers. It changes only the settings, in memory, and saves them at 終了.
//
// Controls carry their design names; the elements of the row arrays are Text1_1 .. Text1_8,
// Picture2_1 .., Command1_1 .., Label8_1 .., Label1_1 ..; the "all" buttons and their tallies are
// Command6_0 .. Command6_2 and Label3_0 .. Label3_2.
class FrequencyWindow : public QWidget {
    Q_OBJECT

public:
    FrequencyWindow(core::SharedData& d, core::Dialogs& dialogs, FrequencyWindowPlace& remembered,
                    QWidget* parent = nullptr);
    ~FrequencyWindow() override;

    const FrequencyPages& pages() const { return pages_; }
    // The rows' question texts on the screen, which the image view keeps clear of.
    QRect questionTextsOnScreen() const;

    // The size in twips.
    QSizeF sizeTwips() const;
    void setSizeTwips(QSizeF twips);

signals:
    // 終了 has saved the record, or the frame closed the window without saving: the home window
    // comes back. The window is hidden and may be deleted.
    void backToHome();
    // The figure of question q is to be shown (the set's Zfile and Zpcd hold it), or the figure
    // window hidden.
    void figureRequested(int question);
    void figureHideRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls and layout (FrequencyWindow.cpp).
    void buildTopRow();
    void buildRows();
    void watch(QWidget* control);
    void load();
    void ResizeAdjust();
    void LayoutRows();
    void FitRowFonts(int i, const frequency_layout::Rows& rows);

    // Rows and commands (FrequencyWindowEvents.cpp).
    void wireCommands();
    void FillRows();
    void DrawRow(int i);
    void setTimesText(int i, const QString& text);
    void setRowText(int i, const QString& text);
    void FitText(int i);
    void CycleSetting(int i);
    void Recount();
    void RankList();
    void switchOrder();
    void proposeSettings(void (*strategy)(core::SharedData&));
    void showFigure(int i);
    void readFigureAhead(QWidget* control);
    void CloseAdjust();
    void leave();
    bool handleMouse(QObject* watched, QEvent* event);
    void mouseRests(QWidget* control);
    void clicked(QWidget* control);

    core::SharedData& d_;
    core::Dialogs& dialogs_;
    FrequencyWindowPlace& remembered_;
    FrequencyPages pages_;
    QSizeF laidOutFor_;         // the window size the rows were last laid out for, in pixels
    double timesPointSize_ = 9; // the rows' size for the number and count, before fitting
    bool left_ = false;         // left by 終了 or the frame

    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    std::array<QPushButton*, 3> Command6{};
    std::array<QLabel*, 3> Label3{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr; // 間違い順 / 番号順: the order of the rows
    QLabel* Label2 = nullptr;
    QWidget* Picture1 = nullptr;

    // Row arrays, elements 1..8.
    std::array<QPlainTextEdit*, FrequencyPages::kRows + 1> Text1{};
    std::array<ui::PictureBox*, FrequencyPages::kRows + 1> Picture2{};
    std::array<QPushButton*, FrequencyPages::kRows + 1> Command1{};
    std::array<QLabel*, FrequencyPages::kRows + 1> Label8{};
    std::array<QLabel*, FrequencyPages::kRows + 1> Label1{};
    std::array<QString, FrequencyPages::kRows + 1> rowFigures_; // the figure file of each row's question
};

} // namespace screens
