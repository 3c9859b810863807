#include "play/screen/help_commands.h"

#include "core/app_state.h"
#include "core/links.h"
#include "core/questions.h"
#include "platform/desktop.h"
#include "play/dialogs/splash.h"

namespace tessa {
namespace {

void follow(const std::u16string& link) {
    const platform::Hourglass hourglass;
    platform::openLink(link);
}

void askAndFollow(const std::u16string& purpose, const std::u16string& link) {
    if (userAgrees(u"インターネットに接続して「" + kAppTitle + u"」の\r\n" + purpose)) follow(link);
}

}  // namespace

void mnuCaption_Click() {
    askAndFollow(u"ヘルプ画面を表示します。", helpPageLink());
}

void mnuWeb_Click() {
    askAndFollow(u"製品情報の WEBサイトを開きます。", productPageLink());
}

void mnuMail_Click() {
    follow(supportMailLink());
}

void mnuAbout_Click() {
    gblnSplash = false;
    Help().showAbout();
}

}  // namespace tessa
