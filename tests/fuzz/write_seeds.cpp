// Writes valid files for the fuzzers to start from, into a folder for each format below the given one.

#include <filesystem>
#include <fstream>

#include "core/drawing_format.h"
#include "core/puzzle_format.h"
#include "core/set_format.h"

namespace tessa {
namespace {

// The folder has to exist before the stream opens, because a stream does not create it. Binary
// mode keeps line-end bytes in the data from being translated.
void writeSeed(const std::filesystem::path& path, const platform::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeSeeds(const std::filesystem::path& folder) {
    const PuzzleInfo info{u"ヒント", u"答え", u" 作者", u"合言葉", 3, 45000.5};

    writeSeed(folder / "puzzle/smallest", encodePuzzle(PuzzleFile::unplayed({{1, 1}, {1, 1}})));

    // Two rows and ten columns whose clues fit together: the rows add up to 3 + 1 = 4 and the
    // columns to 2 + 1 + 1 = 4. An empty list is a column without black cells.
    PuzzleFile game =
        PuzzleFile::unplayed({ClueTable::fromLines({{2, 1}, {1}}),
                              ClueTable::fromLines({{2}, {1}, {}, {1}, {}, {}, {}, {}, {}, {}})});
    game.info = info;
    game.ranking[0] = {u"はなこ", 61'000, u"やった"};
    game.board.at(0, 0) = Cell::Black;
    game.rowMarks.at(0, 0) = Mark::CrossedOut;
    game.picture.at(1, 0) = 7;
    writeSeed(folder / "puzzle/game", encodePuzzle(game));

    // Puzzle 7 of 10 is the current one, which keeps the position within the count.
    writeSeed(folder / "set/animals", encodeSet({kSetSignature + u"どうぶつ", u"animal", 7, 10}));
    writeSeed(folder / "drawing/empty", encodeDrawing({.width = 15, .height = 10, .info = info}));
}

}  // namespace
}  // namespace tessa

int main(int argc, char** argv) {
    // A missing or extra argument ends with code 2 before anything is written.
    if (argc != 2) return 2;
    tessa::writeSeeds(argv[1]);
}
