/*
 * Draws on pictures of a few pixels written as text and compares the result letter by letter. The
 * ring picture separates the shape, including the hole it encloses, from the background that
 * reaches the border, and the tests check which of the two each effect touches. The effects also
 * read the global effectColour, which has to be set before drawing.
 */
#include "kit/skin/draw_effect.h"

#include <gmock/gmock.h>

#include "tests/support/picture_text.h"

namespace tessa {
namespace {

using platform::DeviceContext;
using platform::rgb;
using test::pictureFromText;
using test::PictureText;
using test::pictureText;

// A red ring on green. The green inside it belongs to the shape; the green notch at the right does not.
const PictureText kRing{
    "gggggg",  //
    "grrrrr",  //
    "grgrgg",  //
    "grrrrr",  //
};

TEST(DrawEffect, TheBackgroundIsTheCornerColourWhereItReachesTheBorder) {
    const DeviceContext ring = pictureFromText(kRing);
    DeviceContext mask;

    // The mask is '#' on the ring and on the green pixel it encloses, and '.' on the notch,
    // although both have the same green. The return value is the background colour that was found.
    EXPECT_EQ(BuildShapeMask(mask, ring, ring.bounds()), rgb(0, 255, 0));
    EXPECT_EQ(pictureText(mask), (PictureText{"......", ".#####", ".###..", ".#####"}));
}

TEST(DrawEffect, BlendingMovesOnlyTheShapeTowardsTheSource) {
    DeviceContext source(3, 3);
    source.setPixel({2, 2}, rgb(200, 0, 10));
    const auto blended = [&](int weight) {
        DeviceContext destination(2, 2, rgb(10, 200, 10));
        // The source is read from {1, 1} on, so destination pixel {1, 1} is mixed with source
        // pixel {2, 2}.
        BlendImage(destination, destination.bounds(), source, {1, 1}, weight);
        EXPECT_EQ(destination.pixel({0, 1}), rgb(10, 200, 10));
        return destination.pixel({1, 1});
    };

    // The weight is the share of the destination out of 256, so 256 keeps it and 0 replaces it. At
    // 222 the red value is 200 - 190 * 222 / 256 = 200 - 164 = 36 when the quotient is cut to a
    // whole number.
    EXPECT_EQ(blended(222), rgb(36, 173, 10));
    EXPECT_EQ(blended(256), rgb(10, 200, 10));
    EXPECT_EQ(blended(0), rgb(200, 0, 10));
}

TEST(DrawEffect, EachEffectChangesItsOwnPartOfTheRectangle) {
    using Draw = std::function<void(DeviceContext&, platform::Rect)>;
    const auto numbered = [](ShapeEffect effect) -> Draw {
        // Wrapping the numbered effects gives them the same signature as the three plain
        // functions, so that one table holds both.
        return [effect](DeviceContext& dc, platform::Rect area) { DrawEffectOnRect(dc, effect, area); };
    };
    const test::Legend legend{{'p', rgb(127, 0, 127)},  {'t', rgb(0, 127, 127)}, {'d', rgb(0, 0, 77)},
                              {'l', rgb(0, 0, 128)},    {'c', rgb(0, 255, 255)}, {'m', rgb(255, 0, 255)},
                              {'=', rgb(128, 128, 128)}};
    // FillBackground paints only outside the shape and Checker every other pixel of the whole
    // rectangle. DrawShapeDisabled also reaches into the notch, at the two pixels that lie one
    // right and one down from the shape.
    const std::pair<Draw, PictureText> cases[] = {
        {numbered(ShapeEffect::FillBackground), {"bbbbbb", "brrrrr", "brgrbb", "brrrrr"}},
        {numbered(ShapeEffect::Checker), {"gbgbgb", "brbrbr", "gbgbgb", "brbrbr"}},
        {numbered(ShapeEffect::Blend), {"gggggg", "gppppp", "gptpgg", "gppppp"}},
        {numbered(ShapeEffect::Colourise), {"gggggg", "gddddd", "gdldgg", "gddddd"}},
        {numbered(ShapeEffect::DensePattern), {"gggggg", "gbrbbb", "gbbbgg", "gbrbbb"}},
        {numbered(ShapeEffect::CheckerPattern), {"gggggg", "grbrbr", "gbgbgg", "grbrbr"}},
        {numbered(ShapeEffect::SparsePattern), {"gggggg", "grbrrr", "grgrgg", "grbrrr"}},
        {InvertShape, {"gggggg", "gccccc", "gcmcgg", "gccccc"}},
        {DrawShapeDisabled, {"gggggg", "g=====", "g===..", "g====="}},
        {DitherShapeDisabled, {"gggggg", "ggbgbg", "gbgbgg", "ggbgbg"}},
    };

    effectColour = rgb(0, 0, 255);
    for (const auto& [draw, expected] : cases) {
        // The effects draw in place, so each case starts from a new ring.
        DeviceContext picture = pictureFromText(kRing);
        draw(picture, picture.bounds());
        EXPECT_EQ(pictureText(picture, legend), expected);
    }
    // The colour is global and would otherwise carry over into later tests.
    effectColour = platform::kBlack;
}

TEST(DrawEffect, ATransparentPictureIsStretchedOrKeepsItsOwnSize) {
    const DeviceContext picture = pictureFromText({"gr"});
    DeviceContext dc(5, 2, platform::kBlack);

    // Stretched to four pixels, "gr" becomes "ggrr"; green is transparent, so only the last two
    // pixels turn red. In the next call a width and height of 0 keep the picture at 2 by 1, which
    // leaves one red pixel at x = 2.
    DrawPictureTransparent(dc, picture, {1, 0, 4, 1});
    DrawPictureTransparent(dc, picture, {1, 1, 0, 0});

    EXPECT_EQ(pictureText(dc), (PictureText{"###rr", "##r##"}));
}

}  // namespace
}  // namespace tessa
