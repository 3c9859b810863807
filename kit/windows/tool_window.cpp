/*
 * Keeps a tool window's place in the settings and hands the focus back to its owner after the
 * title bar has been used. takePlace reads the place that titleBarReleased writes, and resetPlace
 * erases it first so that the default applies.
 */
#include "kit/windows/tool_window.h"

#include <utility>

#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

ToolWindow::ToolWindow(MainWindow& owner, std::u16string title, const setting::PlaceKey& place,
                       FrameStyle style)
    : SkinnedWindow(&owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus, style), owner_(owner), place_(place) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setTitle(std::move(title));
}

void ToolWindow::resetPlace() {
    if (rolledUp()) return;
    erasePlace(place_);
    takePlace(platform::fromQt(size()));
}

void ToolWindow::Unload() {
    // A second call does nothing. loaded() is false from here on, so a ToolSlot counts as empty
    // although deleteLater destroys the object only later.
    if (!std::exchange(loaded_, false)) return;
    Form_Unload();
    hide();
    deleteLater();
}

void ToolWindow::takePlace(platform::Size size) {
    PlaceInWorkArea(*this, readPlace(place_, defaultPlace(size)), size);
}

void ToolWindow::titleBarReleased() {
    writePlace(place_, platform::fromQt(pos()));
    FocusFormIfReady(owner_);
}

void ToolWindow::titleBarDoubleClicked(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        setRolledUp(!rolledUp());
    else
        resetPlace();
    FocusFormIfReady(owner_);
}

}  // namespace tessa
