// What the two binary formats do with a value that no writer produces: they put a harmless one in its place.
#pragma once

#include "core/bytes.h"
#include "core/puzzle_info.h"
#include "engine/codes.h"

namespace tessa {

// The file gives a size that it cannot have. Its message is ShowInvalidFileError's, so catch it first.
struct InvalidSizeError : platform::FileError {
    InvalidSizeError() : FileError{platform::ErrorNumber::InvalidFile} {}
};

// An unknown cell is blank, an unknown mark none, and an unknown colour black.
Grid<Cell> readCells(ByteReader& in, int width, int height);
Grid<Mark> readMarks(ByteReader& in, int width, int height);
Grid<ColourIndex> readColours(ByteReader& in, int width, int height);

// A level is brought into its range, and a date that is none of the calendar's becomes 0.
int readLevel(ByteReader& in);
double readDate(ByteReader& in);

}  // namespace tessa
