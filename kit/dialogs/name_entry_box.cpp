/*
 * Asks for a player's name and, unless the prompt marks a footprint, a comment. The prompt arrives
 * in gstrEntryName, which is emptied as soon as it is shown, so that leaving without OK returns an
 * empty name. OK stays disabled while the name is empty, and the name is cut to its permitted
 * length on the way out.
 */
#include "kit/dialogs/name_entry_box.h"

#include <utility>

#include "core/dialog_data.h"
#include "core/settings.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::fromQt;
using platform::toQt;

namespace {

constexpr int kLongestComment = 32;

// A character of two code units is not cut in half.
QString cutToNameLength(QString name) {
    name.truncate(kLongestPlayerName);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    return name;
}

}  // namespace

fInputBox::fInputBox()
    : Dialog(u"ランキング入力", {380, 152}), mblnFootprint(gstrEntryName.starts_with(u"足跡を残す")) {
    setWindowTitle(toQt(kAppTitle));

    // mblnFootprint has been worked out from the prompt by now; the exchange empties it.
    addLabel(this, "lbl0", {20, 32, 345, 17}, std::exchange(gstrEntryName, {}));
    addCaption(this, "lbl1", {20, 56, 257, 14}, u"名前(&N)");
    cmbUser = addComboBox(this, "cmbUser", {20, 72, 257, 21});
    addCaption(this, "lbl2", {20, 100, 257, 14}, u"コメント(&C)");
    txtComment = addTextBox(this, "txtComment", {20, 116, 257, 21}, kLongestComment);
    cmdOk = addButton(this, "cmdOk", {292, 52, 73, 25}, u"OK", [this] { cmdOk_Click(); });
    addButton(this, "cmdCancel", {292, 96, 73, 25}, u"キャンセル", [this] { Unload(); });

    txtComment->setEnabled(!mblnFootprint);
    cmdOk->setEnabled(false);
    cmbUser->setEditable(true);
    // setEditable() brings a completer along, which would extend a typed name to a listed one.
    cmbUser->setCompleter(nullptr);
    // Connected before offerNames(), because the name filled in there has to enable OK.
    connect(cmbUser, &QComboBox::editTextChanged, cmdOk,
            [this](const QString& name) { cmdOk->setEnabled(!name.isEmpty()); });
    offerNames();
    cmbUser->setFocus();
}

bool fInputBox::Form_KeyDown(const QKeyEvent& key) {
    // A disabled comment box cannot take the focus, so it is left out.
    if (mblnFootprint) return walkOnEnter(key, {cmbUser}, *cmdOk);
    return walkOnEnter(key, {cmbUser, txtComment}, *cmdOk);
}

void fInputBox::offerNames() {
    const std::u16string previous = readSetting(setting::kStarPrevName, gudtPlayers.Name[0]);
    if (!previous.empty()) cmbUser->addItem(toQt(previous));
    for (const std::u16string& name : gudtPlayers.Name) {
        // With "B" used last and players "A", "B" and "C", the list reads B, A, C.
        if (!name.empty() && name != previous) cmbUser->addItem(toQt(name));
    }

    cmbUser->setCurrentIndex(previous.empty() ? -1 : 0);
    SelectAllText(*cmbUser->lineEdit());
}

void fInputBox::cmdOk_Click() {
    gstrEntryName = fromQt(cutToNameLength(cmbUser->currentText()));
    gstrEntryComment = fromQt(txtComment->text());
    Unload();
}

}  // namespace tessa
