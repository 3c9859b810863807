/*
 * Turns a board's size in cells into window pixels and fits the result to the desktop's work area.
 * layoutFor() and drawingFits() both start from windowAround(), so they agree on what the frame
 * takes. The two functions that step through the cell sizes search kCellSizes by halves, which
 * needs that table to stay in ascending order.
 */
#include "play/rules/window_layout.h"

#include <algorithm>
#include <iterator>

namespace tessa {

using platform::Size;

namespace {

constexpr int kFrameWidth = 15;  // both edges and the board's closing line
constexpr int kNarrowestWindow = 310;

}  // namespace

Size windowAround(Size cells, int cellSize) {
    return {cells.width * cellSize + kFrameWidth, cells.height * cellSize + glngFrameHeight};
}

std::optional<int> biggerCellSize(int cellSize) {
    const auto bigger = std::ranges::upper_bound(kCellSizes, cellSize);
    if (bigger == kCellSizes.end()) return std::nullopt;
    return *bigger;
}

std::optional<int> smallerCellSize(int cellSize, int displayColumns) {
    // A size that is not in the table still steps down properly: 14 finds 16 here, and the entry
    // before it is 12.
    const auto present = std::ranges::lower_bound(kCellSizes, cellSize);
    if (present == kCellSizes.begin()) return std::nullopt;

    const int smaller = *std::prev(present);
    // With 10-pixel cells, 29 columns make 305 and are refused, while 30 make 315 and pass.
    if (smaller * displayColumns + kFrameWidth < kNarrowestWindow) return std::nullopt;
    return smaller;
}

WindowLayout layoutFor(Size displayCells, int cellSize, Trim trim, Size workArea) {
    Size wanted = windowAround(displayCells, cellSize);
    wanted.height += trim.statusBarHeight;

    // The room that one scroll bar takes can make the other necessary.
    const bool tooWide = wanted.width > workArea.width;
    if (tooWide) wanted.height += trim.scrollBarThickness;
    if (wanted.height > workArea.height) {
        wanted.width += trim.scrollBarThickness;
        // Only for a board that became too wide through the vertical bar, as tooWide has already
        // paid for this height. With a 16-pixel bar and a work area of 800 by 600, a wanted 790 by
        // 610 grows to 806 by 626, so the overflow is 6 and 26.
        if (!tooWide && wanted.width > workArea.width) wanted.height += trim.scrollBarThickness;
    }

    const Size shown{std::min(wanted.width, workArea.width), std::min(wanted.height, workArea.height)};
    return {.window = {std::max(shown.width, kNarrowestWindow), shown.height},
            .overflow = {wanted.width - shown.width, wanted.height - shown.height}};
}

bool drawingFits(Size cells, Size workArea) {
    const Size wanted = windowAround(cells, kCellSizes.front());
    return wanted.width <= workArea.width && wanted.height <= workArea.height;
}

}  // namespace tessa
