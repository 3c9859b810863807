// From a picture to the cells of a drawing.

#include <algorithm>
#include <span>

#include "engine/state.h"
#include "engine/tessa32.h"

using engine::puzzle;
using platform::Colour;

namespace {

// cPreView casts a plain integer to this type and tests it against Grey and Blue, so these two
// must stay first and last.
enum class Channel { Grey, Red, Green, Blue };

bool isLight(Colour colour, Channel channel, int threshold) {
    const int red = platform::redOf(colour);
    const int green = platform::greenOf(colour);
    const int blue = platform::blueOf(colour);
    switch (channel) {
        case Channel::Red: return red >= threshold - 1;
        case Channel::Green: return green >= threshold - 1;
        case Channel::Blue: return blue >= threshold - 1;
        // Grey compares the sum, which spares rounding an average: at threshold 128 a sum of 383
        // is light and 382 is dark.
        default: return red + green + blue >= 3 * threshold - 1;
    }
}

}  // namespace

void cPreView(Context destination, Context source, int32_t channel, int32_t threshold, int32_t width,
              int32_t height) {
    const auto chosen = static_cast<Channel>(channel);
    if (!destination || !source || chosen < Channel::Grey || chosen > Channel::Blue) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool light = isLight(source->pixel({x, y}), chosen, threshold);
            destination->setPixel({x, y}, light ? platform::kWhite : platform::kBlack);
        }
    }
}

// Reads one column and one row more than the puzzle has.
void cTransBmp(Context source) {
    if (!source || !puzzle.board) return;
    for (int y = 0; y < std::min(puzzle.height + 1, kDrawingSide); ++y) {
        for (int x = 0; x < std::min(puzzle.width + 1, kDrawingSide); ++x) {
            // Any colour but pure black gives a blank cell, so the picture has to be in two
            // colours already, as cPreView paints it.
            const bool black = source->pixel({x, y}) == platform::kBlack;
            // Rows lie kDrawingSide cells apart here, whatever the puzzle's width, unlike in
            // boardCell.
            puzzle.board[y * kDrawingSide + x] = black ? Cell::Black : Cell::Blank;
        }
    }
}

// Goes through the whole drawing square, not just the puzzle's part. Anything but blank turns
// blank, so a White cell is Black after two calls.
void cRev() {
    if (!puzzle.board) return;
    for (Cell& cell : std::span(puzzle.board, kDrawingSide * kDrawingSide)) {
        cell = cell == Cell::Blank ? Cell::Black : Cell::Blank;
    }
}
