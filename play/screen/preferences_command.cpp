/*
 * Runs the preferences dialog, then acts on the accepted choices or restores the earlier ones.
 * showPreferences takes a snapshot before the dialog opens, and gblnOptionsOk decides afterwards
 * between followChoices and takeBack. While the dialog is up, its signals repaint the board and
 * apply the skin.
 */
#include "play/screen/preferences_command.h"

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/music.h"
#include "core/theme_data.h"
#include "engine/tessa32.h"
#include "kit/dialogs/preferences_dialog.h"
#include "kit/skin/theme.h"
#include "play/rules/clue_marks.h"

namespace tessa {
namespace {

// As they are when it is made.
struct Preferences {
    int lineColour = readSetting(setting::kMenuCross2);
    int frame = readSetting(setting::kMenuFrame);
    int tileKind = readSetting(setting::kMenuMasu);
    int theme = glngTheme;
    bool sound = gblnSound;
    bool autoCheck = gblnAutoCheck;
    bool crossBeam = gblnMoveGuide;
};

void applySkin(Stage& stage) {
    ApplySkin(stage.window);
    stage.tools.applySkin();
}

// Acts on differences only: with sound on both before and after, the music is not started again.
void followChoices(Stage& stage, const Preferences& before) {
    if (gblnSound && !before.sound) PlaySceneMusic();
    if (!gblnSound && before.sound) StopMusic();
    if (gblnAutoCheck && !before.autoCheck && stage.game.takesMoves()) checkAllClueMarks(stage.game.puzzle());
    if (!gblnMoveGuide && before.crossBeam) stage.board.RepaintBoard();
}

void takeBack(Stage& stage, const Preferences& before) {
    // A second snapshot, made after the dialog, so that only what differs is written back and
    // loaded again.
    const Preferences now;
    if (now.lineColour != before.lineColour) {
        writeSetting(setting::kMenuCross2, before.lineColour);
        SetDotPen(before.lineColour);
    }
    if (now.tileKind != before.tileKind) {
        writeSetting(setting::kMenuMasu, before.tileKind);
        lendCellTiles(before.tileKind);
    }
    if (now.theme != before.theme || now.frame != before.frame) {
        // The setting may leave the theme to chance, so for a moment it names the one that was up.
        writeSetting(setting::kMenuFrame, before.theme + 1);
        // Needs the setting written just before: if theme 2 was up, the setting holds 3 during
        // this call. The player's own value returns only afterwards.
        LoadTheme();
        writeSetting(setting::kMenuFrame, before.frame);
        applySkin(stage);
    }
    stage.board.RepaintBoard();
}

void runDialog(Stage& stage) {
    writeSetting(setting::kColorSize, glngCellSize);
    // Cleared first, so a dialog that closes without setting it counts as cancelled.
    gblnOptionsOk = false;

    Opt dialog;
    // The dialog is local, so both connections, and the reference to the stage held by the second,
    // end with this call.
    QObject::connect(&dialog, &Opt::boardLookChanged, &stage.board, &BoardView::RepaintBoard);
    QObject::connect(&dialog, &Opt::themeChanged, &stage.window, [&stage] { applySkin(stage); });
    dialog.showModal();
}

}  // namespace

void showPreferences(Stage& stage) {
    const Preferences before;
    runDialog(stage);
    if (gblnOptionsOk) {
        followChoices(stage, before);
    } else {
        takeBack(stage, before);
    }
}

}  // namespace tessa
