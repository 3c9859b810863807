// The dialog for a puzzle's width and height, and for its numbers of clue slots.
#pragma once

#include <array>

#include "editors/dialogs/editor_dialog.h"

namespace tessa {

// What it proposes while there is no puzzle in hand.
constexpr int kUsualSide = 25;
constexpr int kUsualSlots = 7;

constexpr int kMostSlots = 30;

// It is asked and answers through the size dialog's data in core/dialog_data.h.
class InputSize : public EditorDialog {
    Q_OBJECT

public:
    InputSize();

    void Form_Paint() override;

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    class Field;

    void UpdateSizeOkButton();
    void cmdOk_Click() override;

    enum { kWidth, kHeight, kRowSlots, kColSlots, kFieldCount };

    std::array<Field*, kFieldCount> fields_{};
};

// Shows the dialog for the puzzle in hand, which keeps its path and its texts. True after OK.
bool askForAnotherSize(bool withSlots);

}  // namespace tessa
