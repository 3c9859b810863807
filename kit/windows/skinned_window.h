// A borderless window that draws its own frame: title bar, title buttons, edges and corners. The user drags
// it by the title bar and rolls it up with a double click. A window overrides only how it differs.
#pragma once

#include <memory>
#include <string>

#include <QKeyEvent>

#include "platform/canvas.h"

namespace tessa {

constexpr int kFrameEdge = 7;
constexpr int kTitleBarHeight = 23;

enum class SecondButton { None, Minimise, ContextHelp, ContextHelpWithoutLooks };

struct FrameStyle {
    bool closeBox = true;
    SecondButton secondButton = SecondButton::None;
    int reservedButtons = 2;  // how many buttons the title leaves room for
    int buttonTop = 6;
    bool buttonTooltips = false;
};

enum class FramePart { TitleBar, CloseBox, SecondButton, Edge };

class WindowFrame;

// The frame lies over the window's own picture, dc(), whose coordinates are those of the whole window.
// Pointer events on the frame do not reach the window's own mouse handlers.
class SkinnedWindow : public platform::Canvas {
    Q_OBJECT

public:
    ~SkinnedWindow() override;

    const std::u16string& title() const { return mstrTitle; }
    void setTitle(std::u16string title);

    // Sets the window's size, lays it out and paints it. The user cannot resize it.
    void setWindowSize(platform::Size size);
    // What the frame leaves free.
    platform::Rect clientArea() const;

    bool rolledUp() const { return mblnRolledUp; }
    void setRolledUp(bool rolledUp);

    // Paints the window's own picture.
    virtual void Form_Paint() {}

    // Closes the window, unless it refuses. It is not destroyed before its running handlers have returned.
    virtual void Unload();

protected:
    SkinnedWindow(QWidget* owner, Qt::WindowFlags flags, FrameStyle style);

    // After the size, or the rolled-up or minimised state, has changed and the frame has been laid out.
    virtual void Form_Resize() { Form_Paint(); }
    // After ApplySkin.
    virtual void skinChanged() { Form_Paint(); }

    // The window sees every key before its controls do. True swallows the key. Alt+F4, and the desktop's
    // request to close the window, come as closeRequested() instead.
    virtual bool Form_KeyDown(const QKeyEvent& /*key*/) { return false; }
    virtual bool Form_KeyUp(const QKeyEvent& /*key*/) { return false; }

    // The close box.
    virtual void closeRequested() { Unload(); }
    // After a press on the title bar, and the drag that it may have started, has ended.
    virtual void titleBarReleased() {}
    virtual void titleBarDoubleClicked(Qt::MouseButton /*button*/) { setRolledUp(!rolledUp()); }
    virtual void pointerOverFrame(FramePart /*part*/) {}

    enum class ButtonLook { Normal = 0, Pressed = 15, Hover = 30 };  // x in ButtonSheet
    virtual void closeBoxLookChanged(ButtonLook /*look*/) {}

    // Every key passes here on its way to Form_KeyDown or Form_KeyUp.
    virtual bool previewKey(const QKeyEvent& key);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowFrame;
    friend void ApplySkin(SkinnedWindow& window);

    // For what belongs to the frame in one kind of window only.
    virtual void frameRedrawn() {}

    void wearTheme();
    void redrawFrame();
    void takeSize(platform::Size size);

    std::unique_ptr<WindowFrame> frame_;
    std::u16string mstrTitle;
    bool mblnRolledUp = false;
    int mlngRestoreHeight = 0;
};

}  // namespace tessa
