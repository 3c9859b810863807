// Small pieces of painting that many windows share.
#pragma once

#include "platform/device_context.h"

namespace tessa {

constexpr int kWallpaperRows = 4;

// Tiles the current theme's wallpaper over `area`.
void drawWallpaper(platform::DeviceContext& dc, platform::Rect area, int row);

// Tiles a 398 x 23 cell of FrameStripSheet over the whole picture.
enum class FrameStrip { Title = 0, Bottom = 24, MenuBar = 31 };  // y in the sheet
void drawFrameStrip(platform::DeviceContext& dc, FrameStrip strip);

// Draws an icon through its mask, which has the icon's size and lies at `mask` of the same sheet.
void drawMasked(platform::DeviceContext& dc, platform::Point to, const platform::DeviceContext& sheet,
                platform::Rect icon, platform::Point mask);

// 16 x 16. A number that names no icon draws nothing.
void drawPlayerIcon(platform::DeviceContext& dc, platform::Point to, int icon);
void drawMenuIcon(platform::DeviceContext& dc, platform::Point to, int row);

// The edge of menus and lists, around the whole picture: black and the theme's medium colour at the bottom
// and the right, white one pixel inside the top and the left.
void drawRaisedBorder(platform::DeviceContext& dc);

}  // namespace tessa
