/*
 * Draws the splash picture in a series of frames straight onto the given screen, with nothing
 * returned until the last frame is done. Two effects share a helper that shifts single lines, a
 * third blends tiles, and the last moves small blocks along shrinking orbits. The pace comes from
 * a short sleep or from presenting each frame, so the loops hold up the calling thread.
 */
#include "play/dialogs/reveals.h"

#include <cmath>
#include <vector>

#include "kit/skin/draw_effect.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace tessa {
namespace {

using platform::DeviceContext;
using platform::Point;

constexpr double kDegree = 3.1415926535 / 180;

// Halves go to the even number.
int nearest(double number) {
    return static_cast<int>(std::lrint(number));
}

// Even lines are shifted by shiftOf(y), odd lines by as much the other way.
template <typename Shift>
void drawShiftedLines(DeviceContext& screen, const DeviceContext& picture, Shift shiftOf) {
    for (int y = 0; y < kSplashSize.height; ++y) {
        screen.copy({y % 2 == 0 ? shiftOf(y) : -shiftOf(y), y}, picture, {0, y, kSplashSize.width, 1});
    }
}

constexpr int kTileSide = 80;

// Blends every tile of the screen towards the tile of the picture at sourceOf(column, row).
template <typename Source>
void blendTiles(DeviceContext& screen, const DeviceContext& picture, int weight, Source sourceOf) {
    // With tiles of 80 the 320 by 240 picture divides exactly into 4 columns and 3 rows. A side
    // that does not divide both would leave a strip untouched.
    for (int row = 0; row < kSplashSize.height / kTileSide; ++row) {
        for (int col = 0; col < kSplashSize.width / kTileSide; ++col) {
            BlendImage(screen, {col * kTileSide, row * kTileSide, kTileSide, kTileSide}, picture,
                       sourceOf(col, row), weight);
        }
    }
    platform::present();
}

}  // namespace

void RevealInterlace(DeviceContext& screen, const DeviceContext& picture) {
    // Runs from -320 to 0 in 161 frames, even lines coming from the left and odd ones from the
    // right. The width must be even for the steps of 2 to end on 0, where the whole picture is in
    // place.
    for (int shift = -kSplashSize.width; shift <= 0; shift += 2) {
        drawShiftedLines(screen, picture, [shift](int) { return shift; });
        if (shift < 0) platform::sleep(1);
    }
}

void RevealWave(DeviceContext& screen, const DeviceContext& picture) {
    constexpr int kSteps = 80;
    for (int step = 0; step < kSteps; ++step) {
        // Falls from 40 pixels to 0.5. In the last frame no shift exceeds a half, which nearest()
        // rounds to 0, so the lines end exactly in place. The sine repeats every 36 lines.
        const double swing = (kSteps - step) / 2.0;
        drawShiftedLines(screen, picture,
                         [&](int y) { return nearest(swing * std::sin(10 * (y + step) * kDegree)); });
        platform::sleep(1);
    }
}

void RevealTileBlend(DeviceContext& screen, const DeviceContext& picture) {
    constexpr int kFlickerPasses = 16;
    constexpr int kFlickerWeight = 222;
    constexpr int kFadePasses = 9;
    constexpr int kFadeWeight = 200;
    constexpr Point kBottomLeftTile{0, 160};
    constexpr Point kBottomRightTile{240, 160};

    for (int pass = 0; pass < kFlickerPasses; ++pass) {
        blendTiles(screen, picture, kFlickerWeight, [&](int col, int row) {
            // The parity changes with the pass as well as with the tile, so every tile swaps its
            // source on each pass.
            return (pass + col + row) % 2 == 1 ? kBottomLeftTile : kBottomRightTile;
        });
    }
    for (int pass = 0; pass < kFadePasses; ++pass) {
        blendTiles(screen, picture, kFadeWeight, [](int col, int row) {
            return Point{col * kTileSide, row * kTileSide};
        });
    }
}

void RevealConverge(DeviceContext& screen, const DeviceContext& picture, int slowness) {
    constexpr int kBlockSide = 5;
    constexpr int kWidestOrbit = 150;
    constexpr int kDegreesPerStep = 10;
    constexpr double kStepsFromOrbit = 50;

    struct Block {
        Point home;
        int radius;
        int angle;
    };
    std::vector<Block> blocks;
    for (int x = 0; x <= kSplashSize.width; x += kBlockSide) {
        for (int y = 0; y <= kSplashSize.height; y += kBlockSide) {
            blocks.push_back({{x, y}, platform::randomBelow(kWidestOrbit), platform::randomBelow(360)});
        }
    }

    // A radius is reached in full at 50 steps: slowness 5 starts there, while slowness 0 starts at
    // 10 steps, a fifth of the way out. The count includes 0, where the distance is 0 and each
    // block lands on its home.
    for (int stepsLeft = 10 + 8 * slowness; stepsLeft >= 0; --stepsLeft) {
        for (Block& block : blocks) {
            block.angle = (block.angle + kDegreesPerStep) % 360;
            const double distance = block.radius * stepsLeft / kStepsFromOrbit;
            const Point offset{nearest(distance * std::cos(block.angle * kDegree)),
                               nearest(distance * std::sin(block.angle * kDegree))};
            screen.copy(block.home + offset, picture, {block.home.x, block.home.y, kBlockSide, kBlockSide});
        }
        platform::present();
    }
}

}  // namespace tessa
