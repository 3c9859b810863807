// The window in which the player chooses a puzzle set, and then one of its puzzles.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle_info.h"
#include "core/set_format.h"
#include "kit/windows/dialog.h"
#include "platform/clock.h"
#include "play/dialogs/list_cursor.h"

namespace tessa {

// Begins with the sets when gblnViewSets is set, else with the puzzles of the set in hand. Choosing a puzzle
// rewrites the set file and sets gblnViewChosen.
class fView : public Dialog {
    Q_OBJECT

public:
    fView();

    const ListCursor& cursor() const { return cursor_; }
    std::u16string textOfRow(int row);

protected:
    void Form_Activate() override;
    bool Form_KeyDown(const QKeyEvent& key) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct SetRow {
        std::u16string name;
        std::u16string path;
        std::optional<SetFile> set;  // none for a folder that cannot be selected
    };
    struct PuzzleRow {
        std::u16string hint;
        std::u16string sizeText;
        SolvedMask solvedBy = 0;
    };

    static SetRow readSetRow(const std::u16string& folder);
    const PuzzleRow& puzzleRow(int row);

    void ListPuzzleSets();
    void OpenSetInChooser(const SetRow& row);
    void ListSetPuzzles();
    void UpdateChooserButtons();

    void selectRow(int row);
    std::optional<int> rowAt(QPoint point) const;
    void showSelection();
    void cmdOk_Click();
    void tmrAutoScroll_Timer();

    void picView_Paint();
    void paintRow(int position);
    void paintSolvedMarks(SolvedMask solvedBy, int y);

    const int rowHeight_;
    std::vector<SetRow> sets_;
    // Read as they come into view, since the count is only a number in a file.
    std::map<int, PuzzleRow> puzzles_;
    ListCursor cursor_;
    bool pressedOnRow_ = false;

    QLabel* lbl;
    platform::Canvas* picView;
    vorButton* cmdBack;
    vorButton* cmdNext;
    vorButton* cmdOk;
    platform::Timer tmrAutoScroll;
};

}  // namespace tessa
