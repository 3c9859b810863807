/*
 * Checks the splash window, the same window used as an about box, the reveal effects and the
 * farewell text. Time, work area, weekday and random numbers all come from the steering calls, so
 * each test sets them before the code that reads them and can expect exact results.
 */
#include "play/dialogs/splash.h"

#include "platform/pictures.h"
#include "platform/steering.h"
#include "play/dialogs/end_window.h"
#include "play/dialogs/reveals.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa {
namespace {

using platform::DeviceContext;
using SplashAndEnd = test::WindowTest;

TEST_F(SplashAndEnd, TheSplashWarnsOnceOfASmallWorkArea) {
    platform::steering::setWorkArea({0, 0, 800, 420});
    gblnSplash = true;
    // Time goes on while the warning is up, so a timer tick that arrives then must not warn a
    // second time.
    whileMessageIsUp = [] { platform::steering::advance(100); };

    Help splash;
    splash.showSplash();
    platform::steering::advance(100);

    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].text.starts_with(u"このゲームは 640x480以上"));
    // The 326 by 246 window is centred in 800 by 420: (800 - 326) / 2 = 237 and (420 - 246) / 2 =
    // 87.
    EXPECT_EQ(splash.geometry(), QRect(237, 87, 326, 246));
}

TEST_F(SplashAndEnd, TheAboutBoxReplaysItsEffectsOnTheirKeysAndClosesOnAnyOther) {
    platform::steering::setWorkArea({0, 0, 800, 420});
    test::whenModal<Help>([](Help& about) {
        test::pressKey(about, Qt::Key_B);
        const DeviceContext revealed = about.picture();
        EXPECT_FALSE(test::inkBounds(revealed).empty());
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_F2, Qt::Key_F12}) {
            // The picture is wiped before each key, so equality afterwards proves that the effect
            // drew all of it again.
            about.picture().clear();
            test::pressKey(about, key);
            EXPECT_TRUE(about.isVisible());
            EXPECT_EQ(about.picture(), revealed);
        }
        platform::steering::advance(100);
        test::pressKey(about, Qt::Key_F1);
    });
    Help().showAbout();

    // The work area is as small as in the splash test, yet the about box gives no warning.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(glngOpenDialogs, 0);
}

TEST_F(SplashAndEnd, SlidingAndConvergingEndWithEveryPieceInItsPlace) {
    const DeviceContext picture = platform::loadPicture(gstrAppFolder + u"resource/ext/splash.bmp");
    DeviceContext screen(kSplashSize.width, kSplashSize.height);

    const platform::Ticks start = platform::ticks();
    RevealInterlace(screen, picture);
    EXPECT_EQ(platform::ticks() - start, 160);
    EXPECT_EQ(screen, picture);

    // Cleared first, or the result of the interlace would hide pieces that the second effect
    // leaves out.
    screen.clear();
    RevealConverge(screen, picture, 1);
    EXPECT_EQ(screen, picture);
}

TEST_F(SplashAndEnd, OneExitInThirtyHasTheWeekdaysOwnMessage) {
    platform::steering::setWeekday(1);
    // One in thirty is about 0.033. The first call draws 0.04 and gets the usual text; the second
    // draws 0.03, which is below the limit, and has 0.6 left for a further draw.
    platform::steering::queueRandomFractions({0.04F, 0.03F, 0.6F});

    EXPECT_EQ(PickEndMessage(), u"「Tessarandine」は終了処理をしています...");
    EXPECT_EQ(PickEndMessage(), u"「Tessarandine」は若い女性に大人気です。");
}

}  // namespace
}  // namespace tessa
