/*
 * Checks how the program deals with its desktop: the pointer, links, the font, the display and the
 * rule of one instance per display. Most cases shape that desktop by environment variables, which
 * a guard puts back when it leaves its scope, so the guard has to be kept in a named variable.
 * Links go to a shell script placed first on the search path, and the script notes what it was
 * asked to open. Failures and calls from other instances arrive through the event loop, so the
 * tests wait for them instead of checking at once.
 */
#include "platform/desktop.h"

#include <gmock/gmock.h>

#include <csignal>

#include <QFontInfo>
#include <QScopeGuard>
#include <QTest>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/qt_bridge.h"
#include "platform/single_instance.h"
#include "platform/steering.h"
#include "platform/unicode.h"
#include "tests/platform/child_process.h"
#include "tests/support/temp_folder.h"

namespace tessa::test {
namespace {

using namespace platform;

// Sets a variable of the environment until the result is destroyed.
[[nodiscard]] auto withVariable(const char* name, const QString& value) {
    // An unset variable gives a null array and one set to nothing gives an empty array, which lets
    // the guard unset the first and restore the second.
    const QByteArray usual = qgetenv(name);
    qputenv(name, value.toUtf8());
    // Captures by value because the guard outlives this call. Only the pointer to the name is
    // copied, so the name itself must last as long as the guard.
    return qScopeGuard([=] { usual.isNull() ? qunsetenv(name) : qputenv(name, usual); });
}

// Keeps the position inside the window together with whether the right button, and no other, was
// held.
class MoveLog : public Canvas {
public:
    std::vector<std::pair<Point, bool>> moves;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        moves.emplace_back(fromQt(event->pos()), event->buttons() == Qt::RightButton);
    }
};

TEST(Desktop, ASteeredPointerStillMovesOverTheWindowUnderIt) {
    MoveLog window;
    window.setGeometry(100, 100, 50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    steering::setPointerPosition({105, 105});
    steering::setButtonDown(Button::Right, true);
    // The window covers 100 to 149 both ways. The first target is where the pointer already is and
    // the third repeats the second, so neither is a move; the last lies outside. One event is
    // left, at 110 - 100 = 10 and 120 - 100 = 20.
    for (const Point to : {Point{105, 105}, {110, 120}, {110, 120}, {300, 300}}) movePointer(to);
    runEvents();
    EXPECT_THAT(window.moves, testing::ElementsAre(std::pair(Point{10, 20}, true)));
    EXPECT_EQ(pointerPosition(), (Point{300, 300}));
}

// The fake opener fails for files and succeeds for web pages at once. For anything else it runs, as a browser
// would, until the test lets it fail, and succeeds by itself after two seconds: a caller that waited for it
// would never hear of the failure.
constexpr char kOpener[] = R"(#!/bin/sh
folder=$(dirname "$0")
printf '%s\n' "$1" >> "$folder/asked"
case "$1" in
    file:*) exit 3 ;;
    https:*) exit 0 ;;
esac
for tenth in $(seq 20); do
    [ -e "$folder/fail" ] && exit 3
    sleep 0.1
done
)";

TEST(Desktop, ALinkIsReportedLaterWhenTheDesktopsOpenerFindsNoProgramForIt) {
    const TempFolder folder;
    // The folder goes in front so that its opener is found first. The old path stays behind it
    // because the script needs programs such as dirname and sleep.
    const auto path = withVariable("PATH", toQt(folder.path()) + ":" + qEnvironmentVariable("PATH"));
    folder.write(u"xdg-open", kOpener);
    QFile::setPermissions(toQt(folder.path(u"xdg-open")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::vector<std::u16string> notOpened;
    const auto open = [&](const std::u16string& address) {
        // The address is captured by value, as the report comes after this function has returned.
        openLink(address, [&notOpened, address] { notOpened.push_back(address); });
    };

    // A byte that is not valid UTF-8 has to survive the way through UTF-16 and reach the opener as
    // %E9.
    const std::u16string file = fromFileName("/caf\xE9/index.html");
    open(file);
    open(u"javascript:alert(1)");
    EXPECT_THAT(notOpened, testing::IsEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return notOpened.size() == 2; }));
    // The script link is reported although the opener was not asked about it, as its log shows. It
    // comes first because the file's failure is known only when the opener's process has ended.
    EXPECT_THAT(notOpened, testing::ElementsAre(u"javascript:alert(1)", file));
    EXPECT_EQ(folder.read(u"asked"), "file:///caf%E9/index.html\n");

    open(u"https://example.org/");
    open(u"mailto:someone@example.org");
    // Long enough for both openers to start, and well within the two seconds after which the one
    // for mail would succeed by itself.
    QTest::qWait(300);
    EXPECT_EQ(notOpened.size(), 2U);
    folder.write(u"fail");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notOpened.size() == 3; }));
    EXPECT_EQ(notOpened.back(), u"mailto:someone@example.org");
    // Two processes write to the log independently, so their order is left open. The newline on
    // either side makes the match cover a whole line.
    EXPECT_THAT(folder.read(u"asked"), testing::AllOf(testing::HasSubstr("\nhttps://example.org/\n"),
                                                      testing::HasSubstr("\nmailto:someone@example.org\n")));
}

