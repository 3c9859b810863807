// What holds for every value that a reader accepts. The fuzzers are always built with assertions.
#pragma once

#include <cassert>
#include <cmath>
#include <optional>

#include "core/bytes.h"
#include "core/puzzle_info.h"

namespace tessa::test {

// Nothing when the reader refuses the bytes. A value that it accepts must survive being written and read.
template <typename Value>
std::optional<Value> decodeStably(ByteView bytes, Value (*decode)(ByteView),
                                  platform::Bytes (*encode)(const Value&)) {
    std::optional<Value> value;
    try {
        value = decode(bytes);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
    assert(decode(encode(*value)) == *value);
    return value;
}

template <typename T>
void checkGrid(const Grid<T>& grid, int width, int height, int least, int most) {
    assert(grid.width() == width && grid.height() == height);
    for (const T value : grid) assert(static_cast<int>(value) >= least && static_cast<int>(value) <= most);
}

inline void checkInfo(const PuzzleInfo& info) {
    assert(info.level >= 0 && info.level <= kHighestLevel);
    assert(std::abs(info.prizeDate) < 3e6);
}

}  // namespace tessa::test
