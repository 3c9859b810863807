// Lines spelt in letters: '#' black, 'x' white, '.' blank.
#pragma once

#include <string>
#include <vector>

#include "engine/codes.h"

namespace tessa::test {

// The clues of a filled line.
inline std::vector<Clue> cluesOf(const std::string& filling) {
    std::vector<Clue> clues;
    char previous = 'x';
    for (const char letter : filling) {
        if (letter == '#' && previous != '#') clues.push_back(0);
        if (letter == '#') ++clues.back();
        previous = letter;
    }
    return clues;
}

// Every line of `length` cells that can be spelt with the letters.
inline std::vector<std::string> allLines(int length, const std::string& letters) {
    if (length == 0) return {""};
    std::vector<std::string> lines;
    for (const std::string& rest : allLines(length - 1, letters)) {
        for (const char letter : letters) lines.push_back(letter + rest);
    }
    return lines;
}

}  // namespace tessa::test
