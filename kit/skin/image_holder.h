// The sheets that the skin, the menus, the dialogs and the engine copy from.
#pragma once

#include <map>
#include <string>

#include "platform/device_context.h"

namespace tessa {

struct fpic190 {
    fpic190();

    // The NumberTileSheet for a cell size.
    platform::DeviceContext& numberSheet(int cellSize);

    const platform::DeviceContext& picWallPaper() { return sheet("wallpaper.png"); }    // WallPaperSheet
    const platform::DeviceContext& picUserIcon() { return sheet("player_icons.png"); }  // PlayerIconSheet
    const platform::DeviceContext& picMenuIcon() { return sheet("menu_icons.png"); }    // MenuIconSheet

    platform::DeviceContext Picture;   // ClueDigitSheet
    platform::DeviceContext picMasu;   // CellTileSheet
    platform::DeviceContext picBlock;  // ColourTileSheet

    // Filled by LoadTheme.
    platform::DeviceContext picTopBottom;  // FrameStripSheet
    platform::DeviceContext picLeftRight;  // EdgeSheet
    platform::DeviceContext picMenuBMP;    // MenuTitleSheet
    platform::DeviceContext picButtons;    // ButtonSheet
    platform::DeviceContext picCmdBtn;     // CmdButtonSheet

private:
    // What start-up does not need is loaded when it is first wanted.
    platform::DeviceContext& sheet(const std::string& name);

    std::map<std::string, platform::DeviceContext> sheets_;
};

// Where the largest tile of a colour, 1 to 15, lies in ColourTileSheet.
constexpr platform::Rect colourTile(int colour) {
    constexpr int kSide = 19;
    return {(colour - 1) * kSide, 0, kSide, kSide};
}

// Loaded at its first use and kept until the program ends, so its sheets can be lent.
fpic190& imageHolder();

}  // namespace tessa
