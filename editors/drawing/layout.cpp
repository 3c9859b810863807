#include "editors/drawing/layout.h"

#include <algorithm>
#include <array>

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "kit/main_window.h"

namespace tessa {

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// Below the last of them, every size is allowed.
constexpr std::array kUsualCellSizes{20, 16, 12, 10};

constexpr int kFrameWidth = 2 * kFrameEdge + 1;
constexpr int kNarrowestWindow = 235;
constexpr int kNarrowestShrunkPicture = 216;

int allowedSizeUpTo(int cellSize) {
    const auto usual = std::ranges::find_if(kUsualCellSizes, [&](int size) { return size <= cellSize; });
    return usual == kUsualCellSizes.end() ? cellSize : *usual;
}

bool fits(Size picture, int cellSize) {
    ReadWorkArea();
    return picture.width * cellSize + kFrameWidth <= glngWorkWidth &&
           picture.height * cellSize + glngFrameHeight <= glngWorkHeight;
}

}  // namespace

Point cellUnder(Point pixel) {
    const Point inGrid = pixel - kBoardOrigin;
    return {inGrid.x / glngCellSize, inGrid.y / glngCellSize};
}

Point cornerOfCell(Point cell) {
    return kBoardOrigin + Point{cell.x * glngCellSize, cell.y * glngCellSize};
}

Rect insideOfCells(Rect cells) {
    const Point corner = cornerOfCell(cells.topLeft());
    return {corner.x + 1, corner.y + 1, cells.width * glngCellSize - 1, cells.height * glngCellSize - 1};
}

Size drawingWindowSize(Size picture, int cellSize) {
    return {std::max(picture.width * cellSize + kFrameWidth, kNarrowestWindow),
            picture.height * cellSize + glngFrameHeight};
}

std::optional<int> fittingCellSize(Size picture, int wanted) {
    if (const int allowed = allowedSizeUpTo(wanted); fits(picture, allowed)) return allowed;
    for (const int size : kUsualCellSizes) {
        if (fits(picture, size)) return size;
    }
    return std::nullopt;
}

int biggerCellSize() {
    const auto usual = std::ranges::find(kUsualCellSizes, glngCellSize);
    if (usual == kUsualCellSizes.end()) return glngCellSize + 1;
    return usual == kUsualCellSizes.begin() ? glngCellSize : *std::prev(usual);
}

int smallerCellSize() {
    return allowedSizeUpTo(glngCellSize - 1);
}

bool NextCellSizeFits() {
    return biggerCellSize() != glngCellSize && fits({glngPuzzleWidth, glngPuzzleHeight}, biggerCellSize());
}

bool cellsCanShrink() {
    return glngCellSize > kSmallestDrawingCell &&
           glngPuzzleWidth * (glngCellSize - 1) >= kNarrowestShrunkPicture;
}

}  // namespace tessa
