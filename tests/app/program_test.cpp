/*
 * Starts the whole program and watches its windows from outside. WindowLog notes when they show
 * and hide, by the platform's clock, which the tests move through steering. WholeProgram starts
 * the program, answers its boxes and counts how often it reports its end. A box is modal, so its
 * answer has to be arranged before the step that opens it. Each take() also resets the log's
 * clock, so the expected times count from the take before.
 */
#include "app/program.h"

#include <array>
#include <filesystem>

#include <QApplication>
#include <QMessageBox>

#include "app/command_line.h"
#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "core/settings.h"
#include "editors/dialogs/size_dialog.h"
#include "editors/drawing_editor.h"
#include "kit/dialogs/message_box.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "platform/unicode.h"
#include "play/dialogs/end_window.h"
#include "play/dialogs/splash.h"
#include "play/play_screen.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using platform::Ticks;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::u16string_view kExitQuestion = u"「Tessarandine」を終了します。";

// Writes down when the splash, the main windows and the end window come and go.
class WindowLog : public QObject {
public:
    WindowLog() { qApp->installEventFilter(this); }

    // The lines since the last call, which is also where the times count from.
    std::vector<std::string> take() {
        start_ = platform::ticks();
        return std::exchange(lines_, {});
    }

protected:
    // Returns false throughout, so the windows still get their events. Spontaneous ones come from
    // the window system, not from the program, and are not logged.
    bool eventFilter(QObject* window, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        if ((!shown && event->type() != QEvent::Hide) || event->spontaneous()) return false;

        // A window that hides as it is destroyed no longer knows its class.
        if (shown) names_[window] = nameOf(window);
        if (const std::string& name = names_[window]; !name.empty())
            lines_.push_back((shown ? "+" : "-") + name + " " + std::to_string(platform::ticks() - start_));
        return false;
    }

private:
    static std::string nameOf(QObject* window) {
        if (dynamic_cast<Help*>(window)) return "splash";
        if (dynamic_cast<Hand*>(window)) return "play";
        if (dynamic_cast<Mouse*>(window)) return "editor";
        return dynamic_cast<fFinish*>(window) ? "end" : "";
    }

    Ticks start_ = platform::ticks();
    std::map<QObject*, std::string> names_;
    std::vector<std::string> lines_;
};

class WholeProgram : public ProgramTest {
protected:
    // The splash is off unless a test turns it on again before start().
    WholeProgram() { writeSetting(setting::kSecretNoSplash, true); }
    ~WholeProgram() override {
        // The program goes first, while the log and the counter that its callback uses still
        // exist.
        program.reset();
        settle();
    }

    bool start(std::u16string_view commandLine = {}) {
        program.emplace([this] { ++endings; });
        const bool started = program->Main(appFolder.path(), commandLine);
        settle();
        return started;
    }

    static MainWindow& window() { return *MainWindow::current(); }
    // Throws std::bad_cast while an editor is the main window.
    static bool playing() { return dynamic_cast<Hand&>(window()).game().mblnPlaying(); }

    // The text is held as a view until the box opens, so it must outlive this call, as a literal
    // does.
    static void answer(std::u16string_view text, const char* button) {
        whenModal<MsgBoxEx>([text, button](MsgBoxEx& box) {
            EXPECT_EQ(gudtMsgBox.Message, text);
            click(box, button);
        });
    }

    static void expectStandardBox(QMessageBox::Icon icon, std::u16string_view text) {
        whenModal<QMessageBox>([icon, text](QMessageBox& box) {
            EXPECT_EQ(box.icon(), icon);
            EXPECT_EQ(platform::fromQt(box.text()), text);
            box.accept();
        });
    }

    static void openEditor() {
        constexpr platform::Point kMakeButton{170, 310};
        whenModal<InputSize>([](InputSize& dialog) { click(dialog, "cmdOk"); });
        click(control(window(), "picMain"), kMakeButton);
        settle();
    }

    static void closeWindow() {
        window().close();
        settle();
    }

    static int windowsShown() {
        return static_cast<int>(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible));
    }

    // `name` is the main window's in the log.
    void expectExitOnlyWhenConfirmed(const std::string& name) {
        const int windows = windowsShown();
        log.take();
        answer(kExitQuestion, "cmd1");
        closeWindow();
        // After the refusal nothing may have hidden, shown or ended. This take also sets the log's
        // clock to 0 for the confirmed exit below.
        EXPECT_THAT(log.take(), IsEmpty());
        EXPECT_EQ(windowsShown(), windows);
        EXPECT_EQ(endings, 0);

        answer(kExitQuestion, "cmd0");
        closeWindow();
        // The end window appears in the same tick in which the main window hides, and stands for
        // 1500.
        EXPECT_THAT(log.take(), ElementsAre("-" + name + " 0", "+end 0", "-end 1500"));
        EXPECT_EQ(windowsShown(), 0);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(readSetting(setting::kMenuPath), appFolder.path());
        EXPECT_EQ(platform::steering::playedSounds().back().path, appFolder.path(u"sound/null.wav"));
    }

    const std::u16string puzzle = writePuzzle(u"My Cat.tq4", puzzleOf({"##.", ".##"}));
    WindowLog log;
    int endings = 0;
    std::optional<Program> program;
};

