#include "app/AppController.h"

#include "core/SettingsFile.h"
#include "screens/home/FontWindow.h"
#include "screens/home/HomeWindow.h"
#include "screens/home/MemberWindow.h"

#include <QDir>
#include <QEvent>
#include <QFile>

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
    connect(home_.get(), &HomeWindow::memberWindowRequested, this, &AppController::openMemberWindow);
    connect(home_.get(), &HomeWindow::fontWindowRequested, this, &AppController::openFontWindow);
    connect(home_.get(), &HomeWindow::exitRequested, this, &AppController::endProgram);
    // Figure names inside a set are relative to the set's directory; the windows that load
    // figures may rely on it being the current directory, as it always was.
    connect(home_.get(), &HomeWindow::listDirectoryEntered, this,
            [](const QString& dir) { QDir::setCurrent(dir); });
}

AppController::~AppController() = default;

void AppController::start() {
    core::InitStartUpConstants(d_);
    home_->startUpDefaults(directory_);
    readSettingsAndPlace();
    home_->startUpDisplay();
    // Made once and kept hidden, so that the member last chosen is in its name box from the start.
    member_ = std::make_unique<screens::MemberWindow>(d_, dialogs_, *this);
    member_->setNameBoxText(d_.settings.LastMember);
    watchHiding(member_.get());
    home_->show();
}

// The start-up trap: a settings file whose placement no screen can show is deleted and the
// default one made instead. The default is tried once; should that fail too (a display smaller
// than any placement), the program goes on with it rather than asking again and again.
void AppController::readSettingsAndPlace() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        core::LoadIni(d_, dialogs_);
        if (home_->placeFromSettings())
            return;
        if (attempt == 1)
            return;
        dialogs_.message(kDamagedSettings);
        QFile::remove(d_.settings.AppDir + core::kSettingsFileName);
    }
}

void AppController::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    home_->storePlacement();
    const core::WriteResult saved = core::SaveIni(d_, member_ ? member_->nameBoxText() : QString());
    if (saved.isFailed() && saved.error())
        dialogs_.message(saved.error()->message());
    for (QWidget* window : std::initializer_list<QWidget*>{font_.get(), member_.get(), home_.get()}) {
        if (window)
            window->hide();
    }
    emit finished();
}

// The one place where a game window is opened for the set the home window has loaded.
void AppController::openGame() {
    // The game windows are not part of the program yet: the home window stays as it was.
    home_->setGameButtonCaption(QStringLiteral("ゲーム"));
}

void AppController::openMemberWindow(bool fromCodeBox) {
    if (fromCodeBox)
        member_->setMessage(kFromCodeBox);
    member_->show();
    home_->hide();
}

void AppController::openFontWindow() {
    if (!font_) {
        font_ = std::make_unique<screens::FontWindow>(d_);
        watchHiding(font_.get());
    }
    font_->open(); // over the home window, which stays shown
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

bool AppController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && !ended_) {
        if (!home_->isVisible())
            home_->show(); // a window closed without handing back must not leave nothing shown
        else if (watched == font_.get())
            home_->Activation(); // the home window is the active one again
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
