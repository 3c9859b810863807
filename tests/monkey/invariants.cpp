/*
 * Compares the program's global flags and counters with the top-level windows that really exist,
 * and fails with the broken rule as its message. checkInvariants is the way in: it runs the checks
 * on the flags whenever a main window is visible, and adds stricter ones when the caller says that
 * the program is idle. Nothing here changes the program's state.
 */
#include "tests/monkey/invariants.h"

#include <QApplication>
#include <QFileDialog>

#include "core/app_state.h"
#include "core/editor_data.h"
#include "core/puzzle_data.h"
#include "editors/drawing/toolbox.h"
#include "editors/drawing_editor.h"
#include "kit/menus/menu_window.h"
#include "kit/windows/dialog.h"
#include "play/dialogs/splash.h"
#include "play/play_screen.h"
#include "play/tools/clue_windows.h"
#include "play/tools/toolbar.h"
#include "tests/monkey/trail.h"

namespace tessa::test {
namespace {

void require(bool holds, const char* rule) {
    if (!holds) failWithTrail(rule);
}

// The cast also accepts classes derived from Window, and std::invoke lets the condition be a
// lambda or a member function such as isVisible. Without a condition, hidden windows count too.
template <typename Window, typename Condition = bool (*)(Window&)>
int countOf(
    const QWidgetList& windows, Condition condition = [](Window&) { return true; }) {
    return static_cast<int>(std::ranges::count_if(windows, [&](QWidget* each) {
        auto* window = dynamic_cast<Window*>(each);
        return window && std::invoke(condition, *window);
    }));
}

void checkFlags(const QWidgetList& windows) {
    const int menus = countOf<fMenu>(windows, &QWidget::isVisible);
    // A flag is compared with a count, so two open menus break the rule just as a flag without a
    // menu does.
    require(menus == gblnMenuOpen, "gblnMenuOpen tells of the one open menu");
    // Menus count only while visible, the others as long as they exist: one open menu and two
    // dialogs, one of them hidden, make 3.
    require(glngOpenDialogs ==
                menus + countOf<Dialog>(windows) + countOf<Help>(windows) + countOf<QFileDialog>(windows),
            "glngOpenDialogs counts the dialogs and menus");

    require(countOf<Hand>(windows, &QWidget::isVisible) == gblnPlayUp, "gblnPlayUp tells of the play screen");
    require(countOf<Mouse>(windows, &QWidget::isVisible) == gblnDrawUp, "gblnDrawUp tells of the editor");
    // Together with the two counts above, this means that exactly one of the two screens is
    // visible.
    require(gblnPlayUp != gblnDrawUp, "there is one main window");

    // Asks for loaded and not for visible, because tool windows are hidden while their owner is
    // minimised or rolled up, yet still count as open.
    require(countOf<Mini>(windows, &ToolWindow::loaded) == gblnMiniOpen,
            "gblnMiniOpen tells of the thumbnail");
    require(countOf<fMenuTool>(windows, &ToolWindow::loaded) == gblnPlayToolbarOpen,
            "gblnPlayToolbarOpen tells of the toolbar");
    require(countOf<fTool>(windows, &ToolWindow::loaded) == gblnDrawToolsOpen,
            "gblnDrawToolsOpen tells of the toolbox");
    // The clue windows come and go as a pair: the count has to be 2 or 0, and one alone breaks the
    // rule.
    require(countOf<ClueWindow>(windows, &QWidget::isVisible) == 2 * gblnClueWinsOpen,
            "gblnClueWinsOpen tells of the clue windows");
}

void checkIdleProgram(const QWidgetList& windows, const MainWindow& main) {
    require(!QApplication::activeModalWidget(), "a dialog is up only while its caller waits");
    require(!gblnAnalysing && !glngVerifying, "the solver's flags end with its work");
    // Null when no override cursor is set, which is fine here, as is any shape but the hourglass.
    const QCursor* cursor = QApplication::overrideCursor();
    require(!cursor || cursor->shape() != Qt::WaitCursor, "the hourglass ends with its work");

    if (main.isMinimized() || main.rolledUp())
        require(countOf<ToolWindow>(windows, &QWidget::isVisible) == 0, "tool windows hide with their owner");

    // Null when the editor is the main window; the board is then not compared.
    const auto* playScreen = qobject_cast<const Hand*>(&main);
    if (playScreen && playScreen->game().mblnPlaying())
        require(playScreen->game().puzzle().clues == cluesInHand(), "the board shows the puzzle in hand");
}

}  // namespace

void checkInvariants(bool idle) {
    const MainWindow* main = MainWindow::current();
    if (!main || !main->isVisible()) {
        // Between two programs there may be no main window, but only while the program is not
        // idle.
        require(!idle, "a running program shows a main window");
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    checkFlags(windows);
    if (idle) checkIdleProgram(windows, *main);
}

}  // namespace tessa::test
