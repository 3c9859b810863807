// The row of menu titles below a main window's title bar.
#pragma once

#include <optional>

#include "kit/windows/main_window.h"

namespace tessa {

class MenuBar : public platform::Canvas {
    Q_OBJECT

public:
    MenuBar(MainWindow& owner, MenuBarLayout layout);

    // The menu of a title, counted from the left; None when there is no such title.
    Menu menuOfTitle(int title) const;
    // The top left corner of a menu's title on the bar.
    platform::Point placeOfTitle(Menu menu) const;

    void draw();
    void ClearMenuOn();
    // Draws every title in its normal state.
    void ResetMenuBar();

    // Opens one of the bar's menus in place of the one that is open.
    void open(Menu menu);
    // Opens the menu so many titles to the right of the open one; the titles form a ring.
    void openNeighbour(int step);

    // In the bar's own pixels. An open menu holds the pointer, and hands these on.
    void pointerMoved(QPoint at);
    void pointerPressed(QPoint at, Qt::MouseButton button);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void leaveEvent(QEvent*) override { ClearMenuOn(); }

private:
    int titleOf(Menu menu) const;

    MainWindow& owner_;
    MenuBarLayout layout_;
    std::optional<int> mlngHoverTitle;
    std::optional<int> openTitle_;
};

}  // namespace tessa
