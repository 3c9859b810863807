/*
 * Builds the titles, reports and comment boxes for the current puzzle, mostly from the global
 * puzzle data. Times arrive in milliseconds and go through SplitTime. Apart from
 * nameSolvedPicture, which may fill in a missing name, the functions leave that data unchanged.
 */
#include "play/rules/puzzle_texts.h"

#include <array>
#include <string_view>

#include "core/app_state.h"
#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "solver/level.h"

namespace tessa {

using platform::Ticks;

namespace {

constexpr std::array<std::u16string_view, kHighestLevel + 1> kLevelWords{u"未設定", u"激易", u"易",
                                                                         u"標準",   u"難",   u"激難"};

// Minutes do not roll over into hours: 3,725,042 ms gives 62 minutes, 5 seconds and 42
// milliseconds.
struct SplitTime {
    explicit SplitTime(Ticks time)
        : minutes(time / 60'000), seconds(time / 1000 % 60), milliseconds(time % 1000) {}

    Ticks minutes;
    Ticks seconds;
    Ticks milliseconds;
};

std::u16string levelLine() {
    // glngLevel must lie between 0 and kHighestLevel, as it is both a repeat count and an index.
    // Level 2 gives two full stars, and hollow ones for the rest.
    return u"レベル：" + std::u16string(glngLevel, u'★') + std::u16string(kHighestLevel - glngLevel, u'☆') +
           u"   " + std::u16string(kLevelWords[glngLevel]) + u"\r\n\r\n";
}

std::u16string authorLine(AuthorKind kind) {
    if (gstrAuthor.empty()) return {};
    return (kind == AuthorKind::Typist ? u"\r\n\r\n入力者：" : u"\r\n\r\n作成者：") + gstrAuthor;
}

}  // namespace

std::u16string unsolvedTitle() {
    return gstrHint.empty() ? kAppTitle : gstrHint;
}

std::u16string nameSolvedPicture() {
    // The made-up name is stored, so mnuCom_Click will later show it as the answer.
    if (gstrAnswer.empty()) gstrAnswer = kAppTitle + u" 完成";
    return unsolvedTitle() + u" - " + gstrAnswer;
}

std::u16string bestTimeText(const RankEntry& best) {
    const SplitTime time(best.time);
    // The milliseconds are cut off, not rounded: 125,900 ms shows as 2 minutes 5 seconds.
    return u"ランキング１位：" + best.name + u"\r所要時間：" + withLeadingBlank(time.minutes) + u"分" +
           withLeadingBlank(time.seconds) + u"秒";
}

std::u16string analysisReport(Ticks time, int ContradictionCount) {
    const SplitTime taken(time);
    // The cast keeps the divisions from losing their fraction: a clue total of 45 on a 10 by 10
    // board gives 0.45. Neither side may be zero.
    const double blackRatio = static_cast<double>(gintRowClues.total()) / glngPuzzleWidth / glngPuzzleHeight;
    const double level = EstimateLevel(glngPuzzleWidth, glngPuzzleHeight, ContradictionCount, blackRatio);

    std::u16string report = u"お待たせしました。\r";
    // Padding keeps 42 milliseconds from reading like 420: it is written 042.
    report += u"所要時間は [" + decimal(taken.minutes) + u"分" + decimal(taken.seconds) + u"秒 " +
              zeroPadded(taken.milliseconds, 3) + u" ] です。\r\r";
    report += u"背理法による決定数:" + decimal(ContradictionCount) + u"\r";
    report += u"黒マス率 " + percentText(blackRatio) + u" %\r\r";
    return report + u"Level " + levelText(level);
}

void mnuCom_Click(AuthorKind authorKind) {
    // A missing comment is reported first, solved or not. Until the puzzle is solved the text is
    // labelled as a hint and the answer stays hidden; afterwards the answer becomes the box's
    // title.
    if (gstrHint.empty()) {
        ShowWarningBox(levelLine() + u"コメントは登録されていません。");
    } else if (!gblnSolved) {
        ShowTitledBox(levelLine() + u"ヒント：" + gstrHint + authorLine(authorKind), u"作成者のコメント");
    } else {
        ShowTitledBox(levelLine() + gstrHint + authorLine(authorKind),
                      gstrAnswer.empty() ? u"正解は登録されていません" : u"解答：" + gstrAnswer);
    }
}

}  // namespace tessa
