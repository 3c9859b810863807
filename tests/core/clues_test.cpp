/*
 * Pins down how a ClueTable lays out its clues in memory and which board sizes isPlayableSize
 * accepts.
 */
#include "core/clues.h"

#include <gmock/gmock.h>

namespace tessa {
namespace {

using testing::ElementsAre;

TEST(ClueTable, IsStoredSlotBySlotWithZerosAfterTheLastClue) {
    const ClueTable table = ClueTable::fromLines({{3, 1}, {}, {2}});

    // All first slots come before all second ones: 3, 0, 2 and then 1, 0, 0. The empty line takes
    // up slots like the others.
    EXPECT_THAT(std::vector(table.begin(), table.end()), ElementsAre(3, 0, 2, 1, 0, 0));
    EXPECT_THAT(table.cluesOf(0), ElementsAre(3, 1));
    // Two lines of one slot remain, so the second clue of the first line is cut off.
    EXPECT_THAT(table.reshaped(2, 1).cluesOf(0), ElementsAre(3));
    EXPECT_EQ(table.total(), 6);
}

TEST(Clues, ThePlayedSizeEndsWhereALineCanNoLongerBeGivenByItsClues) {
    struct Case {
        int width, height, rowSlots, colSlots;
        bool playable;
    };
    // A line of 255 cells holds at most 128 clues, as 128 black cells and 127 gaps fill it. Most
    // refused cases break one limit alone.
    const Case cases[] = {
        {1, 1, 1, 1, true},           {255, 255, 128, 128, true}, {256, 10, 1, 1, false},
        {10, 256, 1, 1, false},       {10, 10, 129, 1, false},    {10, 10, 1, 129, false},
        {2000, 2000, 92, 119, false},
    };
    for (const Case& c : cases) {
        // There is one row clue line for each unit of height, so the dimensions cross over here.
        const Clues clues{ClueTable(c.height, c.rowSlots), ClueTable(c.width, c.colSlots)};
        EXPECT_EQ(isPlayableSize(clues), c.playable) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace tessa
