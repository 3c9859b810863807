// A drawing file (mo4) as a value, and the way between it and its bytes.
#pragma once

#include "core/puzzle_info.h"
#include "core/stored_values.h"

namespace tessa {

// The sides that the editors make.
constexpr int kShortestSide = 10;
constexpr int kLongestSide = 100;

struct DrawingFile {
    int width = 0;
    int height = 0;
    Grid<Cell> drawing{kDrawingSide, kDrawingSide};
    Grid<ColourIndex> colours{kDrawingSide, kDrawingSide};
    PuzzleInfo info;
    AuthorKind authorKind = AuthorKind::Creator;

    friend bool operator==(const DrawingFile&, const DrawingFile&) = default;
};

// Grids of another shape are cut or padded.
platform::Bytes encodeDrawing(const DrawingFile& file);

// Throws FileError for a file that is too short, and InvalidSizeError for a side that the editor cannot have.
DrawingFile decodeDrawing(ByteView bytes);

}  // namespace tessa
