// The sheets of icons: menus, players, messages and the two tool windows.
#pragma once

#include <QImage>

#include "assets/pictures/tool/drawings.h"

namespace tessa::art {

inline constexpr DrawingSheet kIcons{"icons.svg", {16, 16}};

QImage menuIconSheet();
QImage playerIconSheet();
QImage messageIconSheet();
QImage toolbarSheet();
QImage drawingToolSheet();

}  // namespace tessa::art
