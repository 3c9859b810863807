/*
 * Reads grids, levels and dates from a ByteReader and replaces each value outside its range, so
 * that callers get only values within it. Grids go through one shared template, while levels are
 * clamped and dates are tested against the calendar's limits.
 */
#include "core/stored_values.h"

#include <algorithm>

#include "core/palette.h"

namespace tessa {
namespace {

// 1 January 100 and 1 January 10000.
constexpr double kFirstDate = -657'434;
constexpr double kEndOfDates = 2'958'466;

// The valid values must form one unbroken run from `least` to `most`, since only the two ends are
// compared.
template <typename T>
Grid<T> readGridWithin(ByteReader& in, int width, int height, T least, T most, T otherwise) {
    auto grid = in.readGrid<Grid<T>>(width, height);
    for (T& value : grid) {
        if (value < least || value > most) value = otherwise;
    }
    return grid;
}

}  // namespace

Grid<Cell> readCells(ByteReader& in, int width, int height) {
    return readGridWithin(in, width, height, Cell::Black, Cell::White, Cell::Blank);
}

Grid<Mark> readMarks(ByteReader& in, int width, int height) {
    return readGridWithin(in, width, height, Mark::CrossedOut, Mark::Matched, Mark::None);
}

Grid<ColourIndex> readColours(ByteReader& in, int width, int height) {
    return readGridWithin<ColourIndex>(in, width, height, kWhiteIndex, kPaletteSize - 1, kBlackIndex);
}

int readLevel(ByteReader& in) {
    return std::clamp(in.read<std::int32_t>(), 0, kHighestLevel);
}

double readDate(ByteReader& in) {
    const auto date = in.read<double>();
    // A NaN fails both comparisons and so becomes 0 as well.
    return date >= kFirstDate && date < kEndOfDates ? date : 0;
}

}  // namespace tessa
