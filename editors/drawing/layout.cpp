/*
 * Works out cell sizes, the editor's window size and the first places of its toolbox and palette.
 * A size counts as fitting when the window around the picture fits the work area. The functions
 * for bigger and smaller cells only propose a size; fittingCellSize then decides which one is
 * used.
 */
#include "editors/drawing/layout.h"

#include <algorithm>
#include <ranges>

#include "core/puzzle_data.h"
#include "editors/board_grid.h"
#include "kit/windows/main_window.h"
#include "play/rules/window_layout.h"

namespace tessa {

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// Between this and the smallest of the usual sizes, every size is allowed.
constexpr int kSmallestCell = 4;

constexpr int kNarrowestWindow = 235;
constexpr int kNarrowestShrunkPicture = 216;

int allowedSizeUpTo(int cellSize) {
    // Takes the largest usual size not above the wanted one, and relies on kCellSizes ascending.
    // Were the list 8, 10, 12, then 9 would give 8, while 6, being below the list, would stay 6.
    const auto bigger = std::ranges::upper_bound(kCellSizes, cellSize);
    return bigger == kCellSizes.begin() ? cellSize : *std::prev(bigger);
}

bool fits(Size picture, int cellSize) {
    return fitsWorkArea(windowAround(picture, cellSize));
}

// Without room on the right either, the window will be pushed over the editor, and so starts below its menus.
Point aboveOrRightOf(Rect editor, Size size, int leftWhenAbove, int topWhenRight) {
    ReadWorkArea();
    // With the work area starting at 0, a toolbox 80 high goes above an editor at 90, but to the
    // right of one at 70.
    if (editor.y - size.height >= gudtWorkArea.y) return {leftWhenAbove, editor.y - size.height};
    const bool pushed = editor.right() + size.width > gudtWorkArea.right();
    return {editor.right(), topWhenRight + (pushed ? kBoardOrigin.y : 0)};
}

}  // namespace

Size drawingWindowSize(Size picture, int cellSize) {
    const Size window = windowAround(picture, cellSize);
    return {std::max(window.width, kNarrowestWindow), window.height};
}

std::optional<int> fittingCellSize(Size picture, int wanted) {
    if (const int allowed = allowedSizeUpTo(wanted); fits(picture, allowed)) return allowed;
    for (const int size : kCellSizes | std::views::reverse) {
        if (fits(picture, size)) return size;
    }
    return std::nullopt;
}

int biggerDrawingCell() {
    if (glngCellSize < kCellSizes.front()) return glngCellSize + 1;
    // At the top of the list the present size comes back, which NextCellSizeFits takes as a no.
    return biggerCellSize(glngCellSize).value_or(glngCellSize);
}

int smallerDrawingCell() {
    // Does not stop at kSmallestCell itself; cellsCanShrink has to be asked first.
    return allowedSizeUpTo(glngCellSize - 1);
}

bool NextCellSizeFits() {
    const int bigger = biggerDrawingCell();
    return bigger != glngCellSize && fits({glngPuzzleWidth, glngPuzzleHeight}, bigger);
}

bool cellsCanShrink() {
    // With 20 columns, cells of 12 may shrink, as 20 * 11 = 220, but cells of 11 may not, as 20 *
    // 10 = 200.
    return glngCellSize > kSmallestCell && glngPuzzleWidth * (glngCellSize - 1) >= kNarrowestShrunkPicture;
}

Point defaultToolboxPlace(Rect editor) {
    return aboveOrRightOf(editor, kToolboxSize, editor.x, editor.y);
}

Point defaultPalettePlace(Rect editor, Size palette) {
    // Flush with the editor's right edge, but never over the toolbox. For an editor from 100 to
    // 400 and a palette 250 wide, 150 would overlap, so 214 is used.
    const int left = std::max(editor.right() - palette.width, editor.x + kToolboxSize.width);
    return aboveOrRightOf(editor, palette, left, editor.y + kToolboxSize.height);
}

}  // namespace tessa
