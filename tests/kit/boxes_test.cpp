/*
 * Opens the message box and the name entry box for real and answers each from an action that runs
 * while the box is modal. Such a call returns only once the box has closed, so whenModal has to be
 * given the action first. The message box tests then compare the returned answer, the layout, the
 * icon and the sounds. The name entry tests work through globals instead, which carry the prompt
 * in and the name and comment out.
 */
#include "core/dialog_data.h"
#include "kit/dialogs/message_box.h"
#include "kit/dialogs/name_entry_box.h"
#include "platform/pictures.h"
#include "platform/steering.h"
#include "tests/kit/sample_test.h"
#include "tests/support/modal.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;
using Action = std::function<void(QWidget&)>;

// The key and modifiers are captured by value because the action runs later, when these parameters
// are gone.
Action key(Qt::Key code, Qt::KeyboardModifiers held = {}) {
    return [=](QWidget& box) { pressKey(box, code, held); };
}

// Only the pointer is captured, so the name must outlive the action, as a string literal does.
Action clickOn(const char* name) {
    return [=](QWidget& box) { click(box, name); };
}

class MessageBox : public SampleTest {
protected:
    // Installed before each test of this fixture, so that ShowMessageBox has a box to open.
    MessageBox() { installMessageBox(); }
};

TEST_F(MessageBox, EveryWayOutGivesItsAnswer) {
    const struct {
        Ask style;
        Action action;
        Answer answer;
    } cases[] = {
        {Ask::Info, key(Qt::Key_Escape), Answer::Ok},
        {Ask::OkCancel, key(Qt::Key_Return), Answer::Ok},
        {Ask::OkCancel, clickOn("cmd1"), Answer::Cancel},
        {Ask{49 + 256}, key(Qt::Key_Space), Answer::Cancel},
        {Ask::YesNo, key(Qt::Key_Y), Answer::Yes},
        {Ask::YesNo, key(Qt::Key_Escape), Answer::No},
        {Ask::YesNoCancel, key(Qt::Key_N), Answer::No},
        {Ask::YesNoCancel, key(Qt::Key_Y, Qt::AltModifier), Answer::Yes},
        {Ask::YesNoCancel, key(Qt::Key_F4, Qt::AltModifier), Answer::Cancel},
        {Ask::YesNoCancel, clickOn("picClose"), Answer::Cancel},
        {Ask::HintBox, key(Qt::Key_N), Answer::NextHint},
        {Ask::HintBox, key(Qt::Key_R), Answer::BackToGame},
        {Ask::HintBox, clickOn("picClose"), Answer::BackToGame},
    };
    for (const auto& each : cases) {
        whenModal<MsgBoxEx>(each.action);
        // each refers to an element of the array itself, so subtracting the array gives the index
        // of the failing case.
        EXPECT_EQ(ShowMessageBox(u"abc", each.style), each.answer) << "case " << &each - cases;
    }
    EXPECT_EQ(glngOpenDialogs, 0);
    EXPECT_EQ(shownMenu(), Menu::None);
}

TEST_F(MessageBox, ItGrowsAroundItsTextAndButtons) {
    whenModal<MsgBoxEx>([](MsgBoxEx& box) {
        // The button is centred: 36 pixels on the left, 80 for the button and 36 on the right make
        // 152.
        EXPECT_EQ(box.width(), 152);
        EXPECT_EQ(control(box, "lblMsg").pos(), QPoint(64, 40));
        EXPECT_EQ(control(box, "cmd0").geometry(), QRect(36, 40 + platform::textHeight() + 24, 80, 25));
        box.close();
    });
    ShowMessageBox(u"abc", Ask::Plain);

    const std::u16string longest(40, u'長');
    whenModal<MsgBoxEx>([&](MsgBoxEx& box) {
        const QLabel& text = control<QLabel>(box, "lblMsg");
        // The text takes four lines: the tags, which are shown as plain characters, the long line,
        // an empty one and the end. Both "\r\n" and a single "\r" count as one break.
        EXPECT_EQ(text.geometry(), QRect(64, 34, platform::textWidth(longest), 4 * platform::textHeight()));
        EXPECT_EQ(box.size(), QSize(64 + text.width() + 20, 34 + text.height() + 16 + 25 + 14));
        // The space left of the first button must match that right of the last. QRect::right() is
        // one less than the true edge and halving can round, hence the tolerance.
        EXPECT_NEAR(control(box, "cmd0").x(), box.width() - control(box, "cmd2").geometry().right(), 3);
        box.close();
    });
    ShowMessageBox(u"<h1>a&b</h1>\r\n" + longest + u"\r\rend", Ask::YesNoCancel);
}

TEST_F(MessageBox, TitleIconAndSoundBelongToOneBox) {
    const platform::DeviceContext icons = platform::builtinPicture("message_icons.png");
    const auto expectBox = [&icons](const std::u16string& title, int icon) {
        // expectBox returns before the box opens, so title and icon are captured by value. The
        // icons may be captured by reference since they live until the test ends.
        whenModal<MsgBoxEx>([&icons, title, icon](MsgBoxEx& box) {
            EXPECT_EQ(box.title(), title);
            // The icons stand 41 pixels apart in one strip, and a patch of 11 by 11 from inside
            // each is compared. For icon 3 it starts at 41 * 3 + 15 = 138.
            EXPECT_TRUE(shows(box.dc(), {12 + 15, 30 + 15}, icons, {41 * icon + 15, 15, 11, 11}));
            box.close();
        });
    };
    expectBox(u"パズルの情報", 3);
    ShowTitledBox(u"abc", u"パズルの情報");
    // No title is given this time, so the one from the box before must not linger.
    expectBox(u"Tessarandine", 2);
    ShowWarningBox(u"abc");
    // With sound off the third box adds nothing, which is why only two sounds are expected below.
    gblnSound = false;
    expectBox(u"Tessarandine", 0);
    ShowErrorBox(u"abc");
    EXPECT_THAT(platform::steering::playedSystemSounds(),
                ElementsAre(platform::SystemSound::Information, platform::SystemSound::Exclamation));
}

