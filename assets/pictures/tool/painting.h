// The brushwork that all pictures are made with: soft gradients, rounded shapes, lettering and masks.
#pragma once

#include <functional>

#include <QImage>
#include <QPainter>

#include "assets/pictures/tool/colours.h"

namespace tessa::art {

// A new picture, filled with `ground` and then handed to `draw` with antialiasing on.
QImage paint(QSize size, QColor ground, const std::function<void(QPainter&)>& draw);

// A transparent picture of `view`, painted large and then reduced, which keeps curves and fine lines even.
QImage paintFinely(QSize size, const QRect& view, const std::function<void(QPainter&)>& draw);

QLinearGradient downwards(const QRectF& area, QColor top, QColor bottom);

void fillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush);

// A rounded face that is lit from above, with its outline inside `area`.
void drawPlate(QPainter& painter, const QRectF& area, double radius, QColor top, QColor bottom,
               QColor outline);

// Throws when the family is not installed: a substitute would spoil the pictures unnoticed.
QFont installedFont(const QString& family, int pixels);

// One line in the font of the dialogs, centred. An "&" underlines the letter after it.
void drawCaption(QPainter& painter, const QRect& area, const QString& text, QColor colour);

// One line of large, rounded, bold text around `centre`.
void drawLettering(QPainter& painter, QPointF centre, const QString& text, int pixels, QColor colour,
                   QColor halo = kClear);

// The shape of a transparent picture in one colour.
QImage silhouette(const QImage& picture, QColor colour);

// A transparent picture as it looks when it cannot be chosen.
QImage greyed(const QImage& picture);

// A transparent picture taken apart for drawing by "or" and "and".
struct MaskedPicture {
    QImage picture;  // on white
    QImage mask;     // white where the picture is opaque
};
MaskedPicture masked(const QImage& picture);

}  // namespace tessa::art
