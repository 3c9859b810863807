/*
 * Makes each picture from a size, a ground and a drawing function, and supplies the shapes, text
 * and pixel conversions that go into it. The drawing function runs at once, while paint holds a
 * painter open on the new picture; paintFinely goes through paint too. Silhouettes, grey pictures
 * and masks share one loop over the pixels, which changes a copy and leaves its source alone.
 */
#include "assets/pictures/tool/painting.h"

#include <stdexcept>

#include <QFontDatabase>
#include <QPainterPath>

namespace tessa::art {
namespace {

QPen roundPen(QColor colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QImage mapPixels(const QImage& picture, const std::function<QColor(QColor)>& change) {
    // Without premultiplied alpha, `change` sees and stores a pixel's colour apart from its
    // opacity.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) result.setPixelColor(x, y, change(result.pixelColor(x, y)));
    return result;
}

}  // namespace

QImage paint(QSize size, QColor ground, const std::function<void(QPainter&)>& draw) {
    QImage picture(size, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    picture.fill(ground);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    // The painter lives until after the return value is made, so it has to let go of the picture
    // here.
    painter.end();
    return picture;
}

QImage paintFinely(QSize size, const QRect& view, const std::function<void(QPainter&)>& draw) {
    const QImage large = paint(size * 4, kClear, [&](QPainter& painter) {
        // `draw` works in the coordinates of `view` whatever the pixel size: a result of 30 x 30
        // is first painted on 120 x 120.
        painter.setWindow(view);
        draw(painter);
    });
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QLinearGradient downwards(const QRectF& area, QColor top, QColor bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

void fillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush) {
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, brush);
}

void drawPlate(QPainter& painter, const QRectF& area, double radius, QColor top, QColor bottom,
               QColor outline) {
    // Three fills, each a pixel further in than the last, leave an outline and a pale rim. The
    // radius shrinks with them to keep the corners parallel; at 0 or below, Qt fills a plain
    // rectangle.
    fillRounded(painter, area, radius, outline);
    fillRounded(painter, area.adjusted(1, 1, -1, -1), radius - 1,
                downwards(area, paler(top, 0.5), paler(bottom, 0.2)));
    fillRounded(painter, area.adjusted(2, 2, -2, -2), radius - 2, downwards(area, top, bottom));
}

QFont installedFont(const QString& family, int pixels) {
    if (!QFontDatabase::hasFamily(family))
        throw std::runtime_error("the font " + family.toStdString() + " is not installed");
    QFont font(family);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void drawCaption(QPainter& painter, const QRect& area, const QString& text, QColor colour) {
    painter.setFont(installedFont("Ume UI Gothic", 12));
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text);
}

void drawLettering(QPainter& painter, QPointF centre, const QString& text, int pixels, QColor colour,
                   QColor halo) {
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(0, 0, installedFont("Ume P Gothic", pixels), text);
    letters.translate(centre - letters.boundingRect().center());
    // Half of a stroke lies outside the letter: at 16 pixels the halo is 4.8 wide and reaches 2.4
    // out. It comes first because it would cover the letters.
    painter.strokePath(letters, roundPen(halo, pixels * 0.3));
    painter.strokePath(letters, roundPen(colour, pixels * 0.05));
    painter.fillPath(letters, colour);
}

QImage silhouette(const QImage& picture, QColor colour) {
    return mapPixels(picture, [colour](QColor pixel) { return translucent(colour, pixel.alphaF()); });
}

QImage greyed(const QImage& picture) {
    return mapPixels(picture, [](QColor pixel) {
        const int grey = qGray(pixel.rgb());
        return translucent({grey, grey, grey}, pixel.alphaF() * 0.4);
    });
}

MaskedPicture masked(const QImage& picture) {
    // Every ground in the program is pale, so a soft edge that is blended with white does not stand out.
    const auto isOpaque = [](QColor pixel) { return pixel.alpha() >= 48; };
    const auto onWhite = [&](QColor pixel) {
        return isOpaque(pixel) ? mix(kWhite, pixel, pixel.alphaF()) : kWhite;
    };
    // Both pictures use one test and so agree at every pixel: alpha 47 gives white here and black
    // in the mask, alpha 48 a pale blend here and white in the mask.
    return {mapPixels(picture, onWhite),
            mapPixels(picture, [&](QColor pixel) { return isOpaque(pixel) ? kWhite : kBlack; })};
}

}  // namespace tessa::art
