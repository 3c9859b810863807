// A main window, a dialog and a tool window that do nothing but tell what happens to them.
#pragma once

#include <functional>
#include <string>

#include <QMouseEvent>

#include "kit/menus/popup_menu.h"
#include "kit/windows/dialog.h"
#include "kit/windows/tool_window.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa::test {

constexpr platform::Rect kSamplePlace{200, 150, 400, 300};
constexpr platform::Rect kSampleToolPlace{620, 150, 120, 100};

// Its handlers report through one listener as short texts, so a test can compare the order of
// events with a list of strings. The public function members let a test change the window's
// behaviour without deriving from it.
class SampleWindow : public MainWindow {
public:
    SampleWindow(Shell& shell, std::function<void(const std::string&)> listener)
        : MainWindow(shell, {Menu::PlayFile, 4}, {.secondButton = SecondButton::Minimise}),
          tell(std::move(listener)) {
        // Each menu item reports its own index, such as "item 3". The index is captured by value
        // because the loop goes on changing it, while tell is looked up when the command runs.
        for (int number = 0; number < std::ssize(gudtMenu); ++number)
            commands().add(Item{number}, [this, number] { tell("item " + std::to_string(number)); });
        // Being static, the array outlives the constructor.
        static constexpr Shortcut kShortcuts[] = {{Chord::Ctrl, Qt::Key_S, Item::Save},
                                                  {Chord::Plain, Qt::Key_Backspace, Item::Undo}};
        setShortcuts(kShortcuts);
        setTitle(u"Sample");
        PlaceInWorkArea(*this, kSamplePlace.topLeft(), kSamplePlace.size());
    }

    using MainWindow::commands;

    void Form_Paint() override { Cls(); }
    void SetMenuEnabled() override { refreshItems(); }
    std::u16string statusText() const override { return status; }
    void setStatusText(std::u16string_view text) override { status = text; }

    std::function<void(const std::string&)> tell;
    // A test replaces this to act whenever the window is asked to update its menu items.
    std::function<void()> refreshItems = [] {};
    // The answer is passed straight on by Form_QueryUnload, so a test decides it here.
    std::function<bool()> mayClose = [] { return true; };
    std::u16string status;

protected:
    bool Form_QueryUnload() override { return mayClose(); }
    void Form_Unload() override { tell("unload"); }
    void titleBarReleased() override {
        // It reports where the window is, not the pointer: "released at 200,150" if it still
        // stands at its first place.
        tell("released at " + std::to_string(x()) + "," + std::to_string(y()));
    }

    // It tells of Q and G, and swallows G.
    bool Form_KeyDown(const QKeyEvent& key) override {
        // Other keys go to the base class untold. Q is told and returns false, G is told and
        // returns true.
        if (key.key() != Qt::Key_Q && key.key() != Qt::Key_G) return MainWindow::Form_KeyDown(key);
        tell((key.isAutoRepeat() ? "repeat " : "down ") + nameOf(key));
        return key.key() == Qt::Key_G;
    }
    bool Form_KeyUp(const QKeyEvent& key) override {
        // The release of G is not told, and the base class gets every release.
        if (key.key() == Qt::Key_Q) tell("up " + nameOf(key));
        return MainWindow::Form_KeyUp(key);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) tell("window pressed");
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The popup opens on release here, but on the press in the tool window.
        if (event->button() == Qt::RightButton) openPopupMenu(Menu::SelectionPopup, *this, commands());
    }

private:
    // Letter keys have their ASCII code as key value, so Q becomes "Q". A key beyond one byte
    // would be cut short.
    static std::string nameOf(const QKeyEvent& key) { return {static_cast<char>(key.key())}; }
};

class SampleDialog : public Dialog {
public:
    explicit SampleDialog(FrameStyle style = {}) : Dialog(u"Sample", {300, 200}, style) {}
};

class SampleTool : public ToolWindow {
public:
    // It keeps a reference to the owner and reports through the owner's listener, so the owner has
    // to outlive it.
    explicit SampleTool(SampleWindow& owner)
        : ToolWindow(owner, u"Tool", setting::kToolPlace, {.reservedButtons = 1}), sample_(owner) {
        takePlace(kSampleToolPlace.size());
    }

    void Form_Paint() override { Cls(); }

protected:
    // The wanted size is ignored, so the default place is a fixed point that tests can count on.
    platform::Point defaultPlace(platform::Size) const override { return kSampleToolPlace.topLeft(); }
    void Form_Unload() override { sample_.tell("tool unload"); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) return sample_.tell("tool pressed");
        // Any button but the left one gets here, and the menu works on the owner's commands.
        openPopupMenu(Menu::ThumbnailPopup, *this, sample_.commands());
    }

private:
    SampleWindow& sample_;
};

}  // namespace tessa::test
