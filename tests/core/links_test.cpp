/*
 * Checks that the links the program builds can be parsed as strict URLs and lead back to the
 * folder or text they were made from, and that shownAddress gives them in readable form.
 */
#include "core/links.h"

#include <QUrl>
#include <QUrlQuery>

#include "core/app_state.h"
#include "platform/qt_bridge.h"
#include "platform/unicode.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using platform::fromQt;

using Links = test::ProgramTest;

QUrl parsed(const std::u16string& link) {
    // Strict mode rejects a link with wrong escapes where the default would quietly repair it.
    return QUrl(platform::toQt(link), QUrl::StrictMode);
}

TEST_F(Links, TheManualIsFoundInAFolderOfAnyName) {
    // A percent sign, a space, a hash and a question mark all have a meaning in a URL or are
    // barred from it, so each must be escaped.
    gstrAppFolder = u"/ゲーム/100% #1?/";
    const QUrl page = parsed(helpPageLink());
    if (page.scheme().startsWith("http")) GTEST_SKIP() << "This build has its help on the web.";
    EXPECT_EQ(fromQt(page.toLocalFile()), u"/ゲーム/100% #1?/help/index.html");
    EXPECT_EQ(shownAddress(helpPageLink()), u"/ゲーム/100% #1?/help/index.html");

    // The byte E9 alone is not valid UTF-8, so this name tests that raw file name bytes survive
    // the round trip.
    gstrAppFolder = platform::fromFileName("/caf\xE9/");
    EXPECT_EQ(platform::fileOfUrl(parsed(helpPageLink())), gstrAppFolder + u"help/index.html");
    EXPECT_EQ(shownAddress(helpPageLink()), gstrAppFolder + u"help/index.html");
}

TEST_F(Links, AnAddressOnTheWebIsShownAsItStands) {
    EXPECT_EQ(shownAddress(u"https://example.org/a%20b"), u"https://example.org/a%20b");
    // A file address is decoded, but %zz is no valid escape and stays as it is.
    EXPECT_EQ(shownAddress(u"file:///a%20b/%e3%81%82%zz"), u"/a b/あ%zz");
}

TEST_F(Links, TheSupportMailHasItsSubject) {
    const QUrl mail = parsed(supportMailLink());
    EXPECT_EQ(fromQt(mail.scheme()), u"mailto");
    EXPECT_EQ(fromQt(QUrlQuery(mail).queryItemValue("subject")), u"「Tessarandine」についての問い合わせ");
}

}  // namespace
}  // namespace tessa
