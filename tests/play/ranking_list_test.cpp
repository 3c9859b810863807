/*
 * Exercises the high-score dialog through its labels, buttons, keys and timer. Each test registers
 * a handler with whenModal before calling showModal, because the dialog blocks until it closes, so
 * the handler does the checking and must also close it. The globals for the ranking and the
 * wallpaper are set before the dialog opens.
 */
#include "play/dialogs/ranking_list.h"

#include "core/dialog_data.h"
#include "core/puzzle_data.h"
#include "core/settings.h"
#include "core/theme_data.h"
#include "platform/steering.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa {
namespace {

using RankingList = test::WindowTest;
using test::control;

QString labelText(const QWidget& window, const char* name) {
    return control<QLabel>(window, name).text();
}

TEST_F(RankingList, ShowsTheEntriesAndClearsThemOnlyWhenConfirmed) {
    // Only the first of three entries is filled: 83'500 ms shows as 1 minute 23 seconds with the
    // half second dropped, and an empty entry shows 9999 minutes 59 seconds.
    setRankingInHand({{{u"花子", 83'500, u"楽勝 & 快勝"}, {}, {}}});
    gintSolvedBy = solvedBit(2);

    test::whenModal<Rekidai>([this](Rekidai& list) {
        EXPECT_EQ(labelText(list, "lblName0"), "花子");
        EXPECT_EQ(labelText(list, "lblTime0"), " 1分 23秒");
        EXPECT_EQ(labelText(list, "lblComment0"), "楽勝 & 快勝");
        EXPECT_EQ(labelText(list, "lblTime1"), " 9999分 59秒");

        // The click takes Cancel and must change nothing; the first C key takes Ok and clears. The
        // second C finds an empty list and asks nothing, so the messages stay at two.
        answers = {Answer::Cancel, Answer::Ok};
        test::click(list, "cmdClear");
        EXPECT_TRUE(RankingHasEntries());
        EXPECT_FALSE(gblnRankChanged);

        test::pressKey(list, Qt::Key_C);
        test::pressKey(list, Qt::Key_C);
        EXPECT_EQ(messages.size(), 2U);
        EXPECT_EQ(labelText(list, "lblName0"), "未登録");
        test::click(list, "cmdOk");
    });
    Rekidai().showModal();

    EXPECT_TRUE(gblnRankChanged);
    EXPECT_FALSE(RankingHasEntries());
    EXPECT_EQ(gintSolvedBy, 0);
}

TEST_F(RankingList, TheFiguresAlternateOnTheWindowsOwnBackground) {
    gblnWallPaper = false;
    test::whenModal<Rekidai>([](Rekidai& list) {
        const platform::DeviceContext first = list.dc();
        EXPECT_EQ(first.pixel({12, control(list, "frm0").y()}), glngThemeBack);

        // Two pictures take turns every 500 ms, so the second step has to bring back the first
        // one.
        platform::steering::advance(500);
        EXPECT_NE(list.dc(), first);
        platform::steering::advance(500);
        EXPECT_EQ(list.dc(), first);
        list.Unload();
    });
    Rekidai().showModal();
}

}  // namespace
}  // namespace tessa
