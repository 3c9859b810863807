/*
 * Drives the sound dialog as a user would and checks three places afterwards: the list of files in
 * gstrUserSound, the stored settings, and the record of sounds played. Since the dialog is modal,
 * a test hands its steps to open(), which runs them while the dialog is up. Those steps must end
 * by closing it, and what was kept is checked after open() returns.
 */
#include "kit/dialogs/sound_dialog.h"

#include "core/music.h"
#include "core/settings.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using platform::Playback;
using testing::ElementsAre;

class SoundDialog : public WindowTest {
protected:
    // At least one sound must have been played, or there is no last entry to return.
    static const platform::steering::PlayedSound& lastPlayed() {
        return platform::steering::playedSounds().at(platform::steering::playedSounds().size() - 1);
    }

    // The rectangle of an item is in the coordinates of the list's viewport, so the clicks have to
    // go to the viewport and not to the list.
    static platform::Point rowOf(QListWidget& list, int row) {
        return platform::fromQt(list.visualItemRect(list.item(row)).center());
    }

    static void select(Sound& dialog, int row) {
        auto& list = control<QListWidget>(dialog, "lstSound");
        click(*list.viewport(), rowOf(list, row));
    }

    // The action is registered first because showModal does not return until the dialog has
    // closed.
    static void open(std::function<void(Sound&)> action) {
        whenModal<Sound>(std::move(action));
        Sound().showModal();
    }

    const std::u16string tune = appFolder.write(u"曲.wav");
};

TEST_F(SoundDialog, AChosenFileIsTestedStoredAndPlayedForItsScene) {
    open([this](Sound& dialog) {
        const platform::DeviceContext standard = dialog.dc();
        select(dialog, 1);
        // The answer is prepared before the key that opens the file dialog, since that dialog
        // blocks too.
        answerFileDialog(tune);
        pressKey(dialog, Qt::Key_S, Qt::AltModifier);
        // The dialog's own drawing has to change once a scene has a file of its own.
        EXPECT_FALSE(std::ranges::equal(dialog.dc().pixels(), standard.pixels()));

        click(dialog, "cmdTest");
        EXPECT_EQ(lastPlayed().path, tune);
        EXPECT_EQ(lastPlayed().playback, Playback::Once);
        click(dialog, "cmdOk");
    });
    // Closing the dialog ends the trial: the last sound asked for is null.wav, after OK as after
    // Cancel.
    EXPECT_TRUE(lastPlayed().path.ends_with(u"null.wav"));
    EXPECT_THAT(gstrUserSound, ElementsAre(u"", tune, u"", u"", u""));

    // Emptying the list and loading it again shows that the file came from the settings and not
    // from memory.
    gstrUserSound = {};
    LoadSettings();
    PlaySceneMusic(Scene::Play);
    EXPECT_EQ(lastPlayed().path, tune);
    EXPECT_EQ(lastPlayed().playback, Playback::Looped);
}

TEST_F(SoundDialog, TheBuiltInMusicIsHeardEvenWhileItsScenePlaysAndCancelKeepsNothing) {
    gstrUserSound[0] = tune;
    PlaySceneMusic(Scene::Title);
    open([this](Sound& dialog) {
        // The choice is still pending here, yet the test button must already play the built-in
        // music and not the tune that slot 0 holds.
        click(dialog, "cmdNormal");
        click(dialog, "cmdTest");
        EXPECT_TRUE(lastPlayed().path.starts_with(gstrAppFolder + u"sound/title"));
        EXPECT_EQ(glngMusicScene, Scene::None);

        auto& list = control<QListWidget>(dialog, "lstSound");
        answerFileDialog(tune);
        // A double click on a row asks for a file as well. Cancel then has to drop this choice and
        // the earlier one, so slots 0 and 2 stay as they were.
        doubleClick(*list.viewport(), rowOf(list, 2));
        click(dialog, "cmdCancel");
    });
    EXPECT_TRUE(lastPlayed().path.ends_with(u"null.wav"));
    EXPECT_THAT(gstrUserSound, ElementsAre(tune, u"", u"", u"", u""));
    EXPECT_EQ(readSetting(setting::kSoundNew[2]), u"");
}

TEST_F(SoundDialog, AVanishedFileIsDroppedWithAWarningOnlyWhenItsSceneIsSelected) {
    gstrUserSound = {u"/gone.wav", tune, tune, u"/kept.wav"};
    writeSetting(setting::kSoundNew[2], tune);
    open([this](Sound& dialog) {
        // The file disappears while the dialog is open, so it was still there when the dialog was
        // made.
        platform::removeFile(tune);
        select(dialog, 1);
        click(dialog, "cmdOk");
    });
    // There is a single message, for the selected row. Slots 0 to 2 are cleared, while slot 3
    // keeps its path although its row was not selected.
    EXPECT_THAT(takeMessages(),
                ElementsAre(u"[" + tune + u"]が見付かりません。\r通常のサウンドを標準に設定します"));
    EXPECT_THAT(gstrUserSound, ElementsAre(u"", u"", u"", u"/kept.wav", u""));
    EXPECT_EQ(readSetting(setting::kSoundNew[2]), u"");
}

TEST_F(SoundDialog, WithTheSoundOffASceneCanOnlyBeSetBack) {
    gblnSound = false;
    gstrUserSound[0] = tune;
    open([](Sound& dialog) {
        for (const char* name : {"lbl0", "lstSound", "cmdTest", "cmdSansho"}) {
            EXPECT_FALSE(control(dialog, name).isEnabled()) << name;
        }
        // The way back to the standard sound still works by its access key while the controls for
        // choosing and testing are disabled.
        pressKey(dialog, Qt::Key_N, Qt::AltModifier);
        click(dialog, "cmdOk");
    });
    EXPECT_EQ(gstrUserSound[0], u"");
}

}  // namespace
}  // namespace tessa::test
