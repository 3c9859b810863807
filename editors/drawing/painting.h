// The pieces of the drawing editor's picture that the engine does not paint.
#pragma once

#include "editors/drawing/drawing.h"
#include "editors/drawing/selection.h"
#include "platform/device_context.h"

namespace tessa {

void drawColourCell(platform::DeviceContext& dc, platform::Point cell, ColourIndex colour);
void PaintColorDrawing(platform::DeviceContext& dc, const Drawing& drawing);

// A dotted outline that shows on any ground. `box` is in pixels.
void drawBand(platform::DeviceContext& dc, platform::Rect box);

// The band runs between the cells, from the selection's start to its moving corner, so erasing it repaints
// none.
void DrawRubberBand(platform::DeviceContext& dc, const Selection& selection);
void eraseRubberBand(platform::DeviceContext& dc, const Selection& selection);

}  // namespace tessa
