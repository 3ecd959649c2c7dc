#include "app/AppController.h"

#include "app/HelpPages.h"
#include "app/NewSetName.h"
#include "core/PersonalFile.h"
#include "core/SettingsFile.h"
#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/ImageEditorWindow.h"
#include "screens/editor/TextEditorWindow.h"
#include "screens/game/GraphicGameWindow.h"
#include "screens/game/TextGameWindow.h"
#include "screens/home/ClassReportWindow.h"
#include "screens/home/FontWindow.h"
#include "screens/home/HomeWindow.h"
#include "screens/home/MemberWindow.h"
#include "screens/shared/ImageViewWindow.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

namespace app {

namespace {

const QString kDamagedSettings = QStringLiteral("初期設定ファイル内のエラー。初期設定ﾌｧｲﾙ消去 ");
const QString kFromCodeBox = QStringLiteral("左ﾘｽﾄで指定ください！");

} // namespace

AppController::AppController(const QString& directory, core::Dialogs& dialogs, QObject* parent)
    : QObject(parent), directory_(directory), dialogs_(dialogs),
      home_(std::make_unique<screens::HomeWindow>(d_, dialogs_)) {
    using screens::HomeWindow;
    connect(home_.get(), &HomeWindow::gameRequested, this, &AppController::openGame);
    connect(home_.get(), &HomeWindow::editorRequested, this, &AppController::openEditor);
    connect(home_.get(), &HomeWindow::newSetRequested, this, &AppController::createNewSet);
    connect(home_.get(), &HomeWindow::memberWindowRequested, this, &AppController::openMemberWindow);
    connect(home_.get(), &HomeWindow::fontWindowRequested, this, &AppController::openFontWindow);
    connect(home_.get(), &HomeWindow::classReportRequested, this, &AppController::openClassReport);
    connect(home_.get(), &HomeWindow::exitRequested, this, &AppController::endProgram);
    connect(home_.get(), &HomeWindow::helpRequested, this,
            [this](const QString& page) { openHelpPage(page, dialogs_); });
    connect(home_.get(), &HomeWindow::perQuestionRequested, this, &AppController::openFrequencyWindow);
    connect(home_.get(), &HomeWindow::sideWindowsToClose, this, [this] {
        if (figure_)
            figure_->hide();
    });
}

AppController::~AppController() {
    ended_ = true; // the windows going away now are no hand-over
    delete leavingGame_;
    delete frequency_;
    delete leavingEditor_;
    delete leavingGraphicEditor_;
    delete imageEditor_;
}

void AppController::start(const QString& selectedSet, const QStringList& notes) {
    dialogs_.gather(directory_, notes);
    selectedSet_ = selectedSet;
    core::InitStartUpConstants(d_);
    home_->startUpDefaults(directory_);
    readSettingsAndPlace();
    home_->startUpDisplay();
    home_->installEventFilter(this); // for its first paint
    home_->show();
}

// The turn after the home window's first paint: the member list is read, what the start made is
// said, and then the set asked for is selected.
void AppController::finishStart() {
    if (ended_)
        return;
    memberWindow();
    dialogs_.sayGathered();
    if (!selectedSet_.isEmpty() && !ended_)
        home_->selectListEntry(std::exchange(selectedSet_, {}));
}

// Made once and kept hidden, so that the member last chosen is in its name box. It is not needed
// for the first picture, so it is made just after it.
screens::MemberWindow& AppController::memberWindow() {
    if (!member_) {
        member_ = std::make_unique<screens::MemberWindow>(d_, dialogs_, *this);
        member_->setNameBoxText(d_.settings.LastMember);
        watchHiding(member_.get());
    }
    return *member_;
}

// The start-up trap: a settings file that cannot be read, or whose placement no screen can show,
// is said once, deleted and the default one made instead. The default is tried once; should that
// fail too (a display smaller than any placement), the program goes on with it rather than asking
// again and again.
void AppController::readSettingsAndPlace() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool readWhole = core::LoadIni(d_, dialogs_);
        const bool placed = home_->placeFromSettings();
        if ((readWhole && placed) || attempt == 1)
            return;
        dialogs_.message(kDamagedSettings);
        QFile::remove(d_.settings.AppDir + core::kSettingsFileName);
    }
}

