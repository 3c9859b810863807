// The measures and the picture of one menu.
#pragma once

#include <optional>
#include <vector>

#include "core/menu_table.h"
#include "platform/device_context.h"

namespace tessa {

class MenuPainter {
public:
    explicit MenuPainter(std::vector<Item> rows);

    platform::Size size() const { return size_; }
    // Whether a point lies within the border.
    bool holds(platform::Point at) const;
    std::optional<int> rowAt(platform::Point at) const;
    platform::Point centreOfRow(int row) const;

    // Only the keys highlight a row that is disabled.
    void DrawMenu(platform::DeviceContext& dc, std::optional<int> hotRow, bool byKey) const;

private:
    void drawHighlight(platform::DeviceContext& dc, int row) const;
    void drawRow(platform::DeviceContext& dc, int row, bool highlighted) const;

    std::vector<Item> mlngRowItem;
    int mlngRowHeight;
    int mlngIconTop;
    int mlngShortcutX = 0;
    platform::Size size_;
};

}  // namespace tessa
