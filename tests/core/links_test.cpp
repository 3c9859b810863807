#include "core/links.h"

#include <QUrl>
#include <QUrlQuery>

#include "core/app_state.h"
#include "platform/qt_bridge.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using platform::fromQt;

using Links = test::ProgramTest;

QUrl parsed(const std::u16string& link) {
    return QUrl(platform::toQt(link), QUrl::StrictMode);
}

TEST_F(Links, TheManualIsFoundInAFolderOfAnyName) {
    gstrAppFolder = u"/ゲーム/100% #1?/";
    const QUrl page = parsed(helpPageLink());
    if (page.scheme().startsWith("http")) GTEST_SKIP() << "This build has its help on the web.";
    EXPECT_EQ(fromQt(page.toLocalFile()), u"/ゲーム/100% #1?/help/index.html");
}

TEST_F(Links, TheSupportMailHasItsSubject) {
    const QUrl mail = parsed(supportMailLink());
    EXPECT_EQ(fromQt(mail.scheme()), u"mailto");
    EXPECT_EQ(fromQt(QUrlQuery(mail).queryItemValue("subject")), u"「Tessarandine」についての問い合わせ");
}

}  // namespace
}  // namespace tessa
