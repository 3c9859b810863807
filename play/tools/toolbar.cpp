/*
 * Draws five icons from one picture and runs a command of the main window when an icon is pressed
 * and released. The hovered, the pressed and the blinking icon are kept as optional values;
 * BitBltIcon derives each look from them and from the shared gintToolIconOff, so the handlers
 * change the state first and redraw afterwards. A timer drives the blinking and ends a hover whose
 * pointer has left unnoticed. Hover, press and timer do nothing while a dialog is open.
 */
#include "play/tools/toolbar.h"

#include <utility>

#include <QToolTip>

#include "core/puzzle_data.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

struct ToolButton {
    ToolIcon icon;
    Item item;
    int left;  // in the strip of icons
    int width;
    std::u16string_view tip;
};

// Indexed by ToolIcon, so the order has to match that enum. Each left edge is the sum of the
// widths before it, as in 56 + 53 = 109.
constexpr std::array<ToolButton, kToolIconCount> kButtons{{
    {kOpenSetIcon, Item::QuickStart, 0, 56, u"パズルセットを開きます"},
    {kPreviousIcon, Item::PreviousPuzzle, 56, 53, u"前のパズルに戻ります"},
    {kNextIcon, Item::NextPuzzle, 109, 53, u"次のパズルにチャレンジ"},
    {kSaveIcon, Item::Save, 162, 53, u"現在の状態を保存します"},
    {kExitIcon, Item::Exit, 215, 53, u"終了します"},
}};

// The rows of the strip.
enum class Look { Normal, Hover, Pressed, Disabled };

constexpr int kEndOfMenuTitles = kFrameEdge + 300;
constexpr int kIconHeight = 75;
constexpr platform::Ticks kBlinkInterval = 500;

// Icon 2 covers x from 117 to 165 and icon 3 starts at 170; the 4 pixels between them belong to no
// icon.
constexpr platform::Rect hitAreaOf(ToolIcon icon) {
    return {11 + 53 * icon, 24, 49, 49};
}

std::optional<ToolIcon> iconAt(QPoint point) {
    for (const ToolButton& button : kButtons) {
        if (hitAreaOf(button.icon).contains(platform::fromQt(point))) return button.icon;
    }
    return std::nullopt;
}

}  // namespace

fMenuTool::fMenuTool(MainWindow& owner)
    : ToolWindow(owner, u"ツールボックス", setting::kMenuToolPlace, {.reservedButtons = 1}),
      picTool(platform::builtinPicture("toolbar.png")),
      tmrBlink(kBlinkInterval, [this] { tmrBlink_Timer(); }) {
    gblnPlayToolbarOpen = true;
    owner.refreshMenu(Menu::PlayFile);
    owner.refreshMenu(Menu::PlayPuzzle);
    // Read after the menus are refreshed, so the icons start in step with their items. Without the
    // namespace, isEnabled would be the widget's own method.
    for (const ToolIcon icon : {kPreviousIcon, kNextIcon, kSaveIcon}) {
        gintToolIconOff[icon] = !tessa::isEnabled(kButtons[icon].item);
    }
    takePlace(kToolbarSize);
    tmrBlink.start();
}

void fMenuTool::setIconEnabled(ToolIcon icon, bool enabled) {
    // The old "off" value equals the new "enabled" value exactly when the state changes: off and
    // now enabled is true == true, so the icon is redrawn.
    if (std::exchange(gintToolIconOff[icon], !enabled) == enabled) BitBltIcon(icon);
}

void fMenuTool::Form_Paint() {
    for (const ToolButton& button : kButtons) BitBltIcon(button.icon);
}

// Above the owner. Without room there it would be pushed over the menu bar, so it takes another side, and at
// worst stands behind the last menu title.
platform::Point fMenuTool::defaultPlace(platform::Size size) const {
    const platform::Rect main = platform::fromQt(owner().geometry());
    const platform::Rect area = platform::workArea();
    // Tried in the order above, below, left, right. With the work area starting at 0 and the owner
    // at y 100, a height of 105 would begin at -5, so the next side is tried.
    if (main.y - size.height >= area.y) return {main.x, main.y - size.height};
    if (main.bottom() + size.height <= area.bottom()) return {main.x, main.bottom()};
    if (main.x - size.width >= area.x) return {main.x - size.width, main.bottom() - size.height};
    if (main.right() + size.width <= area.right()) return {main.right(), main.y};
    return {main.x + kEndOfMenuTitles, main.y};
}

