// A picture in memory and the ways to draw into it. Everything is clipped: no coordinate can write outside
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"

namespace platform {

// How a block copy combines the source with what is there. OrNot is `destination | ~source`.
enum class RasterOp { Copy, And, Or, OrNot, Xor };

enum class PenStyle { Solid, Dash, Dot };

// One pixel wide. The gaps of a broken line keep what is there.
struct Pen {
    Colour colour = kBlack;
    PenStyle style = PenStyle::Solid;
};

enum class Align { Left, Centre, Right };

// What happens to a text that is wider than its rectangle.
enum class Overflow { Show, Clip, EndEllipsis, MiddleEllipsis };

struct TextStyle {
    Colour colour = kBlack;
    Font font = {};
    Align align = Align::Left;
    Overflow overflow = Overflow::Show;
    bool accessLetter = false;  // "&x" underlines x; never for a text from a file or from the user
};

class DeviceContext {
public:
    DeviceContext() = default;
    DeviceContext(int width, int height, Colour ground = kWhite);
    // Takes over pixels in the form of pixels(); missing ones are white.
    static DeviceContext fromPixels(Size size, std::vector<std::uint32_t> pixels);

    // Copies and moves carry the pixels only: a context that is assigned to stays on its screen.
    DeviceContext(const DeviceContext& other);
    DeviceContext(DeviceContext&& other) noexcept;
    DeviceContext& operator=(const DeviceContext& other);
    DeviceContext& operator=(DeviceContext&& other) noexcept;
    ~DeviceContext() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return pixels_.empty(); }

    // Keeps the pixels that still fit; new ones are `ground`.
    void resize(Size size, Colour ground = kWhite);

    Colour pixel(Point at) const;  // kNoColour outside
    void setPixel(Point at, Colour colour);

    void clear(Colour colour = kWhite);
    void fill(Rect area, Colour colour);
    void invert(Rect area);

    // What lies outside the source is left alone. The source may be this context.
    void copy(Point to, const DeviceContext& source, Rect from, RasterOp op = RasterOp::Copy);
    void copy(Point to, const DeviceContext& source);
    // Takes the nearest pixel, so it makes no new colours.
    void stretch(Rect to, const DeviceContext& source, Rect from);
    // Repeats `from` over `area`, starting at its top left.
    void tile(Rect area, const DeviceContext& source, Rect from);

    // A line leaves out its last pixel.
    void line(Point from, Point to, Pen pen = {});
    void polyline(std::initializer_list<Point> points, Pen pen = {});
    // The outermost pixels of `box`.
    void rectangle(Rect box, Pen pen = {});
    // Closed, symmetric, and touching all four sides of `box`.
    void ellipse(Rect box, Colour colour = kBlack);
    // Paints the pixels of colour `surface` that are joined to `seed` by their sides.
    void floodFill(Point seed, Colour surface, Colour colour);

    // One line of text on a transparent ground, hanging from the top of `box`.
    void text(Rect box, std::u16string_view text, const TextStyle& style = {});
    void text(Point at, std::u16string_view text, const TextStyle& style = {});

    // Row by row, each pixel 0xFFRRGGBB.
    std::span<const std::uint32_t> pixels() const { return pixels_; }

    bool operator==(const DeviceContext& other) const {
        return width_ == other.width_ && pixels_ == other.pixels_;
    }

    // For the widget that shows this context: `listener` is called when something is drawn into a clean
    // context, and takeDirty() gives the areas drawn since and makes it clean again. Scattered small drawings
    // stay apart, so that showing them does not copy all that lies between them; too many become their
    // bounds.
    void onDirty(std::function<void()> listener);
    std::vector<Rect> takeDirty();

private:
    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    void markDirty(Rect area);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<Rect> dirty_;
    std::function<void()> dirtyListener_;
};

}  // namespace platform
