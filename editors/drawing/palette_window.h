// The palette of the drawing editor's colour mode: the colour of each mouse button, and the sixteen to choose
// from.
#pragma once

#include "core/editor_data.h"
#include "kit/windows/tool_window.h"

namespace tessa {

// The left well also answers for several buttons at once.
ColourWell wellOf(Qt::MouseButtons buttons);

class pal : public ToolWindow {
    Q_OBJECT

public:
    explicit pal(MainWindow& owner);

    void Form_Paint() override;

protected:
    platform::Point defaultPlace(platform::Size size) const override;
    void closeRequested() override {}  // it goes only with the colour mode
    void Form_Unload() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawWells();
    void drawEntries();
    void drawSwatch(platform::Point at, ColourIndex colour);
};

}  // namespace tessa
