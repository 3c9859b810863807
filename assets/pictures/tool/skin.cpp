/*
 * Paints the parts of a window in the colours of a theme and lays them out on sheets. The frame
 * pieces and the ground of the title buttons are cut from the same painted window, so their
 * gradients and lines agree. The other sheets are painted directly, mostly from plates and
 * captions, by moving a rectangle from cell to cell. The positions on a sheet are fixed numbers or
 * follow from the order of the calls, so reordering a list or a call moves pictures to other
 * places.
 */
#include "assets/pictures/tool/skin.h"

#include "assets/pictures/tool/drawings.h"
#include "assets/pictures/tool/painting.h"

namespace tessa::art {
namespace {

constexpr DrawingSheet kGlyphs{"title_glyphs.svg", {15, 15}};
constexpr DrawingSheet kWallpapers{"wallpapers.svg", {94, 100}};

constexpr int kEdge = 7;
constexpr int kBarHeight = 23;
constexpr int kStripLength = 398;
constexpr int kEdgeLength = 262;
// The model window is 412 x 292: a strip of 398 between two edges of 7, and 262 rows between the
// title bar and the bottom edge.
constexpr QSize kWindow{kStripLength + 2 * kEdge, kBarHeight + kEdgeLength + kEdge};
constexpr QColor kTextColour{24, 24, 32};

// The window's outline with its cut top corners, drawn `inset` pixels further in.
QPolygon windowOutline(int inset) {
    const int right = kWindow.width() - 1 - inset;
    const int bottom = kWindow.height() - 1 - inset;
    // The inner cut is shorter so that the two slanted lines touch: the outer one runs from (0, 3)
    // to (3, 0), the inner one from (1, 3) to (3, 1). A cut of 3 would leave a diagonal of body
    // colour between them.
    const int cut = inset == 0 ? 3 : 2;
    return QPolygon({{inset, inset + cut},
                     {inset + cut, inset},
                     {right - cut - 1, inset},
                     {right, inset + cut + 1},
                     {right, bottom},
                     {inset, bottom}});
}

// Nothing changes along the strips, so they tile, and a title button fits wherever it stands.
QImage framedWindow(const SkinColours& theme) {
    const QColor body = paler(theme.accent, 0.22);
    return paint(kWindow, body, [&](QPainter& painter) {
        // Lines one pixel wide must fill whole pixels, or the cut pieces would carry blurred
        // borders.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRect titleBar(0, 0, kWindow.width(), kBarHeight - 1);
        painter.fillRect(titleBar, downwards(titleBar, paler(theme.accent, 0.7), body));
        painter.setPen(translucent(kWhite, 0.55));
        painter.drawPolygon(windowOutline(1));
        painter.setPen(theme.deep);
        painter.drawPolygon(windowOutline(0));
        painter.setPen(mix(theme.accent, theme.deep, 0.5));
        // drawRect covers one pixel more than the width and height it is given, so this line runs
        // from (6, 22) to (405, 285). It lies wholly in the frame pieces and leaves the 398 x 262
        // pixels inside free.
        painter.drawRect(kEdge - 1, kBarHeight - 1, kStripLength + 1, kEdgeLength + 1);
    });
}

void drawMenuBar(QPainter& painter, const QRect& bar, const SkinColours& theme) {
    painter.fillRect(bar, downwards(bar, paler(theme.back, 0.8), mix(theme.back, theme.accent, 0.1)));
    painter.fillRect(bar.left(), bar.bottom(), bar.width(), 1, paler(theme.accent, 0.45));
}

}  // namespace

FramePieces framePieces(const SkinColours& theme) {
    const QImage window = framedWindow(theme);
    const int right = kWindow.width() - kEdge;
    const int bottom = kWindow.height() - kEdge;
    const auto drawStrips = [&](QPainter& painter) {
        // The strip sheet has 54 rows: title bar 0 to 22, a spare row 23, bottom edge 24 to 30 and
        // menu bar 31 to 53.
        painter.drawImage(0, 0, window, kEdge, 0, kStripLength, kBarHeight);
        painter.drawImage(0, 24, window, kEdge, bottom, kStripLength, kEdge);
        drawMenuBar(painter, {0, 31, kStripLength, kBarHeight}, theme);
    };
    const auto drawEdges = [&](QPainter& painter) {
        painter.drawImage(0, 0, window, 0, kBarHeight, kEdge, kEdgeLength);
        // The right edge stands directly beside the left one, in columns 7 to 13.
        painter.drawImage(kEdge, 0, window, right, kBarHeight, kEdge, kEdgeLength);
    };
    return {.strips = paint({kStripLength, 54}, theme.back, drawStrips),
            .edges = paint({2 * kEdge, kEdgeLength}, theme.back, drawEdges),
            .leftTop = window.copy(0, 0, kEdge, kBarHeight),
            .rightTop = window.copy(right, 0, kEdge, kBarHeight),
            .leftBottom = window.copy(0, bottom, kEdge, kEdge),
            .rightBottom = window.copy(right, bottom, kEdge, kEdge)};
}

QImage titleButtonSheet(const SkinColours& theme) {
    constexpr int kSize = 15;
    // Rows 6 to 20 of the title bar lie behind a button. They show at its rounded corners, so the
    // button has to sit at that height in the bar.
    const QImage ground = framedWindow(theme).copy(kEdge, 6, kSize, kSize);
    return paint({3 * kSize, 4 * kSize}, theme.back, [&](QPainter& painter) {
        // The first row of the sheet stays blank in the theme's background; the buttons fill the
        // three rows below it.
        QPoint place(0, kSize);
        for (const QString glyph : {"help", "minimise", "close"}) {
            const auto drawLook = [&](QColor top, QColor bottom, QColor outline, QColor ink) {
                painter.drawImage(place, ground);
                drawPlate(painter, QRect(place, ground.size()), 4, top, bottom, outline);
                // Only the opacity of the glyph counts, since the silhouette replaces its colours
                // with `ink`.
                painter.drawImage(place, silhouette(kGlyphs.picture(glyph, kSize), ink));
                place.rx() += kSize;
            };
            // The close button turns red in its second and third look only; the first look uses
            // the theme's colours for all three buttons.
            const QColor lit = glyph == "close" ? QColor(232, 72, 48) : theme.deep;
            drawLook(kWhite, paler(theme.accent, 0.65), theme.deep, darker(theme.deep, 0.25));
            drawLook(darker(lit, 0.3), darker(lit, 0.1), darker(lit, 0.45), paler(lit, 0.8));
            drawLook(paler(lit, 0.3), lit, darker(lit, 0.3), kWhite);
            place = {0, place.y() + kSize};
        }
    });
}

QImage menuTitleSheet(const SkinColours& theme) {
    constexpr int kWidth = 71;
    return paint({3 * kWidth, 4 * kBarHeight}, theme.back, [&](QPainter& painter) {
        int y = 0;
        for (const char* caption : {"ファイル(&F)", "編集(&E)", "パズル(&P)", "ヘルプ(&H)"}) {
            const QRect normal(0, y, kWidth, kBarHeight);
            const QRect hover = normal.translated(kWidth, 0);
            const QRect open = hover.translated(kWidth, 0);
            // Keeps the plates off the last two rows of the bar, so that its bottom line runs on
            // beneath them.
            const QMargins air(0, 1, 0, 2);
            // The bar spans all three columns and has to be there before the plates and captions.
            drawMenuBar(painter, normal | open, theme);
            drawPlate(painter, hover - air, 5, kWhite, paler(theme.accent, 0.7), theme.accent);
            drawPlate(painter, open - air, 5, paler(theme.accent, 0.3), paler(theme.accent, 0.55),
                      theme.deep);
            for (const QRect& title : {normal, hover, open})
                drawCaption(painter, title, caption, kTextColour);
            y += kBarHeight;
        }
    });
}

QImage pushButtonSheet(const SkinColours& theme) {
    constexpr QSize kFace{70, 25};
    return paint({4 * kFace.width(), kFace.height()}, theme.back, [&](QPainter& painter) {
        QRect face({0, 0}, kFace);
        // A face is stretched to twice its width and more, which only tight corners survive.
        const auto drawFace = [&](QColor top, QColor bottom, QColor outline) {
            // The top row of each face keeps the background, so the plate is 24 pixels high.
            // Moving `face` afterwards makes the order of the calls below the order on the sheet:
            // pressed at 0, disabled at 70, hover at 140, normal at 210.
            drawPlate(painter, face.adjusted(0, 1, 0, 0), 3, top, bottom, outline);
            face.translate(kFace.width(), 0);
        };
        const QColor accent = theme.accent;
        drawFace(paler(accent, 0.3), paler(accent, 0.6), theme.deep);                  // pressed
        drawFace(paler(theme.back, 0.6), paler(theme.back, 0.3), paler(accent, 0.5));  // disabled
        drawFace(kWhite, paler(accent, 0.38), theme.deep);                             // hover
        drawFace(kWhite, paler(accent, 0.66), mix(accent, theme.deep, 0.5));           // normal
    });
}

QImage spareCornerSheet() {
    const FramePieces grey = framePieces({{240, 240, 240}, {160, 164, 172}, {96, 100, 110}});
    // Two by two, as on a window: top corners of 7 x 23 above bottom corners of 7 x 7, 14 x 30 in
    // all.
    return paint({2 * kEdge, kBarHeight + kEdge}, kWhite, [&](QPainter& painter) {
        painter.drawImage(0, 0, grey.leftTop);
        painter.drawImage(kEdge, 0, grey.rightTop);
        painter.drawImage(0, kBarHeight, grey.leftBottom);
        painter.drawImage(kEdge, kBarHeight, grey.rightBottom);
    });
}

QImage wallpaperSheet() {
    const QSize cell = kWallpapers.cell;
    // The patterns are drawn once on a clear ground; each theme then needs only a silhouette of
    // them in its own tint.
    const QImage patterns = paint({cell.width(), 4 * cell.height()}, kClear, [&](QPainter& painter) {
        int row = 0;
        for (const char* pattern : {"mosaic", "slices", "dots", "sparkles"})
            kWallpapers.draw(painter, pattern, QRect({0, row++ * cell.height()}, cell));
    });
    // The width allows for five themes; a further one would be painted beyond the right edge and
    // lost.
    return paint({5 * cell.width(), patterns.height()}, kWhite, [&](QPainter& painter) {
        QRect column = patterns.rect();
        for (const SkinColours& theme : kSkinColours) {
            painter.fillRect(column, theme.back);
            painter.drawImage(column, silhouette(patterns, mix(theme.back, theme.accent, 0.15)));
            column.translate(cell.width(), 0);
        }
    });
}

QImage themeSwatchSheet() {
    constexpr std::array kNames{"そら", "さくら", "レモン", "わかば", "ぶどう"};
    return paint({100, 120}, kWhite, [&](QPainter& painter) {
        QRect row(0, 0, 100, 24);
        // A name and its colours are matched by index alone, so kNames must keep the order of
        // kSkinColours. Five rows of 24 make up the height of 120.
        for (std::size_t index = 0; index < kNames.size(); ++index) {
            const SkinColours& theme = kSkinColours[index];
            // The rows fill the picture, since it stands on the background of whichever theme is in use.
            drawPlate(painter, row, 0, paler(theme.accent, 0.7), paler(theme.accent, 0.15), theme.deep);
            drawCaption(painter, row, kNames[index], kTextColour);
            row.translate(0, row.height());
        }
    });
}

}  // namespace tessa::art
