/*
 * Draws on small pictures in memory and compares the outcome pixel by pixel, mostly as rows of
 * text in which "#" is black, "." is white and letters are other colours. Clipping is the thread
 * through most cases: boxes, sources and lines reach over the edges on purpose, up to the limits
 * of int. Two cases follow the record of changed areas, which collects drawings until it is taken
 * and calls its listener once in between. The text cases measure the bounds of the ink and allow a
 * few pixels, since glyphs do not fill their cells exactly.
 */
#include "platform/device_context.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

#include "tests/support/picture_text.h"

namespace tessa::test {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr Colour kRed = rgb(255, 0, 0);

TEST(DeviceContext, StoresColoursInScreenOrderAndHasNoneOutside) {
    DeviceContext dc(2, 1);
    dc.setPixel({1, 0}, rgb(0x12, 0x34, 0x56));
    // Turns the white first pixel black. The top byte must stay 0xFF, as the stored values below
    // show, so the colour bits change and the opacity does not.
    dc.invert({0, 0, 1, 1});
    EXPECT_THAT(dc.pixels(), ElementsAre(0xFF000000, 0xFF123456));
    EXPECT_EQ(dc.pixel({1, 0}), rgb(0x12, 0x34, 0x56));
    for (const Point outside : {Point{-1, 0}, {2, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(dc.pixel(outside), kNoColour);
}

TEST(DeviceContext, CombinesBlocksByEachOperation) {
    // The target is "##.." and the source "#.#.", so the four columns cover each pairing of black
    // and white. Black is all zero bits and white all ones: And leaves white only where both are
    // white, giving "###.". OrNot joins the target with the inverted source, so black stays only
    // where a black target meets a white source, in the second column.
    const std::pair<RasterOp, const char*> cases[] = {{RasterOp::Copy, "#.#."},
                                                      {RasterOp::And, "###."},
                                                      {RasterOp::Or, "#..."},
                                                      {RasterOp::OrNot, ".#.."},
                                                      {RasterOp::Xor, "#..#"}};
    for (const auto& [op, expected] : cases) {
        DeviceContext dc = pictureFromText({"##.."});
        dc.copy({}, pictureFromText({"#.#."}), dc.bounds(), op);
        EXPECT_THAT(dc.pixels(), testing::ElementsAreArray(pictureFromText({expected}).pixels())) << expected;
    }
}

TEST(DeviceContext, ACopyIsClippedByBothPicturesAndMayOverlapItself) {
    DeviceContext dc(4, 3, kBlack);
    // The source area starts at (-2, -1), so source pixel (x, y) lands at (x + 3, y - 1). Of the
    // four pixels only the "b" at (0, 1) falls inside, at (3, 0). Cutting the area to the source
    // must therefore shift the target by the same amount.
    dc.copy({1, -2}, pictureFromText({"rg", "b."}), {-2, -1, 9, 9});
    EXPECT_THAT(pictureText(dc), ElementsAre("###b", "####", "####"));

    dc = pictureFromText({"rg.", "b#.", "..."});
    // Source and target are the same picture. Copying forwards in place would overwrite (1, 1)
    // with "r" before it is read for (2, 2), where "#" is expected.
    dc.copy({1, 1}, dc);
    EXPECT_THAT(pictureText(dc), ElementsAre("rg.", "brg", ".b#"));
}

TEST(DeviceContext, StretchesTilesAndResizes) {
    const DeviceContext source = pictureFromText({"#rg", "#b."});
    DeviceContext dc(5, 3, kBlack);
    // The 2 x 2 source area becomes 6 x 4, so a pixel grows to 3 x 2. The box starts at -1, which
    // hides one of the three "r" columns: the scale follows the whole box and not its visible
    // part.
    dc.stretch({-1, 0, 6, 4}, source, {1, 0, 2, 2});
    EXPECT_THAT(pictureText(dc), ElementsAre("rrggg", "rrggg", "bb..."));

    dc.clear(kBlack);
    // The pattern is counted from the box's own left edge at -1, so the first visible column shows
    // "g". The box ends before column 4, which stays black.
    dc.tile({-1, 0, 5, 3}, source, {1, 0, 2, 2});
    EXPECT_THAT(pictureText(dc), ElementsAre("grgr#", ".b.b#", "grgr#"));

    // Keeps the upper left part and fills the row that is new with the given colour.
    dc.resize({2, 4}, kRed);
    EXPECT_THAT(pictureText(dc), ElementsAre("gr", ".b", "gr", "rr"));
}

TEST(DeviceContext, LinesLeaveOutTheirLastPixelAndTheirGaps) {
    DeviceContext dc(7, 4);
    dc.line({0, 0}, {6, 2});
    // The first stretch leaves out the corner (6, 3), and the second draws it as its starting
    // pixel. The end at (3, 3) stays blank.
    dc.polyline({{6, 0}, {6, 3}, {3, 3}}, {kRed});
    EXPECT_THAT(pictureText(dc), ElementsAre("##....r", "..###.r", ".....#r", "....rrr"));

    dc = DeviceContext(26, 2, kRed);
    // Dots are three pixels on and three off, dashes 18 on and six off. This line starts at -1, so
    // two pixels of its first dot are visible. The gaps keep the red that was there.
    dc.line({-1, 0}, {99, 0}, {kBlack, PenStyle::Dot});
    dc.line({0, 1}, {99, 1}, {kBlack, PenStyle::Dash});
    EXPECT_THAT(pictureText(dc), ElementsAre("##rrr###rrr###rrr###rrr###", "##################rrrrrr##"));
}

TEST(DeviceContext, BrokenLinesKeepTheirPatternBackwardsAndFromOutside) {
    DeviceContext row(30, 1);
    // The pattern runs from the starting point: 28 down to 11 are drawn, 10 down to 5 are a gap,
    // and 4 down to 0 begin the next dash.
    row.line({28, 0}, {-3, 0}, {kBlack, PenStyle::Dash});
    EXPECT_THAT(pictureText(row), ElementsAre("#####......##################."));

    DeviceContext column(1, 8);
    // Starts outside at 9, so the first dot covers 9, 8 and 7, of which one pixel is visible. The
    // hidden part still counts towards the pattern.
    column.line({0, 9}, {0, -5}, {kBlack, PenStyle::Dot});
    EXPECT_THAT(pictureText(column), ElementsAre(".", "#", "#", "#", ".", ".", ".", "#"));
}

TEST(DeviceContext, RectanglesAndEllipsesKeepToTheirBoxes) {
    DeviceContext dc(15, 5);
    // Outlines include the last row and column of their box, unlike lines, so this one reaches 3
    // both ways. Boxes one pixel wide or high still have to show.
    dc.rectangle({0, 0, 4, 4});
    dc.rectangle({5, 0, 1, 1});
    dc.rectangle({5, 2, 1, 3});
    dc.ellipse({7, 0, 5, 5});
    dc.ellipse({13, 0, 2, 1});
    EXPECT_THAT(pictureText(dc), ElementsAre("####.#..###..##",  //
                                             "#..#...#...#...",  //
                                             "#..#.#.#...#...",  //
                                             "####.#.#...#...",  //
                                             ".....#..###...."));
}

TEST(DeviceContext, EveryEllipseIsClosedSymmetricAndTouchesItsBox) {
    for (int width = 1; width <= 24; ++width) {
        for (int height = 1; height <= 24; ++height) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            // A margin of one pixel lets ink outside the box show in the bounds, and gives the
            // flood fill below a way round the ellipse.
            DeviceContext dc(width + 2, height + 2);
            dc.ellipse({1, 1, width, height});
            ASSERT_EQ(inkBounds(dc), (Rect{1, 1, width, height}));

            const PictureText rows = pictureText(dc);
            ASSERT_EQ(rows, PictureText(rows.rbegin(), rows.rend()));
            for (const std::string& row : rows) ASSERT_EQ(row, std::string(row.rbegin(), row.rend()));

            // Filling from the corner would reach the middle through any gap in the outline.
            dc.floodFill({0, 0}, kWhite, kRed);
            ASSERT_NE(dc.pixel({1 + width / 2, 1 + height / 2}), kRed);
        }
    }
}

TEST(DeviceContext, FloodFillTurnsCornersButDoesNotCrossDiagonals) {
    DeviceContext dc = pictureFromText({".#...", ".#.#.", "...##", "###.."});
    // Filling white with white must end and change nothing. The next call starts on a black pixel,
    // which is not the colour to be replaced, so it does nothing either.
    dc.floodFill({0, 0}, kWhite, kWhite);
    dc.floodFill({1, 0}, kWhite, kRed);
    dc.floodFill({0, 0}, kWhite, kRed);
    // The two white pixels at the lower right touch the filled area only across a corner and stay
    // white.
    EXPECT_THAT(pictureText(dc), ElementsAre("r#rrr", "r#r#r", "rrr##", "###.."));
}

TEST(DeviceContext, ExtremeCoordinatesAreClippedExactly) {
    DeviceContext dc(3, 3);
    const DeviceContext source(2, 2, kRed);
    // The areas must all miss the picture, although their edges exceed the range of int when far
    // is INT_MAX. With INT_MIN a height of INT_MAX ends at -1, just short of the first row. The
    // last area has a negative width.
    for (const int far : {INT_MIN, INT_MAX}) {
        for (const Rect area :
             {Rect{far, far, INT_MAX, INT_MAX}, {0, far, 2, INT_MAX}, {1, 1, INT_MIN, far}}) {
            dc.fill(area, kRed);
            dc.invert(area);
            dc.rectangle(area);
            dc.ellipse(area);
            dc.stretch(area, source, source.bounds());
            dc.stretch(dc.bounds(), source, area);
            dc.tile(area, source, source.bounds());
            dc.tile(dc.bounds(), source, area);
            dc.copy({-9, -9}, source, area);
        }
        dc.copy({far, far}, source);
        // A pixel outside reads as kNoColour, so the starting point matches the colour to be
        // replaced and yet nothing may be filled.
        dc.floodFill({far, far}, kNoColour, kRed);
        dc.text(Point{far, far}, u"遠い", {.align = Align::Right});
    }
    EXPECT_THAT(pictureText(dc), ElementsAre("...", "...", "..."));

    // Runs exactly through the diagonal, so clipping may not shift it by a pixel. In the next call
    // the right edge, 2 + INT_MAX, does not fit into an int, but the pixel at (2, 0) must still be
    // filled.
    dc.line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
    dc.fill({2, 0, INT_MAX, 1}, kRed);
    EXPECT_THAT(pictureText(dc), ElementsAre("#.r", ".#.", "..#"));
}

TEST(DeviceContext, TellsOnceWhatWasDrawn) {
    DeviceContext dc(9, 9);
    int calls = 0;
    dc.onDirty([&] { ++calls; });
    dc.setPixel({1, 2}, kRed);
    // Recorded as clipped: from column 5 of nine, four of the 99 pixels remain.
    dc.fill({5, 5, 99, 1}, kRed);
    // Draws on a copy, which must neither call the original's listener nor add to its areas.
    DeviceContext(dc).clear();
    EXPECT_THAT(dc.takeDirty(), ElementsAre(Rect{1, 2, 1, 1}, Rect{5, 5, 4, 1}));
    EXPECT_EQ(calls, 1);

    // Assignment keeps the listener and marks the whole picture as changed. The call count rises
    // again because the areas were taken in between.
    dc = DeviceContext(9, 9);
    EXPECT_THAT(dc.takeDirty(), ElementsAre(dc.bounds()));
    EXPECT_EQ(calls, 2);
}

// A board of a hundred cells a side that is marked here and there must not be shown whole every time.
TEST(DeviceContext, KeepsScatteredDrawingsApartUntilThereAreTooMany) {
    DeviceContext dc(1000, 1000);
    dc.takeDirty();
    dc.fill({10, 10, 9, 9}, kRed);
    // Lies inside the area before it and adds nothing. The last fill works the other way round and
    // swallows the smaller area drawn before it.
    dc.fill({12, 12, 3, 3}, kRed);
    dc.fill({900, 900, 9, 9}, kRed);
    dc.fill({890, 890, 20, 20}, kRed);
    EXPECT_THAT(dc.takeDirty(), ElementsAre(Rect{10, 10, 9, 9}, Rect{890, 890, 20, 20}));

    constexpr int kPixels = 5000;
    // Goes through the 1000 columns five times, one row lower each time: column 1 gets rows 7 to
    // 11. The 5000 pixels are distinct and scattered, with short vertical runs.
    const auto place = [](int pixel) { return Point{pixel % 1000, (pixel * 7 + pixel / 1000) % 1000}; };
    for (int pixel = 0; pixel < kPixels; ++pixel) dc.setPixel(place(pixel), kRed);
    const std::vector<Rect> areas = dc.takeDirty();
    // Fewer areas than drawings shows that some were joined. Joining may cover too much but may
    // not lose a pixel, which the loop checks.
    EXPECT_LT(areas.size(), 4200U);
    for (int pixel = 0; pixel < kPixels; ++pixel) {
        EXPECT_TRUE(std::ranges::any_of(areas, [&](Rect area) { return area.contains(place(pixel)); }))
            << pixel;
    }
}

DeviceContext written(std::u16string_view text, const TextStyle& style) {
    // The box spans columns 20 to 81. The picture is much wider, so text that runs over the box
    // can be seen.
    DeviceContext dc(200, 30);
    dc.text(Rect{20, 5, 62, 20}, text, style);
    return dc;
}

TEST(Text, HangsFromItsBoxWhereItIsAlignedInShadesOfGrey) {
    ASSERT_EQ(textWidth(u"国国"), 24);
    EXPECT_EQ(textWidth(u"国国", {.points = 18}), 48);

    // The text is 24 wide in a box of 62: centred it starts at 20 + (62 - 24) / 2 = 39, and
    // aligned right at 82 - 24 = 58.
    for (const auto& [align, left] : {std::pair{Align::Left, 20}, {Align::Centre, 39}, {Align::Right, 58}}) {
        const DeviceContext dc = written(u"国国", {.align = align});
        EXPECT_NEAR(inkBounds(dc).x, left, 1);
        EXPECT_NEAR(inkBounds(dc).y, 5, 2);
        // Smoothing for the stripes of a flat screen would tint the edges, so red and blue would
        // differ.
        for (const std::uint32_t pixel : dc.pixels()) ASSERT_EQ(redOf(pixel), blueOf(pixel));
    }
}

TEST(Text, ALongOneIsShownCutOrShortened) {
    constexpr std::u16string_view kLong = u"一二三四五六七八九十";
    EXPECT_GT(inkBounds(written(kLong, {})).right(), 130);

    std::vector<PictureText> looks;
    for (const Overflow overflow : {Overflow::Clip, Overflow::EndEllipsis, Overflow::MiddleEllipsis}) {
        const DeviceContext dc = written(kLong, {.overflow = overflow});
        // The ink has to stop near the box's right edge at 82, and the next check demands that the
        // three ways look different.
        EXPECT_NEAR(inkBounds(dc).right(), 79, 3);
        EXPECT_THAT(looks, testing::Not(testing::Contains(pictureText(dc))));
        looks.push_back(pictureText(dc));
    }
}

TEST(Text, AnAmpersandUnderlinesOnlyWhenAskedTo) {
    // With access letters on, a doubled ampersand shows as one and a single one takes no room.
    // Without them it is drawn like other characters.
    EXPECT_EQ(textWidth(u"a&&b&c", {}, true), textWidth(u"a&bc"));
    EXPECT_GT(textWidth(u"&A"), textWidth(u"A"));

    DeviceContext difference = written(u"国&A", {.accessLetter = true});
    // Xor turns equal pixels black, so only the underline remains. That is why the bounds are then
    // taken against black instead of white.
    difference.copy({}, written(u"国A", {}), difference.bounds(), RasterOp::Xor);
    const Rect underline = inkBounds(difference, kBlack);
    EXPECT_EQ(underline.x, 20 + textWidth(u"国"));
    EXPECT_EQ(underline.size(), (Size{textWidth(u"A"), 1}));
}

}  // namespace
}  // namespace tessa::test
