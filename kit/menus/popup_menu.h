// Menus that open at the pointer.
#pragma once

#include <QWidget>

#include "kit/menus/commands.h"

namespace tessa {

// Opens a menu that belongs to no bar at the pointer and returns at once. The chosen item runs after the menu
// has closed, unless `owner`, to which `commands` belongs, is gone by then.
void openPopupMenu(Menu menu, QWidget& owner, const CommandTable& commands);

void closeOpenMenu();

}  // namespace tessa
