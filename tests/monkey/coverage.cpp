/*
 * Keeps the tally of what the random input has reached and reports the gaps. Windows are noticed
 * by an event filter on the application, while files, situations and commands are counted by
 * callers. The gaps are found by comparing the counts with two fixed tables, so something new that
 * a user can reach has to be entered there, or its absence goes unreported.
 */
#include "tests/monkey/coverage.h"

#include <QApplication>

#include "platform/unicode.h"
#include "tests/monkey/trail.h"

namespace tessa::test {
namespace {

// clang-format off
constexpr const char* kReachable[] = {
    "Hand", "Mouse", "Help", "fFinish", "fMenu", "MsgBoxEx", "QFileDialog",
    "Mini", "fMenuTool", "ClueWindow", "fTool", "pal",
    "fView", "fInputBox", "Rekidai", "Opt", "fPerson", "fSelectIcon", "InputSize", "Com", "fKensho", "Preview",
    "tq4", "tg4", "mo4", "bmp",
    "analysing", "verifying", "minimised", "rolled up",
};

// Nothing opens the clue-number editor.
constexpr Menu kReachableMenus[] = {
    Menu::PlayFile, Menu::PlayEdit, Menu::PlayPuzzle, Menu::PlayHelp, Menu::ThumbnailPopup, Menu::SolvedPopup,
    Menu::DrawFile, Menu::DrawEdit, Menu::DrawPuzzle, Menu::SelectionPopup,
};
// clang-format on

std::string nameOf(Item item) {
    // The number keeps items apart whose captions are alike.
    return std::to_string(static_cast<int>(item)) + " " + platform::toUtf8(menuItem(item).Caption);
}

}  // namespace

Coverage::Coverage() {
    // A filter on the application object sees the events of its widgets, so the QApplication must
    // exist before this object does.
    qApp->installEventFilter(this);
}

bool Coverage::reached(Menu menu) const {
    // A menu that shows no items counts as reached.
    return std::ranges::all_of(itemsShown(menu), [this](Item item) { return reached(item); });
}

std::vector<std::string> Coverage::missing() const {
    std::vector<std::string> names;
    // A name that was counted but is not in the table appears in the summary alone.
    for (const char* name : kReachable)
        if (!counts_.contains(name)) names.push_back(name);
    for (const Menu menu : kReachableMenus)
        for (const Item item : itemsShown(menu))
            if (!reached(item)) names.push_back(nameOf(item));
    return names;
}

std::string Coverage::summary() const {
    std::string text = "Windows shown, files written, and events in a situation:\n";
    for (const auto& [name, count] : counts_) text += "  " + name + ": " + std::to_string(count) + "\n";
    text += "Commands chosen from their menus:\n";
    for (const auto& [item, count] : commandCounts_)
        text += "  " + nameOf(item) + ": " + std::to_string(count) + "\n";
    return text;
}

bool Coverage::eventFilter(QObject* receiver, QEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and would count the same window again.
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget && widget->isWindow()) count(classNameOf(*widget));
    // Returning false lets the event go on to its receiver, so counting does not change how the
    // program behaves.
    return false;
}

}  // namespace tessa::test
