/*
 * Measures a menu once from its captions and shortcuts, then uses these measures both to find the
 * row under a point and to paint. DrawMenu repaints the whole picture, from the background through
 * the highlight and the border to the rows. Whether an item is checked or enabled is read at each
 * painting, but the widths and the set of rows stay as they were at construction.
 */
#include "kit/menus/menu_painter.h"

#include <algorithm>

#include "core/settings.h"
#include "core/theme_data.h"
#include "kit/skin/painting.h"

namespace tessa {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

namespace {

constexpr int kInnerEdge = 3;  // the first x and y that count as inside
constexpr int kIconCell = 18;
constexpr int kIconColumn = 20;
constexpr int kCaptionLeft = 24;
constexpr int kCheckMark = 0;  // its row in MenuIconSheet

bool hasIconCell(const MenuItem& item) {
    return item.Checked || item.Icon != 0;
}

}  // namespace

MenuPainter::MenuPainter(std::vector<Item> rows)
    : mlngRowItem(std::move(rows)),
      mlngRowHeight(platform::textHeight() + 6),
      mlngIconTop(mlngRowHeight - kIconCell) {
    // Centres the icon cell in the row, but keeps a gap of 1, which halving would turn into 0. A
    // row of 22 leaves 4 and so a top of 2.
    if (mlngIconTop > 1) mlngIconTop /= 2;

    int widestCaption = 0;
    int widestShortcut = 0;
    for (const Item item : mlngRowItem) {
        // The "&" is measured too, which keeps the shortcut column clear of the longest caption.
        widestCaption = std::max(widestCaption, platform::textWidth(menuItem(item).Caption));
        widestShortcut = std::max(widestShortcut, platform::textWidth(menuItem(item).Shortcut));
    }
    mlngShortcutX = kCaptionLeft + widestCaption;
    // The 32 are the 24 to the left of the captions and 8 to the right of the shortcuts.
    size_ = {widestCaption + widestShortcut + 32, static_cast<int>(mlngRowItem.size()) * mlngRowHeight + 4};
}

bool MenuPainter::holds(Point at) const {
    return Rect::spanning({kInnerEdge, kInnerEdge}, {size_.width - 2, size_.height - 2}).contains(at);
}

std::optional<int> MenuPainter::rowAt(Point at) const {
    if (!holds(at)) return std::nullopt;
    // With rows 20 high, y = 22 is still row 0 and y = 23 is row 1.
    const int row = (at.y - kInnerEdge) / mlngRowHeight;
    return row < std::ssize(mlngRowItem) ? std::optional(row) : std::nullopt;
}

Point MenuPainter::centreOfRow(int row) const {
    return {size_.width / 2, kInnerEdge + row * mlngRowHeight + mlngRowHeight / 2};
}

void MenuPainter::DrawMenu(DeviceContext& dc, std::optional<int> hotRow, bool byKey) const {
    dc.clear(glngThemeBack);
    if (gblnWallPaper) drawWallpaper(dc, {kIconColumn, 0, size_.width - kIconColumn, size_.height}, 0);

    // A disabled row under the pointer gives -1, which matches no row, so nothing is lit.
    const int lit = hotRow && (byKey || isEnabled(mlngRowItem[*hotRow])) ? *hotRow : -1;
    if (lit >= 0) drawHighlight(dc, lit);
    drawRaisedBorder(dc);
    for (int row = 0; row < std::ssize(mlngRowItem); ++row) drawRow(dc, row, row == lit);
}

void MenuPainter::drawHighlight(DeviceContext& dc, int row) const {
    const MenuItem& item = menuItem(mlngRowItem[row]);
    const int top = row * mlngRowHeight;
    // Beside an icon or a check mark the bar starts at 22, which leaves the icon column free.
    dc.fill(Rect::spanning({hasIconCell(item) ? 22 : 2, top + 1}, {size_.width - 4, top + mlngRowHeight}),
            glngThemeColor1);
    if (!hasIconCell(item) || !item.Enabled) return;

    const int cellTop = top + mlngIconTop + 1;
    const int cellBottom = cellTop + kIconCell - 1;
    // White at the left and top and the theme colour at the right and bottom make the cell look
    // raised. It is 18 wide and leaves one pixel around the 16 x 16 icon.
    dc.polyline({{kInnerEdge, cellBottom}, {kInnerEdge, cellTop}, {kIconColumn, cellTop}},
                {platform::kWhite});
    dc.polyline({{kIconColumn, cellTop}, {kIconColumn, cellBottom}, {kInnerEdge, cellBottom}},
                {glngThemeColor1});
}

void MenuPainter::drawRow(DeviceContext& dc, int row, bool highlighted) const {
    const MenuItem& item = menuItem(mlngRowItem[row]);
    const int top = row * mlngRowHeight;
    // A check mark takes the place of the item's own icon. Row 0 of the sheet holds the mark, so
    // an Icon of 0 can mean that there is none.
    if (hasIconCell(item))
        drawMenuIcon(dc, {kInnerEdge + 1, top + mlngIconTop + 2}, item.Checked ? kCheckMark : item.Icon);

    const auto drawTexts = [&](int offset, platform::Colour colour) {
        const int y = top + 5 + offset;
        dc.text(Point{kCaptionLeft + offset, y}, item.Caption, {.colour = colour, .accessLetter = true});
        dc.text(Point{mlngShortcutX + offset, y}, item.Shortcut, {.colour = colour});
    };
    // The highlight is filled with glngThemeColor1, so disabled text has to change colour there or
    // it would vanish.
    if (!item.Enabled) return drawTexts(0, highlighted ? glngThemeBack : glngThemeColor1);
    // The light copy, one pixel down and to the right, goes first so that the black text lies over
    // it.
    if (highlighted) drawTexts(1, glngThemeBack);
    drawTexts(0, platform::kBlack);
}

}  // namespace tessa
