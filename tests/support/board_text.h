// Boards and lines as text: '#' black, 'x' white, '.' blank.
#pragma once

#include <string>
#include <vector>

#include "core/grid.h"
#include "engine/codes.h"

namespace tessa::test {

using BoardText = std::vector<std::string>;  // one string for each row

inline Cell cellFrom(char letter) {
    if (letter == '#') return Cell::Black;
    return letter == 'x' ? Cell::White : Cell::Blank;
}

// A value that is none of the three shows as '?'.
inline char letterOf(Cell cell) {
    switch (cell) {
        case Cell::Black: return '#';
        case Cell::White: return 'x';
        case Cell::Blank: return '.';
    }
    return '?';
}

inline Grid<Cell> boardFrom(const BoardText& rows) {
    Grid<Cell> board(rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int row = 0; row < board.height(); ++row) {
        for (int col = 0; col < board.width(); ++col) board.at(col, row) = cellFrom(rows[row].at(col));
    }
    return board;
}

inline BoardText textOf(const Grid<Cell>& board) {
    BoardText rows(board.height());
    for (int row = 0; row < board.height(); ++row) {
        for (int col = 0; col < board.width(); ++col) rows[row] += letterOf(board.at(col, row));
    }
    return rows;
}

}  // namespace tessa::test
