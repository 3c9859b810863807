// A device context's pixels, fills and block copies.

#include "platform/device_context.h"

#include <cstring>
#include <numeric>
#include <utility>

#include "platform/raster.h"

namespace platform {

using namespace raster;

namespace {

std::size_t areaOf(int width, int height) {
    // Widens before multiplying, as the product of two large sides can exceed an int. Neither side
    // may be negative.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// The two rows must not overlap, as memcpy requires; copy() sees to that.
void combineRow(std::uint32_t* to, const std::uint32_t* from, int count, RasterOp op) {
    const auto with = [&](auto combine) { std::transform(to, to + count, from, to, combine); };
    switch (op) {
        case RasterOp::Copy: std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof *to); return;
        case RasterOp::And: return with(std::bit_and());
        case RasterOp::Or: return with(std::bit_or());
        case RasterOp::OrNot: return with([](std::uint32_t a, std::uint32_t b) { return a | ~b; });
        // Two opaque pixels cancel each other's top byte, so it is set again. The other operations
        // leave it set by themselves.
        case RasterOp::Xor: return with([](std::uint32_t a, std::uint32_t b) { return (a ^ b) | kOpaque; });
    }
}

// Which of `sourceLength` pixels lies under the centre of pixel `index` of `length`.
Wide nearest(Wide index, int length, int sourceLength) {
    // Works in half pixels to hit the centre. Shrinking 4 pixels to 2 takes pixels 1 and 3;
    // stretching 2 to 4 takes 0, 0, 1, 1.
    return (2 * index + 1) * sourceLength / (2 * Wide{length});
}

}  // namespace

// The pixel count uses the members, already raised to at least 0, and so relies on the sides being
// declared before `pixels_`.
DeviceContext::DeviceContext(int width, int height, Colour ground)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(areaOf(width_, height_), toPixel(ground)) {}

DeviceContext DeviceContext::fromPixels(Size size, std::vector<std::uint32_t> pixels) {
    DeviceContext picture;
    picture.width_ = std::max(size.width, 0);
    picture.height_ = std::max(size.height, 0);
    picture.pixels_ = std::move(pixels);
    // Cuts surplus pixels and adds white ones, so that the count always matches the size.
    picture.pixels_.resize(areaOf(picture.width_, picture.height_), toPixel(kWhite));
    return picture;
}

DeviceContext::DeviceContext(const DeviceContext& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

// The source is left as an empty picture of size 0 by 0, so its size still agrees with its pixels.
DeviceContext::DeviceContext(DeviceContext&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::exchange(other.pixels_, {})) {}

DeviceContext& DeviceContext::operator=(const DeviceContext& other) {
    // The copy is complete before anything here changes, which also makes assigning a context to
    // itself harmless.
    return *this = DeviceContext(other);
}

DeviceContext& DeviceContext::operator=(DeviceContext&& other) noexcept {
    // Marked with the old size here and with the new one below, so that a picture that shrinks
    // also reports the area it gives up.
    markDirty(bounds());
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::exchange(other.pixels_, {});
    markDirty(bounds());
    return *this;
}

void DeviceContext::resize(Size size, Colour ground) {
    if (size == bounds().size()) return;
    DeviceContext resized(size.width, size.height, ground);
    resized.copy({}, *this);
    *this = std::move(resized);
}

Colour DeviceContext::pixel(Point at) const {
    return bounds().contains(at) ? toColour(row(at.y)[at.x]) : kNoColour;
}

void DeviceContext::setPixel(Point at, Colour colour) {
    fill({at.x, at.y, 1, 1}, colour);
}

void DeviceContext::clear(Colour colour) {
    fill(bounds(), colour);
}

void DeviceContext::fill(Rect area, Colour colour) {
    area = clip(area, bounds());
    for (int y = area.y; y < area.bottom(); ++y) std::fill_n(row(y) + area.x, area.width, toPixel(colour));
    markDirty(area);
}

void DeviceContext::invert(Rect area) {
    area = clip(area, bounds());
    // Flips the colour bits and leaves the top byte alone; inverting the same area twice restores
    // it.
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x) row(y)[x] ^= ~kOpaque;
    markDirty(area);
}

void DeviceContext::copy(Point to, const DeviceContext& source, Rect from, RasterOp op) {
    // Taken before any clipping, so that cutting the source on its left or top moves the target by
    // as much.
    const Wide shiftX = Wide{to.x} - from.x;
    const Wide shiftY = Wide{to.y} - from.y;
    from = clip(from, source.bounds());
    const Rect area = clip(from.x + shiftX, from.y + shiftY, from.width, from.height, bounds());
    if (area.empty()) return;
    // Carries the target's clipping back to the source. Copying from x 0 to x -2 leaves a target
    // that starts at 0, so reading starts at 2.
    from = {static_cast<int>(area.x - shiftX), static_cast<int>(area.y - shiftY), area.width, area.height};

    // Rows written early would be read again later where the areas overlap, so the block goes
    // through a separate picture. The inner calls have different source and target and cannot come
    // back here.
    if (&source == this && !clip(from, area).empty()) {
        DeviceContext block(area.width, area.height);
        block.copy({}, source, from);
        return copy(area.topLeft(), block, block.bounds(), op);
    }
    for (int y = 0; y < area.height; ++y)
        combineRow(row(area.y + y) + area.x, source.row(from.y + y) + from.x, area.width, op);
    markDirty(area);
}

void DeviceContext::copy(Point to, const DeviceContext& source) {
    copy(to, source, source.bounds());
}

void DeviceContext::stretch(Rect to, const DeviceContext& source, Rect from) {
    const Rect area = clip(to, bounds());
    if (area.empty() || from.empty()) return;
    // Reads from a copy, since pixels already written could otherwise be read as source.
    if (&source == this) return stretch(to, DeviceContext(source), from);

    // The source column for each target column is the same in every row, so it is worked out once.
    // It is measured from the unclipped `to`, so clipping does not shift the picture.
    std::vector<Wide> columns;
    columns.reserve(static_cast<std::size_t>(area.width));
    for (int x = area.x; x < area.right(); ++x)
        columns.push_back(from.x + nearest(Wide{x} - to.x, to.width, from.width));

    for (int y = area.y; y < area.bottom(); ++y) {
        const Wide sourceY = from.y + nearest(Wide{y} - to.y, to.height, from.height);
        // Rows outside the source leave the target as it is, and so do columns below.
        if (sourceY < 0 || sourceY >= source.height_) continue;
        const std::uint32_t* in = source.row(static_cast<int>(sourceY));
        std::uint32_t* out = row(y) + area.x;
        for (const Wide sourceX : columns) {
            if (sourceX >= 0 && sourceX < source.width_) *out = in[sourceX];
            ++out;
        }
    }
    markDirty(area);
}

void DeviceContext::tile(Rect area, const DeviceContext& source, Rect from) {
    const Rect visible = clip(area, bounds());
    if (visible.empty() || from.empty()) return;
    if (&source == this) return tile(area, DeviceContext(source), from);

    // Steps back to the start of the tile that covers the first visible pixel. With `area.x` -25
    // and tiles 10 wide, 0 - 25 % 10 gives -5. The part before the edge is clipped by copy().
    const Wide left = visible.x - (Wide{visible.x} - area.x) % from.width;
    const Wide top = visible.y - (Wide{visible.y} - area.y) % from.height;
    for (Wide y = top; y < visible.bottom(); y += from.height) {
        for (Wide x = left; x < visible.right(); x += from.width) {
            // Cuts the last tile where the area ends, which may be well inside the picture.
            const auto width = static_cast<int>(std::min<Wide>(from.width, visible.right() - x));
            const auto height = static_cast<int>(std::min<Wide>(from.height, visible.bottom() - y));
            copy({static_cast<int>(x), static_cast<int>(y)}, source, {from.x, from.y, width, height});
        }
    }
}

void DeviceContext::onDirty(std::function<void()> listener) {
    dirtyListener_ = std::move(listener);
    // Starts clean, so that the next drawing calls the new listener.
    dirty_ = {};
}

std::vector<Rect> DeviceContext::takeDirty() {
    // An empty list is what lets the next drawing call the listener again.
    return std::exchange(dirty_, {});
}

namespace {

Rect spanningBoth(Rect a, Rect b) {
    // The second corner is the last pixel inside, hence the -1. Spans of x 0 to 3 and 6 to 9 join
    // to a width of 10.
    return Rect::spanning({std::min(a.x, b.x), std::min(a.y, b.y)},
                          {std::max(a.right(), b.right()) - 1, std::max(a.bottom(), b.bottom()) - 1});
}

bool holds(Rect outer, Rect inner) {
    return spanningBoth(outer, inner) == outer;
}

}  // namespace

// Drawing again over what was drawn last adds nothing to show.
void DeviceContext::markDirty(Rect area) {
    constexpr std::size_t kMostAreas = 4096;
    if (area.empty()) return;
    if (dirty_.empty()) {
        // Added before the listener is called, so that takeDirty() already finds it there.
        dirty_.push_back(area);
        if (dirtyListener_) dirtyListener_();
        return;
    }
    Rect& last = dirty_.back();
    // Only the latest area is compared, which keeps the cost of each drawing small; older areas
    // may overlap.
    if (holds(last, area)) return;
    if (holds(area, last)) {
        last = area;
    } else if (dirty_.size() < kMostAreas) {
        dirty_.push_back(area);
    } else {
        // A full list shrinks to one rectangle around all its areas and the new one, and then
        // grows again from there.
        dirty_ = {std::accumulate(dirty_.begin(), dirty_.end(), area, spanningBoth)};
    }
}

}  // namespace platform
