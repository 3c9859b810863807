// The dialog that prints the puzzle in hand on the default printer.
#pragma once

#include "kit/printing/print_preview.h"
#include "kit/windows/dialog.h"
#include "platform/printer.h"

namespace tessa {

// No command opens it.
class prt : public Dialog {
    Q_OBJECT

public:
    // The black cells of `board` can be printed with the puzzle.
    explicit prt(Grid<Cell> board);

private:
    void addControls();
    void readSettings();
    void showOrientation();
    bool confirmPrinting() const;
    void cmdPrt_Click();

    Grid<Cell> board_;
    platform::Printer printer_;
    PrintPreview* picPrt = nullptr;
    QCheckBox* chkMasu = nullptr;
    QCheckBox* chkComment = nullptr;
};

}  // namespace tessa
