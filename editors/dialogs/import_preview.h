// The dialog that shows how a picture will look as a drawing, and lets the author choose what counts as
// black.
#pragma once

#include <QButtonGroup>

#include "editors/dialogs/editor_dialog.h"

namespace tessa {

// Its title is gstrImportTitle. OK writes the drawing that is lent to the engine, and sets glngImportOK.
class Preview : public EditorDialog {
    Q_OBJECT

public:
    explicit Preview(const platform::DeviceContext& picture);

private:
    platform::Canvas* addPicture(const char* name, const char* labelName, int left,
                                 std::u16string_view caption);
    void addChannels();
    void addThreshold();
    void RenderImportPreview();
    void cmdOk_Click() override;

    platform::DeviceContext picStretchBlt;  // the picture at one pixel a cell
    platform::DeviceContext picTmp;         // the same in black and white
    platform::Canvas* picPre = nullptr;
    QButtonGroup optColor;  // an option's id is its channel
    QScrollBar* hscValue = nullptr;
    QLabel* lblVal = nullptr;
};

}  // namespace tessa
