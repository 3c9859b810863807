/*
 * Runs the solver on the puzzle in play while the window stays responsive, then acts on the
 * outcome. analyse() calls back into this object: letEventsRun() hands time to the event loop, and
 * an event handled there can call requestStop(), which the solver reads through stopRequested(). A
 * solved or undecided puzzle ends the game, while a contradiction or a stop goes back to play
 * through resumePlay(), which restarts the clock ticks that prepare() stopped.
 */
#include "play/screen/auto_analysis.h"

#include "core/app_state.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "kit/menus/popup_menu.h"
#include "kit/windows/window_helpers.h"
#include "play/rules/clue_marks.h"
#include "play/rules/puzzle_texts.h"

namespace tessa {

void AutoAnalysis::AutoAnalyze() {
    // Cleared before the first events run, so that a stop requested during runEvents() below is
    // not lost.
    stopRequested_ = false;
    gblnAnalysing = true;
    prepare();
    platform::runEvents();

    Game& game = stage_.game;
    game.mlngClockBase = platform::ticks();
    const SolveResult result = analyse(game.puzzle(), *this);
    // Read before a report opens, so that the time a message box stays up is not counted.
    const platform::Ticks time = game.playTime();

    gblnAnalysing = false;
    game.puzzle().SilentFlag = 0;
    game.puzzle().ContradictionFlag = 0;
    // Events ran during the analysis, so a menu may have been opened meanwhile.
    closeOpenMenu();
    stage_.status.setMessage({});

    switch (result.outcome) {
        case Outcome::Solved: reportSolved(result, time); break;
        case Outcome::Undecided: reportUndecided(); break;
        case Outcome::Contradiction:
            ShowErrorBox(u"このパズルは矛盾のあるパズルです。\r\n一度「" + kAppTitle +
                         u"」を終了することをお勧めします。");
            resumePlay();
            break;
        default:
            gblnHintUsed = true;  // what the solver had decided stays on the board
            resumePlay();
    }
}

// The clock shows seconds, so most frames would paint the same text again.
void AutoAnalysis::letEventsRun() {
    // Between due frames this returns at once, without working out the clock's text.
    if (!pacer_.due()) return;
    const platform::Ticks time = stage_.game.playTime();
    if (clockText(time) != stage_.status.clock()) stage_.status.ShowClock(time);
    pacer_.runEventsIfDue();
}

void AutoAnalysis::prepare() {
    completion_.stopClock();
    stage_.tools.closeForPuzzle();
    stage_.game.renewForAnalysis();
    stage_.window.SetMenuEnabled();

    stage_.status.ShowClock(0);
    stage_.status.setMessage(u"解析中...");
    // Forgotten before the repaint, because RepaintBoard() draws the highlights again as long as
    // the puzzle is not solved.
    stage_.board.highlights().forget();
    stage_.board.RepaintBoard();
}

void AutoAnalysis::reportSolved(const SolveResult& result, platform::Ticks time) {
    // Set before anything is painted below: RepaintBoard() goes by this flag when it chooses the
    // coloured picture and leaves out the highlights.
    gblnSolved = true;
    gblnHintUsed = false;
    clearClueMarks(stage_.game.puzzle());
    PlaySceneMusic(Scene::End);

    if (stage_.window.isMinimized()) stage_.window.showNormal();
    stage_.window.setTitle(nameSolvedPicture());
    stage_.status.ShowClock(time);
    stage_.tools.arrange();
    stage_.repaintPuzzle();
    FocusFormIfReady(stage_.window);

    ShowTitledBox(analysisReport(time, result.ContradictionCount), gstrAnswer);
    completion_.startReturnTimer();
}

// The game is over, though there is no picture to show.
void AutoAnalysis::reportUndecided() {
    ShowWarningBox(u"残念ながら、このパズルは不成立です。");
    gblnSolved = true;
    stage_.status.clearClock();
    stage_.tools.arrange();
}

void AutoAnalysis::resumePlay() {
    stage_.tools.arrange();
    stage_.repaintPuzzle();
    completion_.startClock();
}

}  // namespace tessa
