#include "play/screen/help_commands.h"

#include "core/app_state.h"
#include "core/links.h"
#include "core/messages.h"
#include "core/questions.h"
#include "platform/desktop.h"
#include "play/dialogs/splash.h"

namespace tessa {
namespace {

bool follow(const std::u16string& link) {
    const platform::Hourglass hourglass;
    return platform::openLink(link);
}

// A page that no browser shows is named, so that the user can open it by other means.
void askAndFollow(const std::u16string& purpose, const std::u16string& failure, const std::u16string& link) {
    if (!userAgrees(u"インターネットに接続して「" + kAppTitle + u"」の\r\n" + purpose) || follow(link))
        return;
    const std::u16string shown = shownAddress(link);
    ShowWarningBox(failure + u"\r\n次の" + (shown == link ? u"アドレス" : u"ファイル") +
                   u"をブラウザで開いてください。\r\n\r\n" + shown);
}

}  // namespace

void mnuCaption_Click() {
    askAndFollow(u"ヘルプ画面を表示します。", u"ヘルプ画面を表示できませんでした。", helpPageLink());
}

void mnuWeb_Click() {
    askAndFollow(u"製品情報の WEBサイトを開きます。", u"製品情報の WEBサイトを開けませんでした。",
                 productPageLink());
}

void mnuMail_Click() {
    follow(supportMailLink());
}

void mnuAbout_Click() {
    gblnSplash = false;
    Help().showAbout();
}

}  // namespace tessa
