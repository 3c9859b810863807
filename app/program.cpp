/*
 * Brings the game up, keeps track of one main window at a time and takes the game down again. Main
 * loads theme, settings and play screen behind the splash and shows the window last. After that
 * the Shell methods take over: confirmExit asks and sets gblnExiting, and mainWindowClosed reads
 * that flag to choose between a new window and ended_. Which window follows depends on
 * glngAppState.
 */
#include "app/program.h"

#include <optional>

#include <QMessageBox>

#include "app/command_line.h"
#include "core/app_state.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/settings.h"
#include "editors/clue_editor.h"
#include "editors/dialogs/size_dialog.h"
#include "editors/drawing_editor.h"
#include "engine/tessa32.h"
#include "kit/dialogs/message_box.h"
#include "kit/skin/image_holder.h"
#include "kit/skin/theme.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"
#include "platform/random.h"
#include "play/dialogs/end_window.h"
#include "play/dialogs/splash.h"
#include "play/play_screen.h"

namespace tessa {
namespace {

constexpr platform::Ticks kSplashTime = 1500;
constexpr platform::Ticks kEndWindowTime = 1500;
constexpr int kPalettedColourDepth = 8;

// For the two messages that cannot count on the program's own box being readable.
void showStandardBox(QMessageBox::Icon icon, std::u16string_view text) {
    QMessageBox(icon, platform::toQt(kAppTitle), platform::toQt(text), QMessageBox::Ok).exec();
}

void InitApplication() {
    ReadWorkArea();
    LoadSettings();
    BuildMenuTable();
}

bool PrepareExit(MainWindow& owner) {
    // Asked before anything is touched, so that a refusal leaves tool windows, music and settings
    // as they are.
    if (ShowMessageBox(u"「" + kAppTitle + u"」を終了します。", Ask::OkCancelInfo) != Answer::Ok)
        return false;

    owner.closeToolWindows();
    DllRelease();
    writeSetting(setting::kMenuPath, gstrAppFolder);
    StopMusic();
    // mainWindowClosed reads this flag, so it has to be set before the window closes; otherwise
    // another main window would open.
    gblnExiting = true;
    return true;
}

}  // namespace

Program::Program(std::function<void()> ended) : ended_(std::move(ended)) {}

Program::~Program() {
    // The pointer is null once Qt has deleted the window, and then this does nothing.
    delete mainWindow_;
}

bool Program::Main(std::u16string appFolder, std::u16string_view commandLine) {
    gstrAppFolder = std::move(appFolder);

    const auto startFile = pathOnCommandLine(commandLine, platform::currentFolder());
    if (!startFile) {
        showStandardBox(QMessageBox::Critical, u"不正なコマンドラインです");
        return false;
    }

    platform::seedRandomFromClock();
    LoadTheme();
    installMessageBox();

    const platform::Ticks splashStart = platform::ticks();
    std::optional<Help> splash;
    gblnSplash = !readSetting(setting::kSecretNoSplash);
    if (gblnSplash) splash.emplace().showSplash();

    DllInit();
    InitApplication();
    Set_hDC190(&imageHolder().Picture);
    loadPlayScreen(*startFile);

    // Counted from before the loading, so that loading is part of the splash time: 400 ticks of
    // loading leave 1101 to wait.
    if (splash) platform::waitUntil(splashStart + kSplashTime + 1);
    splash.reset();
    gblnSplash = false;
    platform::runEvents();

    if (platform::colourDepth() <= kPalettedColourDepth) {
        showStandardBox(QMessageBox::Warning, u"256色以下の環境では色化けするなど正しく動作しません。");
    }
    mainWindow_->show();
    return true;
}

void Program::comeToFront() {
    // loadPlayScreen sets the window but Main shows it last, so a call that arrives in between
    // does nothing.
    if (!mainWindow_ || !mainWindow_->isVisible()) return;
    if (mainWindow_->isMinimized()) mainWindow_->showNormal();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

bool Program::confirmExit(MainWindow& owner) {
    if (!PrepareExit(owner)) return false;

    owner.hide();
    fFinish endWindow;
    endWindow.showNow();
    platform::sleep(kEndWindowTime);
    return true;
}

void Program::mainWindowClosed(MainWindow& window) {
    // The deletion waits for the event loop, since the closing window may still be in the call
    // that led here.
    window.deleteLater();
    mainWindow_ = gblnExiting ? nullptr : makeMainWindow();
    mainWindow_ ? mainWindow_->show() : ended_();
}

void Program::askPuzzleSize() {
    InputSize().showModal();
}

void Program::loadPlayScreen(const std::u16string& startFile) {
    auto* playScreen = new Hand(*this);
    mainWindow_ = playScreen;
    // The path travels in this global, as loadStartFile takes no argument, and so has to be set
    // first.
    gstrStartFile = startFile;
    playScreen->loadStartFile();
    platform::runEvents();
}

MainWindow* Program::makeMainWindow() {
    switch (glngAppState) {
        case AppState::ClueEditor: return new PreNum(*this);
        case AppState::DrawingEditor: return new Mouse(*this);
        default: return new Hand(*this);
    }
}

}  // namespace tessa
