/*
 * Runs Xvfb and openbox as child processes and gives tests a view of the screen from outside the
 * program under test. Queries go over the object's own xcb connection and read window attributes
 * and the properties that the window manager keeps. Input goes through short-lived xdotool
 * processes, except the clicks of a double click, which use the XTEST extension. The constructor
 * builds up one environment that each child receives, so a variable must be set before the child
 * that needs it starts. Failures throw through require, and waits for a condition poll with
 * eventually.
 */
#include "tests/support/x_server.h"

#include <sys/prctl.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "platform/qt_bridge.h"
#include "platform/unicode.h"

namespace tessa::test {

using platform::Point;
using platform::Rect;

namespace {

// Milliseconds, granted to each single wait: for a start, a line of output, an exit or a
// condition.
constexpr int kPatience = 30'000;
constexpr int kBetweenLooks = 5;

// A reply is null when its window has gone meanwhile.
template <typename Reply>
auto owned(Reply* reply) {
    // xcb allocates replies with malloc and leaves freeing them to the caller. The deleter is not
    // run for a null reply.
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// The trailing space lets further commands follow: (10, 20) gives "mousemove 10 20 ".
QString moveCommand(Point to) {
    return QString("mousemove %1 %2 ").arg(to.x).arg(to.y);
}

// Expects the list from back to front, hence the search from its end. It returns a copy, as
// callers pass temporary lists.
std::optional<XWindow> frontmost(const std::vector<XWindow>& windows,
                                 const std::function<bool(const XWindow&)>& wanted) {
    const auto found = std::find_if(windows.rbegin(), windows.rend(), wanted);
    return found == windows.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    // Looks before it sleeps, so a condition that already holds costs no delay.
    for (const QDeadlineTimer patience(kPatience); !patience.hasExpired(); QThread::msleep(kBetweenLooks))
        if (condition()) return true;
    return false;
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, Errors errors) {
    process_.setProcessEnvironment(environment);
    // Only standard error is forwarded; standard output stays with QProcess, where nextLine reads
    // it.
    if (errors == Errors::Shown) process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child between fork and exec, and the setting survives exec. The kernel then
    // sends SIGTERM when the thread that started the child dies, which covers a crash that skips
    // the destructor.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program, arguments);
    require(process_.waitForStarted(kPatience), "Cannot start " + program.toStdString());
}

ChildProcess::~ChildProcess() {
    process_.terminate();
    // The wait also returns false for a process that had ended before, and kill then has nothing
    // to act on.
    if (!process_.waitForFinished(kPatience)) process_.kill();
}

// A last line without a newline is not returned, because canReadLine asks for a complete one. That
// is also why exactly one character can be cut off: "99\n" gives "99".
std::optional<std::string> ChildProcess::nextLine() {
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(kPatience)) return std::nullopt;
    return process_.readLine().chopped(1).toStdString();
}

std::optional<int> ChildProcess::exitCode() {
    // The result is ignored because it is false for a process that has already ended, too. The
    // state checked next tells the cases apart.
    process_.waitForFinished(kPatience);
    if (process_.state() != QProcess::NotRunning || process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

XServer::XServer(platform::Size screen, NewWindows newWindows)
    : environment_(QProcessEnvironment::systemEnvironment()), connection_(nullptr, xcb_disconnect) {
    // Keeps the programs away from the settings and caches of whoever runs the tests.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment_.insert(name, platform::toQt(home_.path()));
    // Inherited from a desktop, these could change the scale, the input method or the session that
    // a program joins.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_IM_MODULE", "SESSION_MANAGER", "WAYLAND_DISPLAY"})
        environment_.remove(name);
    // Holds Qt programs to X11 even if the surrounding session names another platform.
    environment_.insert("QT_QPA_PLATFORM", "xcb");

    // Qt looks for the desktop's message bus, whose library leaks a buffer on the way.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Used by programs built with the leak sanitizer: leaks with libdbus-1 in their stack are left
    // out, and the summary of suppressions is not printed.
    const QString foreignLeaks = platform::toQt(home_.write(u"foreign-leaks", "leak:libdbus-1\n"));
    environment_.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + foreignLeaks);

    // The server picks a free display, and names it when it is ready.
    server_ =
        startQuietly("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-dpi", "96", "-screen", "0",
                              QString("%1x%2x24").arg(screen.width).arg(screen.height)});
    // "-displayfd 1" writes the number to standard output, so "99" becomes display ":99".
    // "-noreset" keeps the server from resetting itself when its last client leaves.
    const auto number = server_->nextLine();
    require(number.has_value(), "Xvfb did not start");
    const std::string display = ":" + *number;
    environment_.insert("DISPLAY", QString::fromStdString(display));

    connection_.reset(xcb_connect(display.c_str(), nullptr));
    // xcb_connect does not return null on failure but a connection in an error state, which must
    // still be disconnected.
    require(!xcb_connection_has_error(connection_.get()), "Cannot connect to Xvfb");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;

    // openbox runs the startup command once it manages the screen, so the appearance of this file
    // shows that windows can be started.
    const std::u16string ready = home_.path(u"openbox-ready");
    QStringList options{"--startup", "touch '" + platform::toQt(ready) + "'"};
    if (newWindows == NewWindows::Unfocused) options << "--config-file" << unfocusingConfiguration();
    windowManager_ = startQuietly("openbox", options);
    require(eventually([&ready] { return platform::isFile(ready); }), "openbox did not start");
}

// Members go in reverse order of declaration: the connection closes, then openbox ends, then Xvfb,
// and the home folder that they use goes last.
XServer::~XServer() = default;

QString XServer::unfocusingConfiguration() const {
    constexpr auto kFocused = "<focusNew>yes</focusNew>";
    QFile usual("/etc/xdg/openbox/rc.xml");
    require(usual.open(QIODevice::ReadOnly), "openbox has no configuration to start from");
    QByteArray configuration = usual.readAll();
    // Without this check, a changed default file would pass through unaltered and the tests would
    // run with focused windows after all.
    require(configuration.contains(kFocused), "openbox no longer says that it focuses new windows");

    configuration.replace(kFocused, "<focusNew>no</focusNew>");
    return platform::toQt(home_.write(u"openbox-unfocusing.xml", std::string_view(configuration)));
}

std::unique_ptr<ChildProcess> XServer::start(const QString& program, const QStringList& arguments) const {
    return std::make_unique<ChildProcess>(program, arguments, environment_, ChildProcess::Errors::Shown);
}

std::unique_ptr<ChildProcess> XServer::startQuietly(const QString& program,
                                                    const QStringList& arguments) const {
    return std::make_unique<ChildProcess>(program, arguments, environment_, ChildProcess::Errors::Hidden);
}

std::vector<XWindow> XServer::windows() const {
    std::vector<XWindow> shown;
    // The window manager keeps this list from bottom to top. Minimised windows are in it too, and
    // describeIfShown drops them.
    for (const std::uint32_t managed : numbers(root_, "_NET_CLIENT_LIST_STACKING"))
        if (const auto found = describeIfShown(managed)) shown.push_back(*found);

    // The window manager's own windows name no process.
    xcb_connection_t* x = connection_.get();
    // Menus and tooltips bypass the window manager, so they are looked up among the root's
    // children. Appended last, they count as lying in front of all managed windows.
    const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, root_), nullptr));
    require(tree != nullptr, "Xvfb has gone");
    for (const std::uint32_t child : std::span(xcb_query_tree_children(tree.get()), tree->children_len))
        if (const auto found = describeIfShown(child); found && found->popup)
            if (!numbers(child, "_NET_WM_PID").empty()) shown.push_back(*found);
    return shown;
}

