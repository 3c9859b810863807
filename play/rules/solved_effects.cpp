/*
 * Picks the effects for a solved board by its number of cells, its shape and chance.
 */
#include "play/rules/solved_effects.h"

#include "engine/tessa32.h"
#include "platform/random.h"

namespace tessa {

using platform::randomFraction;

namespace {

constexpr int kMediumBoardCells = 250;
constexpr int kLargeBoardCells = 1600;
constexpr int kBlinks = 5;

SolvedEffect forLargeBoard(int width, int height) {
    // A square board gets cRand without a random draw.
    return width == height || randomFraction() > 0.5F ? cRand : CrossLine;
}

SolvedEffect forMediumBoard(int width, int height) {
    // Each test draws a new number. With uniform draws and an even width, about 40% end in this
    // branch, 42% in OpenSide and 9% in RectMini, and the last two share the rest.
    if (randomFraction() <= 0.4F) {
        if (width == height) return cNaname;
        return width < height ? cSlide : cSlideT;
    }
    if (randomFraction() > 0.3F && width % 2 == 0) return OpenSide;
    if (randomFraction() < 0.5F) return RectMini;
    return randomFraction() > 0.5F ? DownDown : cDoubleSlide;
}

}  // namespace

std::vector<SolvedEffect> chooseSolvedEffects(int width, int height) {
    // The limits belong to the larger class: 40 by 40 is large, 25 by 10 is medium.
    if (width * height >= kLargeBoardCells) return {forLargeBoard(width, height)};
    if (width * height >= kMediumBoardCells) return {forMediumBoard(width, height)};
    if (randomFraction() > 0.65F) return {cMove, cSlideT, cSlide};
    return {width == height ? cNaname : blinkBoard};
}

// Wraps cRevRev with its count, so that it can stand in the list as an effect without arguments.
void blinkBoard() {
    cRevRev(kBlinks);
}

}  // namespace tessa
