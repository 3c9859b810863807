// Puzzle-set files on disk, and between them and the set in hand.
#pragma once

#include <string>
#include <string_view>

#include "core/set_format.h"

namespace tessa {

// The folder that holds a folder for each set, ending in "/".
std::u16string puzzleSetsFolder();

// Changes no shared data. Throws what readFile and decodeSet throw; a path without a folder is invalid too.
SetFile loadSetFile(std::u16string_view path);

// Empty when the file cannot be read or is no set file.
std::u16string loadSetName(std::u16string_view path);

// The puzzle at which the set file at `path` stands.
std::u16string currentPuzzlePath(const SetFile& set, std::u16string_view path);

// Sets the set's path, header, stem, prefix, number and count. gblnFromSet is the caller's.
void takeIntoHand(const SetFile& set, std::u16string_view path);

// Writes the set in hand with `number` as its current puzzle. A failure is reported and leaves the old file
// whole. True when the file was written.
bool WritePuzzleSetFile(std::u16string_view path, int number);

}  // namespace tessa
