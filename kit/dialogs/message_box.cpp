/*
 * Builds a modal box from the request in gudtMsgBox, sizes it to its text and buttons, and hands
 * the answer back through the same record. The constructor copies the request into request_, and
 * from then on the box works on that copy. A button's click stores its answer there and unloads
 * the box; the destructor then writes the copy back, so the caller finds its own result even if
 * another box used the record meanwhile. Closing the window counts as a press of the last button.
 */
#include "kit/dialogs/message_box.h"

#include <algorithm>

#include "core/settings.h"
#include "kit/controls/access_letter.h"
#include "kit/skin/painting.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/sound.h"

namespace tessa {

namespace {

constexpr platform::Size kDesignedSize{152, 140};
constexpr platform::Point kIconPlace{12, 30};
constexpr int kMessageIconSide = 41;
constexpr int kMessageLeft = 64;
constexpr int kFirstButtonLeft = 4;
constexpr int kButtonHeight = 25;
constexpr int kNarrowestButton = 80;
constexpr int kButtonPadding = 26;
constexpr int kButtonGap = 6;

// In the order of the icons in their sheet.
constexpr std::array kIconSounds{platform::SystemSound::Critical, platform::SystemSound::Question,
                                 platform::SystemSound::Exclamation, platform::SystemSound::Information};

struct Button {
    std::u16string_view caption;
    Answer answer;
};

enum class ButtonSet { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };

// The last one cancels.
std::vector<Button> buttonsOf(Ask style) {
    constexpr Button kOk{u"OK", Answer::Ok};
    constexpr Button kCancel{u"キャンセル", Answer::Cancel};
    constexpr Button kYes{u"はい(&Y)", Answer::Yes};
    constexpr Button kNo{u"いいえ(&N)", Answer::No};

    // HintBox is compared as a whole value, before the low four bits are read as a button set. A
    // set that is not listed below gets a lone OK.
    if (style == Ask::HintBox)
        return {{u"次の手がかり(&N)", Answer::NextHint}, {u"ゲームへ戻る(&R)", Answer::BackToGame}};
    switch (static_cast<ButtonSet>(static_cast<int>(style) & 15)) {
        case ButtonSet::OkCancel: return {kOk, kCancel};
        case ButtonSet::YesNoCancel: return {kYes, kNo, kCancel};
        case ButtonSet::YesNo: return {kYes, kNo};
        default: return {kOk};
    }
}

std::optional<int> iconOf(Ask style) {
    // Bits 4 to 6 hold the icon's number plus one, with 0 for no icon. A style of 0x124 gives 2,
    // so icon 1, the question.
    const int icon = (static_cast<int>(style) >> 4 & 7) - 1;
    if (icon < 0 || icon >= std::ssize(kIconSounds)) return std::nullopt;
    return icon;
}

std::size_t defaultButtonOf(Ask style) {
    // Bits 8 and 9: a style of 0x124 gives 1, the second button.
    return static_cast<std::size_t>(style) >> 8 & 3;
}

}  // namespace

void installMessageBox() {
    // The temporary box is destroyed at the end of this statement, so the answer is in gudtMsgBox
    // when the presenter returns.
    setMessagePresenter([] { MsgBoxEx().showModal(); });
}

MsgBoxEx::MsgBoxEx()
    : Dialog(gudtMsgBox.Title.empty() ? kAppTitle : gudtMsgBox.Title, kDesignedSize, {.reservedButtons = 1}),
      request_(gudtMsgBox),
      lblMsg(addLabel(this, "lblMsg", {})) {
    // A title serves for one box. It is cleared in the copy too, or the destructor would bring it
    // back.
    gudtMsgBox.Title.clear();
    request_.Title.clear();
    if (const auto icon = iconOf(request_.Style); icon && gblnSound)
        platform::playSystemSound(kIconSounds[*icon]);

    // Pairs are replaced first; otherwise each "\r\n" would become two line breaks and be counted
    // as two lines below.
    const QString text = platform::toQt(request_.Message).replace("\r\n", "\n").replace('\r', '\n');
    lblMsg->setText(text);
    lblMsg->adjustSize();
    addButtons();
    layOut(static_cast<int>(text.count('\n')) + 1);
    // A default beyond the last button, such as 2 in a box of two, falls back to the first.
    cmd[defaultButtonOf(request_.Style) < cmd.size() ? defaultButtonOf(request_.Style) : 0]->setFocus();
}

MsgBoxEx::~MsgBoxEx() {
    gudtMsgBox = std::move(request_);
}

void MsgBoxEx::Form_Paint() {
    static const platform::DeviceContext picIcon = platform::builtinPicture("message_icons.png");
    Dialog::Form_Paint();
    if (const auto icon = iconOf(request_.Style)) {
        // Each icon has its column in the sheet, with its mask one icon height below: icon 1 is at
        // (41, 0) and its mask at (41, 41).
        const int x = *icon * kMessageIconSide;
        drawMasked(dc(), kIconPlace, picIcon, {x, 0, kMessageIconSide, kMessageIconSide},
                   {x, kMessageIconSide});
    }
}

bool MsgBoxEx::Form_KeyDown(const QKeyEvent& key) {
    const auto found = std::ranges::find_if(
        cmd, [&key](const vorButton* button) { return isAccessLetterOf(key, button->Caption()); });
    if (found == cmd.end()) return false;
    (*found)->press();
    return true;
}

void MsgBoxEx::closeRequested() {
    cmd[request_.CancelIndex]->press();
}

void MsgBoxEx::addButtons() {
    int left = kFirstButtonLeft;
    for (const Button& button : buttonsOf(request_.Style)) {
        const int width = std::max(kNarrowestButton, platform::textWidth(button.caption) + kButtonPadding);
        const int index = static_cast<int>(cmd.size());
        // The button is captured by copy, because the list it comes from ends with the loop.
        const auto cmd_Click = [this, button] {
            request_.Result = button.answer;
            Unload();
        };
        request_.Captions[index] = button.caption;
        // Every pass overwrites the cancel index and the result, so those of the last button
        // remain.
        request_.CancelIndex = index;
        request_.Result = button.answer;
        cmd.push_back(addButton(this, numbered("cmd", index), {left, 0, width, kButtonHeight}, button.caption,
                                cmd_Click));
        left += width + kButtonGap;
    }
}

void MsgBoxEx::layOut(int lineCount) {
    lblMsg->move(kMessageLeft, lineCount > 1 ? 34 : 40);
    // Needs the label at its final size and the buttons in a row from the left, so it runs after
    // adjustSize() and addButtons().
    const int rowRight = cmd.back()->x() + cmd.back()->width();
    const int rowTop = lblMsg->y() + lblMsg->height() + (lineCount > 1 ? 16 : 24);
    // The widest claim wins: with one button of 80 and a text 200 wide, they are 152, 108 and 284.
    const int width = std::max({kDesignedSize.width, rowRight + 24, kMessageLeft + lblMsg->width() + 20});

    const int shift = (width - (rowRight + kFrameEdge - kFirstButtonLeft)) / 2;
    for (vorButton* button : cmd) button->move(button->x() + shift, rowTop);
    setWindowSize({width, rowTop + kButtonHeight + 14});
}

}  // namespace tessa
