// What is left of the modes in which a range, a row or a column was chosen by single clicks. No command
// enters them, and the pointer does not react to them.
#pragma once

#include "editors/drawing/drawing.h"
#include "editors/drawing/selection.h"
#include "platform/device_context.h"

namespace tessa {

// Sets the mode, and gstrDrawTitle if the mode has a title.
void enterOlderMode(Selection& selection, EditMode mode);

// Outlines or inverts what the mode is about, over the painted drawing. The present modes draw nothing.
void drawOlderMode(platform::DeviceContext& dc, const Selection& selection, platform::Size clip);

// Copies the black tile or the cross into one square of the thumbnail.
void copyTileToThumbnail(platform::DeviceContext& thumbnail, platform::Point at, Cell cell);

// Whether the colour picture has any colour but white and black.
bool usesColours(const Drawing& drawing);

}  // namespace tessa
