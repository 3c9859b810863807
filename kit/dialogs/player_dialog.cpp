/*
 * Edits the names and icons of all players on working copies: the names live in the text boxes,
 * the icons in icons_. Each change of a name runs checkNames(), which allows or bars OK, and an
 * icon button passes through fSelectIcon by way of the shared dialog variables. gudtPlayers is
 * replaced and saved on OK alone, and just when something differs.
 */
#include "kit/dialogs/player_dialog.h"

#include <QStringList>

#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/settings.h"
#include "kit/dialogs/icon_chooser.h"
#include "kit/skin/painting.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

struct RowCaptions {
    std::u16string_view label;
    std::u16string_view button;
};

constexpr std::array<RowCaptions, kPlayerCount> kCaptions{{
    {u"プレイヤー1(&A)", u"アイコン設定(&1)..."},
    {u"プレイヤー2(&B)", u"アイコン設定(&2)..."},
    {u"プレイヤー3(&C)", u"アイコン設定(&3)..."},
    {u"プレイヤー4(&D)", u"アイコン設定(&4)..."},
}};

// Player 2, the third row, starts at 96.
constexpr int rowTop(int player) {
    return 32 + 32 * player;
}

}  // namespace

fPerson::fPerson(bool wallpaper)
    : Dialog(u"プレイヤー設定", {354, 232}), wallpaper_(wallpaper), icons_(gudtPlayers.Icon) {
    for (int player = 0; player < kPlayerCount; ++player) addPlayerRow(player);
    addLabel(this, "lbl", {12, 164, 335, 16},
             u"パズルの選択時、解いたことのある問題にこのアイコンが表示されます。");
    cmdOk = addButton(this, "cmdOk", {58, 188, 94, 25}, u"OK", [this] { cmdOk_Click(); });
    addButton(this, "cmdCancel", {202, 188, 94, 25}, u"キャンセル", [this] { Unload(); });
    // Runs once all rows and cmdOk exist, since it reads every text box and sets the button.
    checkNames();
}

void fPerson::Form_Paint() {
    Dialog::Form_Paint();
    for (int player = 0; player < kPlayerCount; ++player) {
        drawPlayerIcon(dc(), {8, rowTop(player) + 5}, icons_[player]);
    }
}

bool fPerson::Form_KeyDown(const QKeyEvent& key) {
    return walkOnEnter(key, {txtUser.begin(), txtUser.end()}, *cmdOk);
}

void fPerson::addPlayerRow(int player) {
    const int top = rowTop(player);

    QLineEdit* box =
        addTextBox(this, numbered("txtUser", player), {104, top + 4, 125, 18}, kLongestPlayerName);
    // The text is set before the signal is connected: checkNames() would otherwise run while later
    // entries of txtUser and cmdOk are still null.
    box->setText(platform::toQt(gudtPlayers.Name[player]));
    selectAllOnFocus(*box);
    connect(box, &QLineEdit::textChanged, this, &fPerson::checkNames);
    txtUser[player] = box;

    addCaption(this, numbered("lblName", player), {28, top + 8, 75, 16}, kCaptions[player].label, box);
    addButton(this, numbered("cmdIcon", player), {240, top, 102, 25}, kCaptions[player].button,
              [this, player] { cmdIcon_Click(player); });
}

// A name tells who has solved a puzzle, so no two players may share one.
void fPerson::checkNames() {
    QStringList names;
    for (const QLineEdit* box : txtUser) {
        // Empty names are left out, so several players may stay unnamed. "A", "B", "A" and an
        // empty one give three names, of which one is a duplicate, and OK is disabled.
        if (!box->text().isEmpty()) names.append(box->text());
    }
    cmdOk->setEnabled(names.removeDuplicates() == 0);
}

void fPerson::cmdIcon_Click(int player) {
    // The name as typed so far, which may not be stored yet.
    gstrIconPlayer = platform::fromQt(txtUser[player]->text());
    glngIconChoice = icons_[player];
    fSelectIcon().showModal();
    // Still the plain icon number that was passed in, so the chooser was cancelled.
    if (glngIconChoice < kIconChosen) return;

    icons_[player] = glngIconChoice - kIconChosen;
    Form_Paint();
}

void fPerson::cmdOk_Click() {
    Players edited{.Icon = icons_};
    for (int player = 0; player < kPlayerCount; ++player) {
        edited.Name[player] = platform::fromQt(txtUser[player]->text());
    }

    if (edited.Name != gudtPlayers.Name || edited.Icon != gudtPlayers.Icon) {
        // Replaced before the save, which is told just the direction and not the data.
        gudtPlayers = edited;
        ShowInfoBox(u"ここでの設定は「お好み設定」で\r\n「キャンセル」を選択しても取り消されません。");
        SyncPlayerSettings(Sync::Save);
    }
    Unload();
}

}  // namespace tessa
