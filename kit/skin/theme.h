// The five colour themes.
#pragma once

#include <optional>
#include <string_view>

#include "core/theme_data.h"
#include "platform/device_context.h"

class QPalette;

namespace tessa {

class SkinnedWindow;

// Chooses the theme by the settings, loads its pictures and lends the cell tiles. It repaints no window, but
// Qt's own controls take the theme's highlight at once.
void LoadTheme();

// A highlight as the game's menus draw it: the theme's medium colour under black text.
QPalette withThemeHighlight(QPalette palette);

// The current theme's picture of that name, such as "LeftTop", if its file can be read.
std::optional<platform::DeviceContext> loadSkinPicture(std::u16string_view stem);

// The row of the cell tiles for a tile kind of the preferences, where kind 0 follows `theme`.
int tileStyleOf(int tileKind, int theme);
// Lends the engine the cell tiles of that kind in the current theme.
void lendCellTiles(int tileKind);

// Gives a window and its controls the current theme's corners and colours, and repaints them.
void ApplySkin(SkinnedWindow& window);

}  // namespace tessa
