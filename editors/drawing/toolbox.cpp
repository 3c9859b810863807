/*
 * Draws the tools as a block of buttons, four to a row, and makes a left press on one the current
 * tool in glngDrawTool. The button pictures come from one strip with a column for each tool and a
 * row for each look. When the window goes, the free pen takes over again, so no other tool stays
 * chosen without its button in sight.
 */
#include "editors/drawing/toolbox.h"

#include "core/app_state.h"
#include "core/theme_data.h"
#include "editors/drawing/editor_title.h"
#include "editors/drawing/layout.h"
#include "editors/drawing/tool_table.h"
#include "kit/windows/window_helpers.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::Point;

namespace {

constexpr int kButtonSize = 25;
constexpr int kButtonsPerRow = 4;

// The rows of the strip.
enum class Look { Normal, Pressed, Greyed };

}  // namespace

fTool::fTool(MainWindow& owner)
    : ToolWindow(owner, u"ツールボックス", setting::kToolPlace, {.reservedButtons = 0}),
      picTool(platform::builtinPicture("drawing_tools.png")) {
    gblnDrawToolsOpen = true;
    takePlace(kToolboxSize);
}

void fTool::Form_Paint() {
    for (int tool = 0; tool < kDrawToolCount; ++tool) drawButton(static_cast<DrawTool>(tool));
}

Point fTool::defaultPlace(platform::Size /*size*/) const {
    return defaultToolboxPlace(platform::fromQt(owner().geometry()));
}

void fTool::closeRequested() {
    if (glngOpenDialogs > 0) return;
    // The wish is cleared before unloading, or the next arrange would bring the toolbox back.
    gblnDrawTools = false;
    writeSetting(setting::kMenuTool, false);
    Unload();
}

void fTool::Form_Unload() {
    glngDrawTool = DrawTool::FreePen;
    showDrawTitle(owner(), kDrawingEditorTitle);
    gblnDrawToolsOpen = false;
}

void fTool::mousePressEvent(QMouseEvent* event) {
    FocusFormIfReady(owner());
    const Point pixel = platform::fromQt(event->pos());
    if (glngOpenDialogs > 0 || event->button() != Qt::LeftButton || !clientArea().contains(pixel)) return;

    const Point at = pixel - clientArea().topLeft();
    // A press 60 pixels across and 30 down gives column 2 and row 1, so tool 2 + 4 * 1 = 6.
    const auto tool = static_cast<DrawTool>(at.x / kButtonSize + kButtonsPerRow * (at.y / kButtonSize));
    if (!isAvailable(tool)) return;

    glngDrawTool = tool;
    Form_Paint();
    showDrawTitle(owner(), titleForTool(tool));
}

void fTool::drawButton(DrawTool tool) {
    const int index = static_cast<int>(tool);
    const Point at = clientArea().topLeft() +
                     Point{index % kButtonsPerRow * kButtonSize, index / kButtonsPerRow * kButtonSize};
    // The chosen tool looks pressed even if the present mode does not offer it.
    const Look look = tool == glngDrawTool ? Look::Pressed : isAvailable(tool) ? Look::Normal : Look::Greyed;
    // Tool 6 when pressed is taken from {150, 25} in the strip.
    dc().copy(at, picTool,
              {index * kButtonSize, static_cast<int>(look) * kButtonSize, kButtonSize, kButtonSize});

    const platform::Pen shadow{glngThemeColor1};
    if (look == Look::Pressed) {
        // A shadow at the left and top makes the button look sunk, and one at the right and bottom
        // makes it look raised.
        dc().polyline({at + Point{1, 22}, at + Point{1, 1}, at + Point{23, 1}}, shadow);
    } else {
        dc().polyline({at + Point{1, 23}, at + Point{23, 23}, at + Point{23, 0}}, shadow);
    }
}

}  // namespace tessa
