// The program's own message box, which shows the request in gudtMsgBox.
#pragma once

#include <vector>

#include "core/messages.h"
#include "kit/windows/dialog.h"

namespace tessa {

// From now on the wrappers of core/messages.h show this box.
void installMessageBox();

// Its buttons are named "cmd0", "cmd1" and "cmd2".
class MsgBoxEx : public Dialog {
    Q_OBJECT

public:
    MsgBoxEx();
    ~MsgBoxEx() override;

    void Form_Paint() override;

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;
    void closeRequested() override;

private:
    void addButtons();
    void layOut(int lineCount);

    // A timer may show another box over this one, through the same shared record.
    MsgBoxRequest request_;
    QLabel* lblMsg;
    std::vector<vorButton*> cmd;
};

}  // namespace tessa
