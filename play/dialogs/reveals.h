// The ways in which the About box brings its picture onto the screen. Each blocks until it is done.
#pragma once

#include "platform/device_context.h"

namespace tessa {

constexpr platform::Size kSplashSize{320, 240};

// Alternate lines slide in from the two sides.
void RevealInterlace(platform::DeviceContext& screen, const platform::DeviceContext& picture);
// The lines swing less and less.
void RevealWave(platform::DeviceContext& screen, const platform::DeviceContext& picture);
// Two of its tiles flicker as a checkerboard, out of which the picture fades in.
void RevealTileBlend(platform::DeviceContext& screen, const platform::DeviceContext& picture);
// Small blocks spiral into their places. Each degree of `slowness`, from 0, adds eight steps.
void RevealConverge(platform::DeviceContext& screen, const platform::DeviceContext& picture, int slowness);

}  // namespace tessa