// The title must match exactly. Of several windows with the same title, the frontmost is returned.
std::optional<XWindow> XServer::window(std::u16string_view title) const {
    return frontmost(windows(), [title](const XWindow& each) { return !each.popup && each.title == title; });
}

std::optional<XWindow> XServer::popup() const {
    return frontmost(windows(), &XWindow::popup);
}

std::optional<XWindow> XServer::focusedWindow() const {
    xcb_connection_t* x = connection_.get();
    const auto focus = owned(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    // The focus can also be one of X's special values for no window or for the pointer's window.
    // These describe no window, so the result is empty.
    return focus ? describeIfShown(focus->focus) : std::nullopt;
}

std::u16string XServer::focusedTitle() const {
    // Gives an empty title when no shown window has the keyboard.
    return focusedWindow().value_or(XWindow{}).title;
}

std::vector<std::u16string> XServer::taskList() const {
    std::vector<std::u16string> titles;
    // Reads titles without asking whether the window is shown, which is how minimised ones stay
    // in. Windows that skip the task bar, and dialogs that belong to another window, are left out.
    for (const std::uint32_t managed : numbers(root_, "_NET_CLIENT_LIST"))
        if (std::ranges::count(numbers(managed, "_NET_WM_STATE"), atom("_NET_WM_STATE_SKIP_TASKBAR")) == 0 &&
            numbers(managed, "WM_TRANSIENT_FOR").empty())
            titles.push_back(titleOf(managed));
    return titles;
}

platform::DeviceContext XServer::screenshot(Rect area) const {
    xcb_connection_t* x = connection_.get();
    // The mask of all ones asks for every colour plane. An area that reaches beyond the screen is
    // an error, which arrives as a null reply.
    const auto request =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, area.x, area.y, area.width, area.height, ~0U);
    const auto image = owned(xcb_get_image_reply(x, request, nullptr));
    require(image != nullptr, "The area is not on the screen");

    // The server leaves the fourth byte of a pixel undefined, which must not be taken for transparency.
    const QImage picture(xcb_get_image_data(image.get()), area.width, area.height, QImage::Format_RGB32);
    // The picture only borrows the reply's memory, which is freed on return. The conversion makes
    // pixels of its own and drops the fourth byte.
    return platform::fromQt(picture.convertToFormat(QImage::Format_RGB888));
}

