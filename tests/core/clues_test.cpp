#include "core/clues.h"

#include <gmock/gmock.h>

namespace tessa {
namespace {

using testing::ElementsAre;

TEST(ClueTable, IsStoredSlotBySlotWithZerosAfterTheLastClue) {
    const ClueTable table = ClueTable::fromLines({{3, 1}, {}, {2}});

    EXPECT_THAT(std::vector(table.begin(), table.end()), ElementsAre(3, 0, 2, 1, 0, 0));
    EXPECT_THAT(table.cluesOf(0), ElementsAre(3, 1));
    EXPECT_THAT(table.reshaped(2, 1).cluesOf(0), ElementsAre(3));
    EXPECT_EQ(table.total(), 6);
}

}  // namespace
}  // namespace tessa
