/*
 * Checks the delivered picture files and the pictures in Qt's resources against the geometry that
 * the program relies on. Sizes come first, then the ink inside the number tiles, as measured by
 * spacingOf, and last the patches that are laid over the title picture. Each test loads its images
 * anew and shares no state with the others, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include <QImage>

#include "core/theme_data.h"

namespace tessa {
namespace {

// The macro has to be a string literal, because it is joined to "/resource/" before the QString is
// appended.
QString resource(const QString& name) {
    return TESSA_PROGRAM_DIR "/resource/" + name + ".bmp";
}

// A path that starts with ":/" is looked up in Qt's resources, not on the disk.
QString builtin(const QString& name) {
    return ":/" + name + ".png";
}

TEST(Pictures, EachIsDeliveredInTheSizeThatTheProgramCutsItUpBy) {
    // Not const, because the themed skins and the demo slides are appended below. The number
    // sheets are 20 tiles wide and high: 20 tiles of 9 pixels make 180, and 20 of 19 make 380.
    std::vector<std::pair<QString, QSize>> pictures{
        {builtin("numbers90"), {180, 180}},    {builtin("numbers110"), {220, 220}},
        {builtin("numbers150"), {300, 300}},   {builtin("numbers190"), {380, 380}},
        {builtin("cell_tiles"), {235, 294}},   {builtin("colour_tiles"), {304, 54}},
        {builtin("wallpaper"), {470, 400}},    {builtin("corners"), {14, 30}},
        {builtin("menu_icons"), {80, 672}},    {builtin("player_icons"), {160, 160}},
        {builtin("message_icons"), {205, 82}}, {builtin("theme_swatches"), {100, 120}},
        {builtin("toolbar"), {268, 300}},      {builtin("drawing_tools"), {200, 75}},
        {builtin("end_icon"), {64, 32}},       {builtin("app_icon"), {128, 128}},
        {resource("ext/title"), {480, 360}},   {resource("ext/splash"), {320, 240}},
        {resource("ext/ranking"), {240, 312}}, {resource("AutoDemo/title"), {480, 360}},
    };
    const std::vector<std::pair<QString, QSize>> skin{
        {"TopBottom", {398, 54}}, {"LeftRight", {14, 262}}, {"Menu", {213, 92}},
        {"Button", {45, 60}},     {"CmdBtn", {280, 25}},    {"LeftTop", {7, 23}},
        {"RightTop", {7, 23}},    {"LeftBottom", {7, 7}},   {"RightBottom", {7, 7}},
    };
    // The theme number follows the stem directly, as in TopBottom0, and every theme must keep to
    // the same nine sizes.
    for (int theme = 0; theme < kThemeCount; ++theme)
        for (const auto& [stem, size] : skin)
            pictures.emplace_back(resource(stem + QString::number(theme)), size);
    // The slide number is padded to two digits, from Demo01 to Demo18.
    for (int slide = 1; slide <= 18; ++slide)
        pictures.emplace_back(resource(QString::asprintf("AutoDemo/Demo%02d", slide)), QSize(480, 360));

    // An image that cannot be loaded is null and has the size 0 x 0, so a missing file fails here
    // as well.
    for (const auto& [path, size] : pictures) EXPECT_EQ(QImage(path).size(), size) << path.toStdString();
}

// The blank columns at the sides of a tile, and the widest run of blank columns between its first and last
// ink.
struct Spacing {
    // All three are counted in pixel columns.
    int left = 0;
    int right = 0;
    int inside = 0;
};

// The pixel in the tile's top left corner sets the ground colour, so it must be free of ink
// itself. A column counts as inked when one of its pixels differs from that colour. A tile without
// ink gets its full width on both sides and 0 inside.
Spacing spacingOf(const QImage& sheet, const QRect& tile) {
    const QRgb ground = sheet.pixel(tile.topLeft());
    std::vector<bool> inked;
    for (int x = tile.left(); x <= tile.right(); ++x) {
        bool ink = false;
        for (int y = tile.top(); y <= tile.bottom(); ++y) ink = ink || sheet.pixel(x, y) != ground;
        inked.push_back(ink);
    }
    const auto first = std::ranges::find(inked, true);
    // The base of the reversed iterator lies one past the last inked column, so first and last
    // bound the ink as a half-open range. Blank, blank, ink, blank, ink, blank gives first 2 and
    // last 5, hence left 2, right 1 and inside 1.
    const auto last = std::ranges::find(inked | std::views::reverse, true).base();
    Spacing spacing{static_cast<int>(first - inked.begin()), static_cast<int>(inked.end() - last)};
    int run = 0;
    for (auto column = first; column < last; ++column) {
        run = *column ? 0 : run + 1;
        spacing.inside = std::max(spacing.inside, run);
    }
    return spacing;
}

// Clues stand side by side with only a grid line between them, so a number of two digits must not fill its
// tile, nor open a gap inside itself as wide as the one to its neighbour.
TEST(Pictures, ANumberOfTwoDigitsKeepsClearOfTheEdgesOfItsTile) {
    const std::vector<std::pair<int, int>> pitchesAndMargins{{19, 2}, {15, 2}, {11, 2}, {9, 1}};
    for (const auto& [pitch, margin] : pitchesAndMargins) {
        const QImage sheet(builtin("numbers" + QString::number(pitch * 10)));
        // A sheet holds four blocks of 10 by 10 tiles. Within a block the tens choose the column
        // and the units the row: 47 in the block at (10, 0) is tile (14, 7), which starts at pixel
        // (266, 133) at pitch 19.
        for (const QPoint form : {QPoint(0, 0), QPoint(10, 0), QPoint(0, 10), QPoint(10, 10)}) {
            for (int number = 10; number < 100; ++number) {
                const QPoint place = form + QPoint(number / 10, number % 10);
                const Spacing spacing = spacingOf(sheet, QRect(place * pitch, QSize(pitch, pitch)));
                const std::string tile = std::to_string(number) + " at pitch " + std::to_string(pitch);
                EXPECT_GE(spacing.left, margin) << tile;
                EXPECT_GE(spacing.right, margin) << tile;
                // Even at pitch 9, neighbours are at least 1 + 1 blank columns apart, so a single
                // one inside stays narrower.
                EXPECT_LE(spacing.inside, 1) << tile;
            }
        }
    }
}

TEST(Pictures, APatchChangesTheTitleScreenWithoutASeam) {
    const std::vector<std::pair<QString, QPoint>> patches{
        {"play1", {4, 267}},   {"play2", {4, 267}},   {"play3", {4, 267}},  {"make1", {115, 267}},
        {"make2", {115, 267}}, {"bye1", {226, 268}},  {"bye2", {226, 268}}, {"bye3", {226, 268}},
        {"anim1", {187, 130}}, {"anim2", {187, 130}},
    };
    const QImage title(resource("ext/title"));
    for (const auto& [name, place] : patches) {
        const QImage patch(resource("ext/" + name));
        // Grows into the smallest rectangle around all differing pixels, in the patch's own
        // coordinates.
        QRect changed;
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x)
                if (patch.pixel(x, y) != title.pixel(place + QPoint(x, y))) changed |= QRect(x, y, 1, 1);
        // The second argument asks for a rectangle that touches no edge, so the outermost pixels
        // of the patch must equal the title beneath them. A patch that changes nothing leaves a
        // null rectangle, which is never contained, and fails too.
        EXPECT_TRUE(patch.rect().contains(changed, true)) << name.toStdString();
    }
}

}  // namespace
}  // namespace tessa
