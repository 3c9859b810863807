/*
 * Paints the icons one by one, from SVG drawings, emoji or pixel digits, and lays them out in the
 * sheets. The place of an icon follows from its position in a table, so a change of order there
 * changes which icon is found at a given place. Sheets for players and messages carry masks in
 * their lower half, while the menu and tool sheets have their ground painted in. A name without a
 * drawing throws and stops the sheet.
 */
#include "assets/pictures/tool/icons.h"

#include "assets/pictures/tool/painting.h"

namespace tessa::art {
namespace {

constexpr DrawingSheet kMessageIcons{"message_icons.svg", {41, 41}};
constexpr int kSmall = 16;

// In the order of the rows that the menu table names.
constexpr std::array<const char*, 42> kMenuIcons{
    // clang-format off
    "check",        "cut",          "paste",        "settings",     "picture",      "sound",        // 0
    "print",        "web",          "exit",         "restart",      "stop",         "undo",         // 6
    "redo",         "manual",       "restore",      "clock",        "copy",         "mail",         // 12
    "star",         "bulb",         "play",         "new",          "pen",          "home",         // 18
    "comment",      "list",         "previous",     "next",         "zoom-in",      "zoom-out",     // 24
    "open",         "open-picture", "open",         "save",         "save-as",      "insert",       // 30
    "delete",       "overlay",      "invert",       "colour",       "monochrome",   "resize",       // 36
    // clang-format on
};

// What follows the four players' numbers: an emoji, or the name of a drawing where no emoji serves.
constexpr std::array<const char*, 46> kPlayerIcons{
    // clang-format off
    "🐰", "🐱", "🐶", "🐭", "🐮", "🐯",
    "🐷", "🐼", "tanuki", "🐸", "🐵", "🐍", "🐻", "🐧", "🐤", "🐟",
    "🐨", "🐞", "🐝", "🐢", "👽", "👻", "⛄", "🚗", "🌰", "🍄",
    "🍰", "🍉", "🍅", "🍆", "🍌", "🍈", "🍎", "🍏", "👟", "⚾",
    "🌷", "note", "notes", "😊", "👑", "spade", "club", "♦", "♥", "⭐",
    // clang-format on
};

// Grows the rectangle by each pixel that is not fully transparent. A picture without such a pixel
// gives a null rectangle, for which QImage::copy takes the whole picture.
QRect opaqueBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The outline keeps pale emoji from melting into a pale ground.
QImage smallEmoji(const QString& emoji) {
    constexpr int kZoom = 4;
    // At four times the size, 56 of the 64 units go to the emoji, which leaves one final pixel on
    // each side for the outline.
    constexpr int kInner = (kSmall - 2) * kZoom;
    const QImage glyph = paint({200, 200}, kClear, [&](QPainter& painter) {
        painter.setFont(installedFont("Noto Color Emoji", 109));
        painter.drawText(painter.viewport(), Qt::AlignCenter, emoji);
    });
    const QImage fitted =
        glyph.copy(opaqueBounds(glyph)).scaled(kInner, kInner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage outline = silhouette(fitted, {84, 64, 56});
    return paintFinely({kSmall, kSmall}, {0, 0, kSmall * kZoom, kSmall * kZoom}, [&](QPainter& painter) {
        // The offset centres emoji that are not square: one of 56 by 40 units starts at (4, 12).
        const QPointF corner = painter.window().center() - fitted.rect().center();
        // Twelve copies of the silhouette, each 3 units off the centre, form a ring that stays
        // within the margin of 4. The emoji itself has to come last, to cover their middle.
        for (int angle = 0; angle < 360; angle += 30)
            painter.drawImage(corner + QLineF::fromPolar(0.75 * kZoom, angle).p2(), outline);
        painter.drawImage(corner, fitted);
    });
}

QImage playerNumber(int player) {
    const SkinColours& theme = kSkinColours.at(player);
    return paint({kSmall, kSmall}, kClear, [&](QPainter& painter) {
        const QRect tile = painter.viewport();
        fillRounded(painter, tile, 4, downwards(tile, mix(theme.accent, theme.deep, 0.4), theme.deep));
        // Players are counted from 0 and shown from 1, so player 0 gets the digit 1 on the colours
        // of theme 0.
        drawPixelNumber(painter, tile, player + 1, "6x11", kWhite);
    });
}

// Lays the icons out in rows of `columns`, and their masks likewise in the lower half.
QImage maskedSheet(QSize size, int columns, const std::vector<QImage>& icons) {
    return paint(size, kWhite, [&](QPainter& painter) {
        int index = 0;
        for (const QImage& icon : icons) {
            // Places are multiples of the icon's width, so icons must be square and of one size.
            // With ten columns and 16 pixels, index 13 lands at (48, 16), and in a sheet 160 high
            // its mask lands at (48, 96).
            const QPoint place = QPoint(index % columns, index / columns) * icon.width();
            const auto [picture, mask] = masked(icon);
            painter.drawImage(place, picture);
            painter.drawImage(place + QPoint(0, size.height() / 2), mask);
            ++index;
        }
    });
}

// The tool windows have one picture for all themes, so they wear the mascot's colours.
struct ToolLook {
    QColor top, bottom, outline;
    int sink = 0;  // how far the icon moves down
    bool enabled = true;

    QImage icon(const QString& id, int size) const {
        const QImage picture = kIcons.picture(id, size);
        // Disabled buttons use the same drawing without its colours, so they need no drawing of
        // their own.
        return enabled ? picture : greyed(picture);
    }
};

constexpr ToolLook kNormal{kWhite, {255, 238, 208}, {214, 176, 124}};
// The negative sink lifts the icon by one pixel under the mouse, while the pressed look lowers it
// by one.
constexpr ToolLook kHover{{255, 250, 200}, {255, 200, 88}, {232, 120, 16}, -1};
constexpr ToolLook kPressed{{250, 184, 84}, {255, 224, 156}, {168, 84, 12}, 1};
constexpr ToolLook kDisabled{{248, 246, 242}, {238, 235, 230}, {212, 208, 200}, 0, false};

}  // namespace

QImage menuIconSheet() {
    // One column for each theme and one row for each icon: "undo" has index 11 and so starts at y
    // 176.
    return paint(QSize(kSkinColours.size(), kMenuIcons.size()) * kSmall, kWhite, [](QPainter& painter) {
        QRect cell(0, 0, kSmall, kSmall);
        for (const SkinColours& theme : kSkinColours) {
            for (const char* icon : kMenuIcons) {
                // This sheet has no mask, so the soft edges of the icons are blended with the
                // background of the theme here.
                painter.fillRect(cell, theme.back);
                painter.drawImage(cell, kIcons.picture(icon, kSmall));
                cell.translate(0, kSmall);
            }
            // Back to the top, one column to the right, for the next theme.
            cell.moveTo(cell.left() + kSmall, 0);
        }
    });
}

QImage playerIconSheet() {
    std::vector<QImage> icons;
    for (int player = 0; player < 4; ++player) icons.push_back(playerNumber(player));
    // The first character tells the two kinds apart: a drawing's name starts with a letter, which
    // an emoji does not. New names have to keep to that.
    for (const QString icon : kPlayerIcons)
        icons.push_back(icon.front().isLetter() ? kIcons.picture(icon, kSmall) : smallEmoji(icon));
    // The 4 numbers and 46 icons make 50, which is five rows of 16 pixels, exactly the upper 80 of
    // 160. One icon more would start a row among the masks.
    return maskedSheet({160, 160}, 10, icons);
}

QImage messageIconSheet() {
    std::vector<QImage> icons;
    for (const char* icon : {"critical", "question", "exclamation", "information"})
        icons.push_back(kMessageIcons.picture(icon, kMessageIcons.cell.width()));
    // Four icons of 41 pixels take 164 of the 205, and the rest of the sheet stays white. The
    // height is one row of pictures and one of masks.
    return maskedSheet({205, 82}, 4, icons);
}

QImage toolbarSheet() {
    constexpr std::array<std::pair<const char*, const char*>, 5> kCommands{{{"puzzle-set", "ひらく"},
                                                                            {"previous", "前へ"},
                                                                            {"next", "次へ"},
                                                                            {"save", "保存"},
                                                                            {"exit", "終了"}}};
    return paint({268, 300}, kCream, [&](QPainter& painter) {
        // Each look is a band 75 high, and four of them fill the 300. The painter itself moves
        // down after a band, so the coordinates of button and caption are the same in each.
        for (const ToolLook& look : {kNormal, kHover, kPressed, kDisabled}) {
            QRect button(4, 3, 49, 47);
            for (const auto& [icon, caption] : kCommands) {
                drawPlate(painter, button, 9, look.top, look.bottom, look.outline);
                painter.drawImage(button.topLeft() + QPoint(8, 8 + look.sink), look.icon(icon, 32));
                // The caption is centred under the button, 24.5 being half of its 49 pixels. It
                // keeps its height when the icon sinks.
                drawLettering(painter, {button.left() + 24.5, 62}, caption, 13,
                              look.enabled ? kBrown : darker(look.outline, 0.15));
                button.translate(53, 0);
            }
            painter.translate(0, 75);
        }
    });
}

QImage drawingToolSheet() {
    return paint({200, 75}, kCream, [](QPainter& painter) {
        QRect button(0, 0, 25, 25);
        // There is no hover row here: three looks of 25 pixels make the 75, and eight tools make
        // the 200.
        for (const ToolLook& look : {kNormal, kPressed, kDisabled}) {
            for (const char* tool :
                 {"pen", "select", "box", "filled-box", "line", "ellipse", "fill", "eyedropper"}) {
                // The toolbox adds a straight shadow of its own, so these buttons are square.
                drawPlate(painter, button, 0, look.top, look.bottom, look.outline);
                // Here the icon moves sideways as well as down, so a pressed one shifts towards
                // the lower right.
                painter.drawImage(button.topLeft() + QPoint(4, 4) + QPoint(look.sink, look.sink),
                                  look.icon(tool, kSmall));
                button.translate(button.width(), 0);
            }
            button.moveTo(0, button.top() + button.height());
        }
    });
}

}  // namespace tessa::art
