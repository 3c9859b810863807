// Shared data: the colour theme of the skinned windows.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace tessa {

constexpr int kThemeCount = 5;

inline int glngTheme = 0;
inline platform::Colour glngThemeBack = 0;    // backgrounds
inline platform::Colour glngThemeColor1 = 0;  // medium: highlights, lines and disabled text
inline platform::Colour glngThemeColor2 = 0;  // dark: the text of a title bar
inline std::u16string gstrThemeFile;          // how the names of the theme's files end, such as "2.bmp"
inline double gsngTitleFontSize = 9;          // points; the play screen fits it to the title bar

}  // namespace tessa
