// Pictures as rows of text: '#' is black, '.' white, 'r', 'g' and 'b' the pure colours, '?' any other.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device_context.h"

namespace tessa::test {

using PictureText = std::vector<std::string>;

// Letters for further colours, or other letters for the usual ones.
using Legend = std::map<char, platform::Colour>;

PictureText pictureText(const platform::DeviceContext& picture, const Legend& legend = {});
PictureText pictureText(const platform::DeviceContext& picture, platform::Rect area,
                        const Legend& legend = {});
platform::DeviceContext pictureFromText(const PictureText& rows, const Legend& legend = {});

platform::DeviceContext cut(const platform::DeviceContext& picture, platform::Rect area);

// The bounds of the pixels that are not `ground`; empty when there are none.
platform::Rect inkBounds(const platform::DeviceContext& picture, platform::Colour ground = platform::kWhite);

}  // namespace tessa::test
