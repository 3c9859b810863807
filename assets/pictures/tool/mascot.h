// The mascot, a tangerine made of mosaic tiles, and the pictures that show nothing else.
#pragma once

#include <QImage>
#include <QPainter>

namespace tessa::art {

// Names of drawings in mascot.svg.
struct Pose {
    const char* arms;
    const char* face;
    const char* headwear = "leaf";
};

inline constexpr Pose kResting{"arms-resting", "face-smiling"};
inline constexpr Pose kWaving{"arms-waving", "face-winking"};
inline constexpr Pose kCheering{"arms-cheering", "face-laughing"};

// `area` is a square; the feet stand on its lower edge.
void drawMascot(QPainter& painter, const QRect& area, const Pose& pose);

QImage applicationIcon();
QImage endIconSheet();
QImage rankingSheet();

}  // namespace tessa::art
