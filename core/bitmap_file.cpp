/*
 * Lays out an uncompressed BMP in memory, headers first, so the sizes that writeHeaders states
 * must match the colour table and the rows that encodeBitmap appends.
 */
#include "core/bitmap_file.h"

#include "core/bytes.h"

namespace tessa {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * kPaletteSize;
constexpr int kBitsPerPixel = 4;

// A row fills whole 32-bit words.
int bytesPerRow(int width) {
    // A width of 10 gives 40 bits: (40 + 31) / 32 is 2 words, so 8 bytes.
    return (width * kBitsPerPixel + 31) / 32 * 4;
}

void writeHeaders(ByteWriter& out, int width, int height) {
    const int imageSize = height * bytesPerRow(width);
    out.writeText("BM");
    out.write<std::uint32_t>(kPixelOffset + imageSize);
    out.write<std::uint32_t>(0);  // reserved
    out.write<std::uint32_t>(kPixelOffset);

    out.write<std::uint32_t>(kInfoHeaderSize);
    out.write<std::int32_t>(width);
    out.write<std::int32_t>(height);
    out.write<std::uint16_t>(1);  // planes
    out.write<std::uint16_t>(kBitsPerPixel);
    out.write<std::uint32_t>(0);  // no compression
    out.write<std::uint32_t>(imageSize);
    out.write<std::uint64_t>(0);  // no resolution, either way
    out.write<std::uint64_t>(0);  // all colours are used, and all are important
}

}  // namespace

platform::Bytes encodeBitmap(const Grid<ColourIndex>& pixels, const Palette& palette) {
    ByteWriter out;
    writeHeaders(out, pixels.width(), pixels.height());
    for (const platform::Colour colour : palette) {
        for (const int part :
             {platform::blueOf(colour), platform::greenOf(colour), platform::redOf(colour), 0}) {
            out.write<std::uint8_t>(part);
        }
    }

    const int rowSize = bytesPerRow(pixels.width());
    // Two pixels share a byte, so 2 * rowSize pixels fill a row; the even width also keeps x + 1
    // inside the grid.
    const Grid<ColourIndex> padded = pixels.resized(2 * rowSize, pixels.height());
    // A positive height in the header means that the bottom row comes first.
    for (int y = padded.height() - 1; y >= 0; --y) {
        for (int x = 0; x < padded.width(); x += 2) {
            // The left pixel takes the high half: 3 and 10 give 0x3A. An index above 15 would
            // spill into its neighbour.
            out.write<std::uint8_t>(padded.at(x, y) << kBitsPerPixel | padded.at(x + 1, y));
        }
    }
    return out.finish();
}

}  // namespace tessa
