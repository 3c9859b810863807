// What the editors' skinned dialogs share: the help button, and OK and Cancel at the bottom.
#pragma once

#include "kit/windows/dialog.h"

namespace tessa {

class EditorDialog : public Dialog {
protected:
    EditorDialog(std::u16string title, platform::Size size);

    // After the other controls, so that Tab reaches them last.
    void addOkAndCancel();
    virtual void cmdOk_Click() = 0;

    vorButton* cmdOk = nullptr;
};

}  // namespace tessa
