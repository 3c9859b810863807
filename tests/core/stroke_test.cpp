/*
 * Checks the cells that a pen stroke enters between two pointer positions. The way leaves out the
 * cell it starts from, ends in the target cell and moves one cell at a time along the longer side.
 * Hand-drawn pictures fix the order and the rounding, a sweep over nearby targets checks the
 * general rules, and a last test compares the way with what the platform's line drawing covers.
 */
#include "core/stroke.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/device_context.h"

namespace tessa {
namespace {

using platform::Point;
using Picture = std::vector<std::string>;

// The way as a picture of the given size: 'o' where it starts, then the cells in the order they are entered.
Picture pictureOf(Point from, const std::vector<Point>& way, const Picture& size) {
    // Has 35 marks, and at() throws on a longer way as it does on a cell outside the picture.
    constexpr std::string_view kOrder = "123456789abcdefghijklmnopqrstuvwxyz";
    Picture picture(size.size(), std::string(size.front().size(), '.'));
    const auto put = [&](Point at, char mark) {
        char& shown = picture.at(at.y).at(at.x);
        // The start is put first, so a way that wrongly included it would show as '!' there.
        shown = shown == '.' ? mark : '!';  // a cell entered twice
    };
    put(from, 'o');
    for (std::size_t step = 0; step < way.size(); ++step) put(way[step], kOrder.at(step));
    return picture;
}

struct WayCase {
    Point from;
    Point to;
    Picture way;
};

// From 0, 0 to 9, 3 the row is a third of the column, rounded: columns 2 to 4 give 0.67, 1 and
// 1.33 and lie in row 1, columns 5 to 7 in row 2. In the last two cases the middle column is half
// a row away and goes to the target's row, so the way back covers another cell than the way there.
const WayCase kWays[] = {
    {{1, 1}, {1, 1}, {"...", ".o.", "..."}},
    {{1, 1}, {2, 1}, {"...", ".o1", "..."}},
    {{0, 0}, {9, 0}, {"o123456789"}},
    {{0, 4}, {0, 0}, {"4", "3", "2", "1", "o"}},
    {{3, 0}, {0, 3}, {"...o", "..1.", ".2..", "3..."}},
    {{0, 0}, {9, 3}, {"o1........", "..234.....", ".....567..", "........89"}},
    {{8, 3}, {0, 0}, {"87........", "..654.....", ".....32...", ".......1o."}},
    {{0, 0}, {2, 9}, {"o..", "1..", "2..", ".3.", ".4.", ".5.", ".6.", "..7", "..8", "..9"}},
    // A half rounds away from where the way starts.
    {{0, 0}, {2, 1}, {"o..", ".12"}},
    {{2, 1}, {0, 0}, {"21.", "..o"}},
};

TEST(CellsOnTheWay, AreEnteredOnceEachAndInOrder) {
    for (const WayCase& example : kWays) {
        const std::vector<Point> way = cellsOnTheWay(example.from, example.to);
        // The expected picture also lends its size to the drawn one.
        EXPECT_EQ(pictureOf(example.from, way, example.way), example.way)
            << "from " << example.from.x << ", " << example.from.y;
    }
}

TEST(CellsOnTheWay, StepToANeighbourEachTimeAndEndWhereThePointerIs) {
    // Negative coordinates would show up rounding done on the position itself instead of on the
    // distance from the start.
    const Point offBoard{-40, -7};
    for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
            const Point to{x, y};
            const std::vector<Point> way = cellsOnTheWay({0, 0}, to);
            // A target equal to the start gives an empty way, and last then remains the start.
            ASSERT_EQ(way.size(), static_cast<std::size_t>(std::max(std::abs(x), std::abs(y))));
            Point last{0, 0};
            for (const Point cell : way) {
                // Diagonal steps count as neighbours, hence the larger of the two distances and
                // not their sum.
                EXPECT_LE(std::max(std::abs(cell.x - last.x), std::abs(cell.y - last.y)), 1);
                EXPECT_NE(cell, last);
                last = cell;
            }
            EXPECT_EQ(last, to);

            std::vector<Point> shifted = cellsOnTheWay(offBoard, offBoard + to);
            for (Point& cell : shifted) cell = cell - offBoard;
            EXPECT_EQ(shifted, way) << "the way does not depend on where it lies";
        }
    }
}

// So that the pen and the line tool agree on what a straight stroke covers.
TEST(CellsOnTheWay, AreWhatALineFromTheFirstCellCovers) {
    // The middle of the sheet, so that the targets reach six cells in every direction.
    const Point from{6, 6};
    for (int x = 0; x <= 12; ++x) {
        for (int y = 0; y <= 12; ++y) {
            platform::DeviceContext sheet(13, 13);
            sheet.line(from, {x, y});  // which leaves out its last pixel
            // The way includes its target, so the pixel that the line leaves out is added.
            sheet.setPixel({x, y}, platform::kBlack);
            std::vector<Point> drawn;
            for (int row = 0; row < 13; ++row) {
                for (int col = 0; col < 13; ++col) {
                    // The line covers its first cell but the way does not, so that cell is
                    // skipped.
                    if (sheet.pixel({col, row}) == platform::kBlack && Point{col, row} != from) {
                        drawn.push_back({col, row});
                    }
                }
            }
            std::vector<Point> way = cellsOnTheWay(from, {x, y});
            // The scan above collects pixels row by row, so the way is brought into that order;
            // the order of entry is not compared here.
            std::ranges::sort(way, {}, [](Point cell) { return std::pair(cell.y, cell.x); });
            EXPECT_EQ(way, drawn) << "to " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace tessa
