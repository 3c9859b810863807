// A device context's lines, rectangles, ellipses and flood fill. Each visits only pixels inside the picture,
// however far outside the shape reaches.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/device_context.h"
#include "platform/raster.h"

namespace platform {

using namespace raster;

namespace {

bool penIsDown(PenStyle style, Wide step) {
    switch (style) {
        case PenStyle::Solid: return true;
        case PenStyle::Dash: return step % 24 < 18;
        case PenStyle::Dot: return step % 6 < 3;
    }
    return true;
}

// A line's course along one axis of a picture that is `extent` pixels long.
struct Course {
    Wide from;
    Wide to;
    int extent;

    Wide length() const { return std::abs(to - from); }
    Wide after(Wide steps) const { return to < from ? from - steps : from + steps; }
    Wide firstStepInside() const { return std::max<Wide>(0, to < from ? from - extent + 1 : -from); }
    Wide firstStepBeyond() const { return std::min(length(), to < from ? from + 1 : extent - from); }
};

// A line along one axis is filled a run of the pen at a time, which for the board's grid is a hundred times
// fewer fills than its pixels.
void strokeStraight(DeviceContext& dc, const Course& along, const Course& across, bool steep, Pen pen,
                    Wide& travelled) {
    const Wide side = across.from;
    const Wide beyond = along.firstStepBeyond();
    const auto fillRun = [&](Wide first, Wide last) {
        const Wide start = std::min(along.after(first), along.after(last));
        const Wide length = last - first + 1;
        dc.fill(steep ? Rect{static_cast<int>(side), static_cast<int>(start), 1, static_cast<int>(length)}
                      : Rect{static_cast<int>(start), static_cast<int>(side), static_cast<int>(length), 1},
                pen.colour);
    };
    if (side >= 0 && side < across.extent) {
        std::optional<Wide> runStart;
        for (Wide step = along.firstStepInside(); step < beyond; ++step) {
            const bool down = penIsDown(pen.style, travelled + step);
            if (down && !runStart) runStart = step;
            if (!down && runStart) fillRun(*std::exchange(runStart, std::nullopt), step - 1);
        }
        if (runStart) fillRun(*runStart, beyond - 1);
    }
    travelled += along.length();
}

// `travelled` carries a broken pen's pattern round the corners of a figure.
void stroke(DeviceContext& dc, Course x, Course y, Pen pen, Wide& travelled) {
    const bool steep = y.length() > x.length();
    const Course& along = steep ? y : x;
    const Course& across = steep ? x : y;
    const auto length = static_cast<std::uint64_t>(along.length());
    const auto rise = static_cast<std::uint64_t>(across.length());
    if (rise == 0) return strokeStraight(dc, along, across, steep, pen, travelled);

    for (Wide step = along.firstStepInside(); step < along.firstStepBeyond(); ++step) {
        const auto risen = static_cast<Wide>((static_cast<std::uint64_t>(step) * rise + length / 2) / length);
        const Wide side = across.after(risen);
        if (side < 0 || side >= across.extent || !penIsDown(pen.style, travelled + step)) continue;
        const Point at{static_cast<int>(along.after(step)), static_cast<int>(side)};
        dc.setPixel(steep ? Point{at.y, at.x} : at, pen.colour);
    }
    travelled += along.length();
}

// How many pixels at each end of a row of its box lie outside the ellipse.
Wide ellipseInset(Size box, Wide row) {
    if (row < 0 || row >= box.height) return box.width;
    const double centreX = (box.width - 1) / 2.0;
    const double centreY = (box.height - 1) / 2.0;
    const double rise = std::abs(static_cast<double>(row) - centreY);
    if (rise < 1) return 0;

    // A quarter of a pixel beyond the outermost centres gives small circles their roundest form.
    const double sine = rise / (centreY + 0.25);
    const double reach = (centreX + 0.25) * std::sqrt(1 - sine * sine);
    return std::clamp<Wide>(static_cast<Wide>(std::ceil(centreX - reach)), 0, (box.width - 1) / 2);
}

}  // namespace

void DeviceContext::line(Point from, Point to, Pen pen) {
    polyline({from, to}, pen);
}

void DeviceContext::polyline(std::initializer_list<Point> points, Pen pen) {
    Wide travelled = 0;
    const Point* from = nullptr;
    for (const Point& to : points) {
        if (from) stroke(*this, {from->x, to.x, width_}, {from->y, to.y, height_}, pen, travelled);
        from = &to;
    }
}

void DeviceContext::rectangle(Rect box, Pen pen) {
    if (box.empty()) return;
    const Wide left = box.x;
    const Wide top = box.y;
    const Wide right = left + box.width - 1;
    const Wide bottom = top + box.height - 1;

    Wide travelled = 0;
    stroke(*this, {left, right + 1, width_}, {top, top, height_}, pen, travelled);
    stroke(*this, {right, right, width_}, {top + 1, bottom + 1, height_}, pen, travelled);
    stroke(*this, {right - 1, left - 1, width_}, {bottom, bottom, height_}, pen, travelled);
    if (bottom > top) stroke(*this, {left, left, width_}, {bottom - 1, top, height_}, pen, travelled);
}

void DeviceContext::ellipse(Rect box, Colour colour) {
    const Rect visible = clip(box, bounds());
    for (int y = visible.y; y < visible.bottom(); ++y) {
        const Wide index = Wide{y} - box.y;
        const Wide inset = ellipseInset(box.size(), index);
        // The outline runs inwards until it meets that of the narrower neighbouring row.
        const Wide meets = std::max(ellipseInset(box.size(), index - 1), ellipseInset(box.size(), index + 1));
        const Wide run = std::clamp<Wide>(meets - inset, 1, box.width - 2 * inset);
        fill(clip(box.x + inset, y, run, 1, visible), colour);
        fill(clip(Wide{box.x} + box.width - inset - run, y, run, 1, visible), colour);
    }
}

void DeviceContext::floodFill(Point seed, Colour surface, Colour colour) {
    if (surface == kNoColour || toPixel(surface) == toPixel(colour)) return;

    std::vector<Point> pending{seed};
    while (!pending.empty()) {
        const Point at = pending.back();
        pending.pop_back();
        if (pixel(at) != surface) continue;

        int left = at.x;
        int right = at.x;
        while (pixel({left - 1, at.y}) == surface) --left;
        while (pixel({right + 1, at.y}) == surface) ++right;
        fill({left, at.y, right - left + 1, 1}, colour);

        for (const int y : {at.y - 1, at.y + 1}) {
            for (int x = left; x <= right; ++x) {
                const bool startsRun =
                    pixel({x, y}) == surface && (x == left || pixel({x - 1, y}) != surface);
                if (startsRun) pending.push_back({x, y});
            }
        }
    }
}

}  // namespace platform
