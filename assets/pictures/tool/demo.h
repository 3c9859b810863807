// The slides of the auto-demo: a short lesson in how to play.
#pragma once

#include <vector>

#include <QImage>

namespace tessa::art {

std::vector<QImage> demoSlides();

}  // namespace tessa::art
