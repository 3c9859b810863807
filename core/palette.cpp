/*
 * Converts between palette indexes and colours, with gblnColorMode deciding whether a match may be
 * anything but white or kBlackIndex.
 */
#include "core/palette.h"

#include <algorithm>

#include "core/puzzle_data.h"
#include "platform/colour_distance.h"

namespace tessa {

platform::Colour EditorPaletteColor(int index) {
    return index >= 0 && index < kPaletteSize ? EditorPalette[index] : platform::kBlack;
}

ColourIndex NearestPaletteIndex(platform::Colour colour) {
    const auto distance = [colour](platform::Colour entry) {
        return platform::cityBlockDistance(colour, entry);
    };
    const auto nearest = std::ranges::min_element(EditorPalette, {}, distance);
    const auto index = static_cast<ColourIndex>(nearest - EditorPalette.begin());
    // The search covers all sixteen entries in either mode. A colour of (250, 0, 0) is nearest to
    // entry 2, which stays 2 in colour mode and becomes 1 outside it.
    return gblnColorMode || index == kWhiteIndex ? index : kBlackIndex;
}

}  // namespace tessa
