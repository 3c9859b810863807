// Reads the text files that the puzzle sets are made from. README.md describes them.
#pragma once

#include <filesystem>
#include <string>

#include "core/puzzle_file.h"

namespace tessa {

struct SetSource {
    std::u16string folder;
    std::u16string name;
};

struct PuzzleSource {
    PuzzleInfo info;
    BlankPuzzle pictures;
};

// Both throw std::runtime_error, with the file's name and what is wrong with it.
SetSource readSetSource(const std::filesystem::path& path);
PuzzleSource readPuzzleSource(const std::filesystem::path& path);

}  // namespace tessa
