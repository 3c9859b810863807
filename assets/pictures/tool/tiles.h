// What a board is painted from: clue numbers, cell tiles and colour tiles, each in four sizes.
#pragma once

#include <QImage>
#include <QPainter>

namespace tessa::art {

// The ground of the cells in the cross beam.
inline constexpr QColor kBeamGreen{204, 255, 200};

void drawBlackTile(QPainter& painter, const QRect& tile, QColor colour);
void drawCross(QPainter& painter, const QRect& tile, QColor colour);

// `pitch` is 19, 15, 11 or 9.
QImage numberSheet(int pitch);
QImage cellTileSheet();
QImage colourTileSheet();

}  // namespace tessa::art
