#include "assets/pictures/tool/tiles.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "assets/pictures/tool/drawings.h"
#include "assets/pictures/tool/painting.h"
#include "core/palette.h"
#include "platform/qt_bridge.h"

namespace tessa::art {
namespace {

constexpr DrawingSheet kMotifs{"tile_motifs.svg", {20, 20}};

struct TileSize {
    int pitch;
    int offset;  // within a group of the four sizes
    const char* oneDigitFace;
    const char* twoDigitFace;
};

// Two digits take a narrower face than one, so that a number keeps two blank columns on either side of its
// tile (one at the smallest pitch) and reads apart from the number beside it.
constexpr std::array<TileSize, 4> kTileSizes{{
    {19, 0, "7x13", "7x13"},
    {15, 19, "6x11", "5x11"},
    {11, 34, "5x9", "3x9"},
    {9, 45, "5x7", "3x7"},
}};
constexpr int kLargest = 19;
constexpr int kGroupWidth = 54;

struct TileStyle {
    QColor colour;
    const char* motif = nullptr;
};

constexpr std::array<TileStyle, 12> kTileStyles{{
    {kSkinColours[0].deep},
    {kSkinColours[1].deep},
    {kSkinColours[2].deep},
    {kSkinColours[3].deep},
    {kSkinColours[4].deep},
    {{52, 54, 62}},
    {{226, 48, 104}, "heart"},
    {{24, 150, 214}, "blue-ball"},
    {{214, 40, 40}, "red-ball"},
    {{48, 62, 140}, "star"},
    {{200, 110, 24}, "pyramid"},
    {{16, 128, 128}, "swirl"},
}};

void drawCellPair(QPainter& painter, const QRect& black, const TileStyle& style, bool inBeam) {
    if (style.motif)
        kMotifs.draw(painter, style.motif, black);
    else
        drawBlackTile(painter, black, style.colour);
    if (inBeam) painter.fillRect(black, translucent(paler(kBeamGreen, 0.4), 0.27));

    const QRect cross = black.translated(2 * kGroupWidth, 0);
    painter.fillRect(cross, inBeam ? kBeamGreen : paler(style.colour, 0.94));
    drawCross(painter, cross, inBeam ? mix(style.colour, kBeamGreen, 0.4) : paler(style.colour, 0.52));
}

// At the smallest pitch two digits leave a single pixel on either side of their tile, no wider than the gap
// between them; a faint ground then holds them together as one number, apart from its neighbours.
bool groupsItsDigits(int pitch, int number) {
    return pitch == kTileSizes.back().pitch && number >= 10;
}

}  // namespace

void drawBlackTile(QPainter& painter, const QRect& tile, QColor colour) {
    painter.fillRect(tile, paler(colour, 0.45));
    fillRounded(painter, tile, tile.width() / 9.0, downwards(tile, colour, darker(colour, 0.22)));
    const QRect face = tile.adjusted(1, 1, -1, -1);
    fillRounded(painter, face, tile.width() / 14.0, downwards(face, paler(colour, 0.24), colour));
    painter.fillRect(face.adjusted(1, 0, -1, 1 - face.height()), paler(colour, 0.42));
}

void drawCross(QPainter& painter, const QRect& tile, QColor colour) {
    const double margin = std::floor(tile.width() * 0.28) + 0.5;
    const QRectF arms = QRectF(tile).adjusted(margin, margin, -margin, -margin);
    painter.setPen(QPen(colour, std::max(1.2, tile.width() / 10.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(arms.topLeft(), arms.bottomRight());
    painter.drawLine(arms.topRight(), arms.bottomLeft());
}

QImage numberSheet(int pitch) {
    // The blank slots beside a highlighted clue are filled with this very green.
    constexpr QColor kGreen{0, 255, 0};
    struct Form {
        QPoint quadrant;
        QColor digits, ground;
    };
    constexpr std::array<Form, 4> kForms{{
        {{0, 0}, kBlack, kWhite},
        {{1, 0}, kWhite, kBlack},
        {{0, 1}, kBlack, kGreen},
        {{1, 1}, kGreen, kBlack},
    }};

    const TileSize& size = *std::ranges::find(kTileSizes, pitch, &TileSize::pitch);
    return paint(QSize(20, 20) * pitch, kWhite, [&](QPainter& painter) {
        for (const Form& form : kForms) {
            for (int number = 0; number < 100; ++number) {
                const QPoint place = form.quadrant * 10 + QPoint(number / 10, number % 10);
                const QRect tile(place * pitch, QSize(pitch, pitch));
                painter.fillRect(
                    tile, groupsItsDigits(pitch, number) ? mix(form.ground, form.digits, 0.1) : form.ground);
                drawPixelNumber(painter, tile, number, number < 10 ? size.oneDigitFace : size.twoDigitFace,
                                form.digits);
            }
        }
    });
}

QImage cellTileSheet() {
    return paint({235, 294}, kWhite, [](QPainter& painter) {
        int y = 0;
        for (const TileStyle& style : kTileStyles) {
            for (const TileSize& size : kTileSizes) {
                const QRect tile(size.offset, y, size.pitch, size.pitch);
                drawCellPair(painter, tile, style, false);
                drawCellPair(painter, tile.translated(kGroupWidth, 0), style, true);
            }
            painter.fillRect(4 * kGroupWidth, y, kLargest, kLargest, kBeamGreen);
            y += kLargest;
        }
    });
}

QImage colourTileSheet() {
    return paint({304, 54}, kWhite, [](QPainter& painter) {
        // The tiles are flat because the thumbnail, and so its exported file, takes its colours from them.
        int x = 0;
        for (const platform::Colour colour : std::span(EditorPalette).subspan(kBlackIndex)) {
            painter.fillRect(x, 0, kLargest, kGroupWidth, platform::toQt(colour));
            x += kLargest;
        }
        for (const TileSize& size : kTileSizes)
            drawCross(painter, {x, size.offset, size.pitch, size.pitch}, paler(kBlack, 0.6));
    });
}

}  // namespace tessa::art
