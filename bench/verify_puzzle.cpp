// verify_puzzle PUZZLE: verifies one puzzle as the drawing editor does, and prints how it ends and how long
// the solving took, without the start of the process or the reading.
//
// The puzzle is text: its width and height, then the clues of each row, then of each column, one line each,
// numbers apart by blanks and 0 for a line without black cells. Whatever follows is not read.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "solver/driver.h"

namespace tessa {
namespace {

std::vector<Clue> cluesFrom(const std::string& text, int length) {
    std::istringstream numbers(text);
    std::vector<Clue> clues;
    for (int number = 0; numbers >> number;) {
        if (number < 0 || number > length) throw std::runtime_error("A clue does not fit its line: " + text);
        if (number != 0) clues.push_back(static_cast<Clue>(number));
    }
    if (!numbers.eof()) throw std::runtime_error("A clue is not a number: " + text);
    return clues;
}

std::vector<std::vector<Clue>> linesFrom(std::istream& file, int count, int length) {
    std::vector<std::vector<Clue>> lines;
    for (std::string text; std::ssize(lines) < count;) {
        if (!std::getline(file, text)) throw std::runtime_error("The puzzle has too few lines of clues");
        lines.push_back(cluesFrom(text, length));
    }
    return lines;
}

Clues readPuzzle(const char* path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(std::string("Cannot read ") + path);
    constexpr int kLongestLine = 255;
    std::string header;
    std::getline(file, header);
    std::istringstream size(header);
    int width = 0;
    int height = 0;
    if (!(size >> width >> height) || width < 1 || height < 1 || width > kLongestLine ||
        height > kLongestLine)
        throw std::runtime_error("The first line is not a width and a height: " + header);

    const auto rows = linesFrom(file, height, width);
    const auto columns = linesFrom(file, width, height);
    return {ClueTable::fromLines(rows, leastRowSlots(width)), ClueTable::fromLines(columns)};
}

const char* nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Solved: return "solved";
        case Outcome::Contradiction: return "contradiction";
        case Outcome::Undecided: return "undecided";
        case Outcome::NeedsSearch: return "needs-search";
        case Outcome::Stopped: return "stopped";
    }
    return "?";
}

void verifyAndPrint(const Clues& clues) {
    SolverObserver nobody;
    SearchMemory memory;
    const auto start = std::chrono::steady_clock::now();
    PuzzleArrays puzzle(clues, ClueAreas::Hidden, 0);
    const SolveResult result = verify(puzzle, true, memory, nobody);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

    std::printf("outcome %s\ndecisions %d\nprobes %d\ntime %.9f s\n", nameOf(result.outcome),
                result.ContradictionCount, result.probes, time.count());
}

}  // namespace
}  // namespace tessa

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: verify_puzzle PUZZLE\n");
        return 2;
    }
    try {
        tessa::verifyAndPrint(tessa::readPuzzle(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
