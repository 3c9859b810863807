/*
 * Turns pictures into rows of letters and back, one letter for a pixel. Both directions look in
 * the caller's legend first and in kUsual second. The same pixel-by-pixel reading gives the bounds
 * of what is drawn.
 */
#include "tests/support/picture_text.h"

#include "platform/qt_bridge.h"

namespace tessa::test {

using namespace platform;

namespace {

const Legend kUsual{
    {'#', kBlack}, {'.', kWhite}, {'r', rgb(255, 0, 0)}, {'g', rgb(0, 255, 0)}, {'b', rgb(0, 0, 255)}};

char letterOf(Colour colour, const Legend& legend) {
    // When one legend has two letters for the same colour, the map's order decides and the lower
    // letter wins.
    for (const Legend* letters : {&legend, &kUsual})
        for (const auto& [letter, meant] : *letters)
            if (meant == colour) return letter;
    return '?';
}

}  // namespace

PictureText pictureText(const DeviceContext& picture, const Legend& legend) {
    return pictureText(picture, picture.bounds(), legend);
}

PictureText pictureText(const DeviceContext& picture, Rect area, const Legend& legend) {
    PictureText rows;
    for (int y = area.y; y < area.bottom(); ++y) {
        std::string& row = rows.emplace_back();
        for (int x = area.x; x < area.right(); ++x) row += letterOf(picture.pixel({x, y}), legend);
    }
    return rows;
}

DeviceContext pictureFromText(const PictureText& rows, const Legend& legend) {
    DeviceContext picture(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (int y = 0; const std::string& row : rows) {
        // A letter that neither legend has makes at() throw std::out_of_range; that includes '?',
        // unless the caller's legend defines it.
        for (int x = 0; const char letter : row)
            picture.setPixel({x++, y}, (legend.contains(letter) ? legend : kUsual).at(letter));
        ++y;
    }
    return picture;
}

Rect inkBounds(const DeviceContext& picture, Colour ground) {
    // Starts null, and uniting a null QRect with a pixel gives just that pixel, so the corner (0,
    // 0) is not pulled in.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel({x, y}) != ground) bounds |= QRect(x, y, 1, 1);
    return fromQt(bounds);
}

platform::DeviceContext cut(const platform::DeviceContext& picture, platform::Rect area) {
    platform::DeviceContext piece(area.width, area.height);
    piece.copy({}, picture, area);
    return piece;
}

}  // namespace tessa::test
