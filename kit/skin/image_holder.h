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

    platform::DeviceContext Picture;       // ClueDigitSheet
    platform::DeviceContext picMasu;       // CellTileSheet
    platform::DeviceContext picBlock;      // ColourTileSheet
    platform::DeviceContext picWallPaper;  // WallPaperSheet
    platform::DeviceContext picUserIcon;   // PlayerIconSheet
    platform::DeviceContext picMenuIcon;   // MenuIconSheet

    // Filled by LoadTheme.
    platform::DeviceContext picTopBottom;  // FrameStripSheet
    platform::DeviceContext picLeftRight;  // EdgeSheet
    platform::DeviceContext picMenuBMP;    // MenuTitleSheet
    platform::DeviceContext picButtons;    // ButtonSheet
    platform::DeviceContext picCmdBtn;     // CmdButtonSheet

private:
    std::map<std::string, platform::DeviceContext> smallerNumbers_;  // each loaded when it is first wanted
};

// Where the largest tile of a colour, 1 to 15, lies in ColourTileSheet.
constexpr platform::Rect colourTile(int colour) {
    constexpr int kSide = 19;
    return {(colour - 1) * kSide, 0, kSide, kSide};
}

// Loaded at its first use and kept until the program ends, so its sheets can be lent.
fpic190& imageHolder();

}  // namespace tessa
