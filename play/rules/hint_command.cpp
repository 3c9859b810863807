/*
 * Answers a request for a hint: it enforces the wait, asks the solver about the board and tells
 * the player the outcome. Only a player who accepts the offered cells is recorded as having used a
 * hint.
 */
#include "play/rules/hint_command.h"

#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "solver/hint.h"

namespace tessa {
namespace {

constexpr platform::Ticks kTimeBetweenHints = 5 * 60'000;

// Cells count from 0 but are shown from 1: column 0, row 4 reads "1 - 5".
std::u16string describe(const HintCell& cell) {
    return u"「 " + decimal(cell.col + 1) + u" - " + decimal(cell.row + 1) +
           (cell.value == Cell::White ? u" 」 は 白マスです。" : u" 」 は 黒マスです。");
}

void offerCells(const std::vector<HintCell>& cells) {
    constexpr std::u16string_view kQuestion =
        u"現段階まで大きなミスは見つかっていません。手がかりを聞きますか？\r\n\r\n"
        u"手がかりを聞くと、ランキングの登録は出来ません。\r\n"
        u"またこのメッセージは、ここまで確実に正しいことを保証するものではありません。";
    if (ShowMessageBox(kQuestion, Ask::YesNo) != Answer::Yes) return;

    // Set before the first cell is shown, so stopping after one cell still counts as using a hint.
    gblnHintUsed = true;
    for (const HintCell& cell : cells) {
        if (ShowMessageBox(describe(cell), Ask::HintBox) != Answer::NextHint) return;
    }
    ShowInfoBox(u"以上の手がかりでパズルを進めてください。");
}

void tell(const Hint& hint) {
    // A wrong board comes first: cells found along with it are not offered.
    if (hint.boardIsWrong) {
        ShowWarningBox(
            u"現段階で確実に間違えています。\r\n\r\n"
            u"「パズル」メニューの「最初からやり直し」で\r\n"
            u"やり直してください。");
    } else if (hint.cells.empty()) {
        ShowInfoBox(u"背理法でがんばってください。");
    } else {
        offerCells(hint.cells);
    }
}

}  // namespace

void mnuHint_Click(Game& game) {
    // A hint finished at tick 100,000 blocks requests until 400,000, when one is allowed again.
    if (game.mlngLastHintTick && platform::ticks() - *game.mlngLastHintTick < kTimeBetweenHints) {
        ShowWarningBox(u"前回「手がかり」を使ってから、まだ5分経過していません。");
        return;
    }
    tell(findHint(game.puzzle()));
    // The wait starts once the dialogs are closed, whatever the outcome, even if the player
    // declined the cells. A refused request does not prolong it.
    game.mlngLastHintTick = platform::ticks();
}

}  // namespace tessa
