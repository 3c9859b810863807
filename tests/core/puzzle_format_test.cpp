/*
 * Pins the byte layout of a puzzle file by comparing encoder and decoder with one sample written
 * out by hand. Most tests overwrite a field of that sample at a known offset and look at what the
 * decoder refuses, repairs or passes on. Sizes and a short file raise errors, odd values in the
 * body are brought into range, and unequal clue sums are left for the caller to judge. The
 * offsets, the sample bytes and the sample value describe the same puzzle and must change
 * together.
 */
#include "core/puzzle_format.h"

#include <gmock/gmock.h>

#include <climits>

#include "tests/core/file_bytes.h"
#include "tests/support/board_text.h"
#include "tests/support/thrown_error.h"

namespace tessa {
namespace {

using platform::ErrorNumber;
using test::errorOf;
using test::FileBytes;
using testing::Each;
using testing::ElementsAre;

// Where the fields of sampleBytes() begin.
constexpr int kShape = 6;
// Four signature bytes and two of solved marks put the shape at 6; its four sizes of four bytes
// each end at 22.
constexpr int kRowClues = 22;
constexpr int kStatus = 44;
constexpr int kPlayTime = 50;
// The play time and three ranking times end at 66. Ten texts follow, each a two-byte count and
// three letters, so 66 + 10 * 5 = 116.
constexpr int kBoard = 116;
constexpr int kRowMarks = 128;
constexpr int kPicture = 150;
constexpr int kLevel = 162;
constexpr int kDate = 166;

// A game in progress. No two of its grids' sides agree, so none can be taken for another.
FileBytes sampleBytes() {
    // The numbers are spelt out instead of taken from the program's constants, so that a changed
    // constant shows as a difference. Grids go row by row, but clues go slot by slot: the first
    // clue of both rows, then the second. On the board -1 is black and 1 crossed out, whereas
    // among the marks -1 is crossed out and 1 matched.
    return FileBytes()
        .numbers(1, {0x89, 0x42, 0x72, 0x51})
        .numbers(2, {0b0101})
        .numbers(4, {3, 2, 4, 1})
        .numbers(2, {1, 2, 1, 0, 0, 0, 0, 0})
        .numbers(2, {2, 1, 1})
        .numbers(4, {3 ^ 0x2B5D17C4})
        .numbers(2, {-1})
        .numbers(4, {65'000, 1000, 2000, 3000})
        .countedTexts({"eTM", "sTM", "aTM", "rTM", "nTM", "dTM", "iTM", "QTM", "WTM", "ZTM"})
        .numbers(2, {-1, 1, 0, 0, -1, 0})
        .numbers(2, {0, 0, -1, 0, 0, 0, 0, 1})
        .numbers(2, {0, 1, -1})
        .numbers(2, {1, 0, 15, 2, 1, 0})
        .numbers(4, {4})
        .numbers(8, {test::kBitsOfOneAndAHalf});
}

PuzzleFile sampleValue() {
    PuzzleFile puzzle =
        PuzzleFile::unplayed({ClueTable::fromLines({{1, 1}, {2}}, 4), ClueTable::fromLines({{2}, {1}, {1}})});
    puzzle.solvedBy = solvedBit(1) | solvedBit(3);
    puzzle.statusWord = 3 ^ kStatusPlain;
    puzzle.playTime = 65'000;
    puzzle.ranking = {{{u"A", 1000, u"D"}, {u"B", 2000, u"E"}, {u"C", 3000, u"F"}}};
    puzzle.info = {u"G", u"H", u"I", u"J", 4, 1.5};
    puzzle.board = test::boardFrom({"#x.", ".#."});
    puzzle.rowMarks.at(2, 0) = puzzle.colMarks.at(2, 0) = Mark::CrossedOut;
    puzzle.rowMarks.at(3, 1) = puzzle.colMarks.at(1, 0) = Mark::Matched;
    puzzle.picture.at(0, 0) = puzzle.picture.at(1, 1) = 1;
    puzzle.picture.at(2, 0) = 15;
    puzzle.picture.at(0, 1) = 2;
    return puzzle;
}

TEST(PuzzleFormat, MatchesAFileLaidOutByHand) {
    EXPECT_EQ(encodePuzzle(sampleValue()), sampleBytes());
    EXPECT_EQ(decodePuzzle(sampleBytes()), sampleValue());
    // Bytes after the last field are ignored.
    EXPECT_EQ(decodePuzzle(sampleBytes().text("left over from a longer file")), sampleValue());
}

TEST(PuzzleFormat, AFileThatIsCutAnywhereIsTooShort) {
    const FileBytes whole = sampleBytes();
    // Includes length 0. A cut file must raise the error and not yield a half-filled puzzle.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(errorOf([&] {
                      decodePuzzle({whole.data(), length});
                  }),
                  ErrorNumber::PastEndOfFile)
            << length;
    }
}

