// What the drawing routines share: the stored form of a pixel, and clipping that cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/geometry.h"

namespace platform::raster {

// Holds any sum or difference of coordinates.
using Wide = std::int64_t;

constexpr std::uint32_t kOpaque = 0xFF000000;

constexpr std::uint32_t toPixel(Colour colour) {
    return kOpaque | rgb(blueOf(colour), greenOf(colour), redOf(colour));
}

constexpr Colour toColour(std::uint32_t pixel) {
    return toPixel(pixel) & ~kOpaque;
}

// The share of a rectangle that lies in `bounds`.
constexpr Rect clip(Wide x, Wide y, Wide width, Wide height, Rect bounds) {
    const Wide left = std::max<Wide>(x, bounds.x);
    const Wide top = std::max<Wide>(y, bounds.y);
    const Wide right = std::min<Wide>(x + width, bounds.right());
    const Wide bottom = std::min<Wide>(y + height, bounds.bottom());
    if (left >= right || top >= bottom) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

constexpr Rect clip(Rect area, Rect bounds) {
    return clip(area.x, area.y, area.width, area.height, bounds);
}

}  // namespace platform::raster
