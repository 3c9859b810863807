// The drawing editor's toolbox: eight buttons that choose the tool.
#pragma once

#include "core/editor_data.h"
#include "kit/windows/tool_window.h"

namespace tessa {

class fTool : public ToolWindow {
    Q_OBJECT

public:
    explicit fTool(MainWindow& owner);

    void Form_Paint() override;

protected:
    platform::Point defaultPlace(platform::Size size) const override;
    void closeRequested() override;
    void Form_Unload() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawButton(DrawTool tool);

    platform::DeviceContext picTool;
};

}  // namespace tessa