TEST(PuzzleFormat, TellsAForeignFileFromABadSize) {
    EXPECT_EQ(errorOf([] { decodePuzzle(sampleBytes().overwrite(3, 1, {0x50})); }), ErrorNumber::InvalidFile);

    for (int field = 0; field < 4; ++field) {
        // Replaces one of width, height, row clue slots and column clue slots, leaving the others
        // whole.
        const auto with = [&](int size) { return sampleBytes().overwrite(kShape + 4 * field, 4, {size}); };
        EXPECT_THROW(decodePuzzle(with(0)), InvalidSizeError) << field;
        EXPECT_THROW(decodePuzzle(with(INT_MIN)), InvalidSizeError) << field;
        // A huge size is positive and so passes as a size, but the file cannot hold that many
        // cells. The error has to come before memory is asked for.
        EXPECT_EQ(errorOf([&] { decodePuzzle(with(INT_MAX)); }), ErrorNumber::PastEndOfFile) << field;
    }
    // In 32 bits, the products of these sizes wrap round to 0 and to 1.
    for (const int size : {65'536, INT_MAX}) {
        // A wrapped product would claim that the grids need no cells or one, and the length check
        // would let them through.
        const FileBytes huge = sampleBytes().overwrite(kShape, 4, {size, size, size, size});
        EXPECT_EQ(errorOf([&] { decodePuzzle(huge); }), ErrorNumber::PastEndOfFile);
    }
}

TEST(PuzzleFormat, CluesAreNormalised) {
    // In these cases a value above 1024 is dropped and the row closed up, zeros included: 256, 1,
    // 1025, 2 leaves 1, 2. Without such a value each clue stays in its slot and keeps its low
    // byte, so 258 becomes 2, 1024 becomes 0 and -1 becomes 255.
    const struct {
        std::vector<Clue> stored;
        std::vector<Clue> read;
    } cases[] = {
        {{3, 1030, 2, 0}, {3, 2, 0, 0}},
        {{258, 1, 0, 0}, {2, 1, 0, 0}},
        {{1024, 1, -1, 0}, {0, 1, 255, 0}},
        {{256, 1, 1025, 2}, {1, 2, 0, 0}},
    };
    for (const auto& [stored, read] : cases) {
        FileBytes bytes = sampleBytes();
        // The step is four bytes because each slot holds a two-byte clue for both rows; the offset
        // without a remainder belongs to row 0.
        for (int slot = 0; slot < 4; ++slot) bytes.overwrite(kRowClues + 4 * slot, 2, {stored[slot]});
        const ClueTable rows = decodePuzzle(bytes).clues.rows;
        EXPECT_EQ((std::vector{rows.at(0, 0), rows.at(0, 1), rows.at(0, 2), rows.at(0, 3)}), read);
        // The other row shares the slots and must come through unchanged.
        EXPECT_THAT(rows.cluesOf(1), ElementsAre(2));
    }
}

TEST(PuzzleFormat, OnlyTheHintMarksMeanAHint) {
    constexpr int kClueTotal = 4;
    const auto hintUsed = [](std::uint32_t status) {
        return decodePuzzle(sampleBytes().overwrite(kStatus, 4, {status})).hintUsed();
    };
    EXPECT_TRUE(hintUsed(kClueTotal ^ kStatusHinted));
    EXPECT_TRUE(hintUsed(kClueTotal ^ kStatusHintedToo));
    EXPECT_FALSE(hintUsed(kClueTotal ^ kStatusPlain));
    // A hint mark combined with a wrong clue total is no hint, so the status has to be undone with
    // the puzzle's own total.
    EXPECT_FALSE(hintUsed((kClueTotal + 1) ^ kStatusHinted));

    // The count of cells that would look like a hint.
    EXPECT_GT(kClueTotal ^ kStatusPlain ^ kStatusHinted, unsigned{INT_MAX});
    EXPECT_GT(kClueTotal ^ kStatusPlain ^ kStatusHintedToo, unsigned{INT_MAX});
}

TEST(PuzzleFormat, ValuesThatNoWriterProducesComeOutHarmless) {
    // Each field falls back in its own way: a negative play time to 0, a negative ranking time to
    // the empty one, unknown cells and marks to blank, colours outside 0 to 15 to index 1, level 6
    // to 5, and a date that is not a number to 0.
    const PuzzleFile puzzle = decodePuzzle(sampleBytes()
                                               .overwrite(kPlayTime, 4, {-5, 1000, 2000, -1})
                                               .overwrite(kBoard, 2, {2, -2, 1})
                                               .overwrite(kRowMarks, 2, {300})
                                               .overwrite(kPicture, 2, {16, -7})
                                               .overwrite(kLevel, 4, {6})
                                               .overwrite(kDate, 8, {test::kBitsOfNoNumber}));
    EXPECT_EQ(puzzle.playTime, 0);
    EXPECT_EQ(puzzle.ranking[2].time, kEmptyRankTime);
    // The stored 2 and -2 turn blank while the 1 after them still counts, so a bad cell does not
    // shift its neighbours.
    EXPECT_THAT(test::textOf(puzzle.board), ElementsAre("..x", ".#."));
    EXPECT_EQ(puzzle.rowMarks.at(0, 0), Mark::None);
    EXPECT_THAT(std::vector(puzzle.picture.begin(), puzzle.picture.end()), ElementsAre(1, 1, 15, 2, 1, 0));
    EXPECT_EQ(puzzle.info.level, 5);
    EXPECT_EQ(puzzle.info.prizeDate, 0);
}

TEST(PuzzleFormat, UnequalSumsAreLeftToTheCaller) {
    EXPECT_TRUE(decodePuzzle(sampleBytes()).sumsAgree());
    // Row 0 now asks for 2 + 1 cells, so the rows add up to 5 against 4 for the columns; decoding
    // still succeeds.
    EXPECT_FALSE(decodePuzzle(sampleBytes().overwrite(kRowClues, 2, {2})).sumsAgree());
}

TEST(PuzzleFormat, AnOverlongTextIsCutAndHarmsNothingElse) {
    PuzzleFile puzzle = sampleValue();
    // One unit short of the limit. Every three bytes pack into four letters, so 24,575 units take
    // 65,534 letters, which a two-byte count can hold, while 24,576 would take 65,536.
    const std::u16string almostFull(24'574, u'あ');
    puzzle.info.hint = almostFull + u"いうえお";
    puzzle.ranking[0].comment = almostFull + u"🐈";
    const platform::Bytes bytes = encodePuzzle(puzzle);

    puzzle.info.hint = almostFull + u"い";
    // The cat is a surrogate pair with room for just its first half, so it is left out whole.
    puzzle.ranking[0].comment = almostFull;
    EXPECT_EQ(decodePuzzle(bytes), puzzle);
}

TEST(PuzzleFormat, OnlyTenColumnsAreWidenedForPlay) {
    const struct {
        int width;
        int stored;
        int played;
    } cases[] = {{10, 3, 5}, {10, 5, 5}, {10, 6, 6}, {9, 3, 3}, {11, 3, 3}};
    for (const auto& [width, stored, played] : cases) {
        PuzzleFile puzzle = PuzzleFile::unplayed({ClueTable::fromLines({{1}, {2, 3}}, stored), {width, 1}});
        puzzle.rowMarks.fill(Mark::CrossedOut);
        puzzle.info.author = u"  Ms X ";
        prepareForPlay(puzzle);

        EXPECT_EQ(puzzle.clues.rows, ClueTable::fromLines({{1}, {2, 3}}, played));
        EXPECT_EQ(puzzle.rowMarks.width(), played);
        // Widening replaces the mark grid by a blank one; if the width stays, the marks must
        // survive.
        EXPECT_THAT(std::vector(puzzle.rowMarks.begin(), puzzle.rowMarks.end()),
                    Each(played == stored ? Mark::CrossedOut : Mark::None));
        // Blanks are taken from the front of the author's name but not from its end.
        EXPECT_EQ(puzzle.info.author, u"Ms X ");
    }
}

TEST(PuzzleFormat, TheSummaryShowsWhatThereIsOfADamagedFile) {
    using testing::FieldsAre;
    const FileBytes foreign = sampleBytes().overwrite(0, 4, {0});
    // The signature is not checked here. The fields are the solved marks 0b0101, width, height,
    // hint and level.
    EXPECT_THAT(summarisePuzzle(foreign), FieldsAre(5, 3, 2, u"G", 4));
    // Each shorter cut loses what lies behind it: without the tail the level is 0, without the
    // texts the hint is empty too.
    EXPECT_THAT(summarisePuzzle({foreign.data(), kPicture}), FieldsAre(5, 3, 2, u"G", 0));
    EXPECT_THAT(summarisePuzzle({foreign.data(), kStatus}), FieldsAre(5, 3, 2, u"", 0));
    EXPECT_THAT(summarisePuzzle({}), FieldsAre(0, 0, 0, u"", 0));
}

}  // namespace
}  // namespace tessa
