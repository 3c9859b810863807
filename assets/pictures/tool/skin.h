// What a window wears in each theme: frame, title buttons, menu titles, push buttons and wallpaper.
#pragma once

#include <QImage>

#include "assets/pictures/tool/colours.h"

namespace tessa::art {

// The pieces of the frame, cut from one painted window so that they meet without a seam.
struct FramePieces {
    QImage strips;  // title bar, bottom edge and menu bar
    QImage edges;
    QImage leftTop, rightTop, leftBottom, rightBottom;
};
FramePieces framePieces(const SkinColours& theme);

QImage titleButtonSheet(const SkinColours& theme);
QImage menuTitleSheet(const SkinColours& theme);
QImage pushButtonSheet(const SkinColours& theme);

// For a window whose theme lacks its corner files.
QImage spareCornerSheet();
QImage wallpaperSheet();
QImage themeSwatchSheet();

}  // namespace tessa::art
