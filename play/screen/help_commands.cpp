#include "play/screen/help_commands.h"

#include <utility>

#include <QPointer>

#include "core/app_state.h"
#include "core/links.h"
#include "core/messages.h"
#include "core/questions.h"
#include "kit/windows/main_window.h"
#include "platform/desktop.h"
#include "play/dialogs/splash.h"
#include "play/rules/game.h"

namespace tessa {
namespace {

// How often a warning that waits looks whether the screen is free.
constexpr platform::Ticks kWarningPoll = 100;

void follow(const std::u16string& link, std::function<void()> notOpened = {}) {
    const platform::Hourglass hourglass;
    platform::openLink(link, std::move(notOpened));
}

}  // namespace

HelpPages::HelpPages(MainWindow& screen)
    : screen_(screen), warningTimer_(kWarningPoll, [this] { warnWhenFree(); }) {}

void HelpPages::mnuCaption_Click() {
    askAndFollow(u"ヘルプ画面を表示します。", u"ヘルプ画面を表示できませんでした。", helpPageLink());
}

void HelpPages::mnuWeb_Click() {
    askAndFollow(u"製品情報の WEBサイトを開きます。", u"製品情報の WEBサイトを開けませんでした。",
                 productPageLink());
}

void HelpPages::cancel() {
    warningTimer_.stop();
    warning_.clear();
}

// A page that no browser shows is named, so that the user can open it by other means.
void HelpPages::askAndFollow(const std::u16string& purpose, const std::u16string& failure,
                             const std::u16string& link) {
    if (!userAgrees(u"インターネットに接続して「" + kAppTitle + u"」の\r\n" + purpose)) return;

    const std::u16string shown = shownAddress(link);
    std::u16string warning = failure + u"\r\n次の" + (shown == link ? u"アドレス" : u"ファイル") +
                             u"をブラウザで開いてください。\r\n\r\n" + shown;
    // The screen owns these commands: while it lives, so does this.
    follow(link, [this, screen = QPointer<MainWindow>(&screen_), warning = std::move(warning)] {
        if (!screen || MainWindow::current() != screen) return;
        warning_ = warning;
        warningTimer_.start();
    });
}

// Not over a dialog, a menu or the analysis, which the warning would interrupt.
void HelpPages::warnWhenFree() {
    if (gameIsInUse()) return;
    warningTimer_.stop();
    ShowWarningBox(std::exchange(warning_, {}));
}

void mnuMail_Click() {
    follow(supportMailLink());
}

void mnuAbout_Click() {
    gblnSplash = false;
    Help().showAbout();
}

}  // namespace tessa