void AppController::endProgram() {
    if (ended_)
        return;
    home_->storePlacement();
    core::SaveRecordChangesAtEnd(d_, dialogs_);
    const core::WriteResult saved =
        core::SaveIni(d_, member_ ? member_->nameBoxText() : d_.settings.LastMember);
    if (saved.isFailed() && saved.error())
        dialogs_.message(saved.error()->message());
    closeAllWindows();
}

// The game window saves the settings itself before it asks for the end.
void AppController::closeAllWindows() {
    if (ended_)
        return;
    ended_ = true;
    for (QWidget* window : std::initializer_list<QWidget*>{
             game_.get(), graphic_.get(), imageEditor_.data(), editor_.get(), graphicEditor_.get(),
             figure_.get(), font_.get(), classReport_.get(), member_.get(), home_.get()}) {
        if (window)
            window->hide();
    }
    emit finished();
}

// The one place where a game window is opened for the set the home window has loaded.
void AppController::openGame() {
    if (d_.set.GraphNum != 0) {
        openGraphicGame();
        return;
    }
    game_ = std::make_unique<screens::TextGameWindow>(d_, dialogs_);
    game_->setHomeScreenState([this] { return homeScreenState(); });
    connect(game_.get(), &screens::TextGameWindow::backToFileSelection, this, &AppController::returnFromGame);
    connect(game_.get(), &screens::TextGameWindow::endProgramRequested, this,
            &AppController::closeAllWindows);
    connect(game_.get(), &screens::TextGameWindow::fontWindowRequested, this, &AppController::openFontWindow);
    game_->engine().setFigureWindowHooks(figureWindow().hooks());
    game_->setFigureWindow(&figureWindow());
    figureWindow().keepClearOf([this] {
        return game_ ? ui::KeptClear{game_->frameGeometry(), game_->questionBoxOnScreen()} : ui::KeptClear{};
    });
    game_->show();
    home_->hide();
}

// The game has saved and hidden itself; it is unloaded, so the next game starts afresh.
void AppController::returnFromGame(const QString& homeGameButtonCaption) {
    leavingGame_ = game_.release();
    leavingGame_->deleteLater(); // its signal is still being delivered
    figureWindow().hide();
    home_->setGameButtonCaption(homeGameButtonCaption);
    home_->show();
}

void AppController::openFrequencyWindow() {
    frequency_ = new screens::FrequencyWindow(d_, dialogs_, frequencyPlace_);
    connect(frequency_, &screens::FrequencyWindow::backToHome, this,
            &AppController::returnFromFrequencyWindow);
    // The question just split off its figure suffix: Zfile is the figure it names.
    connect(frequency_, &screens::FrequencyWindow::figureRequested, this,
            [this](int) { figureWindow().hooks().show(d_.set.Zfile); });
    connect(frequency_, &screens::FrequencyWindow::figureHideRequested, this,
            [this] { figureWindow().hooks().hide(); });
    figureWindow().keepClearOf([this] {
        return frequency_ ? ui::KeptClear{frequency_->frameGeometry(), frequency_->questionTextsOnScreen()}
                          : ui::KeptClear{};
    });
    frequency_->show();
    home_->hide();
}

// The per-question window is unloaded, so the next opening starts at its first page; the home
// window reads the record again as it comes back, and counts the settings the member changed.
void AppController::returnFromFrequencyWindow() {
    frequency_->deleteLater(); // its signal is still being delivered
    home_->setGameButtonCaption(QStringLiteral("ゲーム"));
    home_->show();
}

// The text editor for a text set, the graphic editor for a set with figures; both work on the
// loaded set in place.
void AppController::openEditor() {
    if (d_.set.GraphNum != 0) {
        openGraphicEditor();
        return;
    }
    openTextEditor(false);
}

