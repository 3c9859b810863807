// A picture of sixteen colours as the bytes of a BMP file.
#pragma once

#include "core/grid.h"
#include "core/palette.h"
#include "platform/files.h"

namespace tessa {

platform::Bytes encodeBitmap(const Grid<ColourIndex>& pixels, const Palette& palette);

}  // namespace tessa
