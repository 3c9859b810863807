// Remembers in which contents of a line a technique has found nothing. A probe of the search changes a few
// lines and is then undone, so nearly every line that a technique meets is one it has met before.
#pragma once

#include <bitset>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/analysis/technique.h"

namespace engine {

using TechniqueSet = std::bitset<static_cast<std::size_t>(Technique::ClosedBlocks) + 1>;

class LineMemory {
public:
    // The program writes the board and the clues unannounced, so both are compared with copies.
    void catchUp();
    // The same for one line. Returns whether it has changed.
    bool catchUp(Axis axis, int index);

    // The techniques known to find nothing in the line as it was when last caught up with.
    TechniqueSet& fruitless(Axis axis, int index) {
        Record& line = recordOf(axis, index);
        if (!line.fruitless) lookUp(line);
        return *line.fruitless;
    }

private:
    struct Record {
        std::string contents;  // two bits for each cell
        std::unordered_map<std::string, TechniqueSet> seen;
        TechniqueSet passing;               // stands in for an entry of `seen` that is not worth keeping
        TechniqueSet* fruitless = nullptr;  // the set for `contents`, once it is looked up

        void flip(unsigned p, int bits);
    };

    Record& recordOf(Axis axis, int index) { return axis == Axis::Rows ? rows_[index] : columns_[index]; }
    static void lookUp(Record& line);
    bool isSamePuzzle() const;
    void startAfresh();

    std::vector<Clue> rowClues_;
    std::vector<Clue> columnClues_;
    std::vector<Cell> board_;
    std::vector<Record> rows_;
    std::vector<Record> columns_;
};

}  // namespace engine