TEST(Application, HasTheFontThatTheLayoutsWereMadeFor) {
    // QFontInfo describes the font really in use, so a substitute for a missing font would show up
    // here.
    const QFontInfo font(QWidget().font());
    EXPECT_EQ(font.family(), "Ume UI Gothic");
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(toQt(programFolder()), QCoreApplication::applicationDirPath() + '/');
}

TEST(Application, KnowsWhenNoDisplayAnswers) {
    const auto display = withVariable("DISPLAY", "");
    EXPECT_TRUE(prepareDisplay());
    // Naming wayland makes prepareDisplay choose xcb instead, which needs an X display. The choice
    // stays in the environment even though the call reports failure.
    const auto windowSystem = withVariable("QT_QPA_PLATFORM", "wayland");
    EXPECT_FALSE(prepareDisplay());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
}

TEST(SingleInstance, ASecondOnTheSameDisplayCallsTheFirst) {
    const TempFolder folder;
    const auto temporary = withVariable("TMPDIR", toQt(folder.path()));
    // The second round gives no runtime folder, which leaves the temporary folder set above to
    // hold what the instances share.
    for (const QString& runtime : {toQt(folder.path()), QString()}) {
        const auto runtimeFolder = withVariable("XDG_RUNTIME_DIR", runtime);
        const auto startsFirstOn = [](const char* name) {
            const auto display = withVariable("DISPLAY", name);
            // The instance is a temporary that is gone when the function returns, so a start that
            // came first gives its place up again.
            return SingleInstance([] {}).isFirst();
        };
        const auto display = withVariable("DISPLAY", ":7");
        int calls = 0;
        const SingleInstance first([&] { ++calls; });
        EXPECT_TRUE(first.isFirst());
        EXPECT_TRUE(startsFirstOn(":8"));

        for (const int expected : {1, 2}) {
            // ":7.0" names screen 0 of display ":7", so both spellings must meet in the same
            // instance. The starts have to add exactly one call each.
            EXPECT_FALSE(startsFirstOn(":7.0"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return calls == expected; }));
        }
    }
}

TEST(SingleInstance, OneThatCrashedBlocksNoOther) {
    // This branch runs in the child process, which starts the same test again with an argument.
    // SIGKILL ends it without running destructors, so whatever the instance put into the folder
    // stays behind.
    if (!childArgument().isEmpty()) {
        const auto runtime = withVariable("XDG_RUNTIME_DIR", childArgument());
        const SingleInstance doomed([] {});
        std::raise(SIGKILL);
    }
    const TempFolder folder;
    runInChild(toQt(folder.path()));
    // Makes sure the crash did leave something; otherwise the checks below would prove nothing.
    ASSERT_EQ(listFiles(folder.path()).size(), 1U);

    const auto runtime = withVariable("XDG_RUNTIME_DIR", toQt(folder.path()));
    bool called = false;
    const SingleInstance next([&] { called = true; });
    EXPECT_TRUE(next.isFirst());
    // Being first is not enough: the successor must also be reachable, so a further start has to
    // find it and call it.
    EXPECT_FALSE(SingleInstance([] {}).isFirst());
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }));
}

}  // namespace
}  // namespace tessa::test
