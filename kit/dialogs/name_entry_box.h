// Asks for the name, and for the ranking also the comment, of the player who solved a puzzle.
#pragma once

#include "kit/windows/dialog.h"

namespace tessa {

// Takes its prompt from gstrEntryName, and answers in gstrEntryName (empty when cancelled) and
// gstrEntryComment.
class fInputBox : public Dialog {
    Q_OBJECT

public:
    fInputBox();

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    void offerNames();
    void cmdOk_Click();

    bool mblnFootprint;
    QComboBox* cmbUser;
    QLineEdit* txtComment;
    vorButton* cmdOk;
};

}  // namespace tessa
