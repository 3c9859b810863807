/*
 * Follows a puzzle from play to its end with two timers. Timer1 shows the time each second and
 * compares the board with its clues; once they agree, complete() reveals the picture, plays the
 * effects, asks for the player, saves and shows the ranking. It then starts tmrKansei, which
 * counts minutes until leftStanding_ is called. Timer1 is stopped before the first of these waits,
 * so that no tick can start the completion a second time.
 */
#include "play/screen/completion.h"

#include <algorithm>
#include <utility>

#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "kit/dialogs/name_entry_box.h"
#include "platform/desktop.h"
#include "platform/sound.h"
#include "play/dialogs/ranking_list.h"
#include "play/rules/clue_marks.h"
#include "play/rules/puzzle_texts.h"
#include "play/rules/ranking_entry.h"
#include "play/rules/solved_effects.h"

namespace tessa {

using platform::Ticks;

namespace {

constexpr Ticks kSecond = 1000;
constexpr Ticks kMinute = 60 * kSecond;
constexpr int kMinutesBeforeReturn = 10;
constexpr Ticks kPauseBeforeColours = 200;

struct FlashStep {
    bool solvedLook;
    Ticks pause;
};

// The last step has to be a solved one, since revealPicture() leaves gblnSolved as this step sets
// it.
constexpr FlashStep kFlash[] = {{true, 200}, {false, 200}, {true, 400}};

// Asks who solved the puzzle, and enters a time that ranks. Answers the player who earns the solved mark.
std::optional<int> askForSolver(Ticks time) {
    if (gblnHintUsed) {
        ShowInfoBox(u"次は「手がかり」を使わずに解けるといいですね。");
        return std::nullopt;
    }

    const std::optional<int> place = placeInRanking(rankingInHand(), time);
    // The variable carries the message into the box and is read as the player's name afterwards.
    // An empty name leaves the ranking as it was, and complete() then keeps the solved marks.
    gstrEntryName = place ? u"おめでとうございます！ あなたはランキング No." + decimal(*place) + u" です。"
                          : u"足跡を残す場合にはプレイヤ名を入力してください。";
    gstrEntryComment.clear();
    fInputBox().showModal();
    if (gstrEntryName.empty()) return std::nullopt;

    writeSetting(setting::kStarPrevName, gstrEntryName);
    if (place) {
        const RankEntry entry{gstrEntryName, static_cast<int>(time), gstrEntryComment};
        setRankingInHand(withEntry(rankingInHand(), *place, entry));
    }
    return findOrAddPlayer(gstrEntryName);
}

}  // namespace

// Both timers call back through this object's address, so it has to stay where it was built.
Completion::Completion(Stage& stage, std::function<void()> leftStanding)
    : stage_(stage),
      leftStanding_(std::move(leftStanding)),
      Timer1(kSecond, [this] { Timer1_Timer(); }),
      tmrKansei(kMinute, [this] { tmrKansei_Timer(); }) {}

void Completion::startClock() {
    // Shown at once, as the first tick is a second away.
    stage_.status.ShowClock(stage_.game.playTime());
    Timer1.start();
}

void Completion::stopTimers() {
    Timer1.stop();
    tmrKansei.stop();
}

void Completion::PlayCompletionEffect() {
    const platform::Hourglass hourglass;
    stage_.board.scrollHome();
    for (const SolvedEffect effect : chooseSolvedEffects(glngPuzzleWidth, glngPuzzleHeight)) effect();

    if (!gblnColorMode) return;
    platform::sleep(kPauseBeforeColours);
    stage_.repaintPuzzle();
}

void Completion::mnuStar_Click() {
    // Cleared first, so that a change from an earlier showing does not cause a save.
    gblnRankChanged = false;
    Rekidai().showModal();
    if (gblnRankChanged) stage_.game.mnuSave_Click(kClearSolvedMarks);
}

void Completion::Timer1_Timer() {
    const Ticks time = stage_.game.playTime();
    stage_.status.ShowClock(time);
    // A tick rarely falls on the full minute, so the whole second after it counts: 120,400 leaves
    // 400 and sounds, 121,400 leaves 1,400 and does not.
    if (gblnSound && time >= kMinute && time % kMinute < kSecond)
        platform::playSystemSound(platform::SystemSound::Information);

    // The clock goes on, but a solved board waits for the first tick at which the window is active
    // and the game is not in use.
    if (!stage_.window.isActiveWindow() || gameIsInUse()) return;
    if (boardAgreesWithClues(stage_.game.puzzle())) complete(time);
}

void Completion::tmrKansei_Timer() {
    if (!stage_.window.isActiveWindow()) return;
    // Minutes in which the window is inactive are not counted. Once the count is full it stays so,
    // and a minimized window or a game in use only puts the return off to a later tick.
    if (minutesStanding_ < kMinutesBeforeReturn) {
        ++minutesStanding_;
        return;
    }
    if (stage_.window.isMinimized() || gameIsInUse()) return;

    minutesStanding_ = 0;
    tmrKansei.stop();
    leftStanding_();
}

void Completion::complete(Ticks time) {
    Timer1.stop();
    PlaySceneMusic(Scene::End);
    revealPicture();
    PlayCompletionEffect();
    ShowTitledBox(u"おつかれさまです。\r所要時間は [ " + clockText(time) + u" ] です。", gstrAnswer);

    const std::optional<int> mlngSolver = askForSolver(time);
    // Reset only now, because askForSolver() reads it to refuse a ranking to a player who took
    // hints.
    gblnHintUsed = false;
    stage_.status.setMessage({});
    stage_.game.mnuSave_Click(mlngSolver.value_or(kKeepSolvedMarks));
    mnuStar_Click();
    startReturnTimer();
}

void Completion::revealPicture() {
    PuzzleArrays& puzzle = stage_.game.puzzle();
    // Cells the player left open become white, so the finished grid has no undecided cell.
    std::ranges::replace(puzzle.BoardGrid, Cell::Blank, Cell::White);
    clearClueMarks(puzzle);
    stage_.window.setTitle(nameSolvedPicture());

    for (const FlashStep& step : kFlash) {
        // RepaintBoard() reads this flag, so each step switches the look before it paints.
        gblnSolved = step.solvedLook;
        stage_.board.RepaintBoard();
        platform::sleep(step.pause);
    }
    stage_.tools.clueWindows().close();
    stage_.window.SetMenuEnabled();
    Stage::finishRedrawing();
}

}  // namespace tessa
