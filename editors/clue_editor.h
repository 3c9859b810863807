// The clue-number editor, in which a puzzle is made by typing its clues. No command opens it. The window
// hands its events and commands to the collaborators in clues/.
#pragma once

#include "core/app_state.h"
#include "editors/clues/clue_files.h"
#include "editors/clues/clue_sheet.h"
#include "editors/clues/clue_view.h"
#include "kit/windows/main_window.h"

namespace tessa {

// It begins with empty clues in the size of the puzzle in hand.
class PreNum : public MainWindow {
    Q_OBJECT

public:
    explicit PreNum(Shell& shell);
    ~PreNum() override;

    void SetMenuEnabled() override { SetMenuEnabledPreNum(); }
    void Form_Paint() override { view_.Form_Paint(); }

    // The switch to the drawing editor, whose item no menu shows.
    void mnuMouse_Click();

protected:
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void titleBarReleased() override;

    bool Form_KeyDown(const QKeyEvent& key) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Form_Load();
    void addCommands();
    void SetMenuEnabledPreNum();

    void mnuGame_Click();
    void mnuIns_Click();
    void mnuDel_Click();
    void mnuComment_Click();
    void leaveFor(AppState next);
    void savePlace();

    void type(char16_t character);
    void commit(ClueSheet::Step step);
    void reportMistake();
    // False when the point is on no clue cell.
    bool selectLineAt(QPoint point);
    std::optional<std::u16string> acceptDrop(QDropEvent& drop) const;

    ClueSheet sheet_;
    ClueView view_{*this, sheet_};
    ClueFiles files_{sheet_, view_};
};

}  // namespace tessa
