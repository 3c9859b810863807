// A single-puzzle file (tq4) as a value, and the way between it and its bytes.
#pragma once

#include <cstdint>
#include <string>

#include "core/clues.h"
#include "core/puzzle_info.h"
#include "core/stored_values.h"

namespace tessa {

struct PuzzleFile {
    SolvedMask solvedBy = 0;
    Clues clues;
    std::uint32_t statusWord = 0;
    AuthorKind authorKind = AuthorKind::Creator;
    int playTime = 0;  // milliseconds
    Ranking ranking;
    PuzzleInfo info;
    Grid<Cell> board;
    Grid<Mark> rowMarks;  // at(display slot, row)
    Grid<Mark> colMarks;  // at(column, display slot)
    Grid<ColourIndex> picture;

    // A puzzle that nobody has played, with a white picture. Every grid has the shape that the clues ask for.
    static PuzzleFile unplayed(Clues clues);

    int width() const { return clues.width(); }
    int height() const { return clues.height(); }

    bool hintUsed() const;
    bool inColour() const;
    // Whether rows and columns ask for the same number of black cells. Only then can the puzzle be played.
    bool sumsAgree() const;

    friend bool operator==(const PuzzleFile&, const PuzzleFile&) = default;
};

// The status word is made of a number of cells and one of these. The last two mean that the hint was used;
// they differ from the first in the top bit, which no number of cells reaches.
constexpr std::uint32_t kStatusPlain = 0x2B5D'17C4;
constexpr std::uint32_t kStatusHinted = 0x94E3'6A0F;
constexpr std::uint32_t kStatusHintedToo = 0xD138'C57A;

// The grids must have the shapes that the clues ask for.
platform::Bytes encodePuzzle(const PuzzleFile& puzzle);

// Throws InvalidSizeError for a size or a number of slots below 1, and FileError for a file of another kind
// or one that is too short. Clues come out as 0 to 255, and may still be longer than their lines.
PuzzleFile decodePuzzle(ByteView bytes);

// What the play screen alone changes: a puzzle of ten columns gets at least five row slots, losing its row
// marks if it had fewer, and the author loses leading blanks.
void prepareForPlay(PuzzleFile& puzzle);

// What the chooser lists.
struct PuzzleSummary {
    SolvedMask solvedBy = 0;
    int width = 0;
    int height = 0;
    std::u16string hint;
    int level = 0;
};

// Checks nothing and never throws: what lies beyond the damage in a file stays empty.
PuzzleSummary summarisePuzzle(ByteView bytes);

}  // namespace tessa
