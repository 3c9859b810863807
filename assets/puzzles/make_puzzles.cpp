// make_puzzles <sources> <destination>: writes a puzzle set for each folder of the sources.

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "assets/puzzles/puzzle_source.h"
#include "core/puzzle_data.h"
#include "core/set_file.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "solver/clue_builder.h"

namespace tessa {
namespace {

using platform::toUtf8;

// The set's own source sits in the same folder as its puzzles and ends in .txt like them, so
// writeSet skips it by this name.
const std::u16string kSetSourceName = u"set.txt";
// The stem goes both into the set file and into the prefix of the paths, so the two agree as long
// as both take it from here.
const std::u16string kStem = u"puzzle";

[[noreturn]] void failToWrite(const std::u16string& path) {
    throw std::runtime_error(toUtf8(path) + ": cannot be written");
}

// The clues, worked out from the drawing, and the info are put in hand before the write, whose
// arguments carry just the path and the pictures.
void writePuzzle(const PuzzleSource& puzzle, const std::u16string& path) {
    const Grid<Cell>& drawing = puzzle.pictures.drawing;
    setCluesInHand(BuildCluesFromDrawing(drawing, drawing.width(), drawing.height()));
    setInfoInHand(puzzle.info);
    if (!WritePuzzleFile(path, puzzle.pictures)) failToWrite(path);
}

// A set that had more puzzles in an earlier build would otherwise keep its last ones, and installing would
// copy them.
void removeLeftovers(const std::u16string& prefix, int count) {
    // Ends at the first number that has no file: with 10 puzzles now and 12 before, it removes 11
    // and 12 and stops at 13.
    for (int number = count + 1; platform::isFile(setPuzzlePath(prefix, number)); ++number) {
        const std::u16string path = setPuzzlePath(prefix, number);
        if (!platform::removeFile(path)) throw std::runtime_error(toUtf8(path) + ": cannot be removed");
    }
}

void writeSet(const std::u16string& sources, const std::u16string& destination) {
    const SetSource source = readSetSource(toUtf8(sources + u"/" + kSetSourceName));
    const std::u16string folder = destination + u"/" + source.folder;
    const std::u16string prefix = folder + u"/" + kStem;
    std::filesystem::create_directories(toUtf8(folder));

    SetFile set{kSetSignature + source.name, kStem};
    // Puzzles are numbered in the order in which listFiles returns their names, so a source added
    // or renamed can shift the numbers of others.
    for (const std::u16string& name : platform::listFiles(sources)) {
        if (name == kSetSourceName || !name.ends_with(u".txt")) continue;
        writePuzzle(readPuzzleSource(toUtf8(sources + u"/" + name)), setPuzzlePath(prefix, ++set.count));
    }

    // The count is final only after the loop, so the set file comes after the puzzles. A source
    // that throws leaves the set file unwritten and the leftovers in place.
    const std::u16string path = setFilePath(prefix);
    takeIntoHand(set, path);
    if (!WritePuzzleSetFile(path, set.current)) failToWrite(path);
    removeLeftovers(prefix, set.count);
}

void writeSets(const std::u16string& sources, const std::u16string& destination) {
    for (const std::u16string& name : platform::listFolders(sources))
        writeSet(sources + u"/" + name, destination);
}

}  // namespace
}  // namespace tessa

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_puzzles <sources> <destination>\n";
        return 2;
    }
    try {
        tessa::writeSets(platform::fromUtf8(argv[1]), platform::fromUtf8(argv[2]));
    } catch (const std::runtime_error& error) {
        // Errors of std::filesystem derive from std::runtime_error and end here too. The first
        // error stops the run, and sets written before it stay.
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