XWindow XServer::waitForFocus(std::u16string_view title) const {
    std::optional<XWindow> found;
    // The two calls query the server separately, so the window can vanish between them; the wait
    // then goes on. Only a look in which both succeed fills in the result.
    require(eventually([&] { return focusedTitle() == title && (found = window(title)); }),
            "The keyboard never went to " + platform::toUtf8(title));
    return *found;
}

void XServer::xdotool(const QString& command) const {
    // Waits for xdotool to end. A crash or a timeout yields no exit code, which differs from 0 and
    // so fails as well.
    require(start("xdotool", QProcess::splitCommand(command))->exitCode() == 0,
            "xdotool failed at " + command.toStdString());
}

void XServer::keys(const QString& strokes) const {
    xdotool("key " + strokes);
}

void XServer::movePointer(Point to) const {
    xdotool(moveCommand(to));
}

void XServer::click(Point at, int button) const {
    // A path of one point gives "mousemove 10 20 mousedown 1 mouseup 1" for (10, 20).
    drag({at}, button);
}

void XServer::doubleClick(Point at, int button) const {
    // xdotool has ended by the time this returns, so the pointer is in place before the first
    // press.
    movePointer(at);
    // The four are sent together, so that the server stamps them at once: a busy machine could hold xdotool
    // back between its clicks for longer than a double click may take.
    xcb_connection_t* x = connection_.get();
    const auto detail = static_cast<std::uint8_t>(button);
    for (int click = 0; click < 2; ++click)
        for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE})
            xcb_test_fake_input(x, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // xcb buffers requests. Waiting for any reply sends them off and, as the server handles a
    // connection's requests in order, proves that the clicks have been taken.
    const auto answer = owned(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    require(answer != nullptr, "Xvfb has gone");
}

// The path must not be empty. The whole drag is one xdotool command: (10, 20) to (30, 40) gives
// "mousemove 10 20 mousedown 1 mousemove 30 40 mouseup 1".
void XServer::drag(const std::vector<Point>& path, int button) const {
    QString command = moveCommand(path.front()) + QString("mousedown %1 ").arg(button);
    for (const Point to : std::span(path).subspan(1)) command += moveCommand(to);
    xdotool(command + QString("mouseup %1").arg(button));
}

std::uint32_t XServer::atom(const std::string& name) const {
    xcb_connection_t* x = connection_.get();
    const auto reply =
        owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.data()), nullptr));
    // The request creates a name the server does not know yet, so 0 means that the request itself
    // failed.
    return reply ? reply->atom : 0;
}

std::string XServer::property(std::uint32_t window, const std::string& name) const {
    // Counted in units of four bytes, so a value is cut off after 4096 bytes.
    constexpr std::uint32_t kLongest = 1024;
    xcb_connection_t* x = connection_.get();
    const auto request = xcb_get_property(x, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, kLongest);
    const auto reply = owned(xcb_get_property_reply(x, request, nullptr));
    // A vanished window reads like one without the property: both give an empty string.
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

std::vector<std::uint32_t> XServer::numbers(std::uint32_t window, const std::string& name) const {
    const std::string bytes = property(window, name);
    // Bytes short of a whole number are dropped: 10 bytes give two values.
    std::vector<std::uint32_t> values(bytes.size() / sizeof(std::uint32_t));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(std::uint32_t));
    return values;
}

std::u16string XServer::titleOf(std::uint32_t window) const {
    return platform::fromUtf8(property(window, "_NET_WM_NAME"));
}

std::optional<XWindow> XServer::describeIfShown(std::uint32_t window) const {
    xcb_connection_t* x = connection_.get();
    const auto state =
        owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    const auto size = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    // A managed window usually sits inside a frame, so its own geometry is relative to that frame.
    // Translating its corner (0, 0) to the root gives the place on the screen.
    const auto corner =
        owned(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root_, 0, 0), nullptr));
    // Any of the three replies can be missing if the window goes away between them. Viewable means
    // that the window and all its ancestors are mapped, which rules out minimised windows.
    if (!state || !size || !corner || state->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    return XWindow{window,
                   titleOf(window),
                   {corner->dst_x, corner->dst_y, size->width, size->height},
                   state->override_redirect != 0};
}

}  // namespace tessa::test
