// The thumbnail: the whole puzzle at a few pixels a cell, beside the play screen or the drawing editor.
#pragma once

#include <string_view>

#include "core/grid.h"
#include "engine/codes.h"
#include "kit/windows/tool_window.h"

namespace tessa {

class Mini;

class ThumbnailOwner {
public:
    virtual ~ThumbnailOwner() = default;

    // Hands the owner's colour picture to Mini::paintColours.
    virtual void PutMiniPaint(Mini& thumbnail) = 0;
};

// Its black-and-white picture is the board or the drawing that is lent to the engine.
class Mini : public ToolWindow {
    Q_OBJECT

public:
    Mini(MainWindow& owner, ThumbnailOwner& colours);

    void Form_Paint() override;

    // One cell, for the owner that has just changed it.
    void paintCell(int col, int row, Cell cell);
    void paintColourCell(int col, int row, ColourIndex colour);
    void paintColours(const Grid<ColourIndex>& picture);

protected:
    platform::Point defaultPlace(platform::Size size) const override;
    void closeRequested() override;
    void Form_Unload() override;
    bool Form_KeyUp(const QKeyEvent& key) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OpenThumbnailMenu();
    void mnumScale_Click(int growth);
    void mnuBMP_Click();
    void SaveBitmap(std::u16string_view path);

    ThumbnailOwner& colours_;
    CommandTable commands_;
    int mlngSizeToSave;
};

}  // namespace tessa
