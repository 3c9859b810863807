// The dialog for a puzzle's hint, answer, author and level.
#pragma once

#include "editors/dialogs/editor_dialog.h"

namespace tessa {

// OK stores them in the puzzle in hand. A key chord leads on to the prize dialog.
class Com : public EditorDialog {
    Q_OBJECT

public:
    Com();

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    QLineEdit* addCommentBox(const char* name, int top, const std::u16string& text);
    void addAuthorBox();
    void addLevelList();
    void UpdateCommentOkButton();
    void cmdOk_Click() override;

    QLineEdit* txtCom1 = nullptr;
    QLineEdit* txtCom2 = nullptr;
    QComboBox* cmbUser = nullptr;
    QComboBox* cmbLevel = nullptr;
};

// Shows the dialog. True when the puzzle has changed, if only in its prize.
bool editComments();

}  // namespace tessa
