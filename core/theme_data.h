// Shared data: the colour theme of the skinned windows.
#pragma once

#include <array>
#include <string>

#include "platform/geometry.h"

namespace tessa {

constexpr int kThemeCount = 5;

struct ThemeColours {
    platform::Colour back;
    platform::Colour medium;
    platform::Colour dark;
};

constexpr std::array<ThemeColours, kThemeCount> kThemes{{
    {platform::rgb(230, 240, 251), platform::rgb(90, 156, 228), platform::rgb(39, 92, 146)},   // blue
    {platform::rgb(251, 230, 240), platform::rgb(228, 90, 156), platform::rgb(146, 39, 92)},   // pink
    {platform::rgb(250, 251, 230), platform::rgb(224, 228, 90), platform::rgb(145, 146, 39)},  // yellow
    {platform::rgb(230, 251, 231), platform::rgb(90, 228, 93), platform::rgb(39, 146, 40)},    // green
    {platform::rgb(241, 230, 251), platform::rgb(162, 90, 228), platform::rgb(93, 39, 146)},   // purple
}};

inline int glngTheme = 0;
inline platform::Colour glngThemeBack = 0;    // backgrounds
inline platform::Colour glngThemeColor1 = 0;  // medium: highlights, lines and disabled text
inline platform::Colour glngThemeColor2 = 0;  // dark: the text of a title bar
inline std::u16string gstrThemeFile;          // how the names of the theme's files end, such as "2.bmp"
inline double gsngTitleFontSize = 9;          // points; LoadTheme fits it to the title bar

}  // namespace tessa
