/*
 * Shows the colour each mouse button draws with, next to the entries to choose from, and gives a
 * pressed entry's colour to the button that pressed it. The choice lives in gintButtonColor, which
 * the constructor fills from the settings, the pointer tools read and may change, and Form_Unload
 * writes back.
 */
#include "editors/drawing/palette_window.h"

#include <algorithm>

#include "core/app_state.h"
#include "editors/drawing/layout.h"
#include "kit/skin/image_holder.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::Point;
using platform::Rect;

namespace {

// The well value is an index into gintButtonColor and the stored settings, and also sets the place
// on the panel.
struct Well {
    ColourWell well;
    Qt::MouseButton button;
    std::u16string_view label;
};

constexpr std::array<Well, kWellCount> kWells{{
    {kLeftWell, Qt::LeftButton, u"左"},
    {kMiddleWell, Qt::MiddleButton, u"中央"},
    {kRightWell, Qt::RightButton, u"右"},
}};

// Dark grey, red and white.
constexpr std::array<ColourIndex, kWellCount> kFirstColours{kBlackIndex, 2, kWhiteIndex};

constexpr platform::Size kWindowSize{195, 113};
constexpr Rect kWellPanel = Rect::spanning({7, 23}, {103, 105});
constexpr Rect kEntryPanel = Rect::spanning({105, 23}, {187, 105});
constexpr Point kFirstEntry{107, 25};
constexpr int kSwatchSize = 19;
constexpr int kEntryPitch = 20;
constexpr int kEntriesPerSide = 4;
constexpr platform::Pen kDarkShadow{platform::rgb(64, 64, 64)};

}  // namespace

ColourWell wellOf(Qt::MouseButtons buttons) {
    // The whole set is compared with a single button. Left and right together match no entry, nor
    // does an empty set, so both end at the left well.
    const auto found = std::ranges::find_if(kWells, [&](const Well& each) { return buttons == each.button; });
    return found == kWells.end() ? kLeftWell : found->well;
}

pal::pal(MainWindow& owner)
    : ToolWindow(owner, gblnSwapButtons ? u"カラーパレット（左利き用）" : u"カラーパレット",
                 setting::kPalPlace, {.closeBox = false, .reservedButtons = 0}) {
    std::fill(gblnColorUsable.begin() + kBlackIndex, gblnColorUsable.end(), true);
    for (const Well& each : kWells) {
        gintButtonColor[each.well] = static_cast<ColourIndex>(readSetting(setting::kPalCol[each.well]));
    }
    // Three white buttons could draw nothing visible. If even one stored colour differs from
    // white, the stored set is kept.
    if (std::ranges::count(gintButtonColor, kWhiteIndex) == kWellCount) gintButtonColor = kFirstColours;
    takePlace(kWindowSize);
}

void pal::Form_Paint() {
    Cls();
    drawWells();
    drawEntries();
}

Point pal::defaultPlace(platform::Size size) const {
    return defaultPalettePlace(platform::fromQt(owner().geometry()), size);
}

void pal::Form_Unload() {
    for (const Well& each : kWells) writeSetting(setting::kPalCol[each.well], gintButtonColor[each.well]);
}

void pal::mousePressEvent(QMouseEvent* event) {
    FocusFormIfReady(owner());
    // The x counts from the first entry, but the y counts from the panel's edge two pixels above
    // it. A press at {150, 70} gives {43, 47}, so column 2, row 2 and colour 2 + 4 * 2 = 10.
    const Point at = platform::fromQt(event->pos()) - Point{kFirstEntry.x, kEntryPanel.y};
    if (at.x < 0 || at.x >= kEntriesPerSide * kEntryPitch) return;

    // Presses beside the entries were dropped above, but those over or under them count for the
    // nearest row.
    const int row = std::clamp(at.y / kEntryPitch, 0, kEntriesPerSide - 1);
    const auto colour = static_cast<ColourIndex>(at.x / kEntryPitch + kEntriesPerSide * row);
    for (const Well& each : kWells) {
        // The event carries every button now down, so pressing a second button while the first is
        // held gives both wells this colour.
        if (event->buttons() & each.button) gintButtonColor[each.well] = colour;
    }
    Form_Paint();
}

void pal::drawWells() {
    const platform::TextStyle centred{.align = platform::Align::Centre};
    dc().rectangle(kWellPanel, kDarkShadow);
    for (const Well& each : kWells) {
        // Wells stand 30 pixels apart. With swapped buttons the order is mirrored, and the right
        // well comes first, at 15.
        const int left = 15 + 30 * (gblnSwapButtons ? kRightWell - each.well : each.well);
        dc().rectangle({left, 33, 23, 23}, kDarkShadow);
        drawSwatch({left + 2, 35}, gintButtonColor[each.well]);
        dc().text({left, 63, 24, 20}, each.label, centred);
    }
    dc().text({9, 83, 96, 20}, u"マウスボタン", centred);
}

void pal::drawEntries() {
    dc().rectangle(kEntryPanel, kDarkShadow);
    for (ColourIndex colour = 0; colour < kPaletteSize; ++colour) {
        // Colour 6 falls in column 2 of row 1, so its swatch starts at {107 + 40, 25 + 20}, which
        // is {147, 45}.
        const Point at = kFirstEntry + Point{colour % kEntriesPerSide * kEntryPitch,
                                             colour / kEntriesPerSide * kEntryPitch};
        drawSwatch(at, gblnColorUsable[colour] ? colour : kWhiteIndex);
    }
    dc().rectangle({kFirstEntry.x, kFirstEntry.y, kSwatchSize, kSwatchSize});
}

void pal::drawSwatch(Point at, ColourIndex colour) {
    if (colour == kWhiteIndex) return dc().fill({at.x, at.y, kSwatchSize, kSwatchSize}, platform::kWhite);
    dc().copy(at, imageHolder().picBlock, colourTile(colour));
}

}  // namespace tessa
