// A small skinned window that floats above its main window and leaves the keys to it.
#pragma once

#include <QPointer>

#include "core/settings.h"
#include "kit/windows/main_window.h"

namespace tessa {

// A drag of the title bar saves its place; a double click with another button than the left sends it back.
class ToolWindow : public SkinnedWindow {
    Q_OBJECT

public:
    // Forgets the saved place and goes to the default one, unless the window is rolled up.
    void resetPlace();

    // Runs Form_Unload and hides the window, which is destroyed later.
    void Unload() final;
    bool loaded() const { return loaded_; }

protected:
    ToolWindow(MainWindow& owner, std::u16string title, const setting::PlaceKey& place, FrameStyle style);

    MainWindow& owner() const { return owner_; }

    // Gives the window its size, at the saved place or else the default one.
    void takePlace(platform::Size size);
    virtual platform::Point defaultPlace(platform::Size size) const = 0;

    virtual void Form_Unload() {}

    void titleBarReleased() override;
    void titleBarDoubleClicked(Qt::MouseButton button) override;

private:
    MainWindow& owner_;
    setting::PlaceKey place_;
    bool loaded_ = true;
};

// A main window's hold on one of its tool windows, which may also close itself. Empty while that is not
// loaded.
template <typename Tool>
class ToolSlot {
public:
    Tool* get() const { return window_ && window_->loaded() ? window_.data() : nullptr; }
    Tool* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Makes the window from the arguments if it is not loaded, and shows it.
    template <typename... Arguments>
    void show(Arguments&... arguments) {
        if (!get()) window_ = new Tool(arguments...);
        window_->show();
    }
    void hide() {
        if (get()) window_->hide();
    }
    void close() {
        if (get()) window_->Unload();
    }

private:
    QPointer<Tool> window_;
};

}  // namespace tessa
