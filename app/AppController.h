#pragma once

#include "app/StartUpDialogs.h"
#include "core/Dialogs.h"
#include "core/SharedData.h"
#include "screens/home/FrequencyWindow.h"
#include "screens/home/MemberHandOver.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace screens {
class TextGameWindow;
class TextEditorWindow;
class GraphicEditorWindow;
class ImageEditorWindow;
class ImageViewWindow;
class GraphicGameWindow;
class ClassReportWindow;
class FontWindow;
class HomeWindow;
class MemberWindow;
struct HomeScreenState;
} // namespace screens

namespace app {

// The program's one owner of the shared data and of the windows: it starts the program in a
// directory, opens and closes the windows the home window asks for, carries the member window's
// hand-over to the home window, and ends the program with the settings saved.
class AppController : public QObject, public screens::MemberHandOver {
    Q_OBJECT

public:
    // directory: the first directory of the file list, and the program directory.
    AppController(const QString& directory, core::Dialogs& dialogs, QObject* parent = nullptr);
    ~AppController() override;

    // Start-up: the strategy names and the other constants, the settings file (created when
    // missing), the home window placed and shown, and the member window made and kept hidden
    // just after the home window's first paint. What the start has to say (the notes of what was
    // done before it, the settings file and the member list made) is said then, as one message;
    // after it a selectedSet (a file name in the directory) is selected as a click on its row
    // would, so that its question comes alone.
    void start(const QString& selectedSet = {}, const QStringList& notes = {});

    // Leaving the program from any window: the home window's placement and list font and the
    // last member go into the settings file, and every window is closed.
    void endProgram();
    bool hasEnded() const { return ended_; }

    core::SharedData& data() { return d_; }
    screens::HomeWindow& home() { return *home_; }
    // Made here when something needs it before the first paint has made it.
    screens::MemberWindow& memberWindow();
    screens::FontWindow* fontWindow() { return font_.get(); }
    screens::ClassReportWindow* classReportWindow() { return classReport_.get(); }
    screens::TextGameWindow* gameWindow() { return game_.get(); }
    screens::FrequencyWindow* frequencyWindow() { return frequency_; }
    screens::TextEditorWindow* textEditor() { return editor_.get(); }
    screens::GraphicEditorWindow* graphicEditor() { return graphicEditor_.get(); }
    screens::ImageEditorWindow* imageEditor();
    screens::GraphicGameWindow* graphicGameWindow() { return graphic_.get(); }
    // The image view of text questions, shared by every window that shows a question.
    screens::ImageViewWindow& figureWindow();

    // Asks the name of a set made with 新規作成; nothing when the user cancels. A dialog box
    // unless replaced (tests give the names).
    void setNewSetNameSource(std::function<std::optional<QString>()> ask) { askNewSetName_ = std::move(ask); }

    // What the member window hands back.
    void setMember(const QString& code, const QString& name) override;
    void setGameButtonCaption(const QString& caption) override;
    void showHomeFocusMemberButton() override;
    QPoint homeTopLeft() const override;

signals:
    // The program has ended: the event loop may stop.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSettingsAndPlace();
    void finishStart();
    void openGame();
    void returnFromGame(const QString& homeGameButtonCaption);
    void openFrequencyWindow();
    void returnFromFrequencyWindow();
    void openEditor();
    void openTextEditor(bool newSet);
    void createNewSet();
    std::optional<QString> askNewSetNameInDialog();
    void returnFromEditor();
    void openGraphicEditor();
    void returnFromGraphicEditor();
    void openImageEditor(const QString& file, const QString& areas);
    void openGraphicGame();
    void returnFromGraphicGame(const QString& homeGameButtonCaption);
    screens::HomeScreenState homeScreenState();
    void closeAllWindows();
    bool anyWindowShown() const;
    void openMemberWindow(bool fromCodeBox);
    void openFontWindow();
    void openClassReport();
    void watchHiding(QObject* window);

    QString directory_;
    core::SharedData d_;
    StartUpDialogs dialogs_;
    QString selectedSet_; // selected when the start is finished
    std::unique_ptr<screens::HomeWindow> home_;
    std::unique_ptr<screens::MemberWindow> member_;
    std::unique_ptr<screens::FontWindow> font_;
    std::unique_ptr<screens::ClassReportWindow> classReport_; // 成績一覧, beside the home window
    std::unique_ptr<screens::ImageViewWindow> figure_;
    std::unique_ptr<screens::TextGameWindow> game_; // while a game window is open
    std::unique_ptr<screens::GraphicGameWindow>
        graphic_; // made at the first graphic game, then hidden between games
    QPointer<screens::TextGameWindow> leavingGame_;     // the game window just left, until it is deleted
    QPointer<screens::FrequencyWindow> frequency_;      // while the per-question window is open
    screens::FrequencyWindowPlace frequencyPlace_;      // where 終了 last left it in this run
    std::unique_ptr<screens::TextEditorWindow> editor_; // while the text editor is open
    QPointer<screens::TextEditorWindow> leavingEditor_;
    std::unique_ptr<screens::GraphicEditorWindow> graphicEditor_; // while the graphic editor is open
    QPointer<screens::GraphicEditorWindow> leavingGraphicEditor_;
    QPointer<screens::ImageEditorWindow> imageEditor_; // deletes itself when closed
    std::function<std::optional<QString>()> askNewSetName_;
    // While the text editor is open on a set made with 新規作成: its file name, and the set
    // selected on the home screen before.
    struct NewSet {
        QString fileName;
        QString selectedBefore;
    };
    std::optional<NewSet> newSet_;
    bool ended_ = false;
};

} // namespace app
