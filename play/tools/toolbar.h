// The play screen's toolbar: five large buttons that run its commands.
#pragma once

#include <optional>

#include "core/app_state.h"
#include "kit/windows/tool_window.h"
#include "platform/clock.h"

namespace tessa {

constexpr platform::Size kToolbarSize{282, 105};

class fMenuTool : public ToolWindow {
    Q_OBJECT

public:
    explicit fMenuTool(MainWindow& owner);

    // Keeps gintToolIconOff, and redraws the icon when that changes.
    void setIconEnabled(ToolIcon icon, bool enabled);

    void Form_Paint() override;

protected:
    platform::Point defaultPlace(platform::Size size) const override;
    void closeRequested() override;
    void Form_Unload() override;
    void pointerOverFrame(FramePart part) override;

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BitBltIcon(ToolIcon icon);
    void ClearToolButtonHighlight();
    void tmrBlink_Timer();

    platform::DeviceContext picTool;
    std::optional<ToolIcon> mlngHoverIcon;
    std::optional<ToolIcon> mlngPressedIcon;
    std::optional<ToolIcon> mlngBlinkIcon;  // while its blink look is on
    platform::Timer tmrBlink;
};

}  // namespace tessa
