// The puzzle in hand while its clues are typed: the current line, the ways from line to line with their
// sounds, and the changes to the clues.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/clues.h"

namespace tessa {

struct ClueLine {
    LineKind kind = LineKind::Row;
    int index = 0;

    friend bool operator==(ClueLine, ClueLine) = default;
};

Clues emptyClues(int width, int height, int rowSlots, int colSlots);

// These three are of the puzzle in hand.
int lineCountOf(LineKind kind);
int slotCountOf(LineKind kind);
std::vector<Clue> cluesOfLine(ClueLine line);

class ClueSheet {
public:
    // Takes the clues into hand, unmodified, and begins at the first row.
    void begin(Clues clues);

    ClueLine line() const { return {mblnColumns ? LineKind::Column : LineKind::Row, mlngLine}; }
    // "横3番目"
    std::u16string lineName() const;
    bool onLastOfKind() const;

    void select(ClueLine line);
    // The last row leads to the first column, and the last column to the first row.
    void NextLine();
    void PreviousLine();

    enum class Step { Forward, Back };

    // Stores the text as the current line's clues and takes the step; an empty text only takes the step.
    // False, and nothing has changed, when the text is wrong.
    bool commit(std::u16string_view text, Step step);
    void emptyLine() { store(mlngLine, {}); }

    // The last line of the kind drops out, or becomes empty.
    void insertLine();
    void deleteLine();

    bool mblnModified = false;

private:
    void SwitchLineKind();
    void store(int index, const std::vector<Clue>& clues);

    int mlngLine = 0;
    bool mblnColumns = false;
    bool mblnCommitted = false;
};

}  // namespace tessa
