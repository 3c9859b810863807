// Small pieces of painting that many windows share.
#pragma once

#include "core/theme_data.h"
#include "platform/device_context.h"

namespace tessa {

constexpr int kWallpaperRows = 4;
constexpr int kSmallIconSide = 16;
constexpr int kTitleButtonSide = 15;

// Tiles the current theme's wallpaper over `area`.
void drawWallpaper(platform::DeviceContext& dc, platform::Rect area, int row);

// Tiles a 398 x 23 cell of FrameStripSheet over the whole picture.
enum class FrameStrip { Title = 0, Bottom = 24, MenuBar = 31 };  // y in the sheet
void drawFrameStrip(platform::DeviceContext& dc, FrameStrip strip);

// Draws an icon through its mask, which has the icon's size and lies at `mask` of the same sheet.
void drawMasked(platform::DeviceContext& dc, platform::Point to, const platform::DeviceContext& sheet,
                platform::Rect icon, platform::Point mask);

// Small icons. A number that names no icon draws nothing.
void drawPlayerIcon(platform::DeviceContext& dc, platform::Point to, int icon);
void drawMenuIcon(platform::DeviceContext& dc, platform::Point to, int row);

// The edge of menus and lists, around the whole picture: black and `shade` at the bottom and the right, white
// one pixel inside the top and the left.
void drawRaisedBorder(platform::DeviceContext& dc, platform::Colour shade = glngThemeColor1);

// With a white outline, so that it can be read on any picture.
void drawTextWithHalo(platform::DeviceContext& dc, platform::Rect box, std::u16string_view text,
                      const platform::TextStyle& style);

// The largest bold font, from 15 points down by `step`, whose lines are at most 15 pixels high.
platform::Font fittedHeadingFont(double step);

}  // namespace tessa
