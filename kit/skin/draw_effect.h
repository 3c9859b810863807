// Image effects on a rectangle that is taken as a shape on a background. The background is the colour of the
// rectangle's top-left pixel wherever that reaches the border; everything else, holes included, is the shape.
#pragma once

#include "platform/device_context.h"

namespace tessa {

// What the effects below paint with.
inline platform::Colour effectColour = platform::kBlack;

// Makes `mask` white for the background of `area` and black for its shape. Returns the background's colour.
platform::Colour BuildShapeMask(platform::DeviceContext& mask, const platform::DeviceContext& source,
                                platform::Rect area);

// Fades the source into `area`, inside the source's shape. `weight` is the share of the old picture, of 256.
void BlendImage(platform::DeviceContext& destination, platform::Rect area,
                const platform::DeviceContext& source, platform::Point from, int weight);

enum class ShapeEffect {
    FillBackground,
    Checker,
    Blend,
    Colourise,
    DensePattern,
    CheckerPattern,
    SparsePattern
};
enum class Pattern { Dense, Checker, Sparse };

void DrawEffectOnRect(platform::DeviceContext& dc, ShapeEffect effect, platform::Rect area);

void FillShapeBackground(platform::DeviceContext& dc, platform::Rect area);
void CheckerOverlay(platform::DeviceContext& dc, platform::Rect area);
void BlendShapeWithColour(platform::DeviceContext& dc, platform::Rect area);
void ColouriseShape(platform::DeviceContext& dc, platform::Rect area);
void PatternShape(platform::DeviceContext& dc, platform::Rect area, Pattern pattern);
void InvertShape(platform::DeviceContext& dc, platform::Rect area);

// Two looks of a disabled icon: embossed in grey, and dithered.
void DrawShapeDisabled(platform::DeviceContext& dc, platform::Rect area);
void DitherShapeDisabled(platform::DeviceContext& dc, platform::Rect area);

// The shape of `picture`, stretched over `area`. An empty area stands for the picture's own size.
void DrawPictureTransparent(platform::DeviceContext& dc, const platform::DeviceContext& picture,
                            platform::Rect area);

}  // namespace tessa
