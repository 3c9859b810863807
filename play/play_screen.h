// The play screen: the main window that shows the title screen or a puzzle. It switches between the two, and
// hands events and commands to its parts in play/screen.
#pragma once

#include "kit/windows/main_window.h"
#include "play/screen/auto_analysis.h"
#include "play/screen/board_input.h"
#include "play/screen/completion.h"
#include "play/screen/help_commands.h"
#include "play/screen/puzzle_loader.h"
#include "play/screen/stage.h"
#include "play/screen/title_screen.h"
#include "play/tools/thumbnail.h"

namespace tessa {

class Hand : public MainWindow, public ThumbnailOwner {
    Q_OBJECT

public:
    // It begins on its title screen.
    explicit Hand(Shell& shell);
    ~Hand() override;

    // Takes the command line's file out of gstrStartFile, if there is one, and opens it once events run and
    // no dialog is up.
    void loadStartFile();

    const Game& game() const { return stage_.game; }

    void SetMenuEnabled() override;
    void closeToolWindows() override { stage_.tools.closeAll(); }
    std::u16string statusText() const override { return stage_.status.message(); }
    void setStatusText(std::u16string_view text) override { stage_.status.setMessage(std::u16string(text)); }
    void menuClosed(Menu /*menu*/) override { input_.letGo(); }
    void PutMiniPaint(Mini& thumbnail) override { thumbnail.paintColours(stage_.game.AnswerPicture); }

    void Form_Paint() override;

protected:
    void Form_Resize() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    bool Form_KeyDown(const QKeyEvent& key) override;
    bool Form_KeyUp(const QKeyEvent& key) override;
    bool event(QEvent* event) override;

    void closeRequested() override { exitProgram(); }
    void titleBarDoubleClicked(Qt::MouseButton button) override;
    void pointerOverFrame(FramePart part) override;
    void pointerOverMenuBar() override { title_.ClearTitleHover(); }
    void closeBoxLookChanged(ButtonLook look) override;

private:
    void addCommands();
    void connectBoard();
    void picMain_MouseUp(const PointerEvent& release);
    void titleButtonClicked(TitleButton button);

    void StartPuzzle(const PuzzleFile& file);
    void ReturnToTitle();
    void putPuzzleAway();

    void StartAutoAnalysis();
    void OpenSolvedMenu();
    void mnuOption_Click();
    void mnuMouse_Click();
    void closeGame();
    void exitProgram();
    bool confirmExit();

    Stage stage_;
    TitleScreen title_;
    BoardInput input_;
    Completion completion_;
    AutoAnalysis analysis_;
    PuzzleLoader loader_;
    HelpPages help_;
};

}  // namespace tessa
