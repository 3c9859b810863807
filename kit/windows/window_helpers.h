// Placing, focusing and showing windows. Places and sizes are in screen pixels.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "platform/geometry.h"

namespace tessa {

// The thickness of the thin frame of windows that carry no skin.
constexpr int kDialogFrame = 3;

// Over the main window, or in the work area when none is up; never outside the work area.
void CenterOverMainWindow(QWidget& window);
// Where a window of that size stands in the middle of the work area.
platform::Point centreOfWorkArea(platform::Size size);
// Moves and sizes the window, pushed inside the work area.
void PlaceInWorkArea(QWidget& window, platform::Point place, platform::Size size);

// Both do nothing unless the widget is visible and enabled. A window is also left alone while it is minimised
// or waits for a dialog.
void FocusFormIfReady(QWidget& window);
void FocusTextIfReady(QWidget& textBox);
// From now on, whenever one of the program's windows is shown or hidden, the keys go to the window that is
// up: the dialog in front, or else the main window. A desktop that gives a new window no focus of its own, or
// none to the window that stays when another goes, would otherwise leave them nowhere until a click.
void giveKeysToTheWindowThatIsUp();
void SelectAllText(QLineEdit& textBox);
// From now on, however the box gets the focus.
void selectAllOnFocus(QLineEdit& textBox);

bool MouseButtonDown(Qt::MouseButton button);

// Shows a window, modal to the whole program, and returns when it has been closed.
void runModal(QWidget& window);

}  // namespace tessa
