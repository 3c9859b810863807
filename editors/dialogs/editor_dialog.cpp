/*
 * Gives the editors' dialogs a common frame and a pair of buttons, with OK left to the derived
 * class.
 */
#include "editors/dialogs/editor_dialog.h"

#include <utility>

namespace tessa {

EditorDialog::EditorDialog(std::u16string title, platform::Size size)
    : Dialog(std::move(title), size, {.secondButton = SecondButton::ContextHelp}) {}

void EditorDialog::addOkAndCancel() {
    constexpr platform::Size kButton{94, 25};
    constexpr int kGap = 50;
    constexpr int kBottomMargin = 19;
    const auto at = [&](int left) {
        return platform::Rect{left, height() - kBottomMargin - kButton.height, kButton.width, kButton.height};
    };
    // The pair is centred: at a width of 416, OK spans 89 to 183 and Cancel starts at 233.
    cmdOk =
        addButton(this, "cmdOk", at((width() - kGap) / 2 - kButton.width), u"OK", [this] { cmdOk_Click(); });
    addButton(this, "cmdCancel", at((width() + kGap) / 2), u"キャンセル", [this] { Unload(); });
}

}  // namespace tessa