TEST_F(WholeProgram, TheSplashStandsForMoreThanASecondAndAHalfBeforeTheTitleScreen) {
    writeSetting(setting::kSecretNoSplash, false);
    ASSERT_TRUE(start());
    // The splash has to stand for more than 1500, so 1501 is the first time that will do.
    EXPECT_THAT(log.take(), ElementsAre("+splash 0", "-splash 1501", "+play 1501"));
    EXPECT_FALSE(gblnSplash);
    EXPECT_FALSE(playing());
}

TEST_F(WholeProgram, TheNamedPuzzleHasStartedWhenTheSplashGivesWay) {
    writeSetting(setting::kSecretNoSplash, false);
    // No advance() is needed here: the puzzle is already running when start() returns, while the
    // test without the splash moves the clock first.
    ASSERT_TRUE(start(puzzle));
    EXPECT_TRUE(playing());
    EXPECT_EQ(gstrPuzzlePath, puzzle);
    EXPECT_TRUE(window().isActiveWindow());
}

TEST_F(WholeProgram, WithoutTheSplashNothingIsWaitedForAndTheNamedPuzzleFollows) {
    // The quotes belong to the command line and must not end up in the path, whose file name has a
    // space.
    ASSERT_TRUE(start(u'"' + puzzle + u'"'));
    EXPECT_THAT(log.take(), ElementsAre("+play 0"));
    platform::steering::advance(200);
    EXPECT_TRUE(playing());
    EXPECT_EQ(gstrPuzzlePath, puzzle);
}

// For as long as it lives, the process works in another folder.
class WorkingIn {
public:
    explicit WorkingIn(const std::u16string& folder) {
        std::filesystem::current_path(platform::toFileName(folder));
    }
    ~WorkingIn() { std::filesystem::current_path(usual_); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change.
    std::filesystem::path usual_ = std::filesystem::current_path();
};

TEST_F(WholeProgram, APathFromTheCurrentFolderOpensWhateverBytesItsNameHas) {
    const std::u16string name = platform::fromFileName("caf\xE9 \xFF.tq4");
    const std::u16string path = writePuzzle(u"sets/" + name, puzzleOf({"##.", ".##"}));
    const WorkingIn working(appFolder.path());

    // The space in the file name splits it into two arguments, which joinArguments puts together
    // again. Neither \xE9 nor \xFF is valid UTF-8 here, so the file is found only if its bytes are
    // carried through unchanged.
    std::string argument = "sets/caf\xE9";
    std::string rest = "\xFF.tq4";
    ASSERT_TRUE(start(joinArguments(std::array{argument.data(), rest.data()})));
    platform::steering::advance(200);
    EXPECT_TRUE(playing());
    EXPECT_EQ(gstrPuzzlePath, path);
}

TEST_F(WholeProgram, ABadCommandLineEndsItBeforeAnyWindowOpens) {
    writeSetting(setting::kSecretNoSplash, false);
    const WorkingIn gone(appFolder.makeFolder(u"gone"));
    // With its working folder removed the process has no current path, so the relative cat.tq4
    // cannot be completed. The splash is switched on to show that not even it opens.
    std::filesystem::remove(platform::toFileName(appFolder.path(u"gone")));

    expectStandardBox(QMessageBox::Critical, u"不正なコマンドラインです");
    EXPECT_FALSE(start(u"cat.tq4"));
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(WholeProgram, ItStartsOnAScreenOfFewColoursAfterAWarning) {
    // 8 bits give 256 colours, the upper end of what the warning covers.
    platform::steering::setColourDepth(8);
    expectStandardBox(QMessageBox::Warning, u"256色以下の環境では色化けするなど正しく動作しません。");
    EXPECT_TRUE(start());
    EXPECT_THAT(log.take(), ElementsAre("+play 0"));
}

TEST_F(WholeProgram, ThePlayScreenGivesWayToTheEditorAndComesBackOnItsTitleScreen) {
    ASSERT_TRUE(start(puzzle));
    platform::steering::advance(200);
    answer(u"メインメニューへ戻ります。", "cmd0");
    chooseItem(window(), Item::BackToTitle);
    log.take();

    // A QPointer turns null when its object is deleted, so the check below shows that the screen
    // is gone and not merely hidden.
    const QPointer<MainWindow> firstPlayScreen = &window();
    openEditor();
    EXPECT_THAT(log.take(), ElementsAre("-play 1000", "+editor 1000"));
    EXPECT_FALSE(firstPlayScreen);
    EXPECT_EQ(glngAppState, AppState::DrawingEditor);

    answer(u"メインメニューへ戻ります。", "cmd0");
    chooseItem(window(), Item::DrawBackToTitle);
    settle();
    EXPECT_THAT(log.take(), ElementsAre("-editor 0", "+play 0"));
    EXPECT_EQ(glngAppState, AppState::Normal);
    EXPECT_EQ(windowsShown(), 1);

    // Gives the puzzle from the command line time to start again, which it must not do on this
    // second play screen.
    platform::steering::advance(1000);
    EXPECT_FALSE(playing());
    EXPECT_EQ(endings, 0);
}

TEST_F(WholeProgram, ThePlayScreenExitsOnlyWhenThatIsConfirmed) {
    ASSERT_TRUE(start(puzzle));
    platform::steering::advance(200);
    expectExitOnlyWhenConfirmed("play");
}

TEST_F(WholeProgram, TheEditorExitsOnlyWhenThatIsConfirmed) {
    ASSERT_TRUE(start());
    openEditor();
    expectExitOnlyWhenConfirmed("editor");
}

}  // namespace
}  // namespace tessa::test
