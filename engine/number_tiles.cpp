#include "engine/number_tiles.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/colour_distance.h"

namespace engine {
namespace {

using platform::cityBlockDistance;
using platform::Colour;
using platform::DeviceContext;
using platform::Point;
using platform::Rect;
using platform::Size;

constexpr int kLargestInSheet = 99;
constexpr int kLargestLettered = 999;

// The middle column and the second and fourth rows stretch, so strokes stay one pixel thin at every size.
constexpr std::array<std::string_view, 5> kDigitShapes = {
    "### #.. ### ### #.# ### ### ### ### ###",  //
    "#.# #.. ..# ..# #.# #.. #.. ..# #.# #.#",  //
    "#.# #.. ### ### ### ### ### ..# ### ###",  //
    "#.# #.. #.. ..# ..# ..# #.# ..# #.# ..#",  //
    "### #.. ### ### ..# ### ### ..# ### ###",
};

Point tileOrigin(int pitch, NumberTile number) {
    return {(number.value / 10 + (number.checked ? 10 : 0)) * pitch,
            (number.value % 10 + (number.highlighted ? 10 : 0)) * pitch};
}

// The colour that stands out most from the ground of a tile.
Colour inkOf(const DeviceContext& sheet, Rect tile, Colour ground) {
    Colour ink = ground;
    for (int y = tile.y; y < tile.bottom(); ++y) {
        for (int x = tile.x; x < tile.right(); ++x) {
            const Colour colour = sheet.pixel({x, y});
            if (cityBlockDistance(colour, ground) > cityBlockDistance(ink, ground)) ink = colour;
        }
    }
    return ink;
}

void drawDigit(DeviceContext& tile, Rect box, int digit, Colour ink) {
    const int middle = box.height / 2;
    for (int y = 0; y < box.height; ++y) {
        const int shapeRow = (y > 0) + (y >= middle) + (y > middle) + (y == box.height - 1);
        for (int x = 0; x < box.width; ++x) {
            const int shapeColumn = (x > 0) + (x > 0 && x == box.width - 1);
            if (kDigitShapes[shapeRow][digit * 4 + shapeColumn] == '#') {
                tile.setPixel(box.topLeft() + Point{x, y}, ink);
            }
        }
    }
}

Size digitSizeFor(int pitch) {
    if (pitch >= 19) return {5, 11};
    if (pitch >= 15) return {4, 9};
    return {3, 7};
}

// Blank columns that a number keeps at either side of its tile, so that it reads apart from its neighbours.
constexpr int kMargin = 2;

void letterThreeDigits(DeviceContext& tile, int value, Colour ink) {
    const int pitch = tile.width();
    const std::array digits = {value / 100, value / 10 % 10, value % 10};
    const Size size = digitSizeFor(pitch);
    const auto widthOf = [&](int digit) { return digit == 1 ? 1 : size.width; };
    const int inkWidth = widthOf(digits[0]) + widthOf(digits[1]) + widthOf(digits[2]);

    if (inkWidth + 2 + 2 * kMargin > pitch) {
        // No room for the margins: the first digit stands over the gap between the other two, a 1 short.
        const Size pair{3, 5};
        const int firstWidth = digits[0] == 1 ? 1 : pair.width;
        const int firstHeight = digits[0] == 1 ? 3 : pair.height;
        const int left = (pitch - 2 * pair.width) / 2;
        const int top = std::max((pitch - firstHeight - 1 - pair.height) / 2, 0);
        const int pairTop = std::min(top + firstHeight + 1, pitch - pair.height);
        const int gapColumn = left + pair.width;
        drawDigit(tile, {gapColumn - firstWidth / 2, top, firstWidth, firstHeight}, digits[0], ink);
        drawDigit(tile, {left, pairTop, pair.width, pair.height}, digits[1], ink);
        drawDigit(tile, {gapColumn + 1, pairTop, pair.width, pair.height}, digits[2], ink);
        return;
    }
    const int gap = std::clamp((pitch - inkWidth - 2 * kMargin) / 2, 1, 2);
    int x = (pitch - inkWidth - 2 * gap) / 2;
    for (const int digit : digits) {
        drawDigit(tile, {x, (pitch - size.height) / 2, widthOf(digit), size.height}, digit, ink);
        x += widthOf(digit) + gap;
    }
}

// In the colours of the sheet's numbers of two digits, which may stand on a ground of their own.
DeviceContext letteredTile(NumberSheet sheet, NumberTile number) {
    const Point ten = tileOrigin(sheet.pitch, {10, number.checked, number.highlighted});
    const Colour ground = sheet.tiles->pixel(ten);
    DeviceContext tile(sheet.pitch, sheet.pitch, ground);
    letterThreeDigits(tile, number.value,
                      inkOf(*sheet.tiles, {ten.x, ten.y, sheet.pitch, sheet.pitch}, ground));
    return tile;
}

}  // namespace

void drawNumber(DeviceContext* target, Rect square, NumberSheet sheet, NumberTile number) {
    if (!target || !sheet.tiles || number.value < 0 || number.value > kLargestLettered) return;
    if (number.value > kLargestInSheet) {
        target->copy(square.topLeft(), letteredTile(sheet, number), {0, 0, square.width, square.height});
        return;
    }
    const Point from = tileOrigin(sheet.pitch, number);
    target->copy(square.topLeft(), *sheet.tiles, {from.x, from.y, square.width, square.height});
}

}  // namespace engine