void fMenuTool::closeRequested() {
    // While a dialog is open the request is dropped, and the setting stays as it was.
    if (glngOpenDialogs > 0) return;
    gblnPlayToolbar = false;
    writeSetting(setting::kMenuToolBoxi, false);
    Unload();
}

void fMenuTool::Form_Unload() {
    tmrBlink.stop();
    gblnPlayToolbarOpen = false;
}

void fMenuTool::pointerOverFrame(FramePart /*part*/) {
    ClearToolButtonHighlight();
}

bool fMenuTool::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return ToolWindow::event(event);

    const auto& request = static_cast<const QHelpEvent&>(*event);
    if (const auto icon = iconAt(request.pos())) {
        QToolTip::showText(request.globalPos(), platform::toQt(kButtons[*icon].tip), this,
                           platform::toQt(hitAreaOf(*icon)));
    }
    // Handled even where there is no icon, so the request goes no further. The rectangle passed
    // above makes the tip vanish once the pointer leaves the icon.
    return true;
}

void fMenuTool::mouseMoveEvent(QMouseEvent* event) {
    if (glngOpenDialogs > 0) return;

    // A pressed icon keeps the pointer until the release.
    const auto icon = mlngPressedIcon ? mlngPressedIcon : iconAt(event->pos());
    // An icon disabled while it is held loses the press. This has to come first, because
    // ClearToolButtonHighlight does nothing during a press.
    if (icon && gintToolIconOff[*icon]) mlngPressedIcon.reset();
    if (!icon || gintToolIconOff[*icon]) {
        ClearToolButtonHighlight();
        return;
    }
    // Saves a repaint for every move within the same icon.
    if (icon == mlngHoverIcon) return;
    mlngHoverIcon = icon;
    // The blink look ranks above the others and would hide a later press on this icon.
    mlngBlinkIcon.reset();
    Form_Paint();
}

void fMenuTool::mousePressEvent(QMouseEvent* event) {
    if (glngOpenDialogs > 0) return;
    FocusFormIfReady(owner());
    if (event->button() != Qt::LeftButton) return;
    mlngPressedIcon = iconAt(event->pos());
    Form_Paint();
}

void fMenuTool::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The press is taken out first, or the highlight would not be cleared. The toolbar is then
    // back to its normal look before a command runs.
    const auto pressed = std::exchange(mlngPressedIcon, std::nullopt);
    ClearToolButtonHighlight();
    if (glngOpenDialogs > 0) return;

    if (!pressed) {
        // A release without a press counts as a move, which restores the hover just cleared. After
        // a press, letting go away from the icon cancels the click.
        mouseMoveEvent(event);
    } else if (pressed == iconAt(event->pos())) {
        owner().runCommand(kButtons[*pressed].item);
    }
}

void fMenuTool::BitBltIcon(ToolIcon icon) {
    // The first match wins: a disabled icon shows neither press nor hover, but the blink goes
    // before everything.
    const Look look = icon == mlngBlinkIcon     ? Look::Hover
                      : gintToolIconOff[icon]   ? Look::Disabled
                      : icon == mlngPressedIcon ? Look::Pressed
                      : icon == mlngHoverIcon   ? Look::Hover
                                                : Look::Normal;
    const ToolButton& button = kButtons[icon];
    // The look picks the row and the button the column: the next icon, pressed, is copied from x
    // 109, y 150.
    dc().copy({kFrameEdge + button.left, kTitleBarHeight}, picTool,
              {button.left, static_cast<int>(look) * kIconHeight, button.width, kIconHeight});
}

void fMenuTool::ClearToolButtonHighlight() {
    if (mlngPressedIcon) return;
    mlngHoverIcon.reset();
    Form_Paint();
}

// After a solved puzzle, the icon that leads on blinks.
void fMenuTool::tmrBlink_Timer() {
    if (glngOpenDialogs > 0) return;
    // Polled here because the pointer can leave the window without another mouse event reaching
    // it.
    if (mlngHoverIcon && !geometry().contains(platform::toQt(platform::pointerPosition()))) {
        ClearToolButtonHighlight();
    }

    // One tick lights the icon and the next puts it out. The value is cleared before the redraw,
    // or the icon would be drawn lit again.
    if (const auto lit = std::exchange(mlngBlinkIcon, std::nullopt)) {
        BitBltIcon(*lit);
    } else if (gblnSolved && !mlngHoverIcon) {
        // With no next puzzle to go to, the icon that opens a set blinks instead.
        mlngBlinkIcon = gintToolIconOff[kNextIcon] ? kOpenSetIcon : kNextIcon;
        BitBltIcon(*mlngBlinkIcon);
    }
}

}  // namespace tessa
