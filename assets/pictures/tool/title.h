// The title screen with its buttons and its figure, and the splash.
#pragma once

#include <utility>
#include <vector>

#include <QImage>

#include "assets/pictures/tool/drawings.h"

namespace tessa::art {

inline constexpr DrawingSheet kScenery{"scenery.svg", {480, 360}};

QImage titleScreen();

// The pieces that the program copies over the title screen, each with its file name.
std::vector<std::pair<QString, QImage>> titlePatches();

QImage splash();

}  // namespace tessa::art
