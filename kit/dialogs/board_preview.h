// The small sample board of the preferences dialog. It is drawn without the engine, which is busy with the
// game.
#pragma once

#include "platform/device_context.h"

namespace tessa {

constexpr int kBoardPreviewSide = 101;

struct BoardLook {
    platform::Colour gridLines = platform::kWhite;
    int tileStyle = 0;  // a row of the cell tiles
    bool crossBeam = false;
};

void drawBoardPreview(platform::DeviceContext& dc, BoardLook look);

}  // namespace tessa
