#include "kit/skin/painting.h"

#include "core/settings.h"
#include "kit/skin/image_holder.h"

namespace tessa {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

namespace {

constexpr platform::Size kWallpaperCell{94, 100};
constexpr platform::Size kFrameStripCell{398, 23};
constexpr int kPlayerIconsPerRow = 10;
constexpr Point kPlayerIconToMask{0, 80};

}  // namespace

void drawWallpaper(DeviceContext& dc, Rect area, int row) {
    const auto [width, height] = kWallpaperCell;
    dc.tile(area, imageHolder().picWallPaper(), {glngTheme * width, row * height, width, height});
}

void drawFrameStrip(DeviceContext& dc, FrameStrip strip) {
    // The skin's file may be missing.
    dc.clear(glngThemeBack);
    dc.tile(dc.bounds(), imageHolder().picTopBottom,
            {0, static_cast<int>(strip), kFrameStripCell.width, kFrameStripCell.height});
}

void drawMasked(DeviceContext& dc, Point to, const DeviceContext& sheet, Rect icon, Point mask) {
    dc.copy(to, sheet, {mask.x, mask.y, icon.width, icon.height}, platform::RasterOp::Or);
    dc.copy(to, sheet, icon, platform::RasterOp::And);
}

void drawPlayerIcon(DeviceContext& dc, Point to, int icon) {
    if (icon < 0 || icon >= kPlayerIconCount) return;
    const Rect cell{icon % kPlayerIconsPerRow * kSmallIconSide, icon / kPlayerIconsPerRow * kSmallIconSide,
                    kSmallIconSide, kSmallIconSide};
    drawMasked(dc, to, imageHolder().picUserIcon(), cell, cell.topLeft() + kPlayerIconToMask);
}

void drawMenuIcon(DeviceContext& dc, Point to, int row) {
    const DeviceContext& sheet = imageHolder().picMenuIcon();
    if (row < 0 || row >= sheet.height() / kSmallIconSide) return;
    dc.copy(to, sheet, {glngTheme * kSmallIconSide, row * kSmallIconSide, kSmallIconSide, kSmallIconSide});
}

void drawRaisedBorder(DeviceContext& dc, platform::Colour shade) {
    const int right = dc.width() - 1;
    const int bottom = dc.height() - 1;
    dc.polyline({{0, bottom}, {right, bottom}, {right, -1}}, {platform::kBlack});
    dc.polyline({{1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, 0}}, {shade});
    dc.polyline({{right - 2, 1}, {1, 1}, {1, bottom - 1}}, {platform::kWhite});
}

void drawTextWithHalo(DeviceContext& dc, Rect box, std::u16string_view text,
                      const platform::TextStyle& style) {
    platform::TextStyle halo = style;
    halo.colour = platform::kWhite;
    for (const Point shift : {Point{0, 1}, Point{0, -1}, Point{-1, 0}, Point{1, 0}}) {
        dc.text({box.x + shift.x, box.y + shift.y, box.width, box.height}, text, halo);
    }
    dc.text(box, text, style);
}

platform::Font fittedHeadingFont(double step) {
    constexpr int kLineHeight = 15;
    constexpr double kSmallest = 3;
    platform::Font font{.points = 15, .bold = true};
    while (font.points > kSmallest && platform::textHeight(font) > kLineHeight) font.points -= step;
    return font;
}

}  // namespace tessa
