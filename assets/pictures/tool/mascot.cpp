/*
 * Puts the mascot together from SVG parts and a body painted as a mosaic, in a cell of 100 by 100
 * units that is scaled to the wanted size. The body with face and headwear makes the portrait for
 * the icons. With feet and arms added behind it, the same head makes the full figure, which the
 * ranking sheet then sets on podiums.
 */
#include "assets/pictures/tool/mascot.h"

#include <algorithm>

#include "assets/pictures/tool/drawings.h"
#include "assets/pictures/tool/painting.h"

namespace tessa::art {
namespace {

constexpr DrawingSheet kParts{"mascot.svg", {100, 100}};
constexpr QRect kCell{{0, 0}, kParts.cell};
constexpr QRectF kBody{14, 25, 72, 62};

// Lit from the upper left, with a little unevenness from tile to tile.
QColor peelColour(int column, int row) {
    // The distance from a point near the upper left darkens a tile, and a small pattern adds up to
    // 0.21. Tile (2, 1) gets 0.07 + 0.21 = 0.28, while tile (7, 6) reaches 1.17 and is cut to 1,
    // as a larger share would overshoot the darker colour.
    const double shade = QLineF(2, 1.5, column, row).length() / 7 + (column * 3 + row * 5) % 4 * 0.07;
    return mix({255, 204, 72}, {244, 108, 12}, std::min(shade, 1.0));
}

void drawBody(QPainter& painter) {
    constexpr int kTile = 9;
    // The mosaic uses the units of the cell but has four pixels to each, so that it stays sharp
    // when enlarged. The brush below is scaled by a quarter to bring it back in line with the
    // body.
    const QImage peel = paint({400, 400}, {255, 218, 140}, [](QPainter& mosaic) {
        mosaic.scale(4, 4);
        for (int row = 0; row * kTile < kBody.height(); ++row) {
            for (int column = 0; column * kTile < kBody.width(); ++column) {
                // Tiles are inset by 0.4 on each side, and the pale ground shows through as joints
                // 0.8 wide.
                const QPointF corner = kBody.topLeft() + QPointF(column, row) * kTile + QPointF(0.4, 0.4);
                fillRounded(mosaic, {corner, QSizeF(kTile - 0.8, kTile - 0.8)}, 1.6, peelColour(column, row));
            }
        }
    });
    QBrush brush(peel);
    brush.setTransform(QTransform::fromScale(0.25, 0.25));
    painter.setBrush(brush);
    painter.setPen(QPen(kBrown, 2));
    painter.drawEllipse(kBody);
}

void drawHead(QPainter& painter, const Pose& pose) {
    drawBody(painter);
    kParts.draw(painter, pose.face, kCell);
    kParts.draw(painter, pose.headwear, kCell);
}

QImage portrait(int size) {
    // The window cuts the cell down to the head: 6 units are left at either side of the body and
    // 19 above it for the headwear.
    return paintFinely({size, size}, {8, 6, 84, 84}, [](QPainter& painter) { drawHead(painter, kResting); });
}

struct Winner {
    int rank;
    QRect firstFrame;
    QColor metal;
    const char* headwear;
};

constexpr std::array<Winner, 3> kWinners{{
    {1, {0, 0, 59, 71}, {255, 200, 40}, "crown"},
    {2, {0, 81, 58, 72}, {184, 196, 212}, "leaf"},
    {3, {0, 160, 60, 72}, {216, 140, 84}, "leaf"},
}};

QImage onPodium(const Winner& winner, Pose pose) {
    // The pose is a copy, so exchanging its headwear for the winner's leaves the shared poses
    // alone.
    pose.headwear = winner.headwear;
    return paint(winner.firstFrame.size(), kClear, [&](QPainter& painter) {
        const QSize size = winner.firstFrame.size();
        const QRect podium(7, size.height() - 17, size.width() - 14, 17);
        drawPlate(painter, podium, 3, paler(winner.metal, 0.55), winner.metal, darker(winner.metal, 0.45));
        drawPixelNumber(painter, podium, winner.rank, "6x11", kBrown);
        // Drawn after the podium and three pixels into it, so that the feet stand in front. In a
        // frame of 59 by 71, the podium starts at y 54 and the figure covers 1 to 56.
        drawMascot(painter, QRect(size.width() / 2 - 28, podium.top() - 53, 56, 56), pose);
    });
}

}  // namespace

void drawMascot(QPainter& painter, const QRect& area, const Pose& pose) {
    const QImage mascot = paintFinely(area.size(), kCell, [&](QPainter& figure) {
        // Feet and arms come first, so that the body covers the parts of them that lie under it.
        kParts.draw(figure, "feet", kCell);
        kParts.draw(figure, pose.arms, kCell);
        drawHead(figure, pose);
    });
    painter.drawImage(area, mascot);
}

QImage applicationIcon() {
    return portrait(128);
}

QImage endIconSheet() {
    const MaskedPicture icon = masked(portrait(32));
    return paint({64, 32}, kWhite, [&](QPainter& painter) {
        painter.drawImage(0, 0, icon.picture);
        painter.drawImage(32, 0, icon.mask);
    });
}

QImage rankingSheet() {
    // Below the figures is a free row, in which the window keeps what lies behind them.
    return paint({240, 312}, kWhite, [](QPainter& painter) {
        for (const Winner& winner : kWinners) {
            QRect frame = winner.firstFrame;
            for (const Pose& pose : {kResting, winner.rank == 2 ? kWaving : kCheering}) {
                auto [picture, mask] = masked(onPodium(winner, pose));
                // The masks of this sheet are the reverse of those in the icon sheets, which use
                // the result of masked as it is.
                mask.invertPixels();
                painter.drawImage(frame, picture);
                painter.drawImage(frame.translated(frame.width(), 0), mask);
                // A row holds picture, mask, picture, mask. Four frames of the widest size, 60,
                // fill the 240 exactly.
                frame.translate(2 * frame.width(), 0);
            }
        }
    });
}

}  // namespace tessa::art