// The text editor on the loaded set, or on the new empty set d_ holds.
void AppController::openTextEditor(bool newSet) {
    using Opening = screens::TextEditorWindow::Opening;
    editor_ = std::make_unique<screens::TextEditorWindow>(d_, dialogs_, nullptr,
                                                          newSet ? Opening::NewSet : Opening::LoadFile);
    connect(editor_.get(), &screens::TextEditorWindow::backToFileSelection, this,
            &AppController::returnFromEditor);
    // The game window is closed while the editor is open: it stands where it will open.
    editor_->setGameWindowPlacement([this] { return screens::textGameWindowPlacementOnOpening(d_.record); });
    editor_->setFigureEditor([this](const screens::TextEditorWindow::FigureStart& start) {
        openImageEditor(start.file, start.placement);
    });
    editor_->show();
    home_->hide();
    // Shown now, the editor places the view of its first question clear of its question box.
    figureWindow().keepClearOf([this] {
        return editor_ ? ui::KeptClear{editor_->frameGeometry(), editor_->questionBoxOnScreen()}
                       : ui::KeptClear{};
    });
    editor_->setFigureWindowHooks(figureWindow().hooks());
}

// The editor has hidden itself; it is unloaded and the home window reloads the set and its list.
// A set made with 新規作成 is selected once it is on disk; left unrecorded, the home window
// keeps the selection it had.
void AppController::returnFromEditor() {
    delete imageEditor_;
    figureWindow().hide();
    leavingEditor_ = editor_.release();
    leavingEditor_->deleteLater(); // its signal is still being delivered
    const std::optional<NewSet> made = std::exchange(newSet_, std::nullopt);
    if (made)
        d_.set.MonFile = made->selectedBefore;
    home_->setGameButtonCaption(QStringLiteral("ゲーム"));
    home_->show();
    if (made && QFileInfo::exists(QDir(home_->listDirectory()).filePath(made->fileName)))
        home_->selectListEntry(made->fileName);
}

// 新規作成: a name the directory can take, then the text editor on an empty set of that name,
// with a record of its own defaults; nothing is written before ファイル記録.
void AppController::createNewSet() {
    const QString directory = home_->listDirectory();
    NewSetName name;
    do {
        const std::optional<QString> typed = askNewSetName_ ? askNewSetName_() : askNewSetNameInDialog();
        if (!typed)
            return;
        name = checkNewSetName(*typed, directory);
        if (!name.problem.isEmpty())
            dialogs_.message(name.problem);
    } while (!name.problem.isEmpty());

    newSet_ = NewSet{name.fileName, d_.set.MonFile};
    QDir::setCurrent(directory); // the set's name is relative to it, as the home window's are
    d_.set = core::QuestionSet{};
    d_.set.MonFile = name.fileName;
    d_.set.Nmax = 1;
    d_.set.Zokusei = QStringLiteral("j24");
    d_.set.KindLetter = QStringLiteral("j");
    d_.set.Taitoru = core::FieldValue::text(QString());
    d_.set.Janru = core::FieldValue::text(QString());
    d_.set.Mochibyo[1] = 30;
    d_.record = core::PersonalRecord{};
    d_.record.Junjo = QStringLiteral("ｼｬﾌﾙ出題");
    d_.record.FontMei = QStringLiteral("標準明朝");
    openTextEditor(true);
}

