/*
 * Moves through the lines of the puzzle in hand and changes their clues. The clues themselves live
 * in the shared tables gintRowClues and gintColClues, while the sheet holds the current line and
 * whether anything has been modified. Changes to a line go through store(), which works on the
 * current line's kind, so select() has to come before any change to the other kind.
 */
#include "editors/clues/clue_sheet.h"

#include <utility>

#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "editors/clues/typing.h"

namespace tessa {
namespace {

ClueTable& tableOf(LineKind kind) {
    return kind == LineKind::Row ? gintRowClues : gintColClues;
}

LineKind otherKind(LineKind kind) {
    return kind == LineKind::Row ? LineKind::Column : LineKind::Row;
}

}  // namespace

Clues emptyClues(int width, int height, int rowSlots, int colSlots) {
    // The row table has one line for each unit of height and the column table one for each unit of
    // width: a puzzle of 20 by 15 has 15 row lines and 20 column lines.
    return {.rows = {height, rowSlots}, .columns = {width, colSlots}};
}

int lineCountOf(LineKind kind) {
    return tableOf(kind).lineCount();
}

int slotCountOf(LineKind kind) {
    return tableOf(kind).slotCount();
}

// A file may have clues behind an empty slot. They count in its sums, so the author has to see them.
std::vector<Clue> cluesOfLine(ClueLine line) {
    std::vector<Clue> clues;
    for (int slot = 0; slot < slotCountOf(line.kind); ++slot) {
        // Zero marks an empty slot and is passed over, so slots 3, 0, 2 give the clues 3 and 2.
        if (const Clue clue = tableOf(line.kind).at(line.index, slot)) clues.push_back(clue);
    }
    return clues;
}

void ClueSheet::begin(Clues clues) {
    setCluesInHand(std::move(clues));
    select({LineKind::Row, 0});
    mblnModified = false;
}

std::u16string ClueSheet::lineName() const {
    return (mblnColumns ? u"縦" : u"横") + decimal(mlngLine + 1) + u"番目";
}

bool ClueSheet::onLastOfKind() const {
    return mlngLine == lineCountOf(line().kind) - 1;
}

void ClueSheet::select(ClueLine line) {
    mblnColumns = line.kind == LineKind::Column;
    mlngLine = line.index;
}

void ClueSheet::NextLine() {
    if (onLastOfKind()) return SwitchLineKind();
    ++mlngLine;
}

void ClueSheet::PreviousLine() {
    if (mlngLine == 0 || mblnCommitted) PlayEffectSound(mblnColumns ? Effect::ToColumns : Effect::ToRows);
    const LineKind other = otherKind(line().kind);
    // Going back from the first line leads to the last one of the other kind: in a puzzle 10 wide,
    // row 0 leads to column 9.
    select(mlngLine == 0 ? ClueLine{other, lineCountOf(other) - 1} : ClueLine{line().kind, mlngLine - 1});
}

bool ClueSheet::commit(std::u16string_view text, Step step) {
    const bool typed = !trimmed(text).empty();
    if (typed) {
        const LineKind kind = line().kind;
        // A row's clues are checked against the number of columns and a column's against the
        // number of rows. Parsing comes before storing, so a wrong text changes neither the clues
        // nor the current line.
        const auto clues = parseClues(text, slotCountOf(kind), lineCountOf(otherKind(kind)));
        if (!clues) return false;
        store(mlngLine, *clues);
        mblnCommitted = true;
    }

    if (step == Step::Back) {
        PreviousLine();
        return true;
    }
    // On the last line this sound is left out, because SwitchLineKind plays its own.
    if (typed && !onLastOfKind()) PlayEffectSound(mblnColumns ? Effect::NextColumn : Effect::NextRow);
    NextLine();
    return true;
}

void ClueSheet::insertLine() {
    const LineKind kind = line().kind;
    for (int index = lineCountOf(kind) - 1; index > mlngLine; --index) {
        store(index, cluesOfLine({kind, index - 1}));
    }
    emptyLine();
    mblnModified = true;
}

void ClueSheet::deleteLine() {
    const LineKind kind = line().kind;
    const int last = lineCountOf(kind) - 1;
    // Here the copying runs forwards, for the same reason: each line takes the clues of the next
    // before that one changes.
    for (int index = mlngLine; index < last; ++index) store(index, cluesOfLine({kind, index + 1}));
    store(last, {});
    mblnModified = true;
}

void ClueSheet::SwitchLineKind() {
    PlayEffectSound(mblnColumns ? Effect::ToRows : Effect::ToColumns);
    select({otherKind(line().kind), 0});
}

void ClueSheet::store(int index, const std::vector<Clue>& clues) {
    ClueTable& table = tableOf(line().kind);
    // The comparison with a copy keeps the puzzle unmodified when a line is committed with the
    // clues it already had.
    const ClueTable before = table;
    table.setClues(index, clues);
    if (table != before) mblnModified = true;
}

}  // namespace tessa
