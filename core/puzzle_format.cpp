/*
 * Turns a puzzle into bytes and back. encodePuzzle and the readers must go through the fields in
 * the same order: the magic number, solved marks and shape first, then what readBody reads.
 * Decoding repairs odd clues and times but throws on an impossible shape, while summarisePuzzle
 * runs the same readers and keeps whatever they filled in before a failure.
 */
#include "core/puzzle_format.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/palette.h"
#include "core/text.h"
#include "core/text_record.h"

namespace tessa {
namespace {

constexpr std::uint32_t kMagic = 0x5172'4289;

// Both the mask for a stored clue and the largest value that it can leave.
constexpr int kLongestClue = 255;
// Smaller values are masked instead: 300 becomes 44, and 1024 becomes 0.
constexpr Clue kFirstDroppedClue = 1025;

// With more slots than this, the total of the clues could overflow.
constexpr std::int64_t kMostClueSlots = std::numeric_limits<int>::max() / kLongestClue;

struct Shape {
    int width;
    int height;
    int rowSlots;
    int colSlots;

    bool possible() const { return std::min({width, height, rowSlots, colSlots}) >= 1; }
};

Shape readShape(ByteReader& in) {
    // Braces evaluate their items from left to right, so the four reads follow the order in the
    // file. Arguments in ordinary parentheses would have no such guarantee.
    return {in.read<std::int32_t>(), in.read<std::int32_t>(), in.read<std::int32_t>(),
            in.read<std::int32_t>()};
}

// A clue is the low byte of its slot. A very large value is no clue at all, and the line closes up over it.
void normaliseLine(ClueTable& table, int line) {
    std::vector<Clue> clues;
    bool closeUp = false;
    for (int slot = 0; slot < table.slotCount(); ++slot) {
        const Clue stored = table.at(line, slot);
        if (stored >= kFirstDroppedClue) {
            closeUp = true;
        } else {
            clues.push_back(static_cast<Clue>(stored & kLongestClue));
        }
    }
    // Zeros go only when a value was dropped: 3, 0, 2000, 5 becomes 3, 5, while 3, 0, 5 keeps its
    // zero.
    if (closeUp) std::erase(clues, 0);
    table.setClues(line, clues);
}

ClueTable readClues(ByteReader& in, int lines, int slotsPerLine) {
    auto table = in.readGrid<ClueTable>(lines, slotsPerLine);
    // The product is taken in 64 bits so that it cannot overflow itself. The limit is 8421504
    // slots, which at 255 each total 2147483520 and still fit an int.
    if (std::int64_t{lines} * slotsPerLine > kMostClueSlots) throw InvalidSizeError();
    for (int line = 0; line < lines; ++line) normaliseLine(table, line);
    return table;
}

// A negative time would be a record that nobody can beat.
int readRankTime(ByteReader& in) {
    const auto time = in.read<std::int32_t>();
    return time < 0 ? kEmptyRankTime : time;
}

// Everything behind the shape. What was read before a failure stays in `puzzle`.
void readBody(ByteReader& in, Shape shape, PuzzleFile& puzzle) {
    // This must come before the shape is used to size a grid.
    if (!shape.possible()) throw InvalidSizeError();
    puzzle.clues.rows = readClues(in, shape.height, shape.rowSlots);
    puzzle.clues.columns = readClues(in, shape.width, shape.colSlots);
    puzzle.statusWord = in.read<std::uint32_t>();
    puzzle.authorKind = in.read<AuthorKind>();
    puzzle.playTime = std::max(in.read<std::int32_t>(), 0);
    // The times stand apart from the names and comments, which come with the text record below.
    for (RankEntry& entry : puzzle.ranking) entry.time = readRankTime(in);

    const PuzzleText texts = readTextRecord(in);
    // The texts are unpacked before the grids are read, so a summary still has its hint when the
    // file breaks off in the board.
    unpackTexts(texts, puzzle.ranking);
    unpackTexts(texts, puzzle.info);

    puzzle.board = readCells(in, shape.width, shape.height);
    puzzle.rowMarks = readMarks(in, shape.rowSlots, shape.height);
    puzzle.colMarks = readMarks(in, shape.width, shape.colSlots);
    puzzle.picture = readColours(in, shape.width, shape.height);
    puzzle.info.level = readLevel(in);
    puzzle.info.prizeDate = readDate(in);
}

}  // namespace

PuzzleFile PuzzleFile::unplayed(Clues clues) {
    PuzzleFile puzzle;
    // The total and the shapes are taken while `clues` is still whole; it is moved into the puzzle
    // last. A total of 50 gives 0x2B5D17F6.
    puzzle.statusWord = clues.rows.total() ^ kStatusPlain;
    puzzle.board = {clues.width(), clues.height()};
    puzzle.rowMarks = {clues.rows.slotCount(), clues.height()};
    puzzle.colMarks = {clues.width(), clues.columns.slotCount()};
    puzzle.picture = {clues.width(), clues.height()};
    puzzle.clues = std::move(clues);
    return puzzle;
}

bool PuzzleFile::hintUsed() const {
    // XOR with the same total cancels it and leaves the bare constant: 0x2B5D17F6 with 50 gives
    // kStatusPlain again, so no hint.
    const std::uint32_t status = statusWord ^ clues.rows.total();
    return status == kStatusHinted || status == kStatusHintedToo;
}

bool PuzzleFile::inColour() const {
    // A picture that uses only indexes 0 and 1 counts as black and white, even if it was drawn in
    // colour mode.
    return std::any_of(picture.begin(), picture.end(),
                       [](ColourIndex colour) { return colour > kBlackIndex; });
}

bool PuzzleFile::sumsAgree() const {
    return clues.rows.total() == clues.columns.total();
}

platform::Bytes encodePuzzle(const PuzzleFile& puzzle) {
    ByteWriter out;
    // The explicit types fix the width of each field in the file, and must match those that the
    // readers ask for.
    out.write<std::uint32_t>(kMagic);
    out.write<SolvedMask>(puzzle.solvedBy);
    out.write<std::int32_t>(puzzle.width());
    out.write<std::int32_t>(puzzle.height());
    out.write<std::int32_t>(puzzle.clues.rows.slotCount());
    out.write<std::int32_t>(puzzle.clues.columns.slotCount());
    out.writeGrid(puzzle.clues.rows);
    out.writeGrid(puzzle.clues.columns);
    out.write<std::uint32_t>(puzzle.statusWord);
    out.write<AuthorKind>(puzzle.authorKind);
    out.write<std::int32_t>(puzzle.playTime);
    for (const RankEntry& entry : puzzle.ranking) out.write<std::int32_t>(entry.time);
    writeTextRecord(out, packTexts(puzzle.info, puzzle.ranking));
    out.writeGrid(puzzle.board);
    out.writeGrid(puzzle.rowMarks);
    out.writeGrid(puzzle.colMarks);
    out.writeGrid(puzzle.picture);
    out.write<std::int32_t>(puzzle.info.level);
    out.write<double>(puzzle.info.prizeDate);
    return out.finish();
}

PuzzleFile decodePuzzle(ByteView bytes) {
    ByteReader in(bytes);
    if (in.read<std::uint32_t>() != kMagic) throw platform::FileError{platform::ErrorNumber::InvalidFile};
    PuzzleFile puzzle;
    puzzle.solvedBy = in.read<SolvedMask>();
    // The shape is read in full before readBody starts, as an argument is evaluated before the
    // call.
    readBody(in, readShape(in), puzzle);
    return puzzle;
}

void prepareForPlay(PuzzleFile& puzzle) {
    puzzle.info.author = trimmedLeft(puzzle.info.author);
    const int slotsWanted = leastRowSlots(puzzle.width());
    if (puzzle.clues.rows.slotCount() >= slotsWanted) return;
    puzzle.clues.rows = puzzle.clues.rows.reshaped(puzzle.height(), slotsWanted);
    // A fresh grid keeps the marks in the shape that the widened clues ask for, which encodePuzzle
    // requires. The board and the column marks stay.
    puzzle.rowMarks = {slotsWanted, puzzle.height()};
}

PuzzleSummary summarisePuzzle(ByteView bytes) {
    // Both values live outside the try block, so they outlast a failure.
    PuzzleFile puzzle;
    Shape shape{};
    try {
        ByteReader in(bytes);
        // The magic number is skipped without being compared.
        in.take(sizeof kMagic);
        puzzle.solvedBy = in.read<SolvedMask>();
        // If the file ends within the shape, nothing is assigned and the size stays 0 by 0. If it
        // ends in the board, the size and hint are there, but the level, stored after the grids,
        // is 0.
        shape = readShape(in);
        readBody(in, shape, puzzle);
    } catch (const platform::FileError&) {
        // The list shows as much as there is; opening the puzzle will report the damage.
    }
    return {puzzle.solvedBy, shape.width, shape.height, puzzle.info.hint, puzzle.info.level};
}

}  // namespace tessa
