// The game on the play screen: the puzzle on the board, the player's progress, the clock and the saves.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/puzzle_arrays.h"
#include "core/puzzle_file.h"
#include "platform/clock.h"
#include "platform/geometry.h"

namespace tessa {

class Game {
public:
    // Puts the puzzle on the board as its file left it.
    void begin(const PuzzleFile& file);
    void end();

    // Whether a puzzle is on the board, and whether the player can work on it now.
    bool mblnPlaying() const { return puzzle_ != nullptr; }
    bool takesMoves() const;

    // Only while a puzzle is on the board.
    PuzzleArrays& puzzle() const { return *puzzle_; }

    // Sets and draws a grid cell and logs the move, unless the cell has that value already.
    void paint(platform::Point cell, Cell value);
    void markClue(platform::Point displayCell, Mark mark);

    // The temporary save.
    void store();
    void restore();
    bool hasStored() const { return stored_.has_value(); }

    // Empties the board and sets the clock to zero.
    void startOver();
    // The solver wants fresh arrays. Of the player's work only the clue marks stay.
    void renewForAnalysis();

    platform::Ticks playTime() const { return platform::ticks() - mlngClockBase; }

    // Writes the puzzle's file. `choice` tells what becomes of the solved marks. False after a failure, which
    // has been reported.
    bool mnuSave_Click(int choice = kKeepSolvedMarks);
    // Both offer to save a modified game, and answer false when the user cancels or the save fails.
    bool SaveChangesPrompt();
    bool offerToSave(std::u16string_view question);

    Grid<ColourIndex> AnswerPicture;
    AuthorKind mintAuthorKind = AuthorKind::Creator;
    bool mblnModified = false;
    bool canUndo = false;
    bool canRedo = false;
    platform::Ticks mlngClockBase = 0;                // the moment at which the clock reads zero
    std::optional<platform::Ticks> mlngLastHintTick;  // it outlasts the puzzle

private:
    struct Progress {
        Grid<Cell> board;
        Grid<Mark> rowMarks;
        Grid<Mark> colMarks;

        friend bool operator==(const Progress&, const Progress&) = default;
    };

    void makeArrays(Clues clues);
    void emptyMoveLog();
    Progress progress() const;
    void setProgress(const Progress& progress);

    std::unique_ptr<PuzzleArrays> puzzle_;
    std::optional<Progress> stored_;
};

// Whether a dialog, a menu, the analysis or the exit is under way. Each lets events run while it relies on
// the game, so timers and drops have to keep their hands off.
bool gameIsInUse();

}  // namespace tessa
