#include "kit/skin/draw_effect.h"

namespace tessa {
namespace {

using platform::Colour;
using platform::DeviceContext;
using platform::kBlack;
using platform::kWhite;
using platform::Point;
using platform::Rect;

constexpr Colour kBackgroundInMask = kWhite;
constexpr Colour kShapeInMask = kBlack;
constexpr Colour kDisabledGrey = platform::rgb(128, 128, 128);
constexpr int kFullWeight = 256;

// Visits the points of a rectangle of that size, counted from its top left.
template <typename Visit>
void forEachPoint(platform::Size size, Visit visit) {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) visit(Point{x, y});
    }
}

DeviceContext maskOf(const DeviceContext& source, Rect area) {
    DeviceContext mask;
    BuildShapeMask(mask, source, area);
    return mask;
}

// Gives each pixel of `area` where the mask holds `part` the colour `recolour(point, old colour)`.
template <typename Recolour>
void recolourWhere(DeviceContext& dc, Rect area, const DeviceContext& mask, Colour part, Recolour recolour) {
    forEachPoint(area.size(), [&](Point point) {
        const Point at = area.topLeft() + point;
        if (mask.pixel(point) == part) dc.setPixel(at, recolour(point, dc.pixel(at)));
    });
}

template <typename Recolour>
void recolourShape(DeviceContext& dc, Rect area, Recolour recolour) {
    recolourWhere(dc, area, maskOf(dc, area), kShapeInMask, recolour);
}

template <typename Mix>
Colour mixChannels(Colour a, Colour b, Mix mix) {
    using platform::blueOf, platform::greenOf, platform::redOf;
    return platform::rgb(mix(redOf(a), redOf(b)), mix(greenOf(a), greenOf(b)), mix(blueOf(a), blueOf(b)));
}

bool covers(Pattern pattern, Point point) {
    if (pattern == Pattern::Checker) return (point.x + point.y) % 2 == 1;
    const bool sparse = point.x % 4 == 2 * (point.y % 2);
    return sparse == (pattern == Pattern::Sparse);
}

}  // namespace

Colour BuildShapeMask(DeviceContext& mask, const DeviceContext& source, Rect area) {
    const Colour key = source.pixel(area.topLeft());

    // A margin of one pixel joins everything that reaches the border, so that one flood finds it all.
    constexpr Point kMargin{1, 1};
    constexpr Colour kKeyColoured = platform::rgb(255, 0, 0);
    DeviceContext scratch(area.width + 2, area.height + 2, kKeyColoured);
    forEachPoint(area.size(), [&](Point point) {
        if (source.pixel(area.topLeft() + point) != key) scratch.setPixel(point + kMargin, kShapeInMask);
    });
    scratch.floodFill({0, 0}, kKeyColoured, kBackgroundInMask);

    mask = DeviceContext(area.width, area.height, kShapeInMask);
    forEachPoint(area.size(), [&](Point point) {
        if (scratch.pixel(point + kMargin) == kBackgroundInMask) mask.setPixel(point, kBackgroundInMask);
    });
    return key;
}

void BlendImage(DeviceContext& destination, Rect area, const DeviceContext& source, Point from, int weight) {
    const DeviceContext mask = maskOf(source, {from.x, from.y, area.width, area.height});
    recolourWhere(destination, area, mask, kShapeInMask, [&](Point point, Colour old) {
        return mixChannels(old, source.pixel(from + point), [&](int kept, int wanted) {
            return wanted + (kept - wanted) * weight / kFullWeight;
        });
    });
}

void DrawEffectOnRect(DeviceContext& dc, ShapeEffect effect, Rect area) {
    switch (effect) {
        case ShapeEffect::FillBackground: return FillShapeBackground(dc, area);
        case ShapeEffect::Checker: return CheckerOverlay(dc, area);
        case ShapeEffect::Blend: return BlendShapeWithColour(dc, area);
        case ShapeEffect::Colourise: return ColouriseShape(dc, area);
        case ShapeEffect::DensePattern: return PatternShape(dc, area, Pattern::Dense);
        case ShapeEffect::CheckerPattern: return PatternShape(dc, area, Pattern::Checker);
        case ShapeEffect::SparsePattern: return PatternShape(dc, area, Pattern::Sparse);
    }
}

void FillShapeBackground(DeviceContext& dc, Rect area) {
    recolourWhere(dc, area, maskOf(dc, area), kBackgroundInMask, [](Point, Colour) { return effectColour; });
}

void CheckerOverlay(DeviceContext& dc, Rect area) {
    forEachPoint(area.size(), [&](Point point) {
        if (covers(Pattern::Checker, point)) dc.setPixel(area.topLeft() + point, effectColour);
    });
}

void BlendShapeWithColour(DeviceContext& dc, Rect area) {
    recolourShape(dc, area, [](Point, Colour old) {
        return mixChannels(old, effectColour, [](int a, int b) { return (a + b) / 2; });
    });
}

void ColouriseShape(DeviceContext& dc, Rect area) {
    recolourShape(dc, area, [](Point, Colour old) {
        const int luminance =
            (2 * platform::blueOf(old) + 5 * platform::greenOf(old) + 3 * platform::redOf(old) + 5) / 10;
        return mixChannels(effectColour, platform::rgb(luminance, luminance, luminance),
                           [](int tint, int light) { return tint * light / 255; });
    });
}

void PatternShape(DeviceContext& dc, Rect area, Pattern pattern) {
    recolourShape(dc, area,
                  [&](Point point, Colour old) { return covers(pattern, point) ? effectColour : old; });
}

void InvertShape(DeviceContext& dc, Rect area) {
    recolourShape(dc, area, [](Point, Colour old) { return old ^ kWhite; });
}

void DrawShapeDisabled(DeviceContext& dc, Rect area) {
    const DeviceContext mask = maskOf(dc, area);
    const Rect highlight{area.x + 1, area.y + 1, area.width - 1, area.height - 1};
    recolourWhere(dc, highlight, mask, kShapeInMask, [](Point, Colour) { return kWhite; });
    recolourWhere(dc, area, mask, kShapeInMask, [](Point, Colour) { return kDisabledGrey; });
}

void DitherShapeDisabled(DeviceContext& dc, Rect area) {
    const Colour key = dc.pixel(area.topLeft());
    recolourShape(dc, area, [&](Point point, Colour old) {
        if (!covers(Pattern::Checker, point)) return key;
        return old == kWhite ? kWhite : effectColour;
    });
}

void DrawPictureTransparent(DeviceContext& dc, const DeviceContext& picture, Rect area) {
    if (area.empty()) area = {area.x, area.y, picture.width(), picture.height()};
    DeviceContext stretched(area.width, area.height);
    stretched.stretch(stretched.bounds(), picture, picture.bounds());
    BlendImage(dc, area, stretched, {0, 0}, 0);
}

}  // namespace tessa
