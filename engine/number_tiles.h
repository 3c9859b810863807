// The drawing of one clue number out of a sheet of number tiles.
#pragma once

#include "platform/device_context.h"

namespace engine {

// 20 x 20 tiles of `pitch` pixels: the numbers 0 to 99 in each of four forms.
struct NumberSheet {
    const platform::DeviceContext* tiles = nullptr;
    int pitch = 0;
};

struct NumberTile {
    int value = 0;
    bool checked = false;
    bool highlighted = false;
};

// A number of three digits, which no sheet holds, is lettered in the sheet's colours.
void drawNumber(platform::DeviceContext* target, platform::Rect square, NumberSheet sheet, NumberTile number);

}  // namespace engine