std::optional<QString> AppController::askNewSetNameInDialog() {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(home_.get(), QStringLiteral("新規作成"),
                              QStringLiteral("新しい問題集のファイル名（.mon は付けなくてもかまいません）:"),
                              QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

void AppController::openGraphicEditor() {
    graphicEditor_ = std::make_unique<screens::GraphicEditorWindow>(d_, dialogs_);
    connect(graphicEditor_.get(), &screens::GraphicEditorWindow::backToFileSelection, this,
            &AppController::returnFromGraphicEditor);
    graphicEditor_->show();
    home_->hide();
}

void AppController::returnFromGraphicEditor() {
    leavingGraphicEditor_ = graphicEditor_.release();
    leavingGraphicEditor_->deleteLater(); // its signal is still being delivered
    home_->setGameButtonCaption(QStringLiteral("ゲーム"));
    home_->show();
}

screens::ImageEditorWindow* AppController::imageEditor() {
    return imageEditor_.data();
}

// The image editor of the text editor's shown question, made afresh at every opening.
void AppController::openImageEditor(const QString& file, const QString& areas) {
    delete imageEditor_;
    imageEditor_ = new screens::ImageEditorWindow(d_, dialogs_, file, areas);
    connect(imageEditor_, &screens::ImageEditorWindow::decided, this,
            [this](const screens::FigureDecision& decision) {
                if (editor_)
                    editor_->applyFigure(decision.file, decision.areas);
            });
    connect(imageEditor_, &screens::ImageEditorWindow::imageCancelled, this,
            [this] { figureWindow().hide(); });
    imageEditor_->show();
}

screens::ImageViewWindow& AppController::figureWindow() {
    if (!figure_)
        figure_ = std::make_unique<screens::ImageViewWindow>(d_, dialogs_);
    return *figure_;
}

screens::HomeScreenState AppController::homeScreenState() {
    const auto place = home_->placementTwips();
    return {{place[0], place[1], place[2], place[3]}, home_->listFontName(), memberWindow().nameBoxText()};
}

// The graphic game window is made once and hidden between games; each showing after
// 「ﾌｧｲﾙ選択」 starts it afresh on the set then loaded.
void AppController::openGraphicGame() {
    if (!graphic_) {
        graphic_ = std::make_unique<screens::GraphicGameWindow>(d_, dialogs_);
        graphic_->setHomeScreenState([this] { return homeScreenState(); });
        connect(graphic_.get(), &screens::GraphicGameWindow::backToFileSelection, this,
                &AppController::returnFromGraphicGame);
        connect(graphic_.get(), &screens::GraphicGameWindow::endProgramRequested, this,
                &AppController::closeAllWindows);
        connect(graphic_.get(), &screens::GraphicGameWindow::fontWindowRequested, this,
                &AppController::openFontWindow);
    }
    graphic_->setFigureWindow(&figureWindow());
    graphic_->show();
    home_->hide();
}

void AppController::returnFromGraphicGame(const QString& homeGameButtonCaption) {
    home_->setGameButtonCaption(homeGameButtonCaption);
    home_->show();
}

void AppController::openMemberWindow(bool fromCodeBox) {
    if (fromCodeBox)
        memberWindow().setMessage(kFromCodeBox);
    memberWindow().show();
    home_->hide();
}

void AppController::openFontWindow() {
    if (!font_) {
        font_ = std::make_unique<screens::FontWindow>(d_);
        watchHiding(font_.get());
    }
    font_->open(); // over the home window, which stays shown
}

// The overview reads the directory the home window lists, afresh at every opening.
void AppController::openClassReport() {
    if (!classReport_)
        classReport_ = std::make_unique<screens::ClassReportWindow>();
    classReport_->showDirectory(home_->listDirectory());
    classReport_->show();
    classReport_->raise();
    classReport_->activateWindow();
}

void AppController::setMember(const QString& code, const QString& name) {
    home_->setMember(code, name);
}

void AppController::setGameButtonCaption(const QString& caption) {
    home_->setGameButtonCaption(caption);
}

void AppController::showHomeFocusMemberButton() {
    home_->show();
    home_->focusMemberButton();
}

QPoint AppController::homeTopLeft() const {
    return home_->pos();
}

void AppController::watchHiding(QObject* window) {
    window->installEventFilter(this);
}

bool AppController::anyWindowShown() const {
    return home_->isVisible() || (member_ && member_->isVisible()) || (game_ && game_->isVisible()) ||
           (graphic_ && graphic_->isVisible()) || (editor_ && editor_->isVisible()) ||
           (graphicEditor_ && graphicEditor_->isVisible());
}

bool AppController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == home_.get()) {
        if (event->type() == QEvent::Paint) {
            home_->removeEventFilter(this);
            QTimer::singleShot(0, this, &AppController::finishStart);
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Hide && !ended_) {
        if (watched == font_.get() && home_->isVisible())
            home_->Activation(); // the home window is the active one again
        else if (!anyWindowShown())
            home_->show(); // a window closed without handing back must not leave nothing shown
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
