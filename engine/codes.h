// The values in the arrays and flags that the program lends to the engine. Puzzle files store the same ones.
#pragma once

#include <cstdint>

enum class Cell : std::int16_t {
    Black = -1,
    Blank = 0,  // undetermined on a board, white in a drawing
    White = 1,  // drawn as a cross
};

enum class Mark : std::int16_t {
    CrossedOut = -1,  // by the player
    None = 0,
    Matched = 1,  // by the automatic check
};

using Clue = std::int16_t;
using ColourIndex = std::int16_t;  // into the 16-colour palette; 0 is white

// Truth values as they are lent and stored: 0 or kSet.
using Flag = std::int32_t;
using DoneFlag = std::int16_t;
constexpr std::int16_t kSet = -1;

// The exports take numbers only.
constexpr std::int32_t code(Cell cell) {
    return static_cast<std::int32_t>(cell);
}
constexpr std::int32_t code(Mark mark) {
    return static_cast<std::int32_t>(mark);
}
constexpr Flag flag(bool set) {
    return set ? kSet : 0;
}

// A drawing is always this many cells a side, of which the top-left W x H are in use.
constexpr int kDrawingSide = 104;

// Where the picture begins inside the thumbnail window.
constexpr int kThumbnailLeft = 7;
constexpr int kThumbnailTop = 23;

// The buttons of HandMouseMove.
constexpr std::int32_t kPaintBlack = 1;
constexpr std::int32_t kPaintWhite = 2;
constexpr std::int32_t kPaintBlank = 3;

// The results of HandUnDo and HandToTo.
constexpr std::int32_t kMoreSteps = 0;
constexpr std::int32_t kLastStep = 10;
constexpr std::int32_t kNoStep = -1;

// What cFontSelect writes: a face name with its closing zero, and the bits of a font type.
constexpr int kFaceNameSize = 32;
constexpr std::int16_t kBoldFont = 0x100;
constexpr std::int16_t kItalicFont = 0x200;
constexpr std::int16_t kRegularFont = 0x400;
constexpr std::int16_t kPrinterFont = 0x4000;
