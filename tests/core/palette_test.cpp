/*
 * Checks how colours map to the sixteen palette indices and how a picture of such indices becomes
 * a bitmap. The nearest-colour search depends on the global colour mode, so the test sets it
 * before each call. The encoder is held against bytes laid out by hand, then against the
 * platform's own picture loader, which goes through a file on disk.
 */
#include "core/palette.h"

#include "core/bitmap_file.h"
#include "core/puzzle_data.h"
#include "platform/pictures.h"
#include "tests/core/file_bytes.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using platform::rgb;

using Colours = test::ProgramTest;

TEST_F(Colours, TheFirstOfTheNearestWinsAndOnlyInColourMode) {
    const struct {
        platform::Colour colour;
        int inColour;
        int inBlackAndWhite;
    } cases[] = {
        {rgb(0, 0, 0), 8, 1},   {rgb(200, 200, 200), 11, 1}, {rgb(240, 250, 245), 0, 0},
        {rgb(250, 9, 9), 2, 1}, {rgb(9, 9, 250), 4, 1},
    };
    for (const auto& [colour, inColour, inBlackAndWhite] : cases) {
        gblnColorMode = true;
        EXPECT_EQ(NearestPaletteIndex(colour), inColour);
        gblnColorMode = false;
        EXPECT_EQ(NearestPaletteIndex(colour), inBlackAndWhite);
    }
    // Indices just outside 0 to 15 give black instead of reading past the palette.
    EXPECT_EQ(EditorPaletteColor(-1), platform::kBlack);
    EXPECT_EQ(EditorPaletteColor(16), platform::kBlack);
}

TEST_F(Colours, ABitmapMatchesOneLaidOutByHand) {
    test::FileBytes expected;
    // The headers take 14 and 40 bytes and the sixteen palette entries 64, so pixels begin at 118.
    // Two rows of four bytes make 126 in all.
    expected.text("BM").numbers(4, {126, 0, 118, 40, 3, 2}).numbers(2, {1, 4}).numbers(4, {0, 8, 0, 0, 0, 0});
    // Palette entries are stored as blue, green, red and a zero. The resize fills the fifteen
    // colours that were not given with zeros.
    expected.numbers(1, {3, 2, 1, 0}).resize(118);
    // The bottom row comes first, two pixels to a byte with the left one in the high half, and
    // each row is padded to four bytes.
    expected.numbers(1, {0xAB, 0xF0, 0, 0, 0x10, 0x20, 0, 0});

    EXPECT_EQ(encodeBitmap(test::puzzleOf({"#.2", "abf"}).picture, {rgb(1, 2, 3)}), expected);
}

TEST_F(Colours, ABitmapOfAnyWidthIsReadBackAsItWasWritten) {
    // These widths lie around a padding step: 7 and 8 pixels fit in four bytes a row, 9 need five
    // and so take eight, which gives 118 + 2 * 8 = 134.
    for (const int width : {7, 8, 9}) {
        const auto pixels = test::puzzleOf({".#2345678", "9abcdef#."}).picture.resized(width, 2);
        const platform::Bytes bytes = encodeBitmap(pixels, EditorPalette);
        EXPECT_EQ(bytes.size(), width == 9 ? 134U : 126U);

        const platform::DeviceContext picture = platform::loadPicture(writeFile(u"a.bmp", bytes));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(picture.pixel({x, y}), EditorPaletteColor(pixels.at(x, y)));
        }
    }
}

}  // namespace
}  // namespace tessa
