/*
 * Lets the user give each listed scene a sound file of its own, or the built-in music. The choices
 * are kept in files_, where an empty entry stands for the built-in one, and reach gstrUserSound
 * and the settings on OK. Selecting a row, or picking a file for it, ends in lstSound_Click(),
 * which checks the file and repaints the line that shows it. Whatever way the dialog is unloaded,
 * the music is stopped first.
 */
#include "kit/dialogs/sound_dialog.h"

#include <utility>

#include "core/messages.h"
#include "core/music.h"
#include "core/settings.h"
#include "kit/dialogs/file_dialogs.h"
#include "kit/skin/painting.h"
#include "platform/qt_bridge.h"
#include "platform/sound.h"

namespace tessa {
namespace {

using platform::toQt;

struct ListedScene {
    Scene scene;
    std::u16string_view name;
};

// In the order of gstrUserSound.
constexpr std::array<ListedScene, 3> kScenes{
    {{Scene::Title, u"タイトル"}, {Scene::Play, u"通常"}, {Scene::End, u"パズル完成後、オートデモ"}}};

constexpr platform::Rect kFileLine{40, 148, 327, 17};
constexpr int kSoundIcon = 5;  // its row in MenuIconSheet

std::u16string ifExisting(const std::u16string& path) {
    // A file that has gone becomes an empty path, and so the built-in music.
    return platform::isFile(path) ? path : u"";
}

void playBuiltInMusic(int row) {
    // PlaySceneMusic() is told just the scene, so the user's file is taken out of the way for the
    // call. It has to be put back, since Cancel must leave gstrUserSound unchanged.
    const std::u16string stored = std::exchange(gstrUserSound[row], {});
    // The scene may count as playing already, with the stored file.
    glngMusicScene = Scene::None;
    PlaySceneMusic(kScenes[row].scene);
    gstrUserSound[row] = stored;
    // The game's next request starts its own music again.
    glngMusicScene = Scene::None;
}

}  // namespace

Sound::Sound()
    : Dialog(u"サウンド設定", {385, 179}, {.secondButton = SecondButton::ContextHelpWithoutLooks}),
      lstSound(addControl<QListWidget>(this, "lstSound", {20, 48, 145, 88})) {
    for (std::size_t row = 0; row < files_.size(); ++row) files_[row] = ifExisting(gstrUserSound[row]);

    lstSound->setToolTip(toQt(u"音を鳴らす場面"));
    lstSound->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const ListedScene& listed : kScenes) lstSound->addItem(toQt(listed.name));
    // Selected before the signals are connected; the call at the end of the constructor then shows
    // the row once all controls exist.
    lstSound->setCurrentRow(0);
    connect(lstSound, &QListWidget::currentRowChanged, this, &Sound::lstSound_Click);
    // The current row does not change when it is clicked again, so clicks are followed as well. A
    // click on another row may run the handler twice.
    connect(lstSound, &QListWidget::clicked, this, &Sound::lstSound_Click);
    connect(lstSound, &QListWidget::doubleClicked, this, &Sound::cmdSansho_Click);

    addControls();
    lstSound_Click();
}

void Sound::Form_Paint() {
    Dialog::Form_Paint();
    drawMenuIcon(dc(), {kFileLine.x - 20, kFileLine.y + (platform::textHeight() - kSmallIconSide) / 2},
                 kSoundIcon);
    // The ellipsis in the middle keeps both the start of a long path and its file name in sight.
    dc().text(kFileLine, selectedFile().empty() ? u"この効果音は標準設定です。" : selectedFile(),
              {.overflow = platform::Overflow::MiddleEllipsis});
}

void Sound::Unload() {
    StopMusic();
    Dialog::Unload();
}

void Sound::addControls() {
    const std::initializer_list<QWidget*> needSound{
        lstSound,
        addCaption(this, "lbl0", {20, 32, 145, 16}, u"音を鳴らす場面(&V):", lstSound),
        addButton(this, "cmdTest", {176, 48, 98, 25}, u"効果音テスト(&T)", [this] { cmdTest_Click(); }),
        addButton(this, "cmdSansho", {176, 80, 98, 25}, u"効果音選択(&S)...", [this] { cmdSansho_Click(); }),
    };
    // With sound switched off there is nothing to test or choose, but the standard button stays
    // usable.
    for (QWidget* control : needSound) control->setEnabled(gblnSound);

    addButton(this, "cmdNormal", {176, 112, 98, 25}, u"標準(&N)", [this] { cmdNormal_Click(); });
    addButton(this, "cmdOk", {280, 60, 90, 25}, u"OK", [this] { cmdOk_Click(); });
    addButton(this, "cmdCancel", {280, 96, 90, 25}, u"キャンセル", [this] { Unload(); });
}

int Sound::selectedRow() const {
    // No current row is -1, which counts as the first row.
    return std::max(lstSound->currentRow(), 0);
}

void Sound::lstSound_Click() {
    // A click with Ctrl would leave the list without a selection.
    lstSound->item(selectedRow())->setSelected(true);
    std::u16string& file = selectedFile();
    if (!file.empty() && !platform::isFile(file)) {
        // The entry is emptied while the message is put together, before the box opens, so a
        // second call for the same click finds nothing to warn about.
        ShowWarningBox(u"[" + std::exchange(file, {}) + u"]が見付かりません。\r" +
                       std::u16string(kScenes[selectedRow()].name) + u"のサウンドを標準に設定します");
    }
    Form_Paint();
}

void Sound::cmdTest_Click() {
    // Tests the choice as it stands in the dialog, before it is stored. A file is played directly,
    // without going through the scene.
    if (selectedFile().empty()) {
        playBuiltInMusic(selectedRow());
    } else {
        platform::playSoundFile(selectedFile(), platform::Playback::Once);
    }
}

void Sound::cmdSansho_Click() {
    FileDialogRequest request{.Filter = u"サウンドファイル(*.wav)|*.wav",
                              .FileName = selectedFile(),
                              .Flags = kOpenDialogFlags,
                              .DefaultExt = u"*.wav"};
    // On Cancel the row keeps the file it had.
    if (!ShowOpenFileDialog(this, request)) return;

    selectedFile() = request.FileName;
    // Runs the same check and repaint as a click on the row.
    lstSound_Click();
}

void Sound::cmdNormal_Click() {
    selectedFile().clear();
    Form_Paint();
}

void Sound::cmdOk_Click() {
    for (std::size_t row = 0; row < files_.size(); ++row) {
        // Checked again, because a file may have been removed since it was chosen. The cleaned
        // path goes to the running game and to the settings alike.
        gstrUserSound[row] = ifExisting(files_[row]);
        writeSetting(setting::kSoundNew[row], gstrUserSound[row]);
    }
    Unload();
}

}  // namespace tessa
