/*
 * Shows one picture in two ways: briefly at start-up, followed by a check of the work area, or as
 * a modal About box that plays a reveal. In the box, keys choose further reveals or close it.
 * Every reveal ends in Form_Paint, which restores the full picture and the version text that the
 * effects do not draw.
 */
#include "play/dialogs/splash.h"

#include <QKeyEvent>

#include "core/messages.h"
#include "core/text.h"
#include "kit/skin/painting.h"
#include "kit/windows/main_window.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/random.h"
#include "play/dialogs/reveals.h"

namespace tessa {
namespace {

constexpr platform::Size kLeastWorkArea{640, 440};
constexpr platform::Rect kVersionPlace{244, 4, 76, 15};

// Binds the slowness, so that RevealConverge fits the two-argument Reveal like the other effects.
auto converging(int slowness) {
    return [slowness](platform::DeviceContext& screen, const platform::DeviceContext& picture) {
        RevealConverge(screen, picture, slowness);
    };
}

}  // namespace

Help::Help()
    : PlainWindow(nullptr, gblnSplash ? Qt::SplashScreen : Qt::Dialog, kSplashSize),
      picSplash(platform::tryLoadPicture(gstrAppFolder + u"resource/ext/splash.bmp")
                    .value_or(platform::DeviceContext())),
      tmrMessage(1, [this] { tmrMessage_Timer(); }) {
    setWindowTitle(platform::toQt(kAppTitle));
    CenterOverMainWindow(*this);
}

Help::~Help() {
    if (gblnPlayUp && MainWindow::current() != nullptr) MainWindow::current()->ClearMenuOn();
}

void Help::showSplash() {
    // Painted before the window is shown, so that it appears with its picture.
    Form_Paint();
    showNow();
    tmrMessage.start();
}

void Help::showAbout() {
    // runModal does not return until the box is closed, so the reveal is queued to run inside its
    // event loop.
    QMetaObject::invokeMethod(this, &Help::Form_Activate, Qt::QueuedConnection);
    runModal(*this);
}

void Help::keyPressEvent(QKeyEvent* key) {
    // The key that chose the menu item may still be held.
    if (key->isAutoRepeat()) return;

    switch (key->key()) {
        case Qt::Key_A: return reveal(converging(0));
        case Qt::Key_B: return reveal(RevealInterlace);
        case Qt::Key_C: return reveal(RevealWave);
        case Qt::Key_D: return reveal(RevealTileBlend);
        default: break;
    }
    // F2 gives slowness 1 and F12 gives 11, which is 98 steps. F1 is outside the range and closes
    // the box like any other key.
    if (key->key() >= Qt::Key_F2 && key->key() <= Qt::Key_F12)
        return reveal(converging(key->key() - Qt::Key_F1));
    close();
}

void Help::mousePressEvent(QMouseEvent* /*event*/) {
    pressed_ = true;
}

void Help::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A release counts after a press in this window, so letting go of the click that chose the
    // menu item does not close it.
    if (pressed_) close();
}

void Help::Form_Activate() {
    showNow();
    // Of 30 draws, 0 gives the tiles, 1 to 10 the interlace, 11 to 20 the wave and the remaining
    // nine the spiral.
    const int pick = platform::randomBelow(30);
    if (pick == 0) return reveal(RevealTileBlend);
    if (pick <= 10) return reveal(RevealInterlace);
    if (pick <= 20) return reveal(RevealWave);
    reveal(converging(5));
}

void Help::Form_Paint() {
    picture().copy({0, 0}, picSplash);

    const std::u16string version =
        u"Ver. " + decimal(TESSA_VERSION_MAJOR) + u"." + zeroPadded(TESSA_VERSION_MINOR, 2);
    drawTextWithHalo(picture(), kVersionPlace, version, {.font = fittedHeadingFont(1)});
}

void Help::reveal(const Reveal& effect) {
    const platform::Hourglass hourglass;
    effect(picture(), picSplash);
    Form_Paint();
}

void Help::tmrMessage_Timer() {
    // Stopped first, so that the check runs once and the timer cannot fire again while the warning
    // is open.
    tmrMessage.stop();
    if (glngWorkWidth >= kLeastWorkArea.width && glngWorkHeight >= kLeastWorkArea.height) return;
    ShowWarningBox(
        u"このゲームは 640x480以上のワークエリアがないと快適に遊ぶことができません。\r\n"
        u"ウィンドウを閉じることができない場合は、Alt+F4で閉じてください。");
}

}  // namespace tessa
