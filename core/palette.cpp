#include "core/palette.h"

#include <algorithm>
#include <cstdlib>

#include "core/puzzle_data.h"

namespace tessa {
namespace {

int cityBlockDistance(platform::Colour a, platform::Colour b) {
    using platform::blueOf, platform::greenOf, platform::redOf;
    return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
           std::abs(blueOf(a) - blueOf(b));
}

}  // namespace

platform::Colour EditorPaletteColor(int index) {
    return index >= 0 && index < kPaletteSize ? EditorPalette[index] : platform::kBlack;
}

ColourIndex NearestPaletteIndex(platform::Colour colour) {
    const auto distance = [colour](platform::Colour entry) { return cityBlockDistance(colour, entry); };
    const auto nearest = std::ranges::min_element(EditorPalette, {}, distance);
    const auto index = static_cast<ColourIndex>(nearest - EditorPalette.begin());
    return gblnColorMode || index == kWhiteIndex ? index : kBlackIndex;
}

}  // namespace tessa
