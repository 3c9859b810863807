/*
 * Builds clues from the drawing, runs the solver on them and shows the result. The solver calls
 * back through the observer methods, which let events run, so the stop command can set
 * mblnStopTest in the middle of a run.
 */
#include "editors/drawing/verification.h"

#include "core/app_state.h"
#include "core/messages.h"
#include "core/puzzle_data.h"
#include "editors/drawing/reports.h"
#include "solver/clue_builder.h"

namespace tessa {

Verification::Verification(Drawing& drawing, DrawingView& view) : drawing_(drawing), view_(view) {
    menuItem(Item::DrawUseSearch).Checked = readSetting(setting::kMouseHairi);
}

void Verification::mnuTest_Click() {
    const std::u16string title = gstrDrawTitle;
    mblnStopTest = false;
    // Must be set before arrange, which hides the tool windows because of it.
    glngVerifying = true;
    view_.toolWindows().arrange();
    view_.showTitle(u"パズル検証中...");

    solveAndReport();

    // The run used a board of its own, so the engine gets the drawing back before anything is
    // painted again.
    drawing_.lendToEngine();
    // Cleared ahead of the last arrange, which would otherwise keep the tool windows hidden.
    glngVerifying = false;
    view_.showTitle(title);
    view_.paintAll();
    view_.toolWindows().arrange();
}

void Verification::mnuHairi_Click() {
    bool& useSearch = menuItem(Item::DrawUseSearch).Checked;
    useSearch = !useSearch;
    writeSetting(setting::kMouseHairi, useSearch);
}

// The solver's board stays in the window until the report has been read.
void Verification::solveAndReport() {
    setCluesInHand(BuildCluesFromDrawing(drawing_.cells(), glngPuzzleWidth, glngPuzzleHeight));
    PuzzleArrays mintWorkGrid(cluesInHand(), ClueAreas::Hidden, glngCellSize);
    view_.Form_Paint();
    platform::present();

    pacer_ = {};
    report(verify(mintWorkGrid, menuItem(Item::DrawUseSearch).Checked, memory_, *this));
}

void Verification::report(const SolveResult& result) const {
    switch (result.outcome) {
        case Outcome::Solved:
            return ShowTitledBox(verifiedText(drawing_, result.ContradictionCount), u"パズル検証の結果");
        case Outcome::NeedsSearch: return ShowWarningBox(u"背理法なしで解くことはできませんでした。");
        case Outcome::Contradiction:
        case Outcome::Undecided: return ShowWarningBox(u"パズルとして成立しませんでした。");
        // The user ended the run, so no box follows.
        case Outcome::Stopped: return;
    }
}

}  // namespace tessa
