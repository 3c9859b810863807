// What the drawing tools are called, and in which mode each exists.
#pragma once

#include <string>

#include "core/editor_data.h"

namespace tessa {

inline const std::u16string kDrawingEditorTitle = u"マウスによる作成";

// The tools that are dragged from corner to corner.
bool isRangeTool(DrawTool tool);
// In the present mode.
bool isAvailable(DrawTool tool);

// The editor's title: the hint comment if there is one, while a tool is chosen, and while it is dragged.
std::u16string documentTitle();
std::u16string titleForTool(DrawTool tool);
std::u16string titleWhileDragging(DrawTool tool);

std::u16string undoCaption(DrawTool tool);

}  // namespace tessa
