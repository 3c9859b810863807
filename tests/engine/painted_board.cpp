/*
 * Connects the engine to buffers owned by the fixture and reads the resulting picture back as
 * text. The constructor sets up what does not depend on a board, lend() adds a board with its
 * clues and marks, and the destructor takes all of it back. Sheets carry their own coordinates in
 * their pixels, which lets tileAt() and shown() name a tile by where it was copied from.
 */
#include "tests/engine/painted_board.h"

#include <algorithm>

#include "tests/support/board_text.h"

namespace tessa::test {

using platform::DeviceContext;
using platform::Rect;

PaintedBoard::PaintedBoard() {
    platform::steering::useTestClock();
    DllInit();
    SetDotPen(kDots);
    Set_gMove(0);
    SetOffset(kOrigin.x, kOrigin.y);
    Set_hDC(&picture);
    Set_hDC_Masu(&cellTiles, kStyle);
    Set_hDCVB(&numbers);
    SetBitmap(kCell);
    SetPointer(&silent, nullptr, nullptr);
}

// The members are destroyed after this body, so the engine must let go of them here. The clue
// windows and their digits are cleared too, because tests lend local objects for those.
PaintedBoard::~PaintedBoard() {
    InitTable(0, 0, 0, 0, 0, nullptr, 0, nullptr);
    Set_YT_Pointer(nullptr, nullptr, nullptr, nullptr);
    SetCHECHE(nullptr, nullptr);
    SetPointer(nullptr, nullptr, nullptr);
    Set_hDC(nullptr);
    Set_hDC_Masu(nullptr, 0);
    Set_hDCVB(nullptr);
    Set_hDC190(nullptr);
    SetYousoPutValue(nullptr, nullptr, 0);
    DllRelease();
    platform::steering::reset();
}

DeviceContext PaintedBoard::makeSheet(Sheet sheet, int width, int height) {
    DeviceContext result(width, height);
    for (int y = 0; y < height; ++y) {
        // Ten bits each hold x and y, so a sheet must stay within 1024 pixels a side or two places
        // would share a colour.
        for (int x = 0; x < width; ++x) result.setPixel({x, y}, from(sheet, x, y));
    }
    return result;
}

// Rows must not be empty and should all be as long as the first, which sets the width.
void PaintedBoard::lend(const Rows& rows) {
    width = static_cast<int>(rows.front().size());
    height = static_cast<int>(rows.size());
    board.clear();
    for (const std::string& row : rows) {
        for (const char c : row) board.push_back(cellFrom(c));
    }
    snapshot = board;
    rowClues.assign(kRowSlots * height, 0);
    columnClues.assign(kColumnSlots * width, 0);
    rowMarks.assign(rowClues.size(), Mark::None);
    columnMarks.assign(columnClues.size(), Mark::None);
    // Assigning keeps the address of the picture, so the pointer lent in the constructor still
    // holds. The two spare cells leave room for the origin and the closing lines.
    picture = DeviceContext((kRowSlots + width + 2) * kCell, (kColumnSlots + height + 2) * kCell, kUntouched);

    // Refilling the vectors may move their storage, so their pointers are lent again after the
    // last change of size.
    InitTable(width, height, kRowSlots, kColumnSlots, kCell, board.data(), kSet, snapshot.data());
    Set_YT_Pointer(rowClues.data(), columnClues.data(), nullptr, nullptr);
    SetCHECHE(rowMarks.data(), columnMarks.data());
    HandInit();
}

Rows PaintedBoard::boardText() const {
    Rows rows(height);
    for (int at = 0; at < width * height; ++at) rows[at / width] += letterOf(board[at]);
    return rows;
}

// The first pixel column and row of a cell belong to its grid lines. Display cell (3, 2) therefore
// gives 15 by 15 pixels starting at (56, 37).
Rect PaintedBoard::square(int x, int y) {
    return {kOrigin.x + x * kCell + 1, kOrigin.y + y * kCell + 1, kCell - 1, kCell - 1};
}

// Both opposite corners must come from the same tile, so a shifted or partly covered tile gives
// '?'. This expects tiles of 15 pixels, the size used for kCell.
char PaintedBoard::tileAt(int x, int y) const {
    const Rect area = square(x, y);
    const platform::Colour first = picture.pixel(area.topLeft());
    const platform::Colour last = picture.pixel({area.right() - 1, area.bottom() - 1});
    if (first == last && first == platform::kWhite) return '.';
    if (first == last && first == kUntouched) return ' ';

    const std::pair<int, char> tiles[] = {{19, '#'}, {73, '@'}, {127, 'x'}, {181, 'X'}, {216, '+'}};
    for (const auto& [left, name] : tiles) {
        const int top = kStyle * 19;
        if (first == from(CellTiles, left, top) && last == from(CellTiles, left + 14, top + 14)) return name;
    }
    return '?';
}

// The area read is always as large as the board. Passing (0, 0) reads a grid drawn without clue
// areas.
Rows PaintedBoard::shown(int left, int top) const {
    Rows rows(height);
    for (int at = 0; at < width * height; ++at)
        rows[at / width] += tileAt(left + at % width, top + at / width);
    return rows;
}

}  // namespace tessa::test
