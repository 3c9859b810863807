// A real X server with a window manager, for what cannot be seen without a screen: focus, stacking and grabs.
// The program under test runs there as a process of its own, and is driven and watched from outside.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>

#include "platform/device_context.h"
#include "tests/support/temp_folder.h"

struct xcb_connection_t;

namespace tessa::test {

// Looks again and again. False when the condition has not come true in far more time than it can need.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// It ends with this object, or with the test program should that crash.
class ChildProcess {
public:
    // Whether its standard error is part of the test's output.
    enum class Errors { Shown, Hidden };

    // Throws when the program cannot be started.
    ChildProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                 Errors errors);
    ~ChildProcess();

    // Waits for the next line of its standard output; nothing when none comes.
    std::optional<std::string> nextLine();
    int id() const { return static_cast<int>(process_.processId()); }
    // Waits for its end; nothing when it crashes or goes on running.
    std::optional<int> exitCode();

private:
    QProcess process_;
};

struct XWindow {
    std::uint32_t id = 0;
    std::u16string title;
    platform::Rect place;
    bool popup = false;  // a menu or a tooltip, which the window manager does not manage
};

// Whether the window manager gives the keyboard to a window when it appears. Where it does not, only the
// windows that ask for it get it.
enum class NewWindows { Focused, Unfocused };

// Xvfb with openbox. Whatever cannot be done throws, which fails the test.
class XServer {
public:
    explicit XServer(platform::Size screen = {1280, 900}, NewWindows newWindows = NewWindows::Focused);
    ~XServer();

    // Programs started on one server share their settings, which lie in home().
    [[nodiscard]] std::unique_ptr<ChildProcess> start(const QString& program,
                                                      const QStringList& arguments = {}) const;
    const TempFolder& home() const { return home_; }

    // The windows on the screen, from the back to the front.
    std::vector<XWindow> windows() const;
    std::optional<XWindow> window(std::u16string_view title) const;
    std::optional<XWindow> popup() const;
    // The window that has the keyboard, and its title.
    std::optional<XWindow> focusedWindow() const;
    std::u16string focusedTitle() const;
    // The titles that a task bar would list, also of minimised windows.
    std::vector<std::u16string> taskList() const;
    platform::DeviceContext screenshot(platform::Rect area) const;

    // Waits until the window is on the screen and has the keyboard.
    XWindow waitForFocus(std::u16string_view title) const;

    // These return when the server has the input, which the program may not have handled yet.
    // `command` is one of xdotool's, or a chain of them.
    void xdotool(const QString& command) const;
    // Strokes such as "alt+f Down Return".
    void keys(const QString& strokes) const;
    // Buttons are X's: 1 left, 2 middle, 3 right. Points are screen pixels.
    void movePointer(platform::Point to) const;
    void click(platform::Point at, int button = 1) const;
    void doubleClick(platform::Point at, int button = 1) const;
    void drag(const std::vector<platform::Point>& path, int button = 1) const;

private:
    // The usual configuration of openbox, but for the focus of new windows.
    QString unfocusingConfiguration() const;
    std::unique_ptr<ChildProcess> startQuietly(const QString& program, const QStringList& arguments) const;
    std::uint32_t atom(const std::string& name) const;
    std::string property(std::uint32_t window, const std::string& name) const;
    std::vector<std::uint32_t> numbers(std::uint32_t window, const std::string& name) const;
    std::u16string titleOf(std::uint32_t window) const;
    std::optional<XWindow> describeIfShown(std::uint32_t window) const;

    TempFolder home_;
    QProcessEnvironment environment_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    std::uint32_t root_ = 0;
};

}  // namespace tessa::test
