/*
 * Drives the skinned push button with mouse and keyboard, and checks both how often it clicks and
 * which face it shows. The fixture shows a dialog with two buttons, of which only the first counts
 * its clicks. Its face is recognised by comparing pixels with the sheet of button pictures. The
 * last test uses the same dialog for captions and text boxes.
 */
#include "kit/skin/image_holder.h"
#include "kit/windows/dialog.h"
#include "tests/kit/sample_test.h"

namespace tessa::test {
namespace {

// Both points are relative to the button, which is 70 x 25, so kOff lies below it.
constexpr platform::Point kOn{30, 12};
constexpr platform::Point kOff{30, 80};

class PushButton : public WindowTest {
protected:
    PushButton() { showWindow(dialog); }

    // Told by the strip left of the caption and the focus rectangle.
    std::string face() {
        // The sheet holds the four faces side by side, 70 pixels apart.
        for (const auto& [name, x] :
             {std::pair{"pressed", 0}, {"disabled", 70}, {"hover", 140}, {"normal", 210}})
            if (shows(button.dc(), {}, imageHolder().picCmdBtn, {x, 0, 5, 25})) return name;
        return "none";
    }

    int clicks = 0;
    // The dialog is declared before the buttons, because their initialisers add them to it.
    SampleDialog dialog;
    vorButton& button = *addButton(&dialog, "cmdOk", {20, 40, 70, 25}, u"はい(&Y)", [this] { ++clicks; });
    vorButton& next = *addButton(&dialog, "cmdNext", {120, 40, 70, 25}, u"次", {});
};

TEST_F(PushButton, OnlyALeftPressReleasedOnItClicks) {
    click(button, Qt::RightButton);
    EXPECT_EQ(face(), "hover");
    drag(button, {kOn, kOff});
    EXPECT_EQ(clicks, 0);

    pressButton(button, kOn);
    movePointerTo(button, kOff);
    EXPECT_EQ(face(), "normal");
    movePointerTo(button, kOn);
    EXPECT_EQ(face(), "pressed");
    releaseButton(button, kOn);
    EXPECT_EQ(clicks, 1);

    // Both presses of a double click count, which takes the total from 1 to 3.
    doubleClick(button, kOn);
    EXPECT_EQ(clicks, 3);
}

TEST_F(PushButton, ADisabledOneDoesNothingAndWakesUnderThePointer) {
    button.setEnabled(false);
    click(button);
    button.press();
    pressKey(dialog, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face(), "disabled");

    button.setEnabled(true);
    // The pointer still rests on the button from the click above, so enabling it shows the hover
    // face without a move.
    EXPECT_EQ(face(), "hover");
    movePointerTo(button, kOff);
    EXPECT_EQ(face(), "normal");
}

TEST_F(PushButton, SpaceEnterAndItsAccessLetterClickOnceEach) {
    keyDown(button, Qt::Key_Space);
    repeatKey(button, Qt::Key_Space);
    // While Space holds the button down, a pointer moving over it must not change the face. The
    // click comes when the key is released.
    movePointerTo(button, kOn);
    EXPECT_EQ(face(), "pressed");
    EXPECT_EQ(clicks, 0);
    keyUp(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);

    keyDown(button, Qt::Key_Return);
    repeatKey(button, Qt::Key_Return);
    keyUp(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);

    // The key goes to the other button, yet Alt+Y clicks this one, since access letters work
    // across the dialog.
    pressKey(next, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);
}

TEST_F(PushButton, ArrowsMoveTheFocusAndLetGoOfSpace) {
    keyDown(button, Qt::Key_Space);
    // Down reaches a button that lies to the right, so arrows follow the order of the controls.
    // The release of Space further down then clicks nothing.
    pressKey(dialog, Qt::Key_Down);
    EXPECT_TRUE(next.hasFocus());
    EXPECT_EQ(face(), "normal");
    pressKey(dialog, Qt::Key_Left);
    EXPECT_TRUE(button.hasFocus());
    keyUp(dialog, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
}

using Controls = PushButton;

TEST_F(Controls, ACaptionHidesItsAmpersandAndLeadsToTheNextControl) {
    QLabel* caption = addCaption(&dialog, "lblName", {20, 80, 100, 14}, u"名前(&N)");
    QLineEdit* name = addTextBox(&dialog, "txtName", {20, 96, 100, 21}, 16);
    QLabel* plain = addLabel(&dialog, "lblPlain", {20, 130, 100, 14}, u"名前(&N)");
    // Widgets added to a window that is already visible stay hidden until shown, and a hidden box
    // could not take the focus.
    for (QWidget* added : std::initializer_list<QWidget*>{caption, name, plain}) added->show();
    EXPECT_LT(caption->sizeHint().width(), plain->sizeHint().width());

    pressKey(button, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(name->hasFocus());
}

}  // namespace
}  // namespace tessa::test
