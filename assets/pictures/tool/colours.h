// The colours that the pictures share, and the mixing of colours.
#pragma once

#include <array>

#include <QColor>

#include "core/theme_data.h"

namespace tessa::art {

inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kClear{0, 0, 0, 0};
inline constexpr QColor kCream{255, 248, 232};
inline constexpr QColor kOrange{255, 146, 28};
inline constexpr QColor kBrown{104, 52, 20};

struct SkinColours {
    QColor back;    // the windows' own background, which the pictures have to meet exactly
    QColor accent;  // frames and buttons
    QColor deep;    // outlines and black cells
};

constexpr QColor themeBack(int theme) {
    const platform::Colour back = kThemes.at(theme).back;
    return {platform::redOf(back), platform::greenOf(back), platform::blueOf(back)};
}

inline constexpr std::array<SkinColours, kThemeCount> kSkinColours{{
    {themeBack(0), {90, 156, 228}, {40, 100, 184}},
    {themeBack(1), {236, 108, 164}, {200, 52, 120}},
    {themeBack(2), {238, 208, 56}, {190, 140, 8}},
    {themeBack(3), {84, 200, 104}, {30, 140, 66}},
    {themeBack(4), {166, 110, 228}, {112, 58, 182}},
}};

// `share` is how much of `to` the result holds, from 0 to 1.
inline QColor mix(QColor from, QColor to, double share) {
    const auto blend = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())};
}

inline QColor paler(QColor colour, double share) {
    return mix(colour, kWhite, share);
}

inline QColor darker(QColor colour, double share) {
    return mix(colour, kBlack, share);
}

inline QColor translucent(QColor colour, double opacity) {
    colour.setAlpha(qRound(255 * opacity));
    return colour;
}

}  // namespace tessa::art
