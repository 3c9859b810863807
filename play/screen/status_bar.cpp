/*
 * Draws the status bar as two framed panels, the clock on the left and the message beside it. A
 * change of either text repaints the whole bar at once through picStatus_Paint.
 */
#include "play/screen/status_bar.h"

#include <utility>

#include "core/text.h"
#include "core/theme_data.h"

namespace tessa {

using platform::Align;
using platform::Rect;

namespace {

constexpr int kPanelTop = 2;
constexpr int kTextTop = 5;
constexpr int kPadding = 3;  // inside a panel, and between the two

// Both left and right are columns of the frame itself. With 0 and 60, the text starts at 3 and has
// a width of 54, and is clipped beyond that.
void drawPanel(platform::DeviceContext& dc, int left, int right, std::u16string_view text, Align align) {
    const int bottom = dc.height() - 1;
    dc.text(Rect{left + kPadding, kTextTop, right - left - 2 * kPadding, bottom - kTextTop}, text,
            {.align = align, .overflow = platform::Overflow::Clip});
    dc.polyline({{left, bottom}, {left, kPanelTop}, {right, kPanelTop}}, {glngThemeColor1});
    dc.polyline({{right, kPanelTop}, {right, bottom}, {left, bottom}}, {platform::kWhite});
}

}  // namespace

StatusBar::StatusBar(QWidget* parent) : Canvas(parent) {
    setObjectName("picStatus");
}

int StatusBar::barHeight() {
    return platform::textHeight() + 7;
}

void StatusBar::ShowClock(platform::Ticks time) {
    clock_ = clockText(time);
    picStatus_Paint();
}

void StatusBar::clearClock() {
    clock_.clear();
    picStatus_Paint();
}

void StatusBar::setMessage(std::u16string message) {
    // Setting the same message again costs no repaint.
    if (message == message_) return;
    message_ = std::move(message);
    picStatus_Paint();
}

void StatusBar::picStatus_Paint() {
    // Measured from a fixed sample, so the panel keeps its width whatever the clock shows. If the
    // sample is 60 wide, the frame runs from column 0 to 65 and the message panel starts at 68.
    const int clockRight = platform::textWidth(u" 9999'59") - 1 + 2 * kPadding;
    dc().clear(glngThemeBack);
    drawPanel(dc(), 0, clockRight, clock_, Align::Right);
    drawPanel(dc(), clockRight + kPadding, width() - 1, message_, Align::Left);
}

}  // namespace tessa