TEST_F(MessageBox, ABoxOverAnotherLeavesItsAnswersAlone) {
    whenModal<MsgBoxEx>([](MsgBoxEx& first) {
        // This call blocks inside the first box's action until the Return queued below has closed
        // the second box. Its Ok must not become the answer of the first, and a repeated N from a
        // held key must not answer No.
        ShowErrorBox(u"second");
        repeatKey(first, Qt::Key_N);
        click(first, "cmd0");
    });
    whenModal<MsgBoxEx>(key(Qt::Key_Return));
    EXPECT_EQ(ShowMessageBox(u"first", Ask::YesNo), Answer::Yes);
}

TEST_F(MessageBox, ItClosesAnOpenMenuAndBlocksTheOtherWindows) {
    ToolSlot<SampleTool> tool;
    tool.show(window);
    openMenu(window, Menu::PlayFile);
    whenModal<MsgBoxEx>([&](MsgBoxEx& box) {
        EXPECT_EQ(shownMenu(), Menu::None);
        // Both clicks go to windows behind the box, and told() staying empty shows that neither
        // received them.
        click(*tool.get());
        click(window, {20, 280});
        box.close();
    });
    ShowInfoBox(u"abc");
    EXPECT_EQ(told(), Told{});
}

constexpr std::u16string_view kRankingPrompt = u"おめでとうございます！ あなたはランキング No.1 です。";
constexpr std::u16string_view kFootprintPrompt = u"足跡を残す場合にはプレイヤ名を入力してください。";

class NameEntry : public WindowTest {
protected:
    static std::u16string enter(std::u16string_view prompt, const Action& action) {
        // The same global carries the prompt in and the name out, so it is set anew for each box.
        // The comment is cleared so that text from an earlier entry cannot pass for an answer.
        gstrEntryName = prompt;
        gstrEntryComment.clear();
        whenModal<fInputBox>(action);
        fInputBox().showModal();
        return gstrEntryName;
    }
};

TEST_F(NameEntry, EnterLeadsFromTheNameToTheCommentAndOut) {
    // Return leads from the empty name to the comment, and from there back to the name, since
    // nothing can be confirmed without one. That is why the digits typed next end up in the name,
    // where 16 of the 20 characters are kept.
    const auto name = enter(kRankingPrompt, [](QWidget& box) {
        pressKey(box, Qt::Key_Return);
        typeText(box, u"楽しかった");
        pressKey(box, Qt::Key_Return);
        EXPECT_FALSE(control(box, "cmdOk").isEnabled());
        typeText(box, u"0123456789abcdefghij");
        for (int repeat = 0; repeat < 2; ++repeat) repeatKey(box, Qt::Key_Return);
        ASSERT_TRUE(box.isVisible()) << "a held key confirms nothing";
        pressKey(box, Qt::Key_Return);
        pressKey(box, Qt::Key_Return);
    });
    EXPECT_EQ(name, u"0123456789abcdef");
    EXPECT_EQ(gstrEntryComment, u"楽しかった");
}

TEST_F(NameEntry, AFootprintTakesTheNameAloneAndOffersEachNameOnce) {
    // The empty entry is not offered, and はる appears once although it is also stored as the
    // previous name, so three names remain.
    gudtPlayers.Name = {u"あき", u"", u"はる", u"なつ"};
    EXPECT_EQ(enter(kFootprintPrompt, key(Qt::Key_Return)), u"あき");

    writeSetting(setting::kStarPrevName, u"はる");
    const auto name = enter(kFootprintPrompt, [](QWidget& box) {
        EXPECT_FALSE(control(box, "txtComment").isEnabled());
        EXPECT_EQ(control<QComboBox>(box, "cmbUser").count(), 3);
        for (const Qt::Key code : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) pressKey(box, code);
    });
    EXPECT_EQ(name, u"なつ");
}

TEST_F(NameEntry, EveryOtherWayOutAnswersNoName) {
    // A name is on offer, so an empty answer shows that it was dropped on the way out.
    gudtPlayers.Name[0] = u"あき";
    for (const Action& out : {clickOn("cmdCancel"), clickOn("picClose"), key(Qt::Key_F4, Qt::AltModifier)})
        EXPECT_EQ(enter(kRankingPrompt, out), u"");
}

TEST_F(NameEntry, ALongNameIsNotCutInsideACharacter) {
    // The last character takes two UTF-16 units, which makes 17 in all. A cut at 16 would split
    // the pair, so the whole character goes and 15 units remain.
    gudtPlayers.Name[0] = u"0123456789abcde𠮷";
    EXPECT_EQ(enter(kRankingPrompt, clickOn("cmdOk")), u"0123456789abcde");
}

}  // namespace
}  // namespace tessa::test
