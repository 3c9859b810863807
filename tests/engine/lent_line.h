// A board of one row or one column, lent to the engine with nothing to draw on.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/tessa32.h"
#include "tests/support/board_text.h"

namespace tessa::test {

using LineClues = std::vector<Clue>;
using Routine = void (*)();

inline constexpr std::array kTechniques{MoreHalf,    cYousoSu,    cHashiKara, cTwoYou,
                                        cMaxElement, cMinElement, cNoMid,     cMoreMoreHalf};

enum class As { Row, Column };

inline constexpr const char* kContradiction = "contradiction";

// The arrays are no larger than they must be, so the address sanitizer sees any step outside the line.
class LentLine {
public:
    LentLine(As kind, const std::string& text, const LineClues& lineClues)
        : cells(text.size()),
          clues(lineClues),
          crossingClues_(text.size()),
          crossingDone_(text.size(), kSet) {
        write(text);
        const int length = static_cast<int>(cells.size());
        const int slotCount = static_cast<int>(clues.size());
        if (kind == As::Row) {
            InitTable(length, 1, slotCount, 1, 0, cells.data(), 0, cells.data());
            Set_YT_Pointer(clues.data(), crossingClues_.data(), &done, crossingDone_.data());
        } else {
            InitTable(1, length, 1, slotCount, 0, cells.data(), 0, cells.data());
            Set_YT_Pointer(crossingClues_.data(), clues.data(), crossingDone_.data(), &done);
        }
        SetPointer(&silent, &changed, &contradiction);
    }
    ~LentLine() {
        InitTable(0, 0, 0, 0, 0, nullptr, 0, nullptr);
        Set_YT_Pointer(nullptr, nullptr, nullptr, nullptr);
        SetPointer(nullptr, nullptr, nullptr);
    }
    LentLine(const LentLine&) = delete;
    LentLine& operator=(const LentLine&) = delete;

    void write(const std::string& text) { std::ranges::transform(text, cells.begin(), cellFrom); }

    std::string text() const {
        std::string letters;
        for (const Cell cell : cells) letters += letterOf(cell);
        return letters;
    }

    // The line after one call, or kContradiction.
    std::string after(Routine routine) {
        routine();
        return contradiction != 0 ? kContradiction : text();
    }

    std::vector<Cell> cells;
    LineClues clues;
    DoneFlag done = 0;
    Flag silent = kSet;
    Flag changed = 0;
    Flag contradiction = 0;

private:
    LineClues crossingClues_;
    std::vector<DoneFlag> crossingDone_;
};

}  // namespace tessa::test
