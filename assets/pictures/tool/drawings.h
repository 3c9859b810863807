// The hand-made sources in drawings/: SVG files, and digits that are set pixel by pixel.
#pragma once

#include <QImage>
#include <QPainter>

namespace tessa::art {

void setDrawingsFolder(const QString& folder);

// An SVG file whose drawings stand in a grid of equal cells, each a group with an id.
struct DrawingSheet {
    const char* file;
    QSize cell;

    // Stretches the drawing's cell over `area`. Throws when there is no such drawing.
    void draw(QPainter& painter, const QString& id, const QRectF& area) const;
    // The same on a transparent square.
    QImage picture(const QString& id, int size) const;
};

// A number in the middle of `area`, in the face of digits.txt that is named for its size ("5x7").
void drawPixelNumber(QPainter& painter, const QRect& area, int number, const QString& face, QColor colour);

}  // namespace tessa::art
