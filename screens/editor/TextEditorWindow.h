#pragma once

#include "screens/editor/EditorWindow.h"

#include "core/Dialogs.h"
#include "core/QuestionSetFile.h"
#include "core/SharedData.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace screens {

class RecordPreparation;

// The text question editor (the design's Form2). It edits the loaded set in place through a QuestionList and
// records it through the shared record commands; the list, the boxes and the help line are its own.
//
// Object names are the control names (Text1..Text13, Label1..Label20, Command1..Command12_1);
// the menu's actions are g3, cut, copy, apend, HelpC, listImport and listExport.
class TextEditorWindow : public EditorWindow {
    Q_OBJECT

public:
    // Loads the set d.set.MonFile (with the member's personal file) and shows question 1; for a
    // new set (新規作成) it takes d.set as it is, the file not written until ファイル記録.
    enum class Opening { LoadFile, NewSet };
    TextEditorWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent = nullptr,
                     Opening opening = Opening::LoadFile);
    ~TextEditorWindow() override;

    // What the image editor starts from when a figure button is pressed: the question's figure
    // file (empty for none) and its label and placement data.
    struct FigureStart {
        QString file;
        QString placement;
        bool hasPicture = false;
    };
    // The image editor. Until one is connected the figure buttons say it is not available.
    void setFigureEditor(std::function<void(const FigureStart&)> open) { figureEditor_ = std::move(open); }
    // The question image view that shows a question's figure beside the editor; the shown
    // question's figure appears in it at once.
    void setFigureWindowHooks(core::FigureWindowHooks hooks);
    // The question box on the screen, which the image view keeps clear of.
    QRect questionBoxOnScreen() const;
    // Where the text game window stands (left, top, width, height in twips), which the ranking
    // file records with the set's control data; without it the record's stored placement.
    void setGameWindowPlacement(std::function<std::array<qint16, 4>()> current) {
        gameWindowPlacement_ = std::move(current);
    }
    // What the image editor decided for the shown question: its figure file and data.
    void applyFigure(const QString& file, const QString& placement);

    // A question / answer list in place of the questions; false when refused or declined.
    bool importList(const QString& path);
    // The questions as a UTF-8 CSV list (question, answer, seconds); false when not written.
    bool exportList(const QString& path);

    // The caption of the help line, for the tests.
    QString helpLine() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction (TextEditorWindow.cpp).
    void buildControls();
    void buildListControls(QWidget* central);
    void buildSettingControls(QWidget* central);
    void buildCommandButtons(QWidget* central);
    void buildMenu();
    void load(Opening opening);
    void holdDesignSize();

    // Events (TextEditorEvents.cpp).
    void wireEditing();
    void wireCommands();
    void showQuestion();
    void showRestored(int question) override;
    void listCommand(const QString& name, const std::function<void()>& command);
    void questionTextChanged();
    void fitQuestionText();
    void questionsPerGameChanged(const QString& text);
    void displaySecondsChanged(const QString& text);
    void toggleOrder();
    void unifySeconds();
    void clearData();
    void record();
    void rewriteClasses();
    void clearBest();
    void openFigureEditor(int index);
    void toggleHelpLine();
    void setHelpLine(const QString& text);
    void clipboardCommand(QAction* action);
    void chooseImportFile();
    void chooseExportFile();
    QString modeName() const;
    std::unique_ptr<RecordPreparation> preparation() const;

    QChar modeLetter_ = u'j';
    std::function<void(const FigureStart&)> figureEditor_;
    core::FigureWindowHooks figureWindow_;
    std::function<std::array<qint16, 4>()> gameWindowPlacement_;

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPlainTextEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QPlainTextEdit* Text13 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    std::array<QPushButton*, 2> Command12{};
    QAction* g3 = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* apend = nullptr;
    QAction* HelpC = nullptr;
    QAction* listImport = nullptr;
    QAction* listExport = nullptr;
};

} // namespace screens
