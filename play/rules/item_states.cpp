/*
 * Works out from the game and the global state which play commands are enabled, then applies the
 * whole table in one pass. Nothing is remembered between calls, so it has to run again after a
 * change to any state it reads. The rolled-up window is passed in because it hides the board
 * without ending the game.
 */
#include "play/rules/item_states.h"

#include <utility>

#include "core/app_state.h"
#include "core/menu_table.h"
#include "core/puzzle_data.h"
#include "play/rules/window_layout.h"

namespace tessa {

void setPlayItemStates(const Game& game, bool rolledUp) {
    const bool playing = game.mblnPlaying();
    const bool boardShown = playing && !rolledUp;
    // Commands that change the board or its temporary save need a game that takes moves and a
    // board in view. Saving needs only the first, so it stays available while the window is rolled
    // up.
    const bool editable = game.takesMoves() && !rolledUp;
    // Opening another puzzle would replace the arrays an analysis is working on.
    const bool mayLeave = !gblnAnalysing && !rolledUp;
    const bool mayLeaveInSet = mayLeave && gblnFromSet;
    // Without a puzzle this width means nothing, but boardShown is tested before it is used.
    const int displayColumns = glngRowClueSlots + glngPuzzleWidth;

    // Places in a set count from 1. In a set of 3, the first puzzle has no previous one and the
    // third no next one.
    const std::pair<Item, bool> states[] = {
        {Item::QuickStart, mayLeave},
        {Item::Open, mayLeave},
        {Item::Save, game.takesMoves()},
        {Item::BackToTitle, playing},

        {Item::TemporarySave, editable},
        {Item::TemporaryRestore, editable && game.hasStored()},
        {Item::BiggerCells, boardShown && biggerCellSize(glngCellSize)},
        {Item::SmallerCells, boardShown && smallerCellSize(glngCellSize, displayColumns)},
        {Item::Redo, editable && game.canRedo},
        {Item::Undo, editable && game.canUndo},
        {Item::Preferences, !gblnAnalysing},

        {Item::StartOver, editable},
        {Item::Hint, editable},
        {Item::AuthorComment, playing && !gstrHint.empty()},
        // Clearing the ranking saves the board, which during an analysis holds assumptions.
        {Item::Ranking, playing && !gblnAnalysing && RankingHasEntries()},
        {Item::ShowThumbnail, boardShown},
        {Item::ShowToolbar, boardShown},
        {Item::NextPuzzle, mayLeaveInSet && glngSetCurrent < glngSetCount},
        {Item::PreviousPuzzle, mayLeaveInSet && glngSetCurrent > 1},
        {Item::ChoosePuzzle, mayLeaveInSet},

        {Item::HelpContents, !gblnAnalysing},
        {Item::ExportDrawing, playing && gblnSolved},
    };
    for (const auto& [item, enabled] : states) setEnabled(item, enabled);

    // On the title screen the two check marks stay as they were.
    if (!playing) return;
    menuItem(Item::ShowThumbnail).Checked = gblnMiniOpen;
    menuItem(Item::ShowToolbar).Checked = gblnPlayToolbarOpen;
}

}  // namespace tessa
