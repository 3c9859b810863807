// A board that is lent to the engine with sheets whose every pixel tells where it was copied from.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tessa32.h"
#include "platform/steering.h"

namespace tessa::test {

using Rows = std::vector<std::string>;

class PaintedBoard : public testing::Test {
protected:
    enum Sheet { CellTiles = 1, Numbers, ClueDigits, Colours };

    static constexpr int kCell = 16;
    static constexpr int kRowSlots = 3;
    static constexpr int kColumnSlots = 2;
    static constexpr int kStyle = 2;
    static constexpr platform::Point kOrigin = {7, 4};
    static constexpr platform::Colour kUntouched = platform::rgb(250, 240, 230);
    static constexpr platform::Colour kDots = platform::rgb(192, 192, 192);

    PaintedBoard();
    ~PaintedBoard() override;

    static platform::Colour from(Sheet sheet, int x, int y) { return sheet << 20 | y << 10 | x; }
    static platform::DeviceContext makeSheet(Sheet sheet, int width, int height);

    // Lends a board without clues, and a fresh picture for it.
    void lend(const Rows& rows);
    Rows boardText() const;

    static platform::Rect square(int x, int y);
    // What a display cell's first pixel shows.
    platform::Colour shownAt(int x, int y) const { return picture.pixel(square(x, y).topLeft()); }
    // '#', 'x' and '.' for the plain tiles, '@', 'X' and '+' for the highlighted ones, ' ' for none.
    char tileAt(int x, int y) const;
    Rows shown(int left = kRowSlots, int top = kColumnSlots) const;

    int width = 0;
    int height = 0;
    std::vector<Cell> board, snapshot;
    std::vector<Clue> rowClues, columnClues;
    std::vector<Mark> rowMarks, columnMarks;
    Flag silent = 0;

    platform::DeviceContext picture;
    platform::DeviceContext cellTiles = makeSheet(CellTiles, 235, 294);
    platform::DeviceContext numbers = makeSheet(Numbers, 380, 380);
};

}  // namespace tessa::test
